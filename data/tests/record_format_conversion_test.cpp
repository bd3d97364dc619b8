// Records carried to another data file in the exchange layout come back with every field the
// layout carries, their divisions, categories and telephone types found or added there by
// name; keys of other records travel only in clipboard mode; damaged records are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/exchange_layouts.h"
#include "data/library_frame.h"
#include "data/record_format_conversion.h"
#include "data/settings/data_prefs.h"
#include "data/settings/group_table.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/tel_type_table.h"
#include "data/store/data_file_ops.h"
#include "data/store/division_table.h"
#include "data/store/tests/record_bytes.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

using Range = std::pair<size_t, size_t>;  // [from, to) in the file's layout

// A name-carrying field of the file's layout: its offset and the table (0 division, 1 to 11
// category tables, 110 telephone type).
struct NamedField {
  size_t at;
  int table;
};
constexpr int kDivisionTable = 0;
constexpr int kTelTable = 110;

// One record type with its size in both layouts, the fixed part plus a tail. In the first row 90
// bytes become 130: two keys of 4 bytes turn into names of 32, and the 16 dropped bytes are left
// out.
struct TypeCase {
  int16_t type;
  size_t fileSize;
  size_t exchangeSize;
  std::vector<NamedField> named;
  std::vector<Range> keys;     // keys of other records: zero in exchange mode
  std::vector<Range> dropped;  // not carried at all
};

std::vector<NamedField> AddressNames() {
  std::vector<NamedField> named = {{10, kDivisionTable}, {16, 11}, {20, 11}, {24, 11}};
  for (size_t k = 0; k < 8; ++k) {
    // Two rows of eight keys, at 856 to 884 and 2272 to 2300. Both rows start at a multiple of 8,
    // so by SentName the even entries have a type and the odd ones none.
    named.push_back({856 + 4 * k, kTelTable});
    named.push_back({2272 + 4 * k, kTelTable});
  }
  return named;
}

const std::vector<TypeCase>& Cases() {
  // The telephone test takes the address row by its index 5, so rows added before it would break
  // that test.
  static const std::vector<TypeCase> cases = {
      {1, 90 + 11, 130 + 11, {{10, 0}, {36, 1}}, {{9, 10}, {40, 48}, {52, 60}, {70, 72}}, {{14, 22}, {82, 90}}},
      {2, 98 + 5, 138 + 5, {{10, 0}, {34, 2}}, {{9, 10}, {38, 46}, {50, 58}, {78, 80}}, {{14, 22}, {68, 78}, {90, 98}}},
      {3, 144 + 9, 184 + 9, {{10, 0}, {50, 3}}, {{9, 10}, {92, 100}, {106, 114}, {124, 126}},
       {{14, 22}, {101, 103}, {136, 144}}},
      // Entry kind 1 (periods) at 10: its category is a period schedule's.
      {4, 182 + 7, 222 + 7, {{12, 0}, {56, 2}}, {{9, 10}, {156, 164}}, {{16, 24}, {174, 182}}},
      {5, 352, 380, {{14, 0}}, {{28, 30}}, {}},
      {11, 2468, 2836, AddressNames(), {{9, 10}, {32, 36}, {44, 48}}, {{28, 32}, {36, 44}, {50, 52}}},
      {21, 206 + 40, 226 + 40, {{10, 0}}, {{9, 10}, {18, 58}, {60, 62}}, {{198, 206}}},
  };
  return cases;
}

DWORD Word(const Bytes& record, size_t at) { return GetAt<DWORD>(record, at); }

std::string NameOf(int table, DWORD key) {
  // The lookups' results are not checked. The buffer starts as zeros, so a lookup that writes
  // nothing gives an empty name, which then fails against the expected one.
  char name[64] = {};
  int telType = 0;
  if (table == kDivisionTable) GetDivisionName(int(key), name);
  else if (table == kTelTable) GetTelTypeName(key, name, &telType);
  else GetGroupName(table, key, name);
  return name;
}

// The name each table's field gets in the sending file.
std::string SentName(int table, size_t at) {
  if (table == kDivisionTable) return "営業部";
  if (table == kTelTable) return at % 8 == 0 ? "携帯" : "";  // every other telephone has no type
  // Each category table gets its own name, such as 出張11, so a key looked up or added in the wrong
  // table shows.
  return "出張" + std::to_string(table);
}

