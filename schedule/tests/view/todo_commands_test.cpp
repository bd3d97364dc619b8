// The to-do quick commands change only what their state allows, and a change is stored with
// the unchanged to-do kept for undo and the screens told; a repeating to-do's master is left
// alone.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/todo_commands.h"
#include "schedule/view/view_messages.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/main_frame_requests.h"

namespace {

// Noon of 2024-03-10, local time.
time_t Now() { return CTime(2024, 3, 10, 12, 0, 0).GetTime(); }

// The record starts zeroed, and its state follows the finished flag alone, so a hidden state in a
// result can only come from the command. The state date of 2024-01-01 is one that no applied
// command in the table yields, which makes an untouched date visible. The repeat key is filled so
// that its clearing can be seen.
ToDoRecord ToDo(RecordDate from, RecordDate to, uint8_t finished, uint8_t hideOverdue, uint8_t hideFinished) {
  ToDoRecord todo{};
  todo.dueFrom = from;
  todo.dueTo = to;
  todo.finished = finished;
  todo.hideWhenOverdue = hideOverdue;
  todo.hideWhenFinished = hideFinished;
  todo.state = finished != 0 ? kToDoFinished : kToDoOpen;
  todo.stateDate = {2024, 1, 1};
  todo.repeatKey = RecKey{{7, 8}};
  return todo;
}

TEST(ToDoCommands, EachCommandChangesWhatItsStateAllows) {
  struct Case {
    const char* what;
    UINT id;
    ToDoRecord before;
    // Expected return value of the command. It also decides whether the repeat key must be gone
    // afterwards.
    bool applies;
    uint16_t state;
    RecordDate stateDate, from, to;
    uint8_t finished;
  };
  const RecordDate kNone = kNoRecordDate;
  // With now at 2024-03-10, postponing moves the start to 11 March; an end of 10 March moves along
  // to the 11th, while one of 20 March stays. Reopening a to-do of 1 to 5 March with the overdue
  // flag set gives the hidden state dated 5 March, its due date; without the flag it is plainly
  // open and dated 1 March, its start. With no due date but the flag set, it is hidden and dated
  // from its start.
  const Case cases[] = {
      {"finish", ID_TODO_FINISH, ToDo({2024, 3, 1}, {2024, 3, 20}, 0, 0, 0), true, kToDoFinished, {2024, 3, 10}, {2024, 3, 1}, {2024, 3, 20}, 1},
      {"finish hidden", ID_TODO_FINISH, ToDo({2024, 3, 1}, kNone, 0, 0, 1), true, kToDoFinishedHidden, {2024, 3, 10}, {2024, 3, 1}, kNone, 1},
      {"finish twice", ID_TODO_FINISH, ToDo({2024, 3, 1}, kNone, 1, 0, 0), false, kToDoFinished, {2024, 1, 1}, {2024, 3, 1}, kNone, 1},
      {"reopen overdue, hidden", ID_TODO_REOPEN, ToDo({2024, 3, 1}, {2024, 3, 5}, 1, 1, 0), true, kToDoOpenHiddenWhenOverdue, {2024, 3, 5}, {2024, 3, 1}, {2024, 3, 5}, 0},
      {"reopen overdue, shown", ID_TODO_REOPEN, ToDo({2024, 3, 1}, {2024, 3, 5}, 1, 0, 0), true, kToDoOpen, {2024, 3, 1}, {2024, 3, 1}, {2024, 3, 5}, 0},
      {"reopen without due date", ID_TODO_REOPEN, ToDo({2024, 3, 2}, kNone, 1, 1, 0), true, kToDoOpenHiddenWhenOverdue, {2024, 3, 2}, {2024, 3, 2}, kNone, 0},
      {"reopen in time", ID_TODO_REOPEN, ToDo({2024, 3, 1}, {2024, 3, 20}, 1, 1, 0), true, kToDoOpen, {2024, 3, 1}, {2024, 3, 1}, {2024, 3, 20}, 0},
      {"reopen an open one", ID_TODO_REOPEN, ToDo({2024, 3, 1}, kNone, 0, 0, 0), false, kToDoOpen, {2024, 1, 1}, {2024, 3, 1}, kNone, 0},
      {"postpone due today", ID_TODO_POSTPONE, ToDo({2024, 3, 1}, {2024, 3, 10}, 0, 0, 0), true, kToDoOpen, {2024, 3, 11}, {2024, 3, 11}, {2024, 3, 11}, 0},
      {"postpone due later", ID_TODO_POSTPONE, ToDo({2024, 3, 1}, {2024, 3, 20}, 0, 0, 0), true, kToDoOpen, {2024, 3, 11}, {2024, 3, 11}, {2024, 3, 20}, 0},
      {"postpone a finished one", ID_TODO_POSTPONE, ToDo({2024, 3, 1}, kNone, 1, 0, 0), false, kToDoFinished, {2024, 1, 1}, {2024, 3, 1}, kNone, 1},
  };
  for (const Case& c : cases) {
    ToDoRecord todo = c.before;
    EXPECT_EQ(ApplyToDoCommand(c.id, &todo, Now()), c.applies) << c.what;
    EXPECT_EQ(todo.state, c.state) << c.what;
    EXPECT_EQ(todo.stateDate, c.stateDate) << c.what;
    EXPECT_EQ(todo.dueFrom, c.from) << c.what;
    EXPECT_EQ(todo.dueTo, c.to) << c.what;
    EXPECT_EQ(todo.finished, c.finished) << c.what;
    // Each input carries a set repeat key: an applied command must clear it, a refused one must
    // keep it.
    EXPECT_EQ(IsRecordKeySet(todo.repeatKey), !c.applies) << c.what;
  }
  ToDoRecord todo = ToDo({2024, 3, 1}, kNone, 0, 0, 0);
  // The to-do is open, so finishing would apply; the refusal is due to the id alone.
  EXPECT_FALSE(ApplyToDoCommand(ID_TODO_FINISH + 7, &todo, Now()));
}

class StoredToDoCommands : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // Created after the base set-up and released before the base tear-down, so the host exists
    // only while the data file fixture is up.
    host_ = std::make_unique<RecordingViewHost>();
  }
  void TearDown() override {
    // Without this reset the host would stay registered until the fixture object is destroyed,
    // after the base tear-down.
    host_.reset();
    NewDataFileTest::TearDown();
  }
  // RunToDoCommand is given no time, so the clock is fixed here; the state date expected below is
  // this day.
  FixedClock today_{"2026-06-10 12:00"};
  std::unique_ptr<RecordingViewHost> host_;
};

