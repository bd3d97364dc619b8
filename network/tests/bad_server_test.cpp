// A group server that misbehaves (closes in the middle of a block, lies about a length, answers
// past the time-out, answers with an error status) gives the data library's caller a clean
// error, and nothing the data file already holds is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "data/store/server_sync.h"
#include "network/tests/library_with_server.h"

namespace {

class BadServerTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
    local = Schedule(1, "個人の予定");
    ASSERT_EQ(WriteDBRecord(kScheduleType, local.data(), static_cast<DWORD>(local.size())), 1);
    shared = Schedule(GroupDivision(), "共有の予定");
    ASSERT_EQ(WriteDBRecord(kScheduleType, shared.data(), static_cast<DWORD>(shared.size())), 1);
    TakeCodes();
  }

  Bytes local, shared;
};

TEST_F(BadServerTest, EachMisbehaviourIsACleanErrorAndTheFileKeepsWhatItHeld) {
  using Kind = ServerFault::Kind;
  using Phase = ServerFault::Phase;
  struct Case {
    const char* what;
    ServerFault fault;
    bool write;  // the operation: a write to the server's group, else a synchronisation
    int error;
  } cases[] = {
      {"closes in the middle of a block", {Kind::kCloseMidBlock, Phase::kSyncStream, 0, 0, 0}, false, -22},
      {"lies about a length", {Kind::kLieAboutLength, Phase::kSyncStream, 0, 0, 0}, false, -22},
      {"answers past the time-out", {Kind::kSlowAnswer, Phase::kSyncStream, 0, 1500, 0}, false, -55},
      {"answers with an error status", {Kind::kErrorStatus, Phase::kStatus, 0, 0, -32}, false, -32},
      {"closes in the middle of an answer", {Kind::kCloseMidBlock, Phase::kWriteAnswer, 0, 0, 0}, true, -22},
      {"lies about an answer's length", {Kind::kLieAboutLength, Phase::kWriteAnswer, 1, 0, 0}, true, -22},
      {"answers a write too late", {Kind::kSlowAnswer, Phase::kWriteAnswer, 0, 1500, 0}, true, -55},
      {"refuses a write's connection", {Kind::kErrorStatus, Phase::kStatus, 0, 0, -70}, true, -70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int divisions = DivisionCount();
    server->SetFault(c.fault);
    if (c.write) {
      Bytes record = Schedule(GroupDivision(), "書けない予定");
      Bytes before = record;
      EXPECT_EQ(WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), 0);
      EXPECT_EQ(TakeCodes(), (std::vector<int>{601, c.error}));
      EXPECT_EQ(record, before) << "the caller's record is as it was";
      EXPECT_TRUE(Stored(record).empty()) << "a record the server did not take is not stored";
    } else {
      EXPECT_EQ(SyncDBFile(FALSE, nullptr, TRUE), 1);
      EXPECT_EQ(TakeCodes(), (std::vector<int>{101, c.error}));
    }
    server->SetFault({});
    EXPECT_EQ(Subject(Stored(local)), "個人の予定");
    EXPECT_EQ(Subject(Stored(shared)), "共有の予定");
    EXPECT_EQ(DivisionCount(), divisions);
  }
  // The server behaves again: the library works on as before.
  EXPECT_EQ(SyncDBFile(FALSE, nullptr, TRUE), 1);
  EXPECT_EQ(TakeCodes(), (std::vector<int>{101, 100}));
}

}  // namespace
