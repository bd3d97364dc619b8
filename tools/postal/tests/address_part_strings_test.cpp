// barxlat's table of address parts made from the postal table: the order rules that let the
// first match win (wards before their city), counties per prefecture, each list ended, and the
// whole country fitting the ids.
#include "tools/postal/address_part_strings.h"

#include <gtest/gtest.h>

#include <map>

#include "postal/barxlat/address_part_ids.h"

namespace {

std::map<unsigned, std::string> Build(const std::vector<PostalRow>& rows, AddressPartCounts* counts) {
  std::vector<AddressPartString> strings;
  std::string error;
  EXPECT_TRUE(BuildAddressPartStrings(rows, &strings, counts, &error)) << error;
  std::map<unsigned, std::string> byId;
  for (const AddressPartString& string : strings) EXPECT_TRUE(byId.emplace(string.id, string.text).second);
  return byId;
}

TEST(AddressPartStrings, WardsComeBeforeTheirCityAndCountiesAreListedPerPrefecture) {
  const std::vector<PostalRow> rows = {
      {10010, 1, "札幌市北区", ""},         {600001, 1, "札幌市中央区", "北一条西"},
      {600002, 1, "札幌市中央区", "北二条西"}, {470001, 1, "小樽市", ""},
      {691200, 1, "夕張郡由仁町", ""},        {691500, 1, "夕張郡栗山町", ""},
      {4430000, 23, "蒲郡市", ""},           {1000001, 13, "千代田区", "千代田"},
      {6840000, 32, "邇摩郡温泉津町", ""},    {6840001, 13, "大島町", ""},
      {3010000, 10, "邇摩郡架空町", ""},
  };
  AddressPartCounts counts;
  std::map<unsigned, std::string> s = Build(rows, &counts);
  EXPECT_EQ(s[8001], "北海道");
  EXPECT_EQ(s[8013], "東京都");
  EXPECT_EQ(s[8047], "沖縄県");
  EXPECT_EQ(s[8048], kEndOfList);
  // The same county name in two prefectures is listed for each, in prefecture order.
  EXPECT_EQ(s[9001], "夕張郡");
  EXPECT_EQ(s[9002], "邇摩郡");
  EXPECT_EQ(s[9003], "邇摩郡");
  EXPECT_EQ(s[9004], kEndOfList);
  const char* municipalities[] = {"札幌市北区", "札幌市中央区", "札幌市", "小樽市", "由仁町", "栗山町",
                                  "架空町", "千代田区", "大島町", "蒲郡市", "温泉津町"};
  unsigned id = kFirstMunicipalityString;
  for (const char* name : municipalities) EXPECT_EQ(s[id++], name) << id - 1;
  EXPECT_EQ(s[id], kEndOfList);
  EXPECT_EQ(counts.counties, 3u);
  EXPECT_EQ(counts.municipalities, std::size(municipalities));
}

TEST(AddressPartStrings, TheSourceHoldsEveryRowAsEscapedBytes) {
  std::string source = AddressPartStringsSource({{8001, "北海道"}, {8048, kEndOfList}});
  EXPECT_NE(source.find("{8001, \"\\x96\\x6b\\x8a\\x43\\x93\\xb9\"}"), std::string::npos) << source;
  EXPECT_NE(source.find("{8048, \"\\x2a\\x2a\\x45\\x4e\\x44\\x2a\\x2a\"}"), std::string::npos) << source;
}

TEST(AddressPartStrings, TheWholeCountryFitsItsIds) {
  std::vector<PostalRow> rows;
  std::string error;
  ASSERT_TRUE(ReadPostalTable(VRN_POSTAL_TABLE, &rows, &error)) << error;
  AddressPartCounts counts;
  std::map<unsigned, std::string> s = Build(rows, &counts);
  EXPECT_EQ(counts.counties, 368u);
  // 1,892 municipalities and wards, and the 20 designated cities after their wards.
  EXPECT_EQ(counts.municipalities, 1912u);
  EXPECT_EQ(s[kFirstMunicipalityString + counts.municipalities], kEndOfList);
  // Every ward of a designated city stands before the city.
  unsigned sapporo = 0, chuo = 0;
  for (const auto& [id, text] : s) {
    if (text == "札幌市") sapporo = id;
    if (text == "札幌市中央区") chuo = id;
  }
  EXPECT_NE(chuo, 0u);
  EXPECT_LT(chuo, sapporo);
}

}  // namespace
