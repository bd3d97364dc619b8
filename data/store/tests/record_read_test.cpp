/*
 * Checks reading a record by its key, asking for its length and position, counting a type and
 * clearing it. Most tests put their records in with Store, which calls the record layer directly,
 * so the bytes compared are those the test built, without the key and time a full write would put
 * in. The read mode set by SetRecordType holds from call to call, so a test that changes it puts
 * it back.
 */
#include "data/store/record_read.h"

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/store/address_packing.h"
#include "data/store/clear_type_data.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/record_storage.h"
#include "data/store/record_write.h"
#include "data/store/tests/record_api_fixture.h"
#include "testsupport/scripted_responder.h"

namespace {

class RecordReadTest : public RecordApiTest {
 protected:
  // Stores a record straight through the record layer, a large memo with its body apart.
  void Store(int type, Bytes record) {
    ASSERT_EQ(OpenDataType(type, 1), 1) << GetFileError();
    DWORD length = static_cast<DWORD>(record.size());
    // The body goes to the large object store first. The engine then gets just the stored length,
    // so a 40,000-byte memo never reaches WriteEngineRecord at its full size.
    if (IsLargeObjectRecord(type, length)) {
      ASSERT_NE(WriteBitmapData(1, type, record.data(), length), 0u) << GetFileError();
      length = LargeObjectStoredLength(type);
    }
    LONG position = 0;
    ASSERT_EQ(WriteEngineRecord(type, kDataFileTable, GetFileHandle(type), record.data(), length,
                                &position),
              1)
        << GetFileError();
    ASSERT_EQ(ReleaseDataType(type, 1), 1);
  }

  // Builds a 40,000-byte memo whose text from offset 206 on cycles through the letters; i = 206
  // gives 206 % 26 = 24, a 'y'. No 0xFF byte occurs there, so the -1 expected in the stub cannot
  // be leftover text.
  static Bytes LongMemo(DWORD serial) {
    Bytes memo = NewRecord(21, serial, 40000);
    for (size_t i = 206; i < memo.size(); ++i) memo[i] = static_cast<uint8_t>('a' + i % 26);
    return memo;
  }
};

TEST_F(RecordReadTest, AStoredRecordComesBackAsACopy) {
  Bytes record = NewRecord(1, 7);
  PutAt<int32_t>(record, 10, 3);
  Store(1, record);
  RecKey key{{0, 7}};
  EXPECT_EQ(TakeBlock(ReadDBRecord(1, &key)), record);
  EXPECT_EQ(Library().operationMark, kNoOperation);
}

TEST_F(RecordReadTest, FailuresLeaveTheirCode) {
  RecKey missing{{0, 9}};
  EXPECT_EQ(ReadDBRecord(1, &missing), 0u);
  EXPECT_NE(GetFileError(), 0);
  // A stale code is planted so that the 0 read afterwards shows the call for type 101 clearing it,
  // although that call returns no block.
  SetFileError(5);
  EXPECT_EQ(ReadDBRecord(101, &missing), 0u);
  EXPECT_EQ(GetFileError(), 0);
}

TEST_F(RecordReadTest, AMemoWithALongTextKeepsItsStubOnlyInModeOne) {
  Bytes memo = LongMemo(4);
  Store(21, memo);
  RecKey key{{0, 4}};
  SetRecordType(kReadMemoStubs);
  Bytes stub = TakeBlock(ReadDBRecord(21, &key));
  ASSERT_EQ(stub.size(), 215u);
  // The stub is 215 bytes long, so 9 remain from offset 206; the first four hold -1 where the text
  // began.
  EXPECT_EQ(GetAt<int32_t>(stub, 206), -1);
  SetRecordType(kReadWholeRecords);
  EXPECT_EQ(TakeBlock(ReadDBRecord(21, &key)), memo);
}

TEST_F(RecordReadTest, TheInternalReadKeepsTheStubAndTheCallersMode) {
  Store(21, LongMemo(5));
  RecKey key{{0, 5}};
  EXPECT_EQ(TakeBlock(ReadRecordInternal(21, &key)).size(), 215u);
  EXPECT_EQ(GetRecordType(), kReadWholeRecords);
}

TEST_F(RecordReadTest, InfoGivesTheWholeLengthOfAMemoKeptApart) {
  Store(21, LongMemo(6));
  Store(1, NewRecord(1, 2));
  RecordInfo info;
  RecKey memoKey{{0, 6}};
  ASSERT_TRUE(ReadDBRecordInfo(21, &memoKey, &info)) << GetFileError();
  EXPECT_EQ(+info.type, 21);
  EXPECT_EQ(+info.key.word[1], 6u);
  EXPECT_EQ(+info.length, 40000);
  RecKey scheduleKey{{0, 2}};
  ASSERT_TRUE(ReadDBRecordInfo(1, &scheduleKey, &info));
  EXPECT_EQ(+info.length, 91);
  EXPECT_GT(+info.position, 0);
  RecKey missing{{0, 3}};
  EXPECT_FALSE(ReadDBRecordInfo(1, &missing, &info));
}

// An address is read back in its 2,468-byte layout, but its information gives the length the
// engine holds: the packed length.
TEST_F(RecordReadTest, InfoGivesAnAddressTheLengthTheEngineHolds) {
  Bytes address = NewRecord(kAddressType, 4, kAddressRecordSize);
  ASSERT_EQ(SetAddressField(address.data(), "山田", 0), 1);
  ASSERT_EQ(WriteDBRecord(kAddressType, address.data(), kAddressRecordSize), 1) << GetFileError();
  DWORD packed = GetPackedAddressSize(kAddressType, address.data());
  // Without a real difference between the two lengths the checks below could not tell them apart.
  ASSERT_LT(packed, kAddressRecordSize);
  RecordInfo info;
  RecKey key{{0, 4}};
  ASSERT_TRUE(ReadDBRecordInfo(kAddressType, &key, &info)) << GetFileError();
  EXPECT_EQ(+info.length, static_cast<int32_t>(packed));
  ASSERT_TRUE(FindDBRecordInfo(kAddressType, RKEY_FND, nullptr, &info)) << GetFileError();
  EXPECT_EQ(+info.length, static_cast<int32_t>(packed));
  EXPECT_EQ(TakeBlock(ReadDBRecord(kAddressType, &key)).size(), kAddressRecordSize);
}

TEST_F(RecordReadTest, CountAndClearOfAType) {
  Store(1, NewRecord(1, 1));
  Store(1, NewRecord(1, 2));
  EXPECT_EQ(GetDBRecCount(1, 0), 2u);
  ASSERT_TRUE(ClearAllDBData(1)) << GetFileError();
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  EXPECT_EQ(GetDBRecCount(1, 1), 0u);
  EXPECT_EQ(GetFileError(), -602);  // no exchange file is open
}

TEST_F(RecordReadTest, ClearIsRefusedWhileTheServerIsBusy) {
  Store(1, NewRecord(1, 1));
  ScriptedResponder responder;
  // The flag is taken by hand, so the clear finds it set, shows one message and leaves the record
  // in place. It is released again before the test goes on.
  ASSERT_TRUE(SetNetFlag());
  EXPECT_FALSE(ClearAllDBData(1));
  ClearNetFlag();
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].caption, "ｴﾗｰ");
  EXPECT_EQ(GetDBRecCount(1, 0), 1u);
}

}  // namespace
