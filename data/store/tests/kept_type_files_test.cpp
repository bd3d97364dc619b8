// A type's engine files stay open from one record call to the next, so that a run of finds or
// writes opens them once; a save, a clear, a failed write, a close and another thread's or
// program's take of the type's lock each make the next call open them again, and it reads what
// the files hold then. A program keeping them does not stop another one from saving.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/server/data_file_lock.h"
#include "data/store/clear_type_data.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/kept_type_files.h"
#include "data/store/tests/data_file_test.h"
#include "platform/base/file_faults.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"

namespace {

constexpr int kType = kScheduleType;

// The working files' common name, which every one of their paths contains.
std::string WorkingBase() {
  std::string record = WorkingName(kType, 2);
  return record.substr(0, record.rfind('.'));
}

class KeptTypeFiles : public DataFileTest {
 public:
  static void Add(DWORD serial) { AddRecord(kType, serial); }
  const std::string& path() const { return path_; }

 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    path_ = scratch_.Path("kept");
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    AddRecord(kType, 1);
    AddRecord(kType, 2);
    ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  }

  // The records a find by record key reaches, and how many of the type's files it opened.
  int FindAll(int* opens) {
    StartCountingFileCalls();
    int16_t count = 0;
    RecKey any{};
    int found = 0;
    for (HGLOBAL block = FindDBRecord(kType, RKEY_FND, &any, &count, 0, 0, 0); block != 0 && found < 10;
         block = FindDBRecord(kType, NEXT_FND, &any, &count, 0, 0, 0)) {
      GlobalFree(block);
      ++found;
    }
    *opens = CountFileCalls(FileOperation::Open, WorkingBase());
    return found;
  }

  std::string path_;
};

TEST_F(KeptTypeFiles, ASecondFindOpensNothingAndLooksLikeAClosedType) {
  int opens = 0;
  ASSERT_EQ(FindAll(&opens), 2);
  EXPECT_GT(opens, 0);
  EXPECT_NE(KeptTypeFileSlot(kType), kTypeNotOpen);
  // Callers see the type closed, as before.
  EXPECT_EQ(GetDataTypeState(kType, kDataFileTable)->engineSlot, kTypeNotOpen);
  EXPECT_EQ(GetDataTypeState(kType, kDataFileTable)->state, 0);
  EXPECT_EQ(FindAll(&opens), 2);
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(GetDBRecCount(kType, 0), 2u);
}

// Records written through the kept files keep them, and the next find reads what was written.
TEST_F(KeptTypeFiles, WritesKeepTheFilesAndTheNextFindReadsThem) {
  int opens = 0;
  ASSERT_EQ(FindAll(&opens), 2);
  StartCountingFileCalls();
  Add(3);
  Add(4);
  EXPECT_EQ(CountFileCalls(FileOperation::Open, WorkingBase()), 0);
  EXPECT_NE(KeptTypeFileSlot(kType), kTypeNotOpen);
  EXPECT_EQ(FindAll(&opens), 4);
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(GetDBRecCount(kType, 0), 4u);
}

struct Between {
  const char* name;
  std::function<void(const KeptTypeFiles&)> event;
  int recordsAfter;
};

const Between kEvents[] = {
    {"ASave", [](const KeptTypeFiles& t) { EXPECT_TRUE(SaveDBFile(kAllTypes, t.path().c_str(), 0, 0, 100)); }, 2},
    {"ACompactingSave",
     [](const KeptTypeFiles& t) {
       SetFastSaveMode(0);
       EXPECT_TRUE(SaveDBFile(kAllTypes, t.path().c_str(), 0, 0, 100)) << GetFileError();
     },
     2},
    {"AFailedWrite",
     [](const KeptTypeFiles&) {
       ASSERT_EQ(OpenDataType(kType, 1), 1) << GetFileError();
       std::vector<char> record(FindRecordTypeAttr(kType)->fixedSize, 'f');
       RecKey key{{0, 3}};
       std::memcpy(record.data(), &key, sizeof key);
       FailNthFileCall(FileOperation::Write, WorkingBase(), 1, ERROR_DISK_FULL);
       LONG position = 0;
       EXPECT_EQ(WriteEngineRecord(kType, kDataFileTable, GetDataTypeState(kType, kDataFileTable)->engineSlot,
                                   record.data(), static_cast<DWORD>(record.size()), &position),
                 0);
       ResetFileFaults();
       EXPECT_EQ(ReleaseDataType(kType, 1), 1);
     },
     2},
    {"AClear", [](const KeptTypeFiles&) { EXPECT_TRUE(ClearAllDBData(kType)); }, 0},
    {"ACloseAndOpen",
     [](const KeptTypeFiles& t) {
       EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
       EXPECT_EQ(OpenDBFile(kAllTypes, t.path().c_str(), 1, 0, 0, 100), 1) << GetFileError();
     },
     2},
    {"AnotherThreadsLock",
     [](const KeptTypeFiles&) {
       std::thread other([] {
         EXPECT_TRUE(LockDBFile(kType));
         UnlockDBFile(kType);
       });
       other.join();
     },
     2},
};

