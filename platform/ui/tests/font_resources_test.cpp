// A font file registered for the process is drawn under its own face name (which the layer
// would otherwise map onto one of its Japanese fonts), once however often it is registered,
// until it is removed; files that hold no font are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ui/device_context.h"
#include "platform/ui/font_resources.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// The width of "iiii" in a font of that face, 100 units high: IPAGothic's half-width cells
// give 200, the proportional face it is otherwise mapped to far less.
LONG WidthOfNarrowText(const char* face) {
  HDC dc = CreateCompatibleDC(0);
  LOGFONTA description{};
  description.lfHeight = -100;
  std::strcpy(description.lfFaceName, face);
  HFONT font = CreateFontIndirectA(&description);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32A(dc, "iiii", 4, &size);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return size.cx;
}

TEST(FontResources, ARegisteredFileIsDrawnUnderItsOwnFaceUntilItIsRemoved) {
  ScratchFolder folder;
  const std::string path = folder.Path("own font.ttf");
  ASSERT_TRUE(WriteWholeFile(path, ReadWholeFile(kIpaGothic)));
  const LONG mapped = WidthOfNarrowText("IPAGothic");
  ASSERT_LT(mapped, 190);

  EXPECT_EQ(AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr), 1);
  EXPECT_EQ(AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr), 1);
  EXPECT_EQ(WidthOfNarrowText("IPAGothic"), 200);
  EXPECT_EQ(WidthOfNarrowText("ipagothic"), 200);

  EXPECT_TRUE(RemoveFontResourceExA(path.c_str(), FR_PRIVATE, nullptr));
  EXPECT_FALSE(RemoveFontResourceExA(path.c_str(), FR_PRIVATE, nullptr));
  EXPECT_EQ(WidthOfNarrowText("IPAGothic"), mapped);
}

TEST(FontResources, FilesWithoutAFontAreRefused) {
  ScratchFolder folder;
  const std::string text = folder.Path("notes.ttf");
  ASSERT_TRUE(WriteWholeFile(text, "not a font at all"));
  const std::string cut = folder.Path("cut.ttf");
  ASSERT_TRUE(WriteWholeFile(cut, ReadWholeFile(kIpaGothic).substr(0, 200)));
  for (const std::string& path : {text, cut, folder.Path("missing.ttf"), std::string()}) {
    EXPECT_EQ(AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr), 0) << path;
    EXPECT_FALSE(RemoveFontResourceExA(path.c_str(), FR_PRIVATE, nullptr)) << path;
  }
  EXPECT_EQ(AddFontResourceExA(nullptr, FR_PRIVATE, nullptr), 0);
}

TEST(FontResources, TheGenerationChangesWithEveryFileRegisteredOrRemoved) {
  ScratchFolder folder;
  const std::string path = folder.Path("counted.ttf");
  ASSERT_TRUE(WriteWholeFile(path, ReadWholeFile(kIpaGothic)));
  const unsigned start = FontResourceGeneration();
  ASSERT_EQ(AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr), 1);
  const unsigned added = FontResourceGeneration();
  EXPECT_NE(added, start);
  // Nothing changes for a file registered again, a file without fonts, or one not registered.
  AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
  AddFontResourceExA(folder.Path("missing.ttf").c_str(), FR_PRIVATE, nullptr);
  RemoveFontResourceExA(folder.Path("missing.ttf").c_str(), FR_PRIVATE, nullptr);
  EXPECT_EQ(FontResourceGeneration(), added);
  ASSERT_TRUE(RemoveFontResourceExA(path.c_str(), FR_PRIVATE, nullptr));
  EXPECT_NE(FontResourceGeneration(), added);
  EXPECT_NE(FontResourceGeneration(), start);
}

}  // namespace
