/*
 * Tests the layer between native records and the engine: writing, locating by key, rewriting,
 * reading, counting and bounding a walk by a range. The tests open a type's files, which yields an
 * engine slot, and pass that slot to the layer together with the type and the table it belongs to.
 * On the way in, key fields are turned into a form that sorts byte by byte and addresses are
 * packed; on the way out both are undone. Reads and rewrites work on the slot's current record, so
 * a LocateRecord or a move has to come before them. Failures return 0 and leave their code in the
 * shared file error.
 */
#include "data/store/record_storage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/isam_errors.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/store/address_packing.h"
#include "data/store/data_type_state.h"
#include "data/store/find_range.h"
#include "data/store/sortable_keys.h"
#include "data/store/tests/type_files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies byte by byte because fields lie at offsets such as 10, where a 4-byte value is not
// aligned. The caller keeps offset plus value size within the record.
template <class T>
void Put(Bytes& record, size_t offset, T value) {
  std::memcpy(record.data() + offset, &value, sizeof value);
}

// The two words differ (serial 3 gives 48 and 3), so a test notices if they are swapped or if one
// of them is lost.
RecKey Key(DWORD serial) { return RecKey{{serial << 4, serial}}; }

// A record of a type's fixed size (plus `extra` bytes) with its key and a byte pattern that
// differs from key to key.
Bytes PatternRecord(int type, DWORD serial, size_t extra = 0) {
  Bytes record(FindRecordTypeAttr(type)->fixedSize + extra);
  // Starts behind the 8-byte key. The + 1 keeps each byte between 1 and 251, so record bytes can
  // be told from zero fill: type 1, serial 1, i = 10 gives (70 + 1 + 13) % 251 + 1 = 85.
  for (size_t i = 8; i < record.size(); ++i)
    record[i] = static_cast<uint8_t>((i * 7 + type + serial * 13) % 251 + 1);
  Put(record, 0, Key(serial));
  return record;
}

// An address record in its 2,468-byte form.
Bytes AddressRecord(DWORD serial, int32_t division) {
  Bytes record(kAddressRecordSize, 0);
  Put(record, 0, Key(serial));
  Put(record, 10, division);
  // A negative 16-bit value and a 32-bit value that follow the serial, -3 and 1001 for serial 1,
  // so that numeric fields as well as texts must survive packing.
  Put<int16_t>(record, 48, static_cast<int16_t>(-3 * static_cast<int>(serial)));
  Put<int32_t>(record, 52, 1000 + static_cast<int32_t>(serial));
  SetAddressField(record.data(), "山田", 0);
  SetAddressField(record.data(), "東京都千代田区", 6);
  return record;
}

// The record at `position` as the engine stores it.
Bytes StoredBytes(SHORT slot, LONG position) {
  // Reads straight from the engine, past the decoding that ReadCurrentRecord does. It also moves
  // the slot's current record, so a test has to locate again before its next read through the
  // layer.
  Bytes stored(4096);
  WORD length = 0;
  EXPECT_EQ(IsamGoto(slot, position, 0), 0) << IsamErrorCode();
  EXPECT_EQ(IsamReadCurrent(slot, stored.data(), static_cast<WORD>(stored.size()), &length), 0);
  stored.resize(length);
  return stored;
}

// Takes the block over: it is freed here and its handle must not be used afterwards. The length
// may not exceed the size of the block.
Bytes TakeBlock(HGLOBAL block, DWORD length) {
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
  Bytes copy(bytes, bytes + length);
  GlobalUnlock(block);
  GlobalFree(block);
  return copy;
}

class RecordStorage : public ::testing::Test {
 protected:
  // The file error outlives a single test, and some tests expect it to be 0, so each one starts
  // with it cleared.
  RecordStorage() : files(scratch) { ClearFileError(); }

  LONG Write(int type, SHORT slot, const Bytes& record) {
    LONG position = 0;
    // A function that returns a value cannot use the ASSERT macros, so a failed write is reported
    // here and the test runs on.
    EXPECT_EQ(WriteEngineRecord(type, kDataFileTable, slot, record.data(),
                                static_cast<DWORD>(record.size()), &position), 1)
        << GetFileError();
    return position;
  }

  // The result is cut to the length the layer reports, so comparing it with a record checks the
  // length as well as the bytes.
  Bytes ReadBack(int type, SHORT slot, DWORD size) {
    Bytes buffer(size);
    DWORD length = 0;
    EXPECT_EQ(ReadCurrentRecord(type, kDataFileTable, slot, buffer.data(), size, &length), 1)
        << GetFileError();
    buffer.resize(length);
    return buffer;
  }

