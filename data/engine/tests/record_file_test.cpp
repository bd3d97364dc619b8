#include "data/engine/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/tests/index_test_support.h"
#include "platform/base/file_faults.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;

class RecordFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(IsamInitTables(), 0);
    name = scratch.Path("t.rec");
  }
  SHORT CreateAndOpen(DWORD recordLength, WORD variable, WORD mode = kExclusiveWrite) {
    EXPECT_EQ(RecFileCreate(name.c_str(), recordLength, variable), 0);
    SHORT slot = -1;
    EXPECT_EQ(RecFileOpen(name.c_str(), mode, &slot), 0);
    return slot;
  }
  LONG Add(SHORT slot, const std::string& data) {
    LONG position = 0;
    EXPECT_EQ(RecFileAllocate(slot, static_cast<DWORD>(data.size()), &position), 0) << RecFileResult();
    EXPECT_EQ(RecFileWrite(slot, position, data.data(), static_cast<DWORD>(data.size())), 0) << RecFileResult();
    return position;
  }
  std::string Bytes() { return ReadWholeFile(name); }
  ScratchFolder scratch;
  std::string name;
};

TEST_F(RecordFile, ANewFileIsItsHeadAndTheFirstRecordGrowsItTo4096Bytes) {
  SHORT slot = CreateAndOpen(100, 0);
  std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 1024u);
  EXPECT_EQ(bytes.substr(256, 40), std::string("\xDD\xDD\x00\x00\x00\x00\x00\x64\x00\x00\x10\x00\x00\x00\x00\x00"
                                               "\x00\x00\x03\xFF\x00\x00\x03\xFF\x00\x00\x00\x00\x00\x00\x00\x00"
                                               "\x00\x00\x00\x00\x00\x00\x00\x64", 40));
  EXPECT_EQ(bytes.substr(0, 256), std::string(256, '\0'));
  EXPECT_EQ(bytes.substr(296), std::string(728, '\0'));

  EXPECT_EQ(Add(slot, std::string(100, 'a')), 1040);
  bytes = Bytes();
  ASSERT_EQ(bytes.size(), 4096u);
  EXPECT_EQ(bytes.substr(4094), "\xFE\xFE");
  EXPECT_EQ(BigEndianAt(bytes, 272, 4), 1139u);  // last used byte
  EXPECT_EQ(BigEndianAt(bytes, 276, 4), 4095u);
  EXPECT_EQ(BigEndianAt(bytes, 1026, 2), 0xFAFAu);
  EXPECT_EQ(BigEndianAt(bytes, 1028, 4), 1040u);
  EXPECT_EQ(BigEndianAt(bytes, 1032, 4), 100u);
  EXPECT_EQ(BigEndianAt(bytes, 1036, 4), 100u);
  EXPECT_EQ(bytes.substr(1040, 100), std::string(100, 'a'));
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, ABlockOfAGrowthStepOrMoreNeedsNoFiller) {
  SHORT slot = CreateAndOpen(10, 1);
  LONG position;
  ASSERT_EQ(RecFileAllocate(slot, 5000, &position), 0);
  std::string bytes = Bytes();
  EXPECT_EQ(BigEndianAt(bytes, 272, 4), 1023u + 5016u);
  EXPECT_EQ(BigEndianAt(bytes, 276, 4), 1023u + 5016u);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, AFreedFixedLengthBlockIsReused) {
  SHORT slot = CreateAndOpen(20, 0);
  LONG first = Add(slot, std::string(20, 'x'));
  ASSERT_EQ(RecFileFree(slot, first), 0);
  EXPECT_EQ(Add(slot, std::string(20, 'y')), 1040);
  DWORD blocks, records, length, longest;
  WORD variable;
  ASSERT_EQ(RecFileGetInfo(slot, &blocks, &records, &length, &variable, &longest), 0);
  EXPECT_EQ(blocks, 1u);
  EXPECT_EQ(records, 1u);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, TheSmallestFreeBlockThatFitsIsTaken) {
  SHORT slot = CreateAndOpen(10, 1);
  LONG small = Add(slot, std::string(100, 's'));
  LONG large = Add(slot, std::string(300, 'l'));
  LONG last = Add(slot, std::string(50, 'z'));
  ASSERT_EQ(RecFileFree(slot, small), 0);
  ASSERT_EQ(RecFileFree(slot, large), 0);
  LONG taken = Add(slot, std::string(150, 'n'));
  EXPECT_EQ(taken, large);
  LONG position;
  DWORD capacity, length;
  ASSERT_EQ(RecFileNext(slot, 0, &position, &capacity, &length), 0);  // skips the free one
  EXPECT_EQ(position, large);
  EXPECT_EQ(capacity, 300u);
  EXPECT_EQ(length, 150u);
  ASSERT_EQ(RecFileNext(slot, 1, &position, &capacity, &length), 0);
  EXPECT_EQ(position, last);
  EXPECT_EQ(RecFileNext(slot, 1, &position, &capacity, &length), -1);
  EXPECT_EQ(RecFileResult(), kRecNoRecord);
  EXPECT_EQ(RecFileNext(slot, 1, &position, &capacity, &length), -1);
  EXPECT_EQ(RecFileResult(), kRecNoCurrent);
  // 100 fits the remaining free block exactly; 101 does not and goes to the end.
  EXPECT_EQ(Add(slot, std::string(101, 'e')) > last, true);
  EXPECT_EQ(Add(slot, std::string(100, 'f')), small);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, AFileWhoseBlocksAreAllFreeHasNoRecord) {
  SHORT slot = CreateAndOpen(8, 0);
  LONG position;
  DWORD capacity, length;
  EXPECT_EQ(RecFileNext(slot, 0, &position, &capacity, &length), -1);
  EXPECT_EQ(RecFileResult(), kRecNoRecord);
  LONG a = Add(slot, "12345678");
  LONG b = Add(slot, "abcdefgh");
  ASSERT_EQ(RecFileFree(slot, a), 0);
  ASSERT_EQ(RecFileFree(slot, b), 0);
  EXPECT_EQ(RecFileNext(slot, 0, &position, &capacity, &length), -1);
  EXPECT_EQ(RecFileResult(), kRecNoRecord);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, PositionsLengthsAndAccessAreChecked) {
  EXPECT_EQ(RecFileCreate(name.c_str(), 0, 0), -1);
  EXPECT_EQ(RecFileResult(), kRecBadLength);
  SHORT slot = CreateAndOpen(10, 1);
  Add(slot, std::string(10, 'r'));
  EXPECT_EQ(RecFileWrite(slot, 1039, "0123456789", 10), -1);
  EXPECT_EQ(RecFileResult(), kRecBadPosition);
  EXPECT_EQ(RecFileWrite(slot, 1040, "0123456789a", 11), -1);
  EXPECT_EQ(RecFileResult(), kRecBadLength);  // more than the block holds
  LONG position;
  EXPECT_EQ(RecFileAllocate(slot, 9, &position), -1);
  EXPECT_EQ(RecFileResult(), kRecBadLength);
  ASSERT_EQ(RecFileFree(slot, 1040), 0);
  EXPECT_EQ(RecFileFree(slot, 1040), -1);
  EXPECT_EQ(RecFileResult(), kRecBadTag);
  EXPECT_EQ(RecFileClose(slot), 0);

  EXPECT_EQ(RecFileCreate(name.c_str(), 10, 1), -1);
  EXPECT_EQ(RecFileResult(), kRecExists);
  ASSERT_EQ(RecFileOpen(name.c_str(), 0, &slot), 0);
  EXPECT_EQ(RecFileAllocate(slot, 10, &position), -1);
  EXPECT_EQ(RecFileResult(), kRecNotWritable);
  EXPECT_EQ(RecFileClose(slot), 0);
  EXPECT_EQ(RecFileClose(slot), -1);
  EXPECT_EQ(RecFileResult(), kRecFileBadSlot);

  EXPECT_EQ(RecFileOpen(scratch.Path("none.rec").c_str(), 1, &slot), -1);
  EXPECT_EQ(RecFileResult(), kRecMissing);
  ASSERT_TRUE(WriteWholeFile(scratch.Path("zero.rec"), std::string(1024, '\0')));
  EXPECT_EQ(RecFileOpen(scratch.Path("zero.rec").c_str(), 1, &slot), -1);
  EXPECT_EQ(RecFileResult(), kRecBadSignature);
}

