/*
 * Tests the compaction of a record file, once with a fixed-length type and once with a
 * variable-length one. The main test writes ten records, deletes half, closes the files, purges
 * and reopens them, then checks the survivors by key and by a walk in record order. The failure
 * tests check the error code and the message box, which the scripted responder records instead of
 * showing it. Files live in a scratch folder made for each test.
 */
#include "data/store/purge_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/engine/isam_errors.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/settings/debug_mode.h"
#include "data/store/data_type_state.h"
#include "data/store/record_storage.h"
#include "data/store/tests/type_files.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Fills the record with its serial number as a byte and then lays the key over the start. The
// content follows from type, serial and size, so the expected bytes can be rebuilt later for
// comparison.
Bytes Record(int type, DWORD serial, size_t extra) {
  Bytes record(FindRecordTypeAttr(type)->fixedSize + extra, static_cast<uint8_t>(serial));
  RecKey key{{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  return record;
}

class PurgeFile : public ::testing::TestWithParam<int> {
 protected:
  // `files` is built from `scratch`, so the folder must stay declared before it. The error code is
  // cleared because it would otherwise carry over from an earlier test.
  PurgeFile() : files(scratch) { ClearFileError(); }

  std::string RecordFile(int type) const { return files.Base(type) + ".rec"; }

  ScratchFolder scratch;
  TypeFiles files;
  ScriptedResponder responder;
};

// A fixed-length and a variable-length type.
INSTANTIATE_TEST_SUITE_P(Types, PurgeFile, ::testing::Values(5, 21));

TEST_P(PurgeFile, RemovesDeletedRecordsAndKeepsTheOthers) {
  const int type = GetParam();
  // The variable-length type gets 300 bytes beyond its fixed part, so that moving the variable
  // data is tested as well.
  const size_t extra = FindRecordTypeAttr(type)->variable ? 300 : 0;
  SHORT slot = files.Open(type);
  for (DWORD serial = 1; serial <= 10; ++serial) {
    Bytes record = Record(type, serial, extra);
    LONG position;
    ASSERT_EQ(WriteEngineRecord(type, kDataFileTable, slot, record.data(),
                                static_cast<DWORD>(record.size()), &position), 1);
  }
  // Deleting 2, 4, 6, 8 and 10 leaves gaps between live records, so the purge has to move records
  // and not just cut off the end.
  for (DWORD serial = 2; serial <= 10; serial += 2) {
    RecKey key{{0, serial}};
    // The record is located with a lock, as for any change, and becomes the current one that
    // IsamDelete removes.
    ASSERT_EQ(LocateRecord(type, slot, &key, 1, kDataFileTable), 1);
    ASSERT_EQ(IsamDelete(slot), 0) << IsamErrorCode();
  }
  // The type is closed before its file size is taken and before the purge, which is given the file
  // by name and not by slot.
  files.Close(type);
  const auto before = std::filesystem::file_size(RecordFile(type));

  ASSERT_EQ(PurgeISAMFile(RecordFile(type).c_str()), 1) << GetFileError();
  EXPECT_LT(std::filesystem::file_size(RecordFile(type)), before);
  EXPECT_TRUE(responder.asked().empty());

  // This must open the purged files and not start new ones, since the records written above are
  // read back from them.
  slot = files.Open(type, false);
  EXPECT_EQ(CountTypeRecords(type, kDataFileTable), 5u);
  for (DWORD serial = 1; serial <= 10; ++serial) {
    SCOPED_TRACE(serial);
    RecKey key{{0, serial}};
    if (serial % 2 == 0) {
      // Looking up by key goes through the index, so this shows that the index no longer finds
      // deleted records and leads to the right place for the moved ones.
      EXPECT_EQ(LocateRecord(type, slot, &key, 0, kDataFileTable), 0);
      continue;
    }
    ASSERT_EQ(LocateRecord(type, slot, &key, 0, kDataFileTable), 1);
    Bytes read(Record(type, serial, extra).size());
    DWORD length = 0;
    ASSERT_EQ(ReadCurrentRecord(type, kDataFileTable, slot, read.data(),
                                static_cast<DWORD>(read.size()), &length), 1);
    EXPECT_EQ(read, Record(type, serial, extra));
  }
  // Record order holds exactly the live records.
  int live = 0;
  // The walk ends at the first non-zero result. It would show a leftover or doubled record that
  // the lookups by key could miss.
  for (SHORT r = IsamMove(slot, kMoveFirst, 0); r == 0; r = IsamMove(slot, kMoveNext, 0)) ++live;
  EXPECT_EQ(live, 5);
}

TEST_P(PurgeFile, AMissingRecordFileIsReportedWithItsName) {
  const int type = GetParam();
  const std::string missing = RecordFile(type);
  // Writing the mode does not put it in force; ReadDebugMode loads it. The same pair of calls at
  // the end switches logging off again for later tests.
  WriteDebugMode(kDebugOverwrite);
  ReadDebugMode();
  const std::string log = scratch.Path("trace.txt");
  ASSERT_EQ(OpenDebugLog(log.c_str()), 1);
  EXPECT_EQ(PurgeISAMFile(missing.c_str()), 0);
  // The log is closed before it is read, so that its text is complete on disk.
  CloseDebugLog();
  WriteDebugMode(kDebugOff);
  ReadDebugMode();
  EXPECT_NE(ReadWholeFile(log).find(" <PurgeISAMFile> 失敗 FileName=" + missing + "  Error=-202 "),
            std::string::npos);
  EXPECT_EQ(GetFileError(), kRecMissing);
  ASSERT_EQ(responder.asked().size(), 1u);
  const MessageBoxRequest& box = responder.asked()[0];
  EXPECT_EQ(box.caption, "ｴﾗｰ");
  EXPECT_EQ(box.text, "ﾚｺｰﾄﾞﾌｧｲﾙの圧縮に失敗しました。\nﾌｧｲﾙ名 ： " + missing + "\nｴﾗｰｺｰﾄﾞ： -202");
  // The mask tests these two flags and leaves the other bits of the box type open.
  EXPECT_EQ(box.type & (MB_ICONWARNING | MB_TASKMODAL), MB_ICONWARNING | MB_TASKMODAL);
}

TEST_P(PurgeFile, AMissingParameterFileFailsTheSecondStepWithTheBaseName) {
  const int type = GetParam();
  files.Build(type);
  // The record file is intact here, so the purge gets past its first step and fails when it needs
  // the parameter file. The message then names the base path without the .rec ending.
  std::filesystem::remove(files.Base(type) + ".par");
  EXPECT_EQ(PurgeISAMFile(RecordFile(type).c_str()), 0);
  EXPECT_EQ(GetFileError(), kIsamMissing);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text,
            "ﾚｺｰﾄﾞﾌｧｲﾙの圧縮に失敗しました。\nﾌｧｲﾙ名 ： " + files.Base(type) + "\nｴﾗｰｺｰﾄﾞ： -604");
}

TEST_P(PurgeFile, ADamagedRecordFileIsRefusedAndLeftAsItWas) {
  const int type = GetParam();
  files.Build(type);
  const std::string garbage(600, 'x');
  ASSERT_TRUE(WriteWholeFile(RecordFile(type), garbage));
  EXPECT_EQ(PurgeISAMFile(RecordFile(type).c_str()), 0);
  EXPECT_LE(GetFileError(), -100);
  // The refusal must come before anything is written, so the 600 bytes are compared whole.
  EXPECT_EQ(ReadWholeFile(RecordFile(type)), garbage);
  EXPECT_EQ(responder.asked().size(), 1u);
}

}  // namespace