  // Must stay above files: members are built in the order they are declared, files is built from
  // scratch, and destruction runs the other way round.
  ScratchFolder scratch;
  TypeFiles files;
};

TEST_F(RecordStorage, AScheduleDivisionIsStoredSortableAndTheCallersRecordStaysNative) {
  SHORT slot = files.Open(1);
  Bytes record = PatternRecord(1, 1);
  Put<int32_t>(record, 10, 5);
  const Bytes before = record;
  LONG position = Write(1, slot, record);
  EXPECT_EQ(record, before);
  Bytes stored = StoredBytes(slot, position);
  ASSERT_EQ(stored.size(), record.size());
  // The value 5 is stored high byte first with its sign bit flipped, 80 00 00 05, so that
  // comparing bytes gives the order of signed numbers.
  EXPECT_EQ(Bytes(stored.begin() + 10, stored.begin() + 14), (Bytes{0x80, 0x00, 0x00, 0x05}));
  // Raw parts are stored as they are.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 10), Bytes(record.begin(), record.begin() + 10));
}

TEST_F(RecordStorage, LocateFindsTheRecordByItsKeyAndRemembersTheKey) {
  SHORT slot = files.Open(1);
  // Written as 3, 1, 2, so the order of writing differs from the order of keys and the move at the
  // end can show which of them is in force.
  for (DWORD serial : {3u, 1u, 2u}) Write(1, slot, PatternRecord(1, serial));
  RecKey wanted = Key(3);
  ASSERT_EQ(LocateRecord(1, slot, &wanted, 0, kDataFileTable), 1) << GetFileError();
  EXPECT_EQ(ReadBack(1, slot, 91), PatternRecord(1, 3));
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->lastKey.word[1], 3u);
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->lastKey.word[0], 3u << 4);
  EXPECT_EQ(GetDataTypeState(1, kExchangeFileTable)->lastKey.word[1], 0u);

  // Record order is selected again: the next move runs in record order from the record found,
  // to the record written after it (key order would have nothing after key 3).
  ASSERT_EQ(IsamMove(slot, kMoveNext, 0), 0) << IsamErrorCode();
  EXPECT_EQ(ReadBack(1, slot, 91), PatternRecord(1, 1));
}

TEST_F(RecordStorage, LocatingAMissingKeyFailsAndKeepsTheLastKey) {
  SHORT slot = files.Open(1);
  Write(1, slot, PatternRecord(1, 1));
  RecKey present = Key(1), missing = Key(9);
  ASSERT_EQ(LocateRecord(1, slot, &present, 0, kDataFileTable), 1);
  EXPECT_EQ(LocateRecord(1, slot, &missing, 0, kDataFileTable), 0);
  EXPECT_EQ(GetFileError(), kRecNoRecord);
  // The last key still names record 1: a failed locate reports its error without touching what the
  // last successful one remembered.
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->lastKey.word[1], 1u);
}

TEST_F(RecordStorage, ARewriteNeedsTheLockedLocateAndLeavesTheCallersRecord) {
  SHORT slot = files.Open(1);
  Write(1, slot, PatternRecord(1, 1));
  Bytes changed = PatternRecord(1, 1);
  Put<int32_t>(changed, 10, -7);
  const Bytes before = changed;
  RecKey key = Key(1);
  LONG position = 0;

  // The fourth argument is the lock. With 0 the record becomes current but is not held for update,
  // and the engine refuses the rewrite; the same steps with 1 succeed further down.
  ASSERT_EQ(LocateRecord(1, slot, &key, 0, kDataFileTable), 1);
  EXPECT_EQ(RewriteEngineRecord(1, kDataFileTable, slot, changed.data(), 91, &position), 0);
  EXPECT_EQ(GetFileError(), kIsamNotReadForUpdate);
  EXPECT_EQ(changed, before);

  ClearFileError();
  ASSERT_EQ(LocateRecord(1, slot, &key, 1, kDataFileTable), 1);
  ASSERT_EQ(RewriteEngineRecord(1, kDataFileTable, slot, changed.data(), 91, &position), 1)
      << GetFileError();
  EXPECT_EQ(changed, before);
  Bytes stored = StoredBytes(slot, position);
  // -7 is FF FF FF F9; with the sign bit flipped it is stored as 7F FF FF F9, which sorts below
  // the 80 00 00 05 of a positive 5.
  EXPECT_EQ(Bytes(stored.begin() + 10, stored.begin() + 14), (Bytes{0x7F, 0xFF, 0xFF, 0xF9}));
  ASSERT_EQ(LocateRecord(1, slot, &key, 0, kDataFileTable), 1);
  EXPECT_EQ(ReadBack(1, slot, 91), changed);
}

