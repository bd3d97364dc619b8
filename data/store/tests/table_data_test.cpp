#include "data/store/table_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/settings/group_table.h"
#include "data/settings/tel_type_table.h"
#include "data/settings/tests/default_prefs.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/record_time.h"

namespace {

// One table type with the facts of its list.
struct Table {
  int16_t type;
  size_t entrySize;
  int timeOffset;
  uint16_t builtIn;  // entries of a new file
};
const Table kTables[] = {
    {101, 80, 72, 17}, {102, 80, 72, 16}, {103, 80, 72, 16}, {104, 48, 40, 9}, {110, 26, 18, 8},
};

class TableData : public DefaultPrefsTest {
 protected:
  uint16_t Count(int type) {
    switch (type) {
      case 101:
        return prefs->scheduleCategoryCount;
      case 102:
        return prefs->periodCategoryCount;
      case 103:
        return prefs->todoCategoryCount;
      case 104:
        return prefs->classCount;
      default:
        return prefs->telTypeCount;
    }
  }
  // The stored entries of a list, read through the table calls' own find.
  std::vector<uint8_t> Entry(const Table& t, DWORD key) {
    HGLOBAL block = ReadTableData(t.type, key);
    if (block == 0) return {};
    std::vector<uint8_t> bytes(GlobalSize(block));
    memcpy(bytes.data(), GlobalLock(block), bytes.size());
    GlobalFree(block);
    return bytes;
  }
  static int32_t TimeIn(const Table& t, const std::vector<uint8_t>& entry) {
    int32_t time;
    memcpy(&time, entry.data() + t.timeOffset, sizeof time);
    return time;
  }
  static std::vector<uint8_t> NewEntry(const Table& t, DWORD key, const char* name) {
    std::vector<uint8_t> entry(t.entrySize, 0);
    memcpy(entry.data(), &key, sizeof key);
    memcpy(entry.data() + 4, name, strlen(name));
    return entry;
  }
};

TEST_F(TableData, ReadGivesACopyOfTheEntry) {
  for (const Table& t : kTables) {
    std::vector<uint8_t> entry = Entry(t, 1);
    ASSERT_EQ(entry.size(), t.entrySize) << t.type;
    EXPECT_EQ(entry[0], 1) << t.type;
    EXPECT_NE(entry[4], 0) << t.type;  // a name
    EXPECT_EQ(ReadTableData(t.type, 999), 0u) << t.type;
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_FILE_NOT_FOUND)) << t.type;
  }
  EXPECT_EQ(ReadTableData(51, 1), 0u);
}

TEST_F(TableData, WriteWithKeyZeroIssuesTheNextKeyAndStampsTheEntry) {
  for (const Table& t : kTables) {
    std::vector<uint8_t> entry = NewEntry(t, 0, "新規");
    int32_t before = RecordTimeNow();
    ASSERT_EQ(WriteTableData(t.type, entry.data(), static_cast<int>(entry.size())), 1) << t.type;
    DWORD key;
    memcpy(&key, entry.data(), sizeof key);
    EXPECT_EQ(key, t.builtIn + 1u) << t.type;
    EXPECT_EQ(Count(t.type), t.builtIn + 1) << t.type;
    std::vector<uint8_t> stored = Entry(t, key);
    ASSERT_EQ(stored.size(), t.entrySize);
    EXPECT_EQ(memcmp(stored.data(), entry.data(), t.entrySize), 0) << t.type;
    EXPECT_GE(TimeIn(t, stored), before) << t.type;
    EXPECT_LE(TimeIn(t, stored), RecordTimeNow()) << t.type;
  }
  char name[32];
  ASSERT_EQ(GetGroupName(11, 10, name), 1);
  EXPECT_STREQ(name, "新規");
}

TEST_F(TableData, WriteOfAKeyThatExistsIsRefused) {
  for (const Table& t : kTables) {
    std::vector<uint8_t> entry = NewEntry(t, 3, "重複");
    EXPECT_EQ(WriteTableData(t.type, entry.data(), static_cast<int>(entry.size())), 0) << t.type;
    EXPECT_EQ(Count(t.type), t.builtIn) << t.type;
  }
}

TEST_F(TableData, AServerEntryKeepsItsKeyAndTimeAndLeavesTheCounterAlone) {
  const Table& t = kTables[0];
  std::vector<uint8_t> entry = NewEntry(t, 0x03000005, "本社");
  int32_t serverTime = 12345;
  memcpy(entry.data() + t.timeOffset, &serverTime, sizeof serverTime);
  ASSERT_EQ(WriteTableData(t.type, entry.data(), static_cast<int>(entry.size())), 1);
  EXPECT_EQ(TimeIn(t, Entry(t, 0x03000005)), serverTime);
  EXPECT_EQ(+prefs->scheduleCategoryLast, 17);
}

TEST_F(TableData, ALocalKeyBeyondTheCounterRaisesIt) {
  const Table& t = kTables[3];
  std::vector<uint8_t> entry = NewEntry(t, 40, "戻し");
  ASSERT_EQ(WriteTableData(t.type, entry.data(), static_cast<int>(entry.size())), 1);
  EXPECT_EQ(+prefs->classLast, 40);
  EXPECT_EQ(GetGroupKey(11, "次の分類"), 41u);
}

