/*
 * Checks how a deletion is turned into a deletion-information record and which deletions count as
 * purely local. Both calls look at the type, the key and the division, and the division is looked
 * up in the preferences in force. The fixture therefore installs preferences with a small division
 * list before each test and withdraws them afterwards.
 */
#include "data/store/deletion_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/core/file_error.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

// The server number takes the top byte, so Word(3, 7) is 0x03000007.
constexpr DWORD Word(DWORD server, DWORD serial) { return (server << 24) | serial; }

// The preferences of a new data file in force, with a local division 3 and division 4 held on
// server 2.
class DeletionRecords : public ::testing::Test {
 protected:
  DeletionRecords() {
    block = AllocDefaultDataPrefs();
    prefs = static_cast<DataPrefs*>(GlobalLock(block));
    std::vector<DivisionInf> entries(2);
    entries[0].key = 3;
    entries[1].key = 4;
    entries[1].serverNumber = 2;
    HGLOBAL list = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
    std::memcpy(GlobalLock(list), entries.data(), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(list);
    prefs->divisions = list;
    prefs->divisionCount = 2;
    SetDataPrefsPtr(prefs);
    ClearFileError();
  }
  // The preferences are withdrawn before their memory goes, so the library never points at a freed
  // block.
  ~DeletionRecords() override {
    SetDataPrefsPtr(nullptr);
    FreeDataPrefsHandles(prefs);
    GlobalUnlock(block);
    GlobalFree(block);
  }

  HGLOBAL block;
  DataPrefs* prefs;
};

TEST_F(DeletionRecords, ADeletionGetsItsOwnKeyAndNamesTheDeletedRecord) {
  const RecKey deleted{{0, 7}};
  DeleteInfo info;
  // With this fill, the zero update time and user below must have been written by the call.
  std::memset(&info, 0x5A, sizeof info);
  ASSERT_EQ(MakeDeleteInfo(1, &deleted, 3, &info), 1);
  EXPECT_EQ(+info.key.word[0], 0u);
  EXPECT_EQ(+info.key.word[1], 1u);
  EXPECT_EQ(+info.deletedType, 1);
  EXPECT_EQ(+info.deletedKey.word[1], 7u);
  EXPECT_EQ(+info.division, 3);
  EXPECT_EQ(+info.updateTime, 0);
  EXPECT_EQ(+info.updateUser, 0);
  DeleteInfo next;
  ASSERT_EQ(MakeDeleteInfo(11, &deleted, 3, &next), 1);
  // Type 11 continues from type 1's number: the serial counts deletions, not records of the
  // deleted type.
  EXPECT_EQ(+next.key.word[1], 2u);
}

TEST_F(DeletionRecords, NothingIsRecordedForTheBuiltInDivisionsOrForDeletionInformation) {
  const RecKey deleted{{0, 7}};
  for (auto [type, division] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{71, 3}}) {
    DeleteInfo info;
    std::memset(&info, 0x5A, sizeof info);
    EXPECT_EQ(MakeDeleteInfo(type, &deleted, division, &info), 0) << type << " " << division;
    // Still the fill, so the result 0 comes with an untouched record.
    EXPECT_EQ(+info.deletedType, 0x5A5A);
  }
}

TEST_F(DeletionRecords, WithoutPreferencesNoKeyCanBeIssued) {
  SetDataPrefsPtr(nullptr);
  const RecKey deleted{{0, 7}};
  DeleteInfo info;
  // -1 tells a failure apart from 0, where there is nothing to record.
  EXPECT_EQ(MakeDeleteInfo(1, &deleted, 3, &info), -1);
}

// The first two rows are local, the second with division 0. Each later row changes one thing in
// the first row, which is enough to make the answer 0.
TEST_F(DeletionRecords, OnlyDataThatNeverCameFromAServerIsALocalDeletion) {
  struct Case {
    int type;
    RecKey key;
    int division;
    int local;
  } cases[] = {
      {1, {{0, 7}}, 3, 1},
      {21, {{0, 7}}, 0, 1},
      {1, {{0, Word(3, 7)}}, 3, 0},  // the key carries a server number
      {1, {{Word(2, 9), 7}}, 3, 0},  // the server gave it a key
      {1, {{0, 7}}, 4, 0},           // the division is held on a server
      {71, {{0, 7}}, 3, 0},
      {1, {{0, 7}}, 1, 0},
      {1, {{0, 7}}, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsLocalDeletion(c.type, &c.key, c.division), c.local)
        << c.type << " " << c.key.word[0] << " " << c.key.word[1] << " " << c.division;
}

}  // namespace
