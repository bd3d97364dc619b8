/*
 * Tests logical files, each a set of files sharing a base name: parameters, records and indexes.
 * Build, key definition and erase go by that name, while reading, writing and moving need the slot
 * an open returns. Many tests compare the error code with the bytes left on disk, or damage a file
 * by hand and open it again. Opens are expected to fail cleanly, which the tests confirm by taking
 * the files exclusively afterwards.
 */
#include "data/engine/logical_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/parameter_file.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"
#include "data/engine/tests/index_test_support.h"
#include "platform/base/files.h"
#include "testsupport/scratch_folder.h"

namespace {

// There is no TearDown: each test closes the slots it opens, and a scratch folder of its own keeps
// the files of one test from another.
class LogicalFile : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version = 0;
    ASSERT_EQ(IsamInit(&version), 0);
    EXPECT_EQ(version, kEngineVersion);
    base = scratch.Path("t1");
  }
  std::string File(const char* extension) { return base + extension; }
  // Uses EXPECT because gtest's ASSERT macros work only in functions returning void; a failed
  // write is recorded and the position stays 0.
  LONG Add(SHORT slot, const std::string& record) {
    LONG position = 0;
    EXPECT_EQ(IsamWrite(slot, record.data(), static_cast<WORD>(record.size()), &position), 0) << IsamErrorCode();
    return position;
  }
  ScratchFolder scratch;
  std::string base;
};

TEST_F(LogicalFile, BuildCreatesTheEngineFiles) {
  ASSERT_EQ(IsamBuild(base.c_str(), 40, 1), 0);
  std::string par = ReadWholeFile(File(".par"));
  ASSERT_EQ(par.size(), 330u);
  EXPECT_EQ(par.substr(0, 256), std::string(256, '\0'));
  // After two fixed bytes come big-endian pairs: the record length 40 as 0x0028, the 1 passed to
  // the build, and the number of key slots, still 0. Key slots of 90 bytes follow the 330-byte
  // head, the first at 330 and the second at 420.
  EXPECT_EQ(par.substr(256, 8), std::string("\xDC\xDC\x00\x28\x00\x01\x00\x00", 8));
  EXPECT_EQ(ReadWholeFile(File(".rec")).size(), 1024u);
  EXPECT_EQ(ReadWholeFile(File(".idx")).size(), 4096u);
  EXPECT_GT(ReadWholeFile(File(".vix")).size(), 4096u);  // with its tree of free blocks
  EXPECT_EQ(IsamBuild(base.c_str(), 40, 1), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamExists);
}

