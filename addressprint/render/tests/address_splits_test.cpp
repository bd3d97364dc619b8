// Splitting addresses at their administrative units: the cases a Japanese address gives.
#include <gtest/gtest.h>

#include <string>

#include "addressprint/render/address_splits.h"

namespace {

using Split = bool (*)(const std::string&, std::string&, std::string&);

struct Case {
  Split split;
  const char* name;
  std::string text;
  bool found;
  std::string head, tail;
};

TEST(AddressSplits, UnitsOfAnAddress) {
  const Case cases[] = {
      {SplitAfterPrefecture, "prefecture", "京都府京都市左京区", true, "京都府", "京都市左京区"},
      {SplitAfterPrefecture, "prefecture", "東京都港区芝公園", true, "東京都", "港区芝公園"},
      {SplitAfterPrefecture, "prefecture", "都島区", false, "-", "-"},  // a suffix at the start is none
      {SplitAfterShi, "shi", "神奈川県横浜市中区", true, "神奈川県横浜市", "中区"},
      {SplitAfterShi, "shi", "北海道札幌郡当別町市街地一番", false, "-", "-"},  // beyond 2P + 10
      {SplitAfterWard, "ward", "東京都千代田区永田町", true, "東京都千代田区", "永田町"},
      // The ward must lie past the first character after the prefecture, and inside the city.
      {SplitAfterWard, "ward", "東京都港区芝公園", false, "-", "-"},
      {SplitAfterWard, "ward", "神奈川県横浜市中区山下町", false, "-", "-"},
      {SplitAfterCity, "city", "大町町1", true, "大町町", "1"},
      // 四日市市: the second 市 cancels the split, and a 町 far into the text is a town name.
      {SplitAfterCity, "city", "三重県四日市市諏訪町", false, "-", "-"},
      {SplitAfterCity, "city", "千葉県千葉市稲毛区緑町3", true, "千葉県千葉市", "稲毛区緑町3"},
      {SplitAtFirstDigit, "digit", "緑町3丁目", true, "緑町", "3丁目"},
      {SplitAtFirstDigit, "digit", "緑町３丁目", true, "緑町", "３丁目"},
      {SplitAtFirstDigit, "digit", "緑町", false, "-", "-"},
  };
  for (const Case& c : cases) {
    std::string head = "-", tail = "-";
    EXPECT_EQ(c.split(c.text, head, tail), c.found) << c.name << " " << c.text;
    EXPECT_EQ(head, c.head) << c.name << " " << c.text;
    EXPECT_EQ(tail, c.tail) << c.name << " " << c.text;
  }
}

TEST(AddressSplits, TwoSuffixesInARowOfTheSameKindCancelTheSplit) {
  std::string head = "-", tail = "-";
  EXPECT_FALSE(SplitAfterCity("四日市市", head, tail));
  EXPECT_EQ(head, "-");
}

TEST(AddressSplits, BestBlankBalancesTheHalvesAndTurnsFullWidthBlanks) {
  std::string text = "東京都　港区 芝公園";
  std::string head, tail;
  ASSERT_TRUE(SplitAtBestBlank(text, head, tail));
  EXPECT_EQ(head, "東京都");
  EXPECT_EQ(tail, "港区 芝公園");
  EXPECT_EQ(text, "東京都 港区 芝公園");
  std::string balanced = "ab cdefgh ijklm";
  ASSERT_TRUE(SplitAtBestBlank(balanced, head, tail));
  EXPECT_EQ(head, "ab cdefgh");
  std::string none = "東京都港区";
  head = "-";
  EXPECT_FALSE(SplitAtBestBlank(none, head, tail));
  EXPECT_EQ(head, "-");
}

}  // namespace
