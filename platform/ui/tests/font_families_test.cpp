// The layer's font enumeration: the installed families by name in code page 932, a Japanese
// face with its vertical form, the system's Japanese faces the layer draws with installed fonts,
// and a callback's 0 ending it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/font_families.h"

namespace {

// What the layer's enumeration gives for a Japanese face: its font and its vertical form.
int Record(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM data) {
  auto* seen = reinterpret_cast<std::vector<std::string>*>(data);
  seen->push_back(std::string(font->lfFaceName) + (type & TRUETYPE_FONTTYPE ? " truetype" : " raster") +
                  (metrics->tmHeight > 0 ? "" : " no height"));
  return 1;
}

TEST(FontFamilies, AFaceIsGivenWithItsVerticalFormAndAnAnswerOfZeroStops) {
  std::vector<std::string> seen;
  LOGFONTA match{};
  match.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(match.lfFaceName, "IPAGothic");
  EXPECT_EQ(EnumFontFamiliesExA(0, &match, Record, LPARAM(&seen), 0), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"IPAGothic truetype"});
  seen.clear();
  EXPECT_EQ(EnumFontFamiliesA(0, "@IPAGothic", Record, LPARAM(&seen)), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"@IPAGothic truetype"});
  seen.clear();
  EXPECT_EQ(EnumFontFamiliesA(0, "No Such Face", Record, LPARAM(&seen)), 1);
  EXPECT_TRUE(seen.empty());
  int calls = 0;
  auto stop = [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return 0;
  };
  EXPECT_EQ(EnumFontFamiliesA(0, nullptr, stop, LPARAM(&calls)), 0);
  EXPECT_EQ(calls, 1);
}

// A data file's default face is "ＭＳ Ｐゴシック": it is listed, with its vertical form, so that a
// font list can show and keep it.
TEST(FontFamilies, TheSystemsJapaneseFacesAreListedWithTheirVerticalForms) {
  const std::string face = "ＭＳ Ｐゴシック";
  std::vector<std::string> seen;
  EXPECT_EQ(EnumFontFamiliesA(0, face.c_str(), Record, LPARAM(&seen)), 1);
  EXPECT_EQ(seen, std::vector<std::string>{face + " truetype"});
  seen.clear();
  EnumFontFamiliesA(0, ("@" + face).c_str(), Record, LPARAM(&seen));
  EXPECT_EQ(seen, std::vector<std::string>{"@" + face + " truetype"});
  seen.clear();
  LOGFONTA western{};
  western.lfCharSet = ANSI_CHARSET;
  std::memcpy(western.lfFaceName, face.data(), face.size());
  EnumFontFamiliesExA(0, &western, Record, LPARAM(&seen), 0);
  EXPECT_TRUE(seen.empty());
  EnumFontFamiliesA(0, nullptr, Record, LPARAM(&seen));
  for (const char* name : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"}) {
    const std::string listed = std::string(name) + " truetype";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), listed), 1) << name;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "@" + listed), 1) << name;
  }
}

}  // namespace
