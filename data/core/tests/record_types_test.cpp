#include "data/core/record_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/record_names.h"

namespace {

// A type's keys in the notation "number name offset:length kind; ...".
std::string DescribeKeys(const RecordTypeAttr& attr) {
  std::string text;
  for (int k = 0; k < attr.keyCount; ++k) {
    const RecordKeyDefinition& key = attr.keys[k];
    if (k > 0) text += "; ";
    text += std::to_string(k) + " " + key.name + " ";
    for (int p = 0; p < key.partCount; ++p) {
      const KeyPart& part = key.parts[p];
      if (p > 0) text += " + ";
      const char* kind = part.type == kTypePartBytes ? "bytes" : part.type == kTypePartInt16 ? "int16"
                       : part.type == kTypePartInt32 ? "int32" : "?";
      text += std::to_string(part.offset) + ":" + std::to_string(part.length) + " " + kind;
    }
  }
  return text;
}

struct TypeRow {
  int index;
  int type;
  const char* name;
  int fixedSize;
  int variable;
  const char* keys;
};

const TypeRow kTypes[] = {
    {0, 1, "ｽｹｼﾞｭｰﾙﾃﾞｰﾀ", 91, 1,
     "0 RecKey 0:8 bytes; 1 Date 22:6 bytes; 2 Division 10:4 int32; 3 Group 36:4 int32; "
     "4 RepeatKey 40:8 bytes; 5 AlarmKey 60:10 bytes; 6 upDate 74:4 int32; "
     "7 SynchroKey1 0:4 bytes; 8 SynchroKey2 0:4 bytes; 9 SynchroKey3 0:4 bytes"},
    {1, 2, "期間ｽｹｼﾞｭｰﾙﾃﾞｰﾀ", 99, 1,
     "0 RecKey 0:8 bytes; 1 TermDate 22:12 bytes; 2 Division 10:4 int32; 3 Group 34:4 int32; "
     "4 RepeatKey 38:8 bytes; 5 AlarmKey 58:10 bytes; 6 upDate 82:4 int32; "
     "7 SynchroKey1 0:4 bytes; 8 SynchroKey2 0:4 bytes; 9 SynchroKey3 0:4 bytes"},
    {2, 3, "To-Doﾃﾞｰﾀ", 145, 1,
     "0 RecKey 0:8 bytes; 1 KeyDate 22:8 bytes; 2 TermDate 30:12 bytes; 3 Division 10:4 int32; "
     "4 Group 50:4 int32; 5 Priority 54:2 int16; 6 RepeatKey 92:8 bytes; "
     "7 AlarmKey 114:10 bytes; 8 upDate 128:4 int32; 9 SynchroKey1 0:4 bytes; "
     "10 SynchroKey2 0:4 bytes; 11 SynchroKey3 0:4 bytes"},
    {3, 4, "繰り返しﾃﾞｰﾀ", 183, 1,
     "0 RecKey 0:8 bytes; 1 RecType 10:2 int16; 2 TermDate 24:12 bytes; "
     "3 StartTime 48:4 bytes; 4 EndTime 52:4 bytes; 5 Division 12:4 int32; "
     "6 Group 56:4 int32; 7 Priority 60:2 int16; 8 RepType 98:2 int16; "
     "9 upDate 166:4 int32; 10 SynchroKey1 0:4 bytes; 11 SynchroKey2 0:4 bytes; "
     "12 SynchroKey3 0:4 bytes"},
    {4, 5, "祝日・記念日ﾃﾞｰﾀ", 352, 0,
     "0 RecKey 0:8 bytes; 1 RecType+Date 8:2 int16 + 10:4 int32; 2 Division 14:4 int32; "
     "3 AlarmKey 18:10 bytes; 4 upDate 30:4 int32"},
    {5, 6, "ｽﾀﾝﾌﾟｱｲｺﾝﾃﾞｰﾀ", 25, 1,
     "0 RecKey 0:8 bytes; 1 RecType+RecDate 8:2 int16 + 10:6 bytes; 2 upDate 16:4 int32"},
    {6, 7, "ｻｳﾝﾄﾞﾃﾞｰﾀ", 286, 0, "0 RecKey 0:8 bytes; 1 upDate 278:4 int32"},
    {7, 11, "住所録ﾃﾞｰﾀ", 135, 1,
     "0 RecKey 0:8 bytes; 1 Division 10:4 int32; 2 Mark 48:2 int16; 3 upDate 52:4 int32; "
     "4 SynchroKey1 0:4 bytes; 5 SynchroKey2 0:4 bytes; 6 SynchroKey3 0:4 bytes"},
    {8, 12, "発行履歴ﾃﾞｰﾀ", 64, 0,
     "0 RecKey 0:8 bytes; 1 AddressKey 8:4 int32; 2 Address+RecType 8:8 bytes + 16:2 int16; "
     "3 upDate 18:4 int32"},
    {9, 13, "画像ﾃﾞｰﾀ", 27, 1,
     "0 RecKey 0:8 bytes; 1 AddressKey 8:8 bytes; 2 upDate 18:4 int32"},
    {10, 14, "連名ﾃﾞｰﾀ", 94, 1, "0 RecKey 0:8 bytes; 1 AddressKey 8:8 bytes"},
    {11, 21, "ﾒﾓ帳ﾃﾞｰﾀ", 207, 1,
     "0 RecKey 0:8 bytes; 1 Division 10:4 int32; 2 RecType 14:2 int16; 3 upDate 62:4 int32; "
     "4 SynchroKey1 0:4 bytes; 5 SynchroKey2 0:4 bytes; 6 SynchroKey3 0:4 bytes"},
    {12, 31, "ﾘﾝｸﾃﾞｰﾀ", 296, 0,
     "0 RecKey 0:8 bytes; 1 LinkKey 8:2 int16 + 10:8 bytes + 18:2 int16 + 20:8 bytes; "
     "2 upDate 288:4 int32"},
    {13, 51, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀ", 92, 0, "0 RecKey 0:8 bytes; 1 upDate 72:4 int32"},
    {14, 61, "ｻｰﾊﾞｰﾃﾞｰﾀ", 54, 0, "0 RecKey 0:8 bytes; 1 upDate 46:4 int32"},
    {15, 71, "削除情報ﾃﾞｰﾀ", 30, 0,
     "0 RecKey 0:8 bytes; 1 DeleteKey 8:2 int16 + 10:8 bytes; 2 upDate 22:4 int32"},
    {16, 22, "ﾂﾘｰﾃﾞｰﾀ", 28, 1, "0 RecKey 0:8 bytes"},
    {17, 72, "ﾈｯﾄﾜｰｸ削除情報ﾃﾞｰﾀ", 30, 0,
     "0 RecKey 0:8 bytes; 1 DeleteKey 8:2 int16 + 10:8 bytes; 2 upDate 22:4 int32"},
    {18, 41, "ｼﾝｸﾛﾃﾞｰﾀ", 32, 1,
     "0 RecKey 0:8 bytes; 1 RecType 8:2 int16; 2 Key 10:8 bytes; 3 SyncKey 26:4 bytes; "
     "4 upDate 22:4 int32"},
    {19, 42, "PDAInfoﾃﾞｰﾀ", 18, 1, "0 RecKey 0:8 bytes"},
    {20, 52, "ｸﾞﾙｰﾌﾟ管理情報ﾃﾞｰﾀ", 20, 1, "0 RecKey 0:8 bytes"},
    {21, 95, "予備ﾚｺｰﾄﾞ", 15, 1, "0 RecKey 0:8 bytes; 1 RecType 8:2 int16"},
};

TEST(RecordTypes, TableMatchesEveryStoredType) {
  for (const TypeRow& row : kTypes) {
    SCOPED_TRACE(row.type);
    const RecordTypeAttr& attr = RecordTypeAttrTable[row.index];
    EXPECT_EQ(attr.type, row.type);
    EXPECT_EQ(GetTypeTableIndex(row.type), row.index);
    EXPECT_EQ(attr.fixedSize, row.fixedSize);
    EXPECT_EQ(attr.variable, row.variable);
    EXPECT_EQ(DescribeKeys(attr), row.keys);
    EXPECT_STREQ(GetRecName(row.type), row.name);
    for (int k = 0; k < attr.keyCount; ++k) {
      EXPECT_EQ(attr.keys[k].duplicates, k == 0 ? 0 : 1) << attr.keys[k].name;
    }
  }
  const RecordTypeAttr& end = RecordTypeAttrTable[kStoredTypeCount];
  EXPECT_EQ(end.type, 0);
  EXPECT_EQ(end.keys, nullptr);
}

struct HeaderRow {
  int type;
  int division, updateTime, updateUser;
};

const HeaderRow kHeaders[] = {
    {1, 10, 74, 78},   {2, 10, 82, 86},   {3, 10, 128, 132}, {4, 12, 166, 170},
    {5, 14, 30, 34},   {6, -1, 16, 20},   {7, -1, 278, 282}, {11, 10, 52, 56},
    {12, -1, 18, 22},  {13, -1, 18, 22},  {14, -1, 18, 22},  {21, 10, 62, 66},
    {22, -1, 8, -1},   {31, -1, 288, 292}, {41, -1, 22, -1}, {51, -1, 72, 76},
    {61, -1, 46, 50},  {71, -1, 22, 26},  {72, -1, 22, 26},  {101, -1, 72, 76},
    {102, -1, 72, 76}, {103, -1, 72, 76}, {104, -1, 40, 44}, {110, -1, 18, 22},
    {42, -1, -1, -1},  {52, -1, -1, -1},  {95, -1, -1, -1},
};

TEST(RecordTypes, HeaderOffsetsMatchEveryType) {
  for (const HeaderRow& row : kHeaders) {
    SCOPED_TRACE(row.type);
    const RecordHeaderOffsets* header = FindRecordHeader(row.type);
    if (row.updateTime == -1) {
      EXPECT_EQ(header, nullptr);
      continue;
    }
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->division, row.division);
    EXPECT_EQ(header->updateTime, row.updateTime);
    EXPECT_EQ(header->updateUser, row.updateUser);
  }
}

TEST(RecordTypes, UpdateTimeIsTheUpdateKeyWhereTheTypeHasOne) {
  for (int i = 0; i < kStoredTypeCount; ++i) {
    const RecordTypeAttr& attr = RecordTypeAttrTable[i];
    for (int k = 0; k < attr.keyCount; ++k) {
      if (std::strcmp(attr.keys[k].name, "upDate") != 0) continue;
      ASSERT_NE(FindRecordHeader(attr.type), nullptr) << attr.type;
      EXPECT_EQ(attr.keys[k].parts[0].offset, FindRecordHeader(attr.type)->updateTime)
          << attr.type;
    }
  }
}

TEST(RecordTypes, IndexLookupsFollowTableOrder) {
  EXPECT_EQ(GetTypeTableIndex(22), 16);
  EXPECT_EQ(GetTypeTableIndex(72), 17);
  EXPECT_EQ(GetTypeTableIndex(101), kNoTypeIndex);
  EXPECT_EQ(GetTypeTableIndex(0), kNoTypeIndex);
  EXPECT_EQ(IsTableRecordType(105), 0);
  EXPECT_EQ(IsTableRecordType(110), 1);
  EXPECT_EQ(IsTableRecordType(101), 1);
  EXPECT_EQ(IsTableRecordType(11), 0);
}

TEST(RecordTypes, NamesOfTypesWithoutEngineFilesAndNumbersAsText) {
  EXPECT_STREQ(GetRecName(99), "全ﾃﾞｰﾀ");
  EXPECT_STREQ(GetRecName(-1), "ﾃﾝﾎﾟﾗﾘﾃﾞｰﾀ");
  EXPECT_STREQ(GetRecName(104), "住所録分類ﾃﾞｰﾀ");
  EXPECT_STREQ(GetRecName(110), "TEL区分ﾃﾞｰﾀ");
  EXPECT_STREQ(GetRecName(1011), "住所録ﾃﾞｰﾀ");
  EXPECT_STREQ(GetRecName(10051), "10051");
  EXPECT_STREQ(GetRecName(50), "50");
  EXPECT_STREQ(GetFindName(999), "ALLF_FND");
  EXPECT_STREQ(GetFindName(19), "OWNR_FND");
  EXPECT_STREQ(GetFindName(99), "NEXT_FND");
  EXPECT_STREQ(GetFindName(9), "9");
}

TEST(RecordTypes, UpdateTimeFieldIsReadWrittenAndCleared) {
  char record[300] = {};
  EXPECT_EQ(StoreRecordUpdateTime(31, record, 0x12345678), 1);
  EXPECT_EQ(static_cast<unsigned char>(record[288]), 0x78);  // little-endian
  EXPECT_EQ(ReadRecordUpdateTime(31, record), 0x12345678);
  EXPECT_EQ(ClearRecordUpdateTime(31, record), 1);
  EXPECT_EQ(ReadRecordUpdateTime(31, record), 0);

  char untouched[64];
  std::memset(untouched, 0x5A, sizeof untouched);
  char copy[64];
  std::memcpy(copy, untouched, sizeof copy);
  EXPECT_EQ(StoreRecordUpdateTime(42, untouched, 7), 0);
  EXPECT_EQ(std::memcmp(untouched, copy, sizeof copy), 0);
  EXPECT_EQ(ReadRecordUpdateTime(42, untouched), 0);
  EXPECT_EQ(StoreRecordUpdateTime(1, nullptr, 7), 0);
  EXPECT_EQ(ReadRecordUpdateTime(1, nullptr), 0);
}

}  // namespace