TEST_F(TableData, AShortEntryLeavesTheRestZero) {
  const Table& t = kTables[0];
  std::vector<uint8_t> entry = NewEntry(t, 0, "短い");
  ASSERT_EQ(WriteTableData(t.type, entry.data(), 10), 1);
  std::vector<uint8_t> stored = Entry(t, 18);
  ASSERT_EQ(stored.size(), t.entrySize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored[4]), 6), std::string("短い\0\0", 6));
  EXPECT_NE(TimeIn(t, stored), 0);  // the stored entry is stamped even when the caller's is short
}

TEST_F(TableData, RewriteReplacesTheEntryWithTheSameKey) {
  for (const Table& t : kTables) {
    std::vector<uint8_t> entry = NewEntry(t, 2, "改名");
    ASSERT_EQ(RewriteTableData(t.type, entry.data(), static_cast<int>(entry.size())), 1);
    std::vector<uint8_t> stored = Entry(t, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored[4])), "改名") << t.type;
    EXPECT_NE(TimeIn(t, stored), 0) << t.type;
    EXPECT_EQ(Count(t.type), t.builtIn) << t.type;

    std::vector<uint8_t> missing = NewEntry(t, 500, "無い");
    EXPECT_EQ(RewriteTableData(t.type, missing.data(), static_cast<int>(missing.size())), 1);
    EXPECT_EQ(Count(t.type), t.builtIn) << t.type;
    EXPECT_TRUE(Entry(t, 500).empty()) << t.type;
  }
}

TEST_F(TableData, RewriteWithoutAListAnswersZero) {
  Free_TelTypeTable(&prefs->addressDivisionFlags);
  std::vector<uint8_t> entry = NewEntry(kTables[4], 1, "TEL");
  EXPECT_EQ(RewriteTableData(110, entry.data(), 26), 0);
}

TEST_F(TableData, DeleteMovesTheLaterEntriesUp) {
  for (const Table& t : kTables) {
    std::vector<uint8_t> third = Entry(t, 3);
    ASSERT_EQ(DeleteTableData(t.type, 2), 1) << t.type;
    EXPECT_EQ(Count(t.type), t.builtIn - 1) << t.type;
    EXPECT_TRUE(Entry(t, 2).empty()) << t.type;
    EXPECT_EQ(Entry(t, 3), third) << t.type;
    EXPECT_EQ(DeleteTableData(t.type, 77), 1) << t.type;  // not in the list
    EXPECT_EQ(Count(t.type), t.builtIn - 1) << t.type;
  }
  auto* items = static_cast<const TelTypeItem*>(GlobalLock(prefs->telTypes));
  EXPECT_EQ(+items[1].key, 3u);
  GlobalUnlock(prefs->telTypes);
  EXPECT_EQ(GlobalSize(prefs->telTypes), 7u * 26);
}

TEST_F(TableData, DeletingEveryEntryEmptiesTheListAndAnEmptyListAnswersZero) {
  for (DWORD key = 1; key <= 9; ++key) ASSERT_EQ(DeleteTableData(104, key), 1) << key;
  EXPECT_EQ(+prefs->classCount, 0);
  EXPECT_EQ(+prefs->classes, 0u);
  EXPECT_EQ(DeleteTableData(104, 1), 0);
  EXPECT_EQ(GetGroupKey(11, "取引先"), 10u);
  EXPECT_EQ(+prefs->classCount, 1);
}

struct FindCase {
  DWORD from;
  DWORD to;
  std::vector<DWORD> keys;
};

TEST_F(TableData, FindByUpdateTimeSelectsTheRangeInListOrder) {
  // Schedule categories 1 to 17 (in their list order) unstamped, then 3 stamped at 100, 5 at 300, 7
  // at 0x90000000.
  auto* entries = static_cast<CategoryEntry*>(GlobalLock(prefs->scheduleCategories));
  entries[2].updateTime = 100;
  entries[4].updateTime = 300;
  entries[6].updateTime = static_cast<int32_t>(0x90000000u);
  GlobalUnlock(prefs->scheduleCategories);
  const FindCase cases[] = {
      {0, 0, {1, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17}},  // 16 stands before 15
      {1, 0, {3, 5, 7}},
      {100, 300, {3, 5}},
      {101, 299, {}},
      {200, 0x7FFFFFFF, {5}},
      {0x80000000u, 0, {7}},
  };
  for (const FindCase& c : cases) {
    DWORD range[2] = {c.from, c.to};
    int16_t count = -1;
    HGLOBAL block = FindTableData(101, kFindByUpdateTime, range, &count);
    ASSERT_EQ(count, static_cast<int16_t>(c.keys.size())) << c.from << "-" << c.to;
    ASSERT_EQ(block != 0, !c.keys.empty());
    if (block == 0) continue;
    EXPECT_EQ(GlobalSize(block), c.keys.size() * sizeof(CategoryEntry));
    auto* hits = static_cast<const CategoryEntry*>(GlobalLock(block));
    for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_EQ(hits[i].key, c.keys[i]) << i;
    GlobalFree(block);
  }
  DWORD range[2] = {0, 0};
  int16_t count = -1;
  EXPECT_EQ(FindTableData(101, 15, range, &count), 0u);
  EXPECT_EQ(count, 0);
}

TEST_F(TableData, NothingIsStoredWithoutPreferences) {
  SetDataPrefsPtr(nullptr);
  std::vector<uint8_t> entry = NewEntry(kTables[0], 0, "x");
  EXPECT_EQ(WriteTableData(101, entry.data(), 80), 0);
  EXPECT_EQ(RewriteTableData(101, entry.data(), 80), 0);
  EXPECT_EQ(DeleteTableData(101, 1), 0);
  EXPECT_EQ(ReadTableData(101, 1), 0u);
}

}  // namespace