class KeptTypeFilesBetween : public KeptTypeFiles, public ::testing::WithParamInterface<Between> {};

TEST_P(KeptTypeFilesBetween, TheNextFindOpensTheFilesAgainAndReadsThem) {
  int opens = 0;
  ASSERT_EQ(FindAll(&opens), 2);
  GetParam().event(*this);
  EXPECT_EQ(FindAll(&opens), GetParam().recordsAfter);
  EXPECT_GT(opens, 0);
  EXPECT_EQ(FindAll(&opens), GetParam().recordsAfter);
  EXPECT_EQ(opens, 0);
}

INSTANTIATE_TEST_SUITE_P(Events, KeptTypeFilesBetween, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Ask(ChildProcess& program, const std::string& line) {
  program.WriteLine(line);
  return program.ReadLine();
}

// Between calls the kept files stand aside, and the free-space file stays aside during a call
// until the call uses it: another program may hold it alone meanwhile. Writes that need no free
// block, and finds, go on; a delete, which lists its block there, fails and keeps the record,
// and goes through once the other let go.
TEST_F(KeptTypeFiles, AFreeSpaceFileHeldAloneStopsOnlyTheCallsThatUseIt) {
  int opens = 0;
  ASSERT_EQ(FindAll(&opens), 2);
  const std::string space = WorkingBase() + ".vix";
  const std::string before = ReadWholeFile(space);
  ChildProcess other("vrnfile_helper", {"hold_file_alone", space});
  ASSERT_EQ(other.ReadLine(), "holding");
  Add(3);
  EXPECT_EQ(FindAll(&opens), 3);
  EXPECT_EQ(opens, 0);
  RecKey first{{0, 1}};
  EXPECT_FALSE(DeleteStoredRecord(kType, &first));
  EXPECT_EQ(ReadWholeFile(space), before);
  ASSERT_EQ(Ask(other, "close"), "released");
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_EQ(FindAll(&opens), 3);
  EXPECT_TRUE(DeleteStoredRecord(kType, &first)) << GetFileError();
  EXPECT_NE(ReadWholeFile(space), before);
  EXPECT_EQ(FindAll(&opens), 2);
  Add(4);
  EXPECT_EQ(FindAll(&opens), 3);
  EXPECT_EQ(GetDBRecCount(kType, 0), 3u);
}

// The other program writes and saves (compacting, which needs the files alone) while this one
// keeps them open between its finds.
TEST_F(KeptTypeFiles, AnotherProgramWritesAndSavesWhileTheFilesAreKept) {
  ChildProcess other("vrnfile_helper", {"write_session", path_, "1"});
  ASSERT_EQ(other.ReadLine(), "open");
  int opens = 0;
  ASSERT_EQ(FindAll(&opens), 2);
  ASSERT_NE(KeptTypeFileSlot(kType), kTypeNotOpen);
  EXPECT_EQ(Ask(other, "write 5001"), "none");
  EXPECT_EQ(FindAll(&opens), 3);
  EXPECT_GT(opens, 0);
  ASSERT_NE(KeptTypeFileSlot(kType), kTypeNotOpen);
  EXPECT_EQ(Ask(other, "save"), "saved");
  EXPECT_EQ(FindAll(&opens), 3);
  EXPECT_GT(opens, 0);
  EXPECT_EQ(Ask(other, "close"), "closed");
}

}  // namespace