TEST_F(LogicalFile, AParameterFileWithoutRecordFileIsNotALogicalFile) {
  ASSERT_TRUE(WriteWholeFile(File(".par"), "stale"));
  EXPECT_EQ(IsamBuild(base.c_str(), 10, 0), -1);
  EXPECT_EQ(IsamErrorCode(), -301);
  // ReadWholeFile gives an empty string for an absent file as well, as after an erase. The failed
  // build leaves neither the stale parameters nor a new record file with content.
  EXPECT_EQ(ReadWholeFile(File(".par")), "");
  EXPECT_EQ(ReadWholeFile(File(".rec")), "");
  SHORT slot;
  EXPECT_EQ(IsamOpen(base.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamMissing);
}

// A base name is accepted as long as its files' names still fit in a path.
TEST_F(LogicalFile, BaseNamesUpToTheLongestAPathHoldsAreAccepted) {
  // Grows the path in folders of up to 100 letters, creating each one since a file needs its
  // parent folder. A slash is added only while at least one more character fits after it; one
  // short of the limit, the next pass lengthens the last name by one letter instead, so the path
  // ends in a name.
  std::string longest = scratch.Path("");
  while (longest.size() < size_t(kMaxBaseNameLength)) {
    longest += std::string(std::min<size_t>(100, kMaxBaseNameLength - longest.size()), 'b');
    if (longest.size() < size_t(kMaxBaseNameLength) - 1) {
      longest += "/";
      CreateDirectoryA(longest.c_str(), nullptr);
    }
  }
  ASSERT_EQ(longest.size(), size_t(kMaxBaseNameLength));
  EXPECT_EQ(IsamBuild(longest.c_str(), 10, 0), 0) << IsamErrorCode();
  // One character more is refused by build, open and erase alike. Open and erase report the length
  // rather than a missing file, so the name is checked first.
  std::string longer = longest + "c";
  EXPECT_EQ(IsamBuild(longer.c_str(), 10, 0), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNameTooLong);
  SHORT slot;
  EXPECT_EQ(IsamOpen(longer.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNameTooLong);
  EXPECT_EQ(IsamErase(longer.c_str()), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamNameTooLong);
}

TEST_F(LogicalFile, TheOpenTableHasALimitAndAFailedOpenLeavesNothingOpen) {
  ASSERT_EQ(IsamBuild(base.c_str(), 10, 1), 0);
  SHORT slots[kLogicalFileSlots];
  for (SHORT& slot : slots) ASSERT_EQ(IsamOpen(base.c_str(), 0, &slot), 0) << IsamErrorCode();
  // Starts at a value no failed open should leave, so that the -1 below proves the slot was
  // written.
  SHORT extra = 5;
  EXPECT_EQ(IsamOpen(base.c_str(), 0, &extra), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamTableFull);
  EXPECT_EQ(extra, -1);
  for (SHORT slot : slots) EXPECT_EQ(IsamClose(slot), 0);
  EXPECT_EQ(IsamClose(slots[0]), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamBadSlot);
  // Nothing was left open: the files can be taken exclusively.
  ASSERT_EQ(IsamOpen(base.c_str(), kIsamWrite | kIsamExclusive, &extra), 0);
  EXPECT_EQ(IsamClose(extra), 0);
}

TEST_F(LogicalFile, KeysAreDefinedCheckedAndDescribed) {
  ASSERT_EQ(IsamBuild(base.c_str(), 200, 0), 0);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  // Without a key the whole record length of 200 counts; once keys exist it is the longest key,
  // 128 bytes below and not the 132 of both keys together.
  EXPECT_EQ(IsamGetFile(slot)->keyBytesNeeded, 200u);  // no key yet
  EXPECT_EQ(IsamClose(slot), 0);

  SHORT number = 0;
  ASSERT_EQ(IsamDefineKey(base.c_str(), Key("id", false, {{4, 8, kPartInt32}}), &number), 0) << IsamErrorCode();
  EXPECT_EQ(number, 1);
  // The refusals in turn: a name already taken, parts of 100 + 29 = 129 bytes where a key may have
  // 128, a part ending at 190 + 20 = 210 in a record of 200, and a key with neither name nor
  // parts. None of them uses up a number, so the next good key becomes 2.
  EXPECT_EQ(IsamDefineKey(base.c_str(), Key("id", true, {{20, 10, kPartText}}), &number), -1);
  EXPECT_EQ(IsamErrorCode(), -309);
  EXPECT_EQ(IsamDefineKey(base.c_str(), Key("wide", true, {{0, 100, kPartRaw}, {100, 29, kPartRaw}}), &number), -1);
  EXPECT_EQ(IsamErrorCode(), -313);
  EXPECT_EQ(IsamDefineKey(base.c_str(), Key("past", true, {{190, 20, kPartText}}), &number), -1);
  EXPECT_EQ(IsamErrorCode(), -313);
  EXPECT_EQ(IsamDefineKey(base.c_str(), Key("", true, {}), &number), -1);
  EXPECT_EQ(IsamErrorCode(), -312);
  ASSERT_EQ(IsamDefineKey(base.c_str(), Key("wide", true, {{0, 100, kPartRaw}, {100, 28, kPartRaw, true}}), &number), 0);
  EXPECT_EQ(number, 2);

  std::string par = ReadWholeFile(File(".par"));
  EXPECT_EQ(BigEndianAt(par, 262, 2), 2u);
  EXPECT_EQ(BigEndianAt(par, 330 + 18, 2), 1u);   // index number
  EXPECT_EQ(BigEndianAt(par, 330 + 26, 2), 4u);   // part offset
  EXPECT_EQ(BigEndianAt(par, 330 + 28, 1), 4u);   // a 32-bit integer is 4 bytes whatever was said
  // Second key slot at 420, its parts from byte 26 at 4 bytes each, so this is the last byte of
  // its second part. It joins the part type with 0x80 for descending; IsamGetKeyInfo returns the
  // two separately as type and order.
  EXPECT_EQ(BigEndianAt(par, 420 + 26 + 4 + 3, 1), 0x81u);  // descending raw part

  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  EXPECT_EQ(IsamGetFile(slot)->keyBytesNeeded, 128u);
  KeyDescription info;
  ASSERT_EQ(IsamGetKeyInfo(2, &info), 0);
  EXPECT_STREQ(info.name, "wide");
  EXPECT_EQ(info.partCount, 2);
  EXPECT_EQ(info.parts[1].length, 28);
  EXPECT_EQ(info.parts[1].type, kPartRaw);
  EXPECT_EQ(info.parts[1].order, 0x80);
  EXPECT_EQ(IsamGetKeyInfo(3, &info), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamBadKeyNumber);
  SHORT found;
  ASSERT_EQ(IsamFindKeyName("wide", &found), 0);
  EXPECT_EQ(found, 2);
  // Key names are matched by case.
  EXPECT_EQ(IsamFindKeyName("Wide", &found), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamKeyNameNotFound);
  EXPECT_EQ(IsamClose(slot), 0);
}

TEST_F(LogicalFile, AKeyDefinedOverStoredRecordsIndexesThem) {
  ASSERT_EQ(IsamBuild(base.c_str(), 8, 0), 0);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  for (int i : {30, 10, 20, 10}) {
    std::string record(8, '\0');
    PutValue<int32_t>(record, 0, i);
    Add(slot, record);
  }
  EXPECT_EQ(IsamClose(slot), 0);

  // A unique key cannot hold the repeated 10: the definition fails and frees its slot.
  SHORT number;
  EXPECT_EQ(IsamDefineKey(base.c_str(), Key("unique", false, {{0, 4, kPartInt32}}), &number), -1);
  EXPECT_EQ(IsamErrorCode(), kIdxDuplicate);
  std::string par = ReadWholeFile(File(".par"));
  // A freed slot stays in the file with 0xFFFF in place of its index number.
  EXPECT_EQ(BigEndianAt(par, 330 + 18, 2), 0xFFFFu);
  ASSERT_EQ(IsamDefineKey(base.c_str(), Key("value", true, {{0, 4, kPartInt32}}), &number), 0);
  EXPECT_EQ(number, 1);  // the freed slot is used again

  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  ASSERT_EQ(IsamSelectKey(1), 0);
  std::string order;
  // The first pass moves to the first entry and later ones to the next. The loop also ends on a
  // failed move, so the code checked after it tells the normal end from an error.
  for (int direction = kMoveFirst; IsamMove(slot, direction, 0) == 0; direction = kMoveNext) {
    char record[8];
    WORD length;
    ASSERT_EQ(IsamReadCurrent(slot, record, sizeof record, &length), 0);
    int32_t value;
    // Copying the bytes avoids reading an int32_t through a char buffer that may not be aligned
    // for it.
    std::memcpy(&value, record, 4);
    order += std::to_string(value) + " ";
  }
  EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
  EXPECT_EQ(order, "10 10 20 30 ");
  EXPECT_EQ(IsamClose(slot), 0);
}

TEST_F(LogicalFile, EraseRefusesALogicalFileInUse) {
  EXPECT_EQ(IsamErase(base.c_str()), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamMissing);
  ASSERT_EQ(IsamBuild(base.c_str(), 10, 0), 0);
  SHORT slot;
  ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0);
  EXPECT_EQ(IsamErase(base.c_str()), -1);
  EXPECT_EQ(IsamErrorCode(), kIsamInUse);
  // The refused erase must not have removed part of the set; the record file still has its 1,024
  // bytes.
  EXPECT_EQ(ReadWholeFile(File(".rec")).size(), 1024u);
  EXPECT_EQ(IsamClose(slot), 0);
  EXPECT_EQ(IsamErase(base.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(File(".par")), "");
  EXPECT_EQ(ReadWholeFile(File(".idx")), "");
}

TEST_F(LogicalFile, AMissingParameterFileHasItsOwnCode) {
  // A missing folder gives the same code as a missing file.
  EXPECT_EQ(ParOpen(File(".par").c_str(), 1), -302);
  EXPECT_EQ(ParOpen(scratch.Path("none/x.par").c_str(), 1), -302);
  ASSERT_EQ(IsamBuild(base.c_str(), 10, 0), 0);
  ASSERT_EQ(ParOpen(File(".par").c_str(), 1), 0);
  EXPECT_EQ(ParOpen(File(".par").c_str(), 1), -304);  // one at a time
  // ParClose takes no slot, as just one parameter file can be open. Left open, it would make later
  // ParOpen calls fail.
  ParClose();
}

TEST_F(LogicalFile, ADamagedParameterFileIsRefused) {
  ASSERT_EQ(IsamBuild(base.c_str(), 10, 0), 0);
  SHORT number;
  ASSERT_EQ(IsamDefineKey(base.c_str(), Key("k", true, {{0, 4, kPartInt32}}), &number), 0);
  std::string par = ReadWholeFile(File(".par"));
  std::string bad = par;
  // This is the high byte of the big-endian slot count, so a count of 1 becomes 0x0101, or 257.
  // Each damage starts from a fresh copy of the good bytes, so that one error cannot hide another.
  bad[262] = '\x01';  // 256 + slots
  ASSERT_TRUE(WriteWholeFile(File(".par"), bad));
  SHORT slot;
  EXPECT_EQ(IsamOpen(base.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamErrorCode(), -314);
  bad = par;
  // Low byte of the first part's offset: 9 + 4 = 13 exceeds 10, and the open gives the same code
  // as defining such a key would.
  bad[330 + 26 + 1] = 9;  // part offset 9: past the record length of 10 with 4 bytes
  ASSERT_TRUE(WriteWholeFile(File(".par"), bad));
  EXPECT_EQ(IsamOpen(base.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamErrorCode(), -313);
  bad = par;
  // The 330-byte head stays whole, but only 10 of the key slot's 90 bytes remain.
  bad.resize(340);
  ASSERT_TRUE(WriteWholeFile(File(".par"), bad));
  EXPECT_EQ(IsamOpen(base.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamErrorCode(), -318);
}

// Whichever of its files is gone, an open reports what the logical file lacks: missing for the
// parameter or record file (before a full table or a damaged parameter file), the index
// file's own code for the index, and leaves nothing open.
TEST_F(LogicalFile, AnOpenTellsWhichFileIsMissing) {
  // One way to spoil the file set and the code the open must give. An empty name in removed
  // deletes nothing; where two faults are combined, code shows which one is reported first.
  struct Case {
    const char* removed;
    bool damageParameters;
    bool fillTable;
    SHORT code;
  };
  const Case cases[] = {
      {".par", false, false, kIsamMissing}, {".rec", false, false, kIsamMissing},
      {".rec", true, false, kIsamMissing},  {".rec", false, true, kIsamMissing},
      {".idx", false, false, kIdxMissing},  {"", true, false, -320},  // the head cut short
  };
  std::string other = scratch.Path("t2");
  ASSERT_EQ(IsamBuild(other.c_str(), 10, 0), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.removed) + (c.damageParameters ? " damaged" : "") + (c.fillTable ? " full" : ""));
    ASSERT_EQ(IsamBuild(base.c_str(), 10, 0), 0);
    if (*c.removed != '\0') {
      ASSERT_TRUE(DeleteFileA(File(c.removed).c_str()));
    }
    if (c.damageParameters) {
      ASSERT_TRUE(WriteWholeFile(File(".par"), ReadWholeFile(File(".par")).substr(0, 300)));
    }
    // The table is filled with opens of the other logical file, so the one under test stays closed
    // and its missing record file is what the open must report.
    std::vector<SHORT> held(c.fillTable ? kLogicalFileSlots : 0);
    for (SHORT& slot : held) ASSERT_EQ(IsamOpen(other.c_str(), 0, &slot), 0);
    SHORT slot = 5;
    EXPECT_EQ(IsamOpen(base.c_str(), 1, &slot), -1);
    EXPECT_EQ(IsamErrorCode(), c.code);
    EXPECT_EQ(slot, -1);
    for (SHORT h : held) EXPECT_EQ(IsamClose(h), 0);
    // Clears what the case left behind; otherwise the next build would find existing files and
    // fail.
    for (const char* extension : {".par", ".rec", ".idx"}) DeleteFileA(File(extension).c_str());
    // Nothing was left open: the other logical file can be taken exclusively.
    ASSERT_EQ(IsamOpen(other.c_str(), kIsamWrite | kIsamExclusive, &slot), 0);
    EXPECT_EQ(IsamClose(slot), 0);
  }
}

}  // namespace
