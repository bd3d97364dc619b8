/*
 * Checks the tables that hold each stored type's open state, one for the data file and one for the
 * exchange file, and the key descriptions made from the record-type table. The state tables
 * outlive a test, so the test that puts slots into them resets both. The description tests fill a
 * local KeyDescription and open no file.
 */
#include "data/store/data_type_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/store/type_key_descriptions.h"

namespace {

TEST(DataTypeState, TablesFollowTheRecordTypeOrderAndStartClosed) {
  // The exchange table is not reset here, so the loop also relies on earlier tests having left it
  // closed.
  ResetDataTypeTable(kDataFileTable);
  for (int selector : {kDataFileTable, kExchangeFileTable}) {
    const DataTypeState* table = GetDataTypeTable(selector);
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < kStoredTypeCount; ++i) {
      EXPECT_EQ(table[i].type, RecordTypeAttrTable[i].type);
      EXPECT_EQ(table[i].engineSlot, kTypeNotOpen);
      EXPECT_EQ(table[i].state, -1);
      EXPECT_EQ(table[i].findState, 0);
    }
  }
  // 1 is neither table's selector and gets null, not a neighbouring table.
  EXPECT_EQ(GetDataTypeTable(1), nullptr);
  // A type number is not an index: type 22 sits at 16 and type 72 at 17.
  EXPECT_EQ(GetDataTypeState(22, kDataFileTable), &GetDataTypeTable(kDataFileTable)[16]);
  EXPECT_EQ(GetDataTypeState(72, kExchangeFileTable), &GetDataTypeTable(kExchangeFileTable)[17]);
  EXPECT_EQ(GetDataTypeState(101, kDataFileTable), nullptr);
  EXPECT_EQ(GetFileTypeIndex(22), 16);
  EXPECT_EQ(GetFileTypeIndex(101), kNoTypeIndex);
}

TEST(DataTypeState, ResettingOneTableLeavesTheOther) {
  GetDataTypeState(1, kDataFileTable)->engineSlot = 3;
  GetDataTypeState(1, kExchangeFileTable)->engineSlot = 4;
  ResetDataTypeTable(kDataFileTable);
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->engineSlot, kTypeNotOpen);
  EXPECT_EQ(GetDataTypeState(1, kExchangeFileTable)->engineSlot, 4);
  // Takes the slot 4 out again, which no engine file stands behind.
  ResetDataTypeTable(kExchangeFileTable);
}

TEST(TypeKeyDescriptions, MadeFromTheRecordTypeTable) {
  KeyDescription key;
  ASSERT_TRUE(GetTypeKeyDescription(3, 0, &key));
  EXPECT_STREQ(key.name, "RecKey");
  EXPECT_EQ(key.duplicates, 0);
  EXPECT_EQ(key.partCount, 1);
  EXPECT_EQ(key.parts[0].offset, 0);
  EXPECT_EQ(key.parts[0].length, 8);
  EXPECT_EQ(key.parts[0].type, kPartRaw);

  ASSERT_TRUE(GetTypeKeyDescription(3, 5, &key));
  EXPECT_STREQ(key.name, "Priority");
  EXPECT_EQ(key.duplicates, 1);
  EXPECT_EQ(key.multiValue, 0);
  EXPECT_EQ(key.parts[0].offset, 54);
  EXPECT_EQ(key.parts[0].length, 2);
  EXPECT_EQ(key.parts[0].type, kPartEncodedInt16);
  EXPECT_EQ(key.parts[0].order, 0);

  // A key of several parts: the fourth covers bytes 20 to 27 of the record.
  ASSERT_TRUE(GetTypeKeyDescription(31, 1, &key));
  EXPECT_STREQ(key.name, "LinkKey");
  ASSERT_EQ(key.partCount, 4);
  EXPECT_EQ(key.parts[3].offset, 20);
  EXPECT_EQ(key.parts[3].length, 8);
  EXPECT_EQ(key.parts[1].type, kPartRaw);
  EXPECT_EQ(key.parts[2].type, kPartEncodedInt16);
}

TEST(TypeKeyDescriptions, UnknownKeysAndTypesAreRefused) {
  KeyDescription key;
  // The fill shows that a refused call leaves the caller's description alone; even an empty name
  // would change the first byte.
  std::memset(&key, 0x7E, sizeof key);
  EXPECT_FALSE(GetTypeKeyDescription(3, 12, &key));
  EXPECT_FALSE(GetTypeKeyDescription(3, -1, &key));
  EXPECT_FALSE(GetTypeKeyDescription(101, 0, &key));
  EXPECT_FALSE(GetTypeKeyDescription(1, 0, nullptr));
  EXPECT_EQ(key.name[0], 0x7E);
}

}  // namespace
