// The order of the table's rows: by the name's reading (or the company's), then the further
// fields, and records equal in all of them by their subkey word.
#include "address/table/row_order.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

AddressRecord Record(DWORD subkey, const char* reading, const char* name, const char* companyReading = "") {
  AddressRecord r{};
  r.key.word[0] = 11;
  r.key.word[1] = subkey;
  std::strncpy(r.reading, reading, sizeof r.reading - 1);
  std::strncpy(r.name, name, sizeof r.name - 1);
  std::strncpy(r.companyReading, companyReading, sizeof r.companyReading - 1);
  return r;
}

std::vector<DWORD> Order(const std::vector<AddressRecord>& records, bool byName) {
  std::vector<DisplayListEntry> entries;
  for (size_t i = 0; i < records.size(); ++i) entries.push_back({int16_t(i), 0, 0});
  std::vector<DWORD> subkeys;
  for (int position : SortedPositions(records.data(), int(records.size()), entries.data(), int(entries.size()), byName))
    subkeys.push_back(records[size_t(entries[size_t(position)].recordIndex)].key.word[1]);
  return subkeys;
}

TEST(AddressRowOrder, ReadingFirstThenNameThenSubkey) {
  std::vector<AddressRecord> records = {
      Record(9, "ﾔﾏﾀﾞ", "山田"), Record(3, "ｱｵｷ", "青木"), Record(7, "ﾔﾏﾀﾞ", "山田"),
      Record(5, "ﾔﾏﾀﾞ", "八田"), Record(4, "", "名無し"),
  };
  // An empty reading comes first; the two equal 山田 go by subkey 7 before 9; 八田's name
  // bytes sort after 山田's.
  std::vector<DWORD> expected = {4, 3, 7, 9, 5};
  std::string a = "山田", b = "八田";
  if (std::memcmp(b.c_str(), a.c_str(), 2) < 0) expected = {4, 3, 5, 7, 9};
  EXPECT_EQ(Order(records, true), expected);
}

TEST(AddressRowOrder, ByCompanyTheCompanyReadingLeads) {
  std::vector<AddressRecord> records = {
      Record(1, "ｱ", "a", "ﾕ"), Record(2, "ﾜ", "w", "ｶ"), Record(3, "ｻ", "s", "ｶ"),
  };
  EXPECT_EQ(Order(records, false), (std::vector<DWORD>{3, 2, 1}));
  EXPECT_EQ(Order(records, true), (std::vector<DWORD>{1, 3, 2}));
}

TEST(AddressRowOrder, AFieldWithoutItsEndIsReadNoFurtherThanItsSize) {
  AddressRecord a = Record(2, "", "x");
  AddressRecord b = Record(1, "", "x");
  std::memset(a.reading, 'K', sizeof a.reading);
  std::memset(b.reading, 'K', sizeof b.reading);
  // Equal over the whole field: the next fields and then the subkey decide.
  EXPECT_TRUE(RowBefore(b, a, true));
  EXPECT_FALSE(RowBefore(a, b, true));
}

TEST(AddressRowOrder, EntriesNamingNoRecordGoLast) {
  std::vector<AddressRecord> records = {Record(2, "ｲ", "i"), Record(1, "ｱ", "a")};
  std::vector<DisplayListEntry> entries = {{5, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
  std::vector<int> positions = SortedPositions(records.data(), 2, entries.data(), 4, true);
  EXPECT_EQ(positions, (std::vector<int>{3, 1, 0, 2}));
}

}  // namespace
