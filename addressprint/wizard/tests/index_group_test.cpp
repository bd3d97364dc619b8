// The reading groups of the wizard's index buttons: the first character of the name reading,
// widened and turned into katakana, decides; a trail byte never passes for another character.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/wizard/index_group.h"

namespace {

AddressRecord WithReading(const char* reading) {
  AddressRecord record{};
  std::strncpy(record.reading, reading, sizeof record.reading - 1);
  return record;
}

TEST(IndexGroupTest, TheFirstCharacterOfTheReadingChoosesTheGroup) {
  const struct {
    const char* reading;
    int group;
  } cases[] = {
      {"あさだ", 1},   {"ｱｻﾀﾞ", 1},     {"かとう", 2},   {"ｶﾞｸ", 2},      {"ごとう", 2},  {"さとう", 3},
      {"ぞの", 3},     {"っぽ", 4},     {"どい", 4},     {"のむら", 5},   {"ぱく", 6},    {"ぼん", 6},
      {"もり", 7},     {"ゃま", 8},     {"よしだ", 8},   {"ろっく", 9},   {"わだ", 10},   {"ヴぃえ", 10},
      {"ｳﾞｨｴ", 10},    {"をの", 10},    {"んぐ", 10},    {"ヶ谷", 10},    {"Ａｂｅ", 11}, {"abe", 11},
      {"ｚｏｏ", 11},  {"Zeta", 11},    {"123", 12},     {"１２", 12},    {"山田", 12},   {"", 12},
      {"ー", 12},      {"・", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(GetIndexGroup(WithReading(c.reading)), c.group) << c.reading;
}

TEST(IndexGroupTest, AReadingThatFillsItsFieldIsReadWithinIt) {
  AddressRecord record{};
  std::memset(record.reading, 'x', sizeof record.reading);  // no terminating NUL
  std::memset(record.postalCode, 0, sizeof record.postalCode);
  EXPECT_EQ(GetIndexGroup(record), 11);
}

}  // namespace