TEST_F(RecordStorage, AnAddressRecordIsStoredPackedAndComesBackWhole) {
  SHORT slot = files.Open(kAddressType);
  const Bytes record = AddressRecord(1, 4);
  LONG position = Write(kAddressType, slot, record);
  Bytes stored = StoredBytes(slot, position);
  EXPECT_EQ(stored.size(), GetPackedAddressSize(kAddressType, record.data()));
  EXPECT_LT(stored.size(), kAddressRecordSize);

  RecKey key = Key(1);
  ASSERT_EQ(LocateRecord(kAddressType, slot, &key, 0, kDataFileTable), 1);
  EXPECT_EQ(ReadBack(kAddressType, slot, kAddressRecordSize), record);

  LONG at;
  WORD length;
  int locked;
  ASSERT_EQ(IsamGetCurrent(slot, &at, &length, &locked), 0);
  DWORD blockLength = 0;
  // The size asked for is the packed length the engine reports, yet the block has to come back
  // with the whole 2,468 bytes of the unpacked record.
  HGLOBAL block = ReadCurrentRecordBlock(kAddressType, kDataFileTable, slot, length, &blockLength);
  ASSERT_NE(block, 0u) << GetFileError();
  EXPECT_EQ(blockLength, kAddressRecordSize);
  EXPECT_EQ(GlobalSize(block), kAddressRecordSize);
  EXPECT_EQ(TakeBlock(block, blockLength), record);
}

TEST_F(RecordStorage, AnAddressRecordNeedsAWholeRecordBuffer) {
  SHORT slot = files.Open(kAddressType);
  Write(kAddressType, slot, AddressRecord(1, 4));
  RecKey key = Key(1);
  ASSERT_EQ(LocateRecord(kAddressType, slot, &key, 0, kDataFileTable), 1);
  Bytes small(200);
  // Starts at 99 so that the 0 expected afterwards can only have been set by the failing call.
  DWORD length = 99;
  EXPECT_EQ(ReadCurrentRecord(kAddressType, kDataFileTable, slot, small.data(), 200, &length), 0);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INSUFFICIENT_BUFFER));

  ClearFileError();
  Bytes shortAddress(1000);
  LONG position;
  EXPECT_EQ(WriteEngineRecord(kAddressType, kDataFileTable, slot, shortAddress.data(), 1000, &position), 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER));
}

TEST_F(RecordStorage, AShortReadConvertsOnlyTheBytesItRead) {
  SHORT slot = files.Open(1);
  Bytes record = PatternRecord(1, 1);
  Put<int32_t>(record, 10, 5);
  Write(1, slot, record);
  RecKey key = Key(1);
  ASSERT_EQ(LocateRecord(1, slot, &key, 0, kDataFileTable), 1);
  // The Division field is cut: its two bytes stay as stored.
  Bytes part = ReadBack(1, slot, 12);
  EXPECT_EQ(part.size(), 12u);
  EXPECT_EQ(Bytes(part.begin(), part.begin() + 10), Bytes(record.begin(), record.begin() + 10));
  EXPECT_EQ(Bytes(part.begin() + 10, part.end()), (Bytes{0x80, 0x00}));
}

TEST_F(RecordStorage, AReadBlockIsZeroFilledToTheAskedSize) {
  SHORT slot = files.Open(21);
  Bytes memo = PatternRecord(21, 1, 40);
  Put<int32_t>(memo, 10, 3);
  Write(21, slot, memo);
  RecKey key = Key(1);
  ASSERT_EQ(LocateRecord(21, slot, &key, 0, kDataFileTable), 1);
  DWORD length = 0;
  HGLOBAL block = ReadCurrentRecordBlock(21, kDataFileTable, slot, 300, &length);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(GlobalSize(block), 300u);
  // The length counts the bytes read, while the block keeps the 300 bytes asked for; a caller
  // needs both to tell the record from the zero fill.
  EXPECT_EQ(length, memo.size());
  Bytes read = TakeBlock(block, 300);
  EXPECT_EQ(Bytes(read.begin(), read.begin() + memo.size()), memo);
  EXPECT_EQ(Bytes(read.begin() + memo.size(), read.end()), Bytes(300 - memo.size(), 0));
}

