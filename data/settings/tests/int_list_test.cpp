#include "data/settings/int_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/global_memory.h"

namespace {

TEST(IntList, NumbersAreWrittenWithTwoDigitsAndASeparator) {
  char text[64];
  const int32_t date[] = {1965, 3, 4};
  IntToString(text, date, 3, ".");
  EXPECT_STREQ(text, "1965.03.04");
  const int32_t rect[] = {0, 0, 640, 400};
  IntToString(text, rect, 4, ",");
  EXPECT_STREQ(text, "00,00,640,400");
  const int32_t negative[] = {-1, 7};
  IntToString(text, negative, 2, ",");
  EXPECT_STREQ(text, "-1,07");
  IntToString(text, rect, 0, ",");
  EXPECT_STREQ(text, "");
}

// Splits `text` asking for `wanted` numbers; returns the count and the block's numbers.
std::vector<int32_t> Split(const char* source, int wanted, char separator, int* count) {
  char text[64];
  std::snprintf(text, sizeof text, "%s", source);
  *count = wanted;
  HGLOBAL block = StringToInt(text, count, separator);
  std::vector<int32_t> numbers;
  if (block == 0) return numbers;
  EXPECT_EQ(GlobalSize(block), static_cast<SIZE_T>(wanted) * 4);
  auto* values = static_cast<int32_t*>(GlobalLock(block));
  numbers.assign(values, values + wanted);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), 0u);
  return numbers;
}

TEST(IntList, TextIsSplitIntoAtMostTheWantedNumbers) {
  int count;
  EXPECT_EQ(Split("00,00,640,400", 4, ',', &count), (std::vector<int32_t>{0, 0, 640, 400}));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Split("1,2", 3, ',', &count), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Split("1,2,3,4", 3, ',', &count), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Split("1965.03.04", 3, '.', &count), (std::vector<int32_t>{1965, 3, 4}));
  EXPECT_EQ(Split("", 2, ',', &count), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Split(" -5,x", 2, ',', &count), (std::vector<int32_t>{-5, 0}));
  EXPECT_EQ(count, 2);
}

TEST(IntList, NothingWantedGivesNoBlock) {
  char text[] = "1,2";
  int count = 0;
  EXPECT_EQ(StringToInt(text, &count, ','), 0u);
  EXPECT_EQ(count, 0);
}

}  // namespace