TEST_F(StoredToDoCommands, FinishingStoresTheToDoAndKeepsTheOldOneForUndo) {
  StoredEntry written = WriteNewEntry(kTodoType, {2024, 3, 1}, "見積");
  ASSERT_FALSE(written.empty());
  // Read back before the command runs, as the undo copy is compared byte for byte with what the
  // store held.
  StoredEntry before = Stored(kTodoType, written.key());
  HGLOBAL line = BlockOf(written);
  // The result 1 means the command was one of the quick commands, not that something changed: the
  // repeated finish below also gives 1, a foreign command 0.
  EXPECT_EQ(RunToDoCommand(ID_TODO_FINISH, kToDoItem, line), 1);
  StoredEntry after = Stored(kTodoType, written.key());
  EXPECT_EQ(after.As<ToDoRecord>()->finished, 1);
  EXPECT_EQ(after.As<ToDoRecord>()->state, kToDoFinished);
  EXPECT_EQ(after.As<ToDoRecord>()->stateDate, (RecordDate{2026, 6, 10}));
  ASSERT_EQ(host_->undoCopies.size(), 1u);
  EXPECT_EQ(host_->undoCopies[0], std::vector<char>(before.data(), before.data() + before.size()));
  EXPECT_EQ(host_->listener.heard, 1);
  // An assertion rather than an expectation, since back() on an empty list of messages would be
  // undefined.
  ASSERT_EQ(host_->frame.Count(WM_MAIN_UPDATEALARM), 1);
  EXPECT_EQ(host_->frame.sent.back().wParam, 4u);

  // Finishing it again changes nothing and tells no one.
  EXPECT_EQ(RunToDoCommand(ID_TODO_FINISH, kToDoItem, line), 1);
  EXPECT_EQ(host_->undoCopies.size(), 1u);
  EXPECT_EQ(host_->listener.heard, 1);
  // Another command is not the quick commands'.
  EXPECT_EQ(RunToDoCommand(ID_EDIT_COPY_RECORD, kToDoItem, line), 0);
  GlobalFree(line);
}

TEST_F(StoredToDoCommands, ARepeatingToDosMasterIsNotTakenForAToDoOfTheSameKey) {
  StoredEntry todo = WriteNewEntry(kTodoType, {2024, 3, 1}, "見積");
  ASSERT_FALSE(todo.empty());
  // A master whose key numbers are those of the to-do (keys are counted per record type).
  StoredEntry master(kRepeatType, "日報");
  // The master is not written to the data file; it exists only in the block handed to the command.
  // A lookup by key alone, ignoring the record type, would find the to-do above and finish it.
  master.SetKey(todo.key());
  HGLOBAL line = BlockOf(master);
  // The command counts as handled although nothing is stored and no listener is told.
  EXPECT_EQ(RunToDoCommand(ID_TODO_FINISH, kRepeatToDoItem, line), 1);
  EXPECT_EQ(Stored(kTodoType, todo.key()).As<ToDoRecord>()->finished, 0);
  EXPECT_EQ(host_->listener.heard, 0);
  GlobalFree(line);
}

}  // namespace