TEST_F(RecordStorage, CountingNeedsAnOpenType) {
  // An unopened type counts 0 just as an empty one would, so the error code is what tells the two
  // apart.
  EXPECT_EQ(CountTypeRecords(3, kDataFileTable), 0u);
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
  ClearFileError();
  SHORT slot = files.Open(3);
  for (DWORD serial = 1; serial <= 3; ++serial) Write(3, slot, PatternRecord(3, serial));
  EXPECT_EQ(CountTypeRecords(3, kDataFileTable), 3u);
  EXPECT_EQ(CountTypeRecords(3, kExchangeFileTable), 0u);
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
}

TEST_F(RecordStorage, BadArgumentsAreRefusedWithoutWriting) {
  SHORT slot = files.Open(1);
  LONG position = 0;
  EXPECT_EQ(WriteEngineRecord(1, kDataFileTable, slot, nullptr, 91, &position), 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER));
  ClearFileError();
  // 91 + 65,536 bytes give 65,627, more than the 16-bit length the engine works with can hold.
  Bytes huge = PatternRecord(1, 1, 0x10000);
  EXPECT_EQ(WriteEngineRecord(1, kDataFileTable, slot, huge.data(), static_cast<DWORD>(huge.size()), &position), 0);
  EXPECT_EQ(GetFileError(), kRecTooLarge);
  ClearFileError();
  Bytes record = PatternRecord(1, 1);
  EXPECT_EQ(WriteEngineRecord(1, kDataFileTable, 40, record.data(), 91, &position), 0);
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
  EXPECT_EQ(CountTypeRecords(1, kDataFileTable), 0u);
}

TEST_F(RecordStorage, ADuplicateRecordKeyIsRefusedByTheEngine) {
  SHORT slot = files.Open(1);
  Write(1, slot, PatternRecord(1, 1));
  Bytes again = PatternRecord(1, 1);
  LONG position;
  EXPECT_EQ(WriteEngineRecord(1, kDataFileTable, slot, again.data(), 91, &position), 0);
  // Any code from -699 to -100 passes, so the test asks for an engine error without fixing which
  // one.
  EXPECT_LE(GetFileError(), -100);
  EXPECT_GE(GetFileError(), -699);
  EXPECT_EQ(again, PatternRecord(1, 1));
  EXPECT_EQ(CountTypeRecords(1, kDataFileTable), 1u);
}

TEST_F(RecordStorage, ARecordFileDamagedUnderAnOpenTypeGivesAnEngineError) {
  SHORT slot = files.Open(5);
  Write(5, slot, PatternRecord(5, 1));
  LONG second = Write(5, slot, PatternRecord(5, 2));
  // The second record's bytes are cut off behind the open type's back (outside the engine, so
  // only what the engine reads from the file from then on can tell).
  std::string rec = ReadWholeFile(files.Base(5) + ".rec");
  ASSERT_GT(rec.size(), static_cast<size_t>(second) + 100);
  // Keeps the first 100 bytes of the second record and drops the rest. The index files are left as
  // they were, so the locate still succeeds and the damage shows up when the data is read.
  ASSERT_TRUE(WriteWholeFile(files.Base(5) + ".rec", rec.substr(0, second + 100)));
  RecKey key = Key(2);
  ASSERT_EQ(LocateRecord(5, slot, &key, 0, kDataFileTable), 1);
  Bytes buffer(352);
  DWORD length = 7;
  EXPECT_EQ(ReadCurrentRecord(5, kDataFileTable, slot, buffer.data(), 352, &length), 0);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(GetFileError(), kRecDataReadFailed);
  HGLOBAL block = ReadCurrentRecordBlock(5, kDataFileTable, slot, 352, &length);
  EXPECT_EQ(block, 0u);
  EXPECT_EQ(length, 0u);
}

TEST_F(RecordStorage, FindRangesNeedANameAndImagesAndAKeyTheFileHas) {
  SHORT slot = files.Open(1);
  // A missing name or image gives 0 without an error code, whereas a key name the type does not
  // have leaves kIsamKeyNameNotFound.
  Bytes image(91, 0);
  EXPECT_EQ(SetFindRange(slot, nullptr, image.data(), image.data()), 0);
  EXPECT_EQ(SetFindRange(slot, "Division", nullptr, image.data()), 0);
  EXPECT_EQ(GetFileError(), 0);
  EXPECT_EQ(SetFindRange(slot, "TermDate", image.data(), image.data()), 0);
  EXPECT_EQ(GetFileError(), kIsamKeyNameNotFound);
}