class RecordFormatConversion : public ::testing::Test {
 protected:
  void SetUp() override { StartFile(); }
  void TearDown() override { EndFile(); }

  void StartFile() {
    // A failed step returns from this function only. The order is fixed: set up, create the
    // unnamed file, then open it; EndFile undoes this by closing before terminating.
    ASSERT_TRUE(InitDBFile(0)) << GetFileError();
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
  }
  void EndFile() {
    CloseDBFile(kAllTypes, 1, 0, 0, 0);
    TerminateDBFile();
  }
  // Another data file, whose tables know none of the sender's names.
  void NextFile() {
    EndFile();
    StartFile();
  }

  // A record of the sending file: a pattern in every byte, its name fields naming entries of
  // this file's tables.
  static Bytes SentRecord(const TypeCase& c) {
    Bytes record(c.fileSize);
    // Gives 3, 10, 17 and so on, cut to a byte. The pattern repeats only after 256 bytes, so a
    // field carried to a slightly wrong offset does not match.
    for (size_t i = 0; i < record.size(); ++i) record[i] = uint8_t(i * 7 + 3);
    // The pattern would leave 73 and 80 in these two bytes. The number here decides which table
    // the category belongs to, so it must fit the table given in the case.
    if (c.type == kRepeatType) PutAt<uint16_t>(record, 10, 1);
    if (c.type == kHolidayType) PutAt<uint16_t>(record, 8, 1);
    // Runs after the pattern is laid, as it overwrites parts of it.
    for (const NamedField& field : c.named) {
      std::string name = SentName(field.table, field.at);
      DWORD key = 0;
      if (field.table == kDivisionTable) key = DWORD(GetDivisionKey(name.c_str()));
      else if (field.table == kTelTable) key = name.empty() ? 0 : GetTelTypeKey(name.c_str(), 3);
      else key = GetGroupKey(field.table, name.c_str());
      // A name that got no key would be sent as 0, like a field without a name, and the test would
      // no longer check that it travels.
      EXPECT_TRUE(name.empty() || key != 0) << name;
      PutAt<DWORD>(record, field.at, key);
    }
    return record;
  }

  // The size comes by reference because callers pass the conversion that fills it in the same
  // argument list. Arguments may be evaluated in either order, so a copy could be taken before the
  // conversion has run; the reference is read only in the body.
  static Bytes Converted(HGLOBAL block, const DWORD& size) {
    Bytes bytes = TakeBlock(block);
    EXPECT_EQ(bytes.size(), size_t(size));
    return bytes;
  }

  ScratchFolder scratch_;
};

TEST_F(RecordFormatConversion, EveryTypeComesBackInAnotherFileWithTheFieldsTheLayoutCarries) {
  for (bool clipboard : {false, true}) {
    // Both functions share one signature. Direction 0 goes from the file's layout to the exchange
    // layout, and 1 goes back.
    auto convert = clipboard ? ConvertClipboadFormat : ConvertRecordFormat;
    for (const TypeCase& c : Cases()) {
      SCOPED_TRACE(std::to_string(c.type) + (clipboard ? " clipboard" : " exchange"));
      Bytes sent = SentRecord(c);
      DWORD size = 0;
      Bytes exchange = Converted(convert(c.type, 0, sent.data(), DWORD(sent.size()), &size), size);
      ASSERT_EQ(exchange.size(), c.exchangeSize);
      // The division travels as its name right after the head.
      size_t divisionAt = c.type == kRepeatType ? 12 : c.type == kHolidayType ? 14 : 10;
      EXPECT_STREQ(reinterpret_cast<const char*>(exchange.data() + divisionAt), "営業部");

      // The keys in `sent` mean nothing from here on; only the names in the exchange record can
      // lead to the right entries.
      NextFile();
      Bytes back = Converted(convert(c.type, 1, exchange.data(), DWORD(exchange.size()), &size), size);
      ASSERT_EQ(back.size(), c.fileSize);
      // Built from the sent record in three steps: ranges not carried become zero, keys of other
      // records become zero unless in clipboard mode, and name fields take the receiver's keys.
      // For type 1, bytes 14 to 21 are zero in both modes, but 40 to 47 only in exchange mode.
      Bytes expected = sent;
      for (const Range& r : c.dropped) std::fill(expected.begin() + r.first, expected.begin() + r.second, 0);
      if (!clipboard)
        for (const Range& r : c.keys) std::fill(expected.begin() + r.first, expected.begin() + r.second, 0);
      for (const NamedField& field : c.named) {
        // The receiving file has its own key for the same name, added there.
        EXPECT_EQ(NameOf(field.table, Word(back, field.at)), SentName(field.table, field.at)) << field.at;
        // The key's number may differ between files. Its name has just been checked, so the key is
        // taken over to let the whole record be compared at once.
        PutAt<DWORD>(expected, field.at, Word(back, field.at));
      }
      EXPECT_EQ(back, expected);
      // The next case sends from a new file, not from the one that has just received these names.
      NextFile();
    }
  }
}

