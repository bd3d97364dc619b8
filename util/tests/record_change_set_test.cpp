// Record changes taken back whole, logged in to a group server: a delete the user refuses is
// no step of the change, so taking the change back puts nothing back for it and the record
// stays once; a step done with the servers skipped is taken back with them skipped.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "testsupport/library_with_server.h"
#include "testsupport/scripted_responder.h"
#include "util/record_change_set.h"

namespace {

class ChangeSetTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
    shared_ = Schedule(GroupDivision(), "共有の予定");
    ASSERT_EQ(WriteDBRecord(kScheduleType, shared_.data(), DWORD(shared_.size())), kRecordDone);
    std::memcpy(&key_, shared_.data(), sizeof key_);
    stored_ = Stored(shared_);
    ASSERT_FALSE(stored_.empty());
  }
  // The requests the server has had so far: one header per command.
  size_t Requests() const { return ReceivedOf(Received::Kind::kHeader).size(); }

  Bytes shared_, stored_;
  RecKey key_{};
  ScriptedResponder boxes_;
};

TEST_F(ChangeSetTest, ARefusedDeleteIsNotPutBackWhenTheChangeIsTakenBack) {
  const size_t requests = Requests();
  {
    RecordChangeSet changes;
    boxes_.Script({IDCANCEL});
    EXPECT_EQ(changes.Delete(kScheduleType, key_), kDeleteCancelled);
    ASSERT_EQ(boxes_.asked().size(), 1u);
    EXPECT_EQ(boxes_.asked()[0].caption, "ﾈｯﾄﾜｰｸ");
    EXPECT_TRUE(changes.Undo());
  }
  EXPECT_EQ(GetDBRecCount(kScheduleType, 0), 1u);
  EXPECT_EQ(Stored(shared_), stored_);
  EXPECT_EQ(Requests(), requests) << "nothing was written back";
  EXPECT_EQ(boxes_.asked().size(), 1u);
}

// A delete with every server skipped changes nothing; nor does taking it back after the mode
// was given back.
TEST_F(ChangeSetTest, AStepDoneWithTheServersSkippedIsTakenBackWithThemSkipped) {
  const size_t requests = Requests();
  {
    RecordChangeSet changes;
    const int32_t previous = SetSeverSkipMode(kSkipAllServers);
    EXPECT_EQ(changes.Delete(kScheduleType, key_), kDeleted);
    SetSeverSkipMode(previous);
    EXPECT_TRUE(changes.Undo());
    EXPECT_EQ(GetSeverSkipMode(), previous);
  }
  EXPECT_EQ(GetDBRecCount(kScheduleType, 0), 1u);
  EXPECT_EQ(Stored(shared_), stored_);
  EXPECT_EQ(Requests(), requests) << "nothing went to the server";
  EXPECT_TRUE(boxes_.asked().empty());
}

}  // namespace
