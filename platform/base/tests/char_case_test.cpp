#include "platform/base/char_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaseMapping {
  const char* text;
  const char* upper;
  const char* lower;
};

// ア is 0x83 0x41 and ヂ 0x83 0x61: trail bytes that look like "A" and "a" stay as they are, and
// full-width letters keep their case.
const CaseMapping kCases[] = {
    {"abcXYZ09", "ABCXYZ09", "abcxyz09"},
    {"アヂaA", "アヂAA", "アヂaa"},
    {"ａＢ表b", "ａＢ表B", "ａＢ表b"},
    {"ｱｲz", "ｱｲZ", "ｱｲz"},
    {"", "", ""},
};

TEST(CharCase, TextFormChangesOnlyAsciiLetters) {
  for (const CaseMapping& c : kCases) {
    std::string upper = c.text;
    std::string lower = c.text;
    EXPECT_EQ(CharUpperA(upper.data()), upper.data());
    EXPECT_EQ(upper, c.upper) << c.text;
    CharLowerA(lower.data());
    EXPECT_EQ(lower, c.lower) << c.text;
  }
}

TEST(CharCase, BufferFormCoversTheGivenBytesOnly) {
  for (const CaseMapping& c : kCases) {
    std::string upper = c.text;
    EXPECT_EQ(CharUpperBuffA(upper.data(), DWORD(upper.size())), upper.size());
    EXPECT_EQ(upper, c.upper) << c.text;
    std::string lower = c.text;
    CharLowerBuffA(lower.data(), DWORD(lower.size()));
    EXPECT_EQ(lower, c.lower) << c.text;
  }
  char partial[] = "abcd";
  EXPECT_EQ(CharUpperBuffA(partial, 2), 2u);
  EXPECT_STREQ(partial, "ABcd");
  // A double-byte character cut by the length keeps its trail byte.
  char cut[] = "ヂa";
  CharUpperBuffA(cut, 1);
  EXPECT_STREQ(cut, "ヂa");
  EXPECT_EQ(CharUpperBuffA(nullptr, 4), 0u);
}

TEST(CharCase, SmallPointerValueIsASingleCharacter) {
  auto asChar = [](char c) { return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(BYTE(c))); };
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(asChar('q'))), uintptr_t('Q'));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharLowerA(asChar('Q'))), uintptr_t('q'));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(asChar('5'))), uintptr_t('5'));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(asChar('\xB1'))), uintptr_t(0xB1));
  EXPECT_EQ(CharUpperA(nullptr), nullptr);
}

}  // namespace
