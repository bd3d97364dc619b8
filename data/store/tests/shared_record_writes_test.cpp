// Two programs on one data file: each record write follows the other program's changes of the
// PDA slots and the pending deletions, though each program keeps what it looked up last.
#include <gtest/gtest.h>

#include <string>

#include "data/store/data_file_ops.h"
#include "data/store/tests/data_file_test.h"
#include "testsupport/child_process.h"

namespace {

class SharedRecordWrites : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    CreateDirectoryA(scratch_.Path("files").c_str(), nullptr);
    path_ = scratch_.Path("files/family");
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
  }

  std::string path_;
};

std::string Ask(ChildProcess& program, const std::string& line) {
  program.WriteLine(line);
  return program.ReadLine();
}

TEST_F(SharedRecordWrites, ASlotTakenOrFreedInOneProgramStampsOrStopsTheOthersWrites) {
  ChildProcess main("vrnfile_helper", {"write_session", path_, "0"});
  ASSERT_EQ(main.ReadLine(), "open");
  ChildProcess alarm("vrnfile_helper", {"write_session", path_, "1"});
  ASSERT_EQ(alarm.ReadLine(), "open");
  // No slot is in use: no marks, however often the main program looks.
  for (const char* serial : {"5001", "5002", "5003"}) EXPECT_EQ(Ask(main, std::string("write ") + serial), "none");

  EXPECT_EQ(Ask(alarm, "slot 7"), "slot set");
  EXPECT_EQ(Ask(main, "write 5004"), "5");  // new, for the slot the other program took
  EXPECT_EQ(Ask(main, "write 5005"), "5");

  EXPECT_EQ(Ask(main, "slot 0"), "slot set");
  EXPECT_EQ(Ask(main, "write 5006"), "none");
  EXPECT_EQ(Ask(alarm, "write 5007"), "none");
  EXPECT_EQ(Ask(alarm, "slot 3"), "slot set");
  EXPECT_EQ(Ask(alarm, "write 5008"), "5");
  EXPECT_EQ(Ask(main, "write 5009"), "5");

  EXPECT_EQ(Ask(alarm, "close"), "closed");
  EXPECT_EQ(Ask(main, "close"), "closed");
}

TEST_F(SharedRecordWrites, APendingDeletionStoredByOneProgramIsRemovedByTheOthersWrite) {
  ChildProcess main("vrnfile_helper", {"write_session", path_, "0"});
  ASSERT_EQ(main.ReadLine(), "open");
  ChildProcess alarm("vrnfile_helper", {"write_session", path_, "1"});
  ASSERT_EQ(alarm.ReadLine(), "open");
  for (const char* serial : {"6001", "6002", "6003"}) EXPECT_EQ(Ask(main, std::string("write ") + serial), "none");
  EXPECT_EQ(Ask(main, "deletions"), "0");

  EXPECT_EQ(Ask(alarm, "pending 6010"), "pending");
  EXPECT_EQ(Ask(alarm, "pending 6011"), "pending");
  EXPECT_EQ(Ask(main, "write 6010"), "none");
  EXPECT_EQ(Ask(alarm, "deletions"), "1");
  EXPECT_EQ(Ask(alarm, "write 6011"), "none");
  EXPECT_EQ(Ask(main, "deletions"), "0");

  // Its own pending deletion, too, is found again by the program that stored it.
  EXPECT_EQ(Ask(main, "write 6012"), "none");
  EXPECT_EQ(Ask(main, "pending 6013"), "pending");
  EXPECT_EQ(Ask(main, "write 6013"), "none");
  EXPECT_EQ(Ask(alarm, "deletions"), "0");

  EXPECT_EQ(Ask(alarm, "close"), "closed");
  EXPECT_EQ(Ask(main, "close"), "closed");
}

}  // namespace
