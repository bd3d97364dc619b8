/*
 * Tests the per-type table of the data file, which holds engine slots and change marks, and the
 * two read modes kept in the library state. Both are global, so the fixture resets the table
 * before and after each test and restores the default modes at the end.
 */
#include "data/store/record_bookkeeping.h"

#include <gtest/gtest.h>

#include "data/core/library_state.h"
#include "data/store/data_type_state.h"

namespace {

class RecordBookkeepingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDataTypeTable(kDataFileTable); }
  void TearDown() override {
    ResetDataTypeTable(kDataFileTable);
    SetRecordType(kReadWholeRecords);
    SetSeverSkipMode(kSkipNone);
  }
};

TEST_F(RecordBookkeepingTest, FileHandleIsTheSlotOrNotOpen) {
  EXPECT_EQ(GetFileHandle(1), kTypeNotOpen);
  // Sets the slot directly in the table, so no file has to be opened for the lookup.
  GetDataTypeState(11, kDataFileTable)->engineSlot = 7;
  EXPECT_EQ(GetFileHandle(11), 7);
  // These numbers have no entry in the table, and must answer as not open instead of reaching
  // outside it.
  for (int16_t type : {0, 8, 99, 101, 110}) EXPECT_EQ(GetFileHandle(type), kTypeNotOpen) << type;
}

TEST_F(RecordBookkeepingTest, OneDirtyTypeMakesTheWholeFileDirty) {
  // Type 99 stands for the whole file: it reads as dirty as soon as one type is, and setting it
  // sets all stored types.
  EXPECT_FALSE(GetFileDirty(99));
  SetFileDirty(21, TRUE);
  EXPECT_TRUE(GetFileDirty(21));
  EXPECT_FALSE(GetFileDirty(1));
  EXPECT_TRUE(GetFileDirty(99));
  // A type without an entry answers for the whole file, like 99.
  EXPECT_TRUE(GetFileDirty(101));
}

TEST_F(RecordBookkeepingTest, AllTypesAreSetThroughTypeNinetyNine) {
  SetFileDirty(99, TRUE);
  for (int i = 0; i < kStoredTypeCount; ++i)
    EXPECT_TRUE(GetFileDirty(RecordTypeAttrTable[i].type)) << RecordTypeAttrTable[i].type;
  SetFileDirty(99, FALSE);
  // The table is read directly here, to show that clearing through 99 reached each entry.
  const DataTypeState* table = GetDataTypeTable(kDataFileTable);
  for (int i = 0; i < kStoredTypeCount; ++i) EXPECT_EQ(table[i].changed, 0) << i;
  EXPECT_FALSE(GetFileDirty(99));
  SetFileDirty(3, TRUE);
  SetFileDirty(104, FALSE);  // not in the table: clears every type
  EXPECT_FALSE(GetFileDirty(3));
}

TEST_F(RecordBookkeepingTest, ModesGiveBackThePreviousValue) {
  // Each setter returns the value it replaces, so a caller can change a mode for a while and put
  // the old one back.
  EXPECT_EQ(SetRecordType(kReadMemoStubs), kReadWholeRecords);
  EXPECT_EQ(GetRecordType(), kReadMemoStubs);
  EXPECT_EQ(SetRecordType(kReadWholeRecords), kReadMemoStubs);
  EXPECT_EQ(SetSeverSkipMode(kSkipOtherServers), kSkipNone);
  EXPECT_EQ(GetSeverSkipMode(), kSkipOtherServers);
  EXPECT_EQ(Library().serverSkipMode, kSkipOtherServers);
}

}  // namespace