TEST_F(RecordFile, DamagedBlockHeadersAreRefused) {
  SHORT slot = CreateAndOpen(10, 1);
  Add(slot, std::string(10, 'a'));
  Add(slot, std::string(10, 'b'));
  EXPECT_EQ(RecFileClose(slot), 0);
  std::string bytes = Bytes();
  bytes[1032] = 0x40;  // capacity far beyond the file
  ASSERT_TRUE(WriteWholeFile(name, bytes));
  ASSERT_EQ(RecFileOpen(name.c_str(), kExclusiveWrite, &slot), 0);
  LONG position;
  DWORD capacity, length;
  EXPECT_EQ(RecFileNext(slot, 0, &position, &capacity, &length), -1);
  EXPECT_EQ(RecFileResult(), kRecBadTag);
  EXPECT_EQ(RecFileFree(slot, 1040), -1);
  EXPECT_EQ(RecFileResult(), kRecBadTag);
  char buffer[10];
  EXPECT_EQ(RecFileRead(slot, 1066, buffer, 10), 0);
  EXPECT_EQ(std::string(buffer, 10), std::string(10, 'b'));
  EXPECT_EQ(RecFileRead(slot, 1066, buffer, 11), -1);  // past the used part of the file
  EXPECT_EQ(RecFileResult(), kRecBadPosition);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, TheLockTableHoldsFortyEightRecords) {
  SHORT slot = CreateAndOpen(4, 0, kIsamWrite);
  LONG positions[kRecordLockSlots + 1];
  for (LONG& p : positions) p = Add(slot, "lock");
  for (int i = 0; i < kRecordLockSlots; ++i) ASSERT_EQ(RecFileLock(slot, positions[i]), 0) << i;
  EXPECT_EQ(RecFileLock(slot, positions[0]), 0);
  EXPECT_EQ(RecFileLock(slot, positions[kRecordLockSlots]), -1);
  EXPECT_EQ(RecFileResult(), kRecLockTableFull);
  // Another open keeps off the locked records.
  SHORT other;
  ASSERT_EQ(RecFileOpen(name.c_str(), kIsamWrite, &other), 0);
  EXPECT_EQ(RecFileLock(other, positions[3]), -1);
  EXPECT_EQ(RecFileResult(), kRecLocked);
  ASSERT_EQ(RecFileUnlock(slot, positions[3]), 0);
  EXPECT_EQ(RecFileLock(other, positions[3]), 0);
  EXPECT_EQ(RecFileLock(slot, positions[kRecordLockSlots]), 0);
  ASSERT_EQ(RecFileUnlockAll(slot), 0);
  EXPECT_EQ(RecFileLock(other, positions[0]), 0);
  EXPECT_EQ(RecFileClose(other), 0);
  EXPECT_EQ(RecFileClose(slot), 0);
}