TEST_F(RecordFormatConversion, TelephoneTypesTravelWithTheirNumberAndAMissingTypeAsItsMark) {
  const TypeCase& address = Cases()[5];
  Bytes sent = SentRecord(address);
  DWORD size = 0;
  Bytes exchange = Converted(ConvertRecordFormat(kAddressType, 0, sent.data(), DWORD(sent.size()), &size), size);
  // Eight names of 12 bytes start at 964 and end at 1060, where their type numbers follow, 4 bytes
  // each. The second telephone is therefore at 976 and 1064.
  EXPECT_STREQ(reinterpret_cast<const char*>(exchange.data() + 964), "携帯");
  // The 3 is the type number SentRecord gave along with the name.
  EXPECT_EQ(Word(exchange, 1060), 3u);
  // The second home telephone has no type: one 0xFF byte, type 0.
  EXPECT_EQ(exchange[964 + 12], kNoTelTypeMark);
  // The mark is a string of one byte, so its end must follow directly.
  EXPECT_EQ(exchange[964 + 13], 0);
  EXPECT_EQ(Word(exchange, 1064), 0u);

  NextFile();
  Bytes back = Converted(ConvertRecordFormat(kAddressType, 1, exchange.data(), DWORD(exchange.size()), &size), size);
  char name[16] = {};
  int telType = 0;
  ASSERT_TRUE(GetTelTypeName(Word(back, 856), name, &telType));
  EXPECT_STREQ(name, "携帯");
  EXPECT_EQ(telType, 3);
  // The mark comes back as key 0 and does not become an entry of the table.
  EXPECT_EQ(Word(back, 860), 0u);
}

TEST_F(RecordFormatConversion, TheShopMemoKeepsItsDivisionByName) {
  Bytes memo(207, 0);
  PutAt<DWORD>(memo, 10, kShopMemoDivision);
  DWORD size = 0;
  // The file is not changed between the two directions here, so this checks the name given to the
  // reserved key and the way back to it.
  Bytes exchange = Converted(ConvertRecordFormat(kMemoType, 0, memo.data(), 207, &size), size);
  EXPECT_STREQ(reinterpret_cast<const char*>(exchange.data() + 10), kShopMemoDivisionName);
  Bytes back = Converted(ConvertRecordFormat(kMemoType, 1, exchange.data(), DWORD(exchange.size()), &size), size);
  EXPECT_EQ(Word(back, 10), kShopMemoDivision);
  // The built-in divisions keep their keys.
  PutAt<DWORD>(exchange, 10, 0);
  // The copy brings its own ending zero, so anything left of the earlier name lies behind the end
  // and is not read as part of it.
  std::strcpy(reinterpret_cast<char*>(exchange.data() + 10), "会社");
  back = Converted(ConvertRecordFormat(kMemoType, 1, exchange.data(), DWORD(exchange.size()), &size), size);
  EXPECT_EQ(Word(back, 10), 2u);
}

TEST_F(RecordFormatConversion, OtherTypesAreCopiedAsTheyAre) {
  Bytes link(296);
  // The values start again at 0 from byte 256, so the record has no field that is meaningful; it
  // only has to come back byte for byte.
  for (size_t i = 0; i < link.size(); ++i) link[i] = uint8_t(i);
  for (int direction : {0, 1}) {
    DWORD size = 0;
    EXPECT_EQ(Converted(ConvertRecordFormat(kLinkType, direction, link.data(), 296, &size), size), link);
    EXPECT_EQ(size, 296u);
  }
}