TEST_F(RecordStorage, ARangeBoundsTheWalkUntilItIsCleared) {
  SHORT slot = files.Open(1);
  // Adding 10 gives the serials 14, 8, 19, 15 and 17: positive and distinct, as a duplicate record
  // key would be refused.
  for (int32_t division : {4, -2, 9, 5, 7}) {
    Bytes record = PatternRecord(1, static_cast<DWORD>(division + 10));
    Put(record, 10, division);
    Write(1, slot, record);
  }
  auto walk = [&] {
    std::vector<int32_t> seen;
    for (SHORT r = IsamMove(slot, kMoveFirst, 0); r == 0; r = IsamMove(slot, kMoveNext, 0)) {
      Bytes record = ReadBack(1, slot, 91);
      int32_t division;
      std::memcpy(&division, record.data() + 10, 4);
      seen.push_back(division);
    }
    return seen;
  };
  Bytes start(91, 0), end(91, 0);
  Put<int32_t>(start, 10, -2);
  Put<int32_t>(end, 10, 5);
  // The range is compared with stored bytes, so both images have to be encoded first. In native
  // form -2 begins with FE, in stored form it is 7F FF FF FE.
  ASSERT_EQ(EncodeRecordKeys(1, slot, start.data(), kDataFileTable, 91), 1);
  ASSERT_EQ(EncodeRecordKeys(1, slot, end.data(), kDataFileTable, 91), 1);
  ASSERT_EQ(SetFindRange(slot, "Division", start.data(), end.data()), 1) << GetFileError();
  // Both bounds belong to the range: -2 and 5 are found, 7 and 9 are not.
  EXPECT_EQ(walk(), (std::vector<int32_t>{-2, 4, 5}));
  ASSERT_EQ(ClearFindRange(slot), 1);
  // Clearing lifts the bounds but not the ordering; the records were written as 4, -2, 9, 5, 7.
  EXPECT_EQ(walk(), (std::vector<int32_t>{-2, 4, 5, 7, 9}));
}

// Every stored type: a record written through the layer comes back by its key, and each of
// its keys, bounded by the record's own values, finds it.
TEST_F(RecordStorage, EveryStoredTypeRoundTripsAndIsFoundByEachKey) {
  for (int i = 0; i < kStoredTypeCount; ++i) {
    const RecordTypeAttr& attr = RecordTypeAttrTable[i];
    SCOPED_TRACE(attr.type);
    SHORT slot = files.Open(attr.type);
    Bytes record = attr.type == kAddressType ? AddressRecord(1, 6)
                                                   : PatternRecord(attr.type, 1, attr.variable ? 10 : 0);
    Write(attr.type, slot, record);
    // A second record with other values is there so that finding the first one by a key is not
    // simply finding the only one.
    Write(attr.type, slot, attr.type == kAddressType ? AddressRecord(2, -6) : PatternRecord(attr.type, 2, 0));
    DWORD size = static_cast<DWORD>(record.size());

    RecKey key = Key(1);
    ASSERT_EQ(LocateRecord(attr.type, slot, &key, 0, kDataFileTable), 1) << GetFileError();
    EXPECT_EQ(ReadBack(attr.type, slot, size), record);

    Bytes image = record;
    // One encoded copy of the record serves as lower and upper bound for the keys of the type,
    // leaving the native record for the comparisons.
    ASSERT_EQ(EncodeRecordKeys(attr.type, slot, image.data(), kDataFileTable, size), 1);
    for (int k = 0; k < attr.keyCount; ++k) {
      SCOPED_TRACE(attr.keys[k].name);
      ASSERT_EQ(SetFindRange(slot, attr.keys[k].name, image.data(), image.data()), 1) << GetFileError();
      ASSERT_EQ(IsamMove(slot, kMoveFirst, 0), 0) << IsamErrorCode();
      Bytes found = ReadBack(attr.type, slot, size);
      EXPECT_EQ(Bytes(found.begin(), found.begin() + 8), Bytes(record.begin(), record.begin() + 8));
      // The bounds are lifted before the next key is tried, so that no range carries over into the
      // following round.
      ASSERT_EQ(ClearFindRange(slot), 1);
    }
    files.Close(attr.type);
  }
}

}  // namespace