TEST_F(RecordFile, TheChangeCounterTellsAnotherOpenOfAChange) {
  SHORT writer = CreateAndOpen(6, 0, kIsamWrite);
  SHORT reader;
  ASSERT_EQ(RecFileOpen(name.c_str(), 0, &reader), 0);
  int changed = -1;
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  EXPECT_EQ(changed, 0);
  LONG position = Add(writer, "record");
  ASSERT_EQ(RecFileCheckChanged(writer, &changed), 0);
  EXPECT_EQ(changed, 0);  // its own change
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  EXPECT_EQ(changed, 1);
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  EXPECT_EQ(changed, 0);
  // The reader sees the new record after its check.
  DWORD capacity, length;
  LONG found;
  ASSERT_EQ(RecFileNext(reader, 0, &found, &capacity, &length), 0);
  EXPECT_EQ(found, position);
  EXPECT_EQ(RecFileClose(reader), 0);
  EXPECT_EQ(RecFileClose(writer), 0);
}

// A new record's change is counted when its block is taken, before its bytes are written: the
// write that fills the block writes the head no more, and another open is told of the change
// even when the writer stops between the two. A later write of the same record is a change of
// its own.
TEST_F(RecordFile, ANewRecordIsCountedOnceWhenItsBlockIsTakenAndEveryRewriteAgain) {
  SHORT writer = CreateAndOpen(6, 0, kIsamWrite);
  SHORT reader;
  ASSERT_EQ(RecFileOpen(name.c_str(), 0, &reader), 0);
  Add(writer, "first!");  // the longest record's length is written with it
  int changed = -1;
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  LONG position = 0;
  ASSERT_EQ(RecFileAllocate(writer, 6, &position), 0);
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  EXPECT_EQ(changed, 1);
  StartCountingFileCalls();
  ASSERT_EQ(RecFileWrite(writer, position, "record", 6), 0);
  EXPECT_EQ(CountFileCalls(FileOperation::Write, "t.rec"), 2);  // the bytes and the block header
  ASSERT_EQ(RecFileCheckChanged(writer, &changed), 0);
  EXPECT_EQ(changed, 0);
  for (const char* again : {"RECORD", "second"}) {
    ASSERT_EQ(RecFileWrite(writer, position, again, 6), 0);
    ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
    EXPECT_EQ(changed, 1) << again;
    std::string read(6, '\0');
    ASSERT_EQ(RecFileRead(reader, position, read.data(), 6), 0);
    EXPECT_EQ(read, again);
  }
  ASSERT_EQ(RecFileCheckChanged(reader, &changed), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(RecFileClose(reader), 0);
  EXPECT_EQ(RecFileClose(writer), 0);
}

// Every record of a shared file in file order, each read whole; how many reads reached the file.
std::vector<std::string> Walk(SHORT slot, int* fileReads) {
  StartCountingFileCalls();
  std::vector<std::string> records;
  DWORD capacity, length;
  LONG position;
  for (int next = 0; RecFileNext(slot, next, &position, &capacity, &length) == 0; next = 1) {
    std::string data(length, '\0');
    EXPECT_EQ(RecFileRead(slot, position, data.data(), length), 0);
    records.push_back(data);
  }
  *fileReads = CountFileCalls(FileOperation::Read, "t.rec");
  return records;
}

// A shared file is read a window of many records at a time while nobody writes it and no lock
// may be held on it; a write through another open is seen at the next read, and while a lock
// may be held every read goes to the file and passes over the locked bytes.
TEST_F(RecordFile, ASharedFileIsReadAWindowAtATimeWhileNobodyWritesOrLocksIt) {
  SHORT writer = CreateAndOpen(100, 0, kIsamWrite);
  std::vector<LONG> positions;
  std::vector<std::string> expected;
  for (int i = 0; i < 300; ++i) {
    expected.push_back(std::string(100, static_cast<char>('0' + i % 64)));
    positions.push_back(Add(writer, expected.back()));
  }
  SHORT reader;
  ASSERT_EQ(RecFileOpen(name.c_str(), kIsamWrite, &reader), 0);
  int reads = 0;
  EXPECT_EQ(Walk(reader, &reads), expected);
  EXPECT_LE(reads, 10);

  char record[100];
  ASSERT_EQ(RecFileRead(reader, positions[7], record, sizeof record), 0);
  expected[7] = std::string(100, 'w');
  ASSERT_EQ(RecFileWrite(writer, positions[7], expected[7].data(), 100), 0);
  ASSERT_EQ(RecFileRead(reader, positions[7], record, sizeof record), 0);
  EXPECT_EQ(std::string(record, sizeof record), expected[7]);

  ASSERT_EQ(RecFileLock(writer, positions[100]), 0);
  EXPECT_EQ(Walk(reader, &reads), expected);
  EXPECT_GE(reads, 600);
  ASSERT_EQ(RecFileUnlock(writer, positions[100]), 0);
  EXPECT_EQ(Walk(reader, &reads), expected);
  EXPECT_LE(reads, 10);
  EXPECT_EQ(RecFileClose(reader), 0);
  EXPECT_EQ(RecFileClose(writer), 0);
}

// Records read here and there (in the order of a key, not of the file) soon take the whole file
// into the window, so that such a walk costs a few reads and not one a record; what another
// open writes meanwhile is read from the file all the same.
TEST_F(RecordFile, AWalkHereAndThereTakesTheWholeFileIntoTheWindow) {
  SHORT writer = CreateAndOpen(100, 0, kIsamWrite);
  constexpr int kRecords = 2000;
  std::vector<LONG> positions;
  std::vector<std::string> expected;
  for (int i = 0; i < kRecords; ++i) {
    expected.push_back(std::string(100, static_cast<char>('0' + i % 64)));
    positions.push_back(Add(writer, expected.back()));
  }
  SHORT reader;
  ASSERT_EQ(RecFileOpen(name.c_str(), kIsamWrite, &reader), 0);
  auto walk = [&](int* fileReads) {
    StartCountingFileCalls();
    std::vector<std::string> read(kRecords);
    // Each record once, 256 records apart, as a walk by the low byte of a serial goes.
    for (int low = 0; low < 256; ++low)
      for (int i = low; i < kRecords; i += 256) {
        std::string data(100, '\0');
        EXPECT_EQ(RecFileRead(reader, positions[i], data.data(), 100), 0);
        read[i] = data;
      }
    *fileReads = CountFileCalls(FileOperation::Read, "t.rec");
    return read;
  };
  int reads = 0;
  EXPECT_EQ(walk(&reads), expected);
  EXPECT_LE(reads, 200);

  expected[1000] = std::string(100, 'w');
  ASSERT_EQ(RecFileWrite(writer, positions[1000], expected[1000].data(), 100), 0);
  char record[100];
  ASSERT_EQ(RecFileRead(reader, positions[1000], record, sizeof record), 0);
  EXPECT_EQ(std::string(record, sizeof record), expected[1000]);
  EXPECT_EQ(walk(&reads), expected);
  EXPECT_EQ(RecFileClose(reader), 0);
  EXPECT_EQ(RecFileClose(writer), 0);
}

// The write that fills a block just allocated takes its header from the allocation, reading
// nothing; once anyone freed the block since, by this open or another, the write reads the
// header and is refused.
TEST_F(RecordFile, AWriteIntoTheBlockJustAllocatedReadsItOnlyWhenTheFileWasWrittenSince) {
  SHORT writer = CreateAndOpen(8, 1, kIsamWrite);
  SHORT other;
  ASSERT_EQ(RecFileOpen(name.c_str(), kIsamWrite, &other), 0);
  LONG position = 0;
  ASSERT_EQ(RecFileAllocate(writer, 8, &position), 0);
  StartCountingFileCalls();
  ASSERT_EQ(RecFileWrite(writer, position, "eightbyt", 8), 0) << RecFileResult();
  EXPECT_EQ(CountFileCalls(FileOperation::Read, "t.rec"), 0);
  char back[8];
  ASSERT_EQ(RecFileRead(writer, position, back, 8), 0);
  EXPECT_EQ(std::string(back, 8), "eightbyt");

  enum Freer { kThisOpen, kOtherOpen, kOtherOpenThenChecked };
  for (Freer freer : {kThisOpen, kOtherOpen, kOtherOpenThenChecked}) {
    SCOPED_TRACE(freer);
    ASSERT_EQ(RecFileAllocate(writer, 8, &position), 0);
    int changed = 0;
    if (freer == kThisOpen) {
      ASSERT_EQ(RecFileFree(writer, position), 0);
    } else {
      ASSERT_EQ(RecFileCheckChanged(other, &changed), 0);
      ASSERT_EQ(RecFileFree(other, position), 0) << RecFileResult();
      if (freer == kOtherOpenThenChecked) ASSERT_EQ(RecFileCheckChanged(writer, &changed), 0);
    }
    EXPECT_EQ(RecFileWrite(writer, position, "freedblk", 8), -1);
    EXPECT_EQ(RecFileResult(), kRecBadTag);
    DWORD capacity, length;
    int isFree = 0;
    ASSERT_EQ(RecFileCheckChanged(other, &changed), 0);
    ASSERT_EQ(RecFileGetBlock(other, position, &capacity, &length, &isFree), 0);
    EXPECT_TRUE(isFree);
  }
  EXPECT_EQ(RecFileClose(other), 0);
  EXPECT_EQ(RecFileClose(writer), 0);
}

}  // namespace