TEST_F(RecordFormatConversion, DamagedRecordsAndWrongCallsAreRefusedWithTheErrorSet) {
  // The fixed part is 130 bytes; the one more is the end of an empty subject. Without it the
  // record is refused, as a case below checks.
  Bytes schedule(130 + 1, 0);
  Bytes unendedDivision = schedule;
  // Fills the whole 32-byte field, so that no zero is left to end the name.
  std::memset(unendedDivision.data() + 10, 'A', 32);
  Bytes unendedCategory = schedule;
  // The division is well formed and unknown to the file, while the category after it is not ended.
  // If the division were added before the category is checked, the count at the end would show it.
  std::strcpy(reinterpret_cast<char*>(unendedCategory.data()) + 10, "新部署");
  std::memset(unendedCategory.data() + 56, 'B', 32);
  Bytes address(2836, 0);
  Bytes unendedTelType = address;
  // The fourth telephone type, at 1000, so the check has to reach past the first entries of the
  // row.
  std::memset(unendedTelType.data() + 964 + 12 * 3, 'C', 12);
  Bytes unendedClass = address;
  std::memset(unendedClass.data() + 76, 'D', 32);
  struct Case {
    const char* what;
    int16_t type;
    int direction;
    Bytes record;
    DWORD error;
  };
  const Case cases[] = {
      {"a direction other than 0 and 1", kScheduleType, 2, Bytes(91, 0), ERROR_INVALID_PARAMETER},
      {"a type that is not a record type", 999, 0, Bytes(91, 0), ERROR_INVALID_PARAMETER},
      {"no record", kScheduleType, 0, {}, ERROR_INVALID_PARAMETER},
      {"a schedule without its subject", kScheduleType, 0, Bytes(90, 0), ERROR_INVALID_DATA},
      {"an exchange schedule without its subject", kScheduleType, 1, Bytes(130, 0), ERROR_INVALID_DATA},
      {"a memo one byte short", kMemoType, 1, Bytes(226, 0), ERROR_INVALID_DATA},
      {"a to-do one byte short", kTodoType, 1, Bytes(184, 0), ERROR_INVALID_DATA},
      {"a repeat master one byte short", kRepeatType, 0, Bytes(182, 0), ERROR_INVALID_DATA},
      {"a holiday one byte short", kHolidayType, 1, Bytes(379, 0), ERROR_INVALID_DATA},
      {"a holiday one byte long", kHolidayType, 1, Bytes(381, 0), ERROR_INVALID_DATA},
      {"an address one byte short", kAddressType, 0, Bytes(2467, 0), ERROR_INVALID_DATA},
      {"an exchange address one byte long", kAddressType, 1, Bytes(2837, 0), ERROR_INVALID_DATA},
      {"a division name without its end", kScheduleType, 1, unendedDivision, ERROR_INVALID_DATA},
      {"a category name without its end", kScheduleType, 1, unendedCategory, ERROR_INVALID_DATA},
      {"a telephone type without its end", kAddressType, 1, unendedTelType, ERROR_INVALID_DATA},
      {"a class name without its end", kAddressType, 1, unendedClass, ERROR_INVALID_DATA},
  };
  auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // Copied now, because the count is read through the same pointer again after the loop.
  uint16_t divisions = prefs->divisionCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto convert : {ConvertRecordFormat, ConvertClipboadFormat}) {
      // Starts at a value other than 0, so the check below shows that a refused call clears the
      // size itself.
      DWORD size = 77;
      // An empty vector's data pointer need not be null, so the case without a record passes null
      // itself, with size 0.
      EXPECT_EQ(convert(c.type, c.direction, c.record.empty() ? nullptr : c.record.data(),
                        DWORD(c.record.size()), &size), 0u);
      EXPECT_EQ(size, 0u);
      EXPECT_EQ(GetFileError(), int32_t(c.error));
    }
  }
  // Nothing was added for a refused record.
  EXPECT_EQ(prefs->divisionCount, divisions);
}

}  // namespace
