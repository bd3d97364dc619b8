// A record moved to another day as the screens' drops move it, with its step of undo: the move
// and its undo, a copy and its undo, a member of a repeat that asks before it leaves its
// repeat (and stays when the answer is no), and the days outside 1988 to 2031 refused.
#include <gtest/gtest.h>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"

// The module's window procedure, which the fixture hands to its HostedModule as the way into the
// module.
extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kLeaveRepeat[] = "繰り返し設定を解除したスケジュールデータとなりますがよろしいですか？";
constexpr char kNoCopyOfRepeat[] = "繰り返しﾃﾞｰﾀはｺﾋﾟｰすることはできません。";

// Moves are called on the frame directly, while undo goes in through the host as a command; both
// work on the same records of a new data file, which the tests read back from the store.
class RecordMoveTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // The data file is set up before the module starts, and the schedule view is shown before any
    // test asks for the frame.
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    // The host sends its last message and goes; then the module ends, as when it is unloaded.
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  CMainWnd& Frame() { return *SchedApp().Frame(); }
  // Midnight of the day: a move takes only the date from it, so a schedule at 15:00 keeps that
  // time.
  static CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

  std::unique_ptr<HostedModule> module_;
};

TEST_F(RecordMoveTest, AMovedScheduleTakesItsNewDayAndUndoPutsItBack) {
  StoredEntry schedule = WriteEntry(kScheduleType, {2024, 10, 7}, "週次報告", {15, 0}, {16, 0});
  // The last argument chooses between a move (FALSE) and a copy (TRUE).
  ASSERT_TRUE(Frame().MoveRecordToDate(kScheduleType, schedule.key(), Day(2024, 10, 9), FALSE));
  // Reading under the old key also shows that a move rewrites the record in place and gives it no
  // new key.
  StoredEntry moved = StoredEntry::Read(kScheduleType, schedule.key());
  EXPECT_EQ(moved.As<ScheduleRecord>()->date, (RecordDate{2024, 10, 9}));
  EXPECT_EQ(moved.As<ScheduleRecord>()->startTime, (RecordTime{15, 0}));
  // Compared before the undo, so that the list holds just the one notice sent by the move.
  EXPECT_EQ(module_->alarmUpdates, (std::vector<WPARAM>{kSchedulesChanged}));

  module_->Command(kUndoCommand);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, schedule.key()).As<ScheduleRecord>()->date, (RecordDate{2024, 10, 7}));
  // The undo uses up its step, so a second one would find nothing to put back.
  EXPECT_FALSE(SchedApp().HasUndo());
}

// The day given becomes the first day, and the last day shifts by the same number of days.
TEST_F(RecordMoveTest, APeriodAndAToDoKeepTheirLengths) {
  StoredEntry period = WriteEntry(kPeriodScheduleType, {2024, 10, 1}, "展示会");
  // WriteEntry takes a single day, so the end is set in the record afterwards and stored by a
  // rewrite.
  period.As<PeriodScheduleRecord>()->endDate = {2024, 10, 3};
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
  ASSERT_TRUE(Frame().MoveRecordToDate(kPeriodScheduleType, period.key(), Day(2024, 10, 30), FALSE));
  StoredEntry moved = StoredEntry::Read(kPeriodScheduleType, period.key());
  EXPECT_EQ(moved.As<PeriodScheduleRecord>()->startDate, (RecordDate{2024, 10, 30}));
  // The end lies two days after the start: 30 October plus 2 passes the month's 31 days and gives
  // 1 November.
  EXPECT_EQ(moved.As<PeriodScheduleRecord>()->endDate, (RecordDate{2024, 11, 1}));

  StoredEntry todo = WriteEntry(kTodoType, {2024, 10, 1}, "見積もり");
  todo.As<ToDoRecord>()->dueTo = {2024, 10, 5};
  ASSERT_EQ(RewriteDBRecord(kTodoType, todo.data(), todo.size()), kRecordDone);
  ASSERT_TRUE(Frame().MoveRecordToDate(kTodoType, todo.key(), Day(2024, 10, 11), FALSE));
  StoredEntry movedToDo = StoredEntry::Read(kTodoType, todo.key());
  EXPECT_EQ(movedToDo.As<ToDoRecord>()->dueFrom, (RecordDate{2024, 10, 11}));
  // Due from the 1st to the 5th is four days on, so a start on the 11th ends on the 15th.
  EXPECT_EQ(movedToDo.As<ToDoRecord>()->dueTo, (RecordDate{2024, 10, 15}));
}

TEST_F(RecordMoveTest, ACopyIsANewRecordThatUndoDeletes) {
  StoredEntry schedule = WriteEntry(kScheduleType, {2024, 10, 7}, "朝礼");
  ASSERT_TRUE(Frame().MoveRecordToDate(kScheduleType, schedule.key(), Day(2024, 10, 8), TRUE));
  std::vector<StoredEntry> all = AllEntriesOf(kScheduleType);
  ASSERT_EQ(all.size(), 2u);
  // This relies on AllEntriesOf listing the original ahead of its copy.
  EXPECT_EQ(all[0].As<ScheduleRecord>()->date, (RecordDate{2024, 10, 7}));
  EXPECT_EQ(all[1].As<ScheduleRecord>()->date, (RecordDate{2024, 10, 8}));
  module_->Command(kUndoCommand);
  all = AllEntriesOf(kScheduleType);
  ASSERT_EQ(all.size(), 1u);
  // The count alone would also be right if undo had deleted the original; the key shows that the
  // copy went.
  EXPECT_TRUE(SameKey(all[0].key(), schedule.key()));
}

TEST_F(RecordMoveTest, AMemberOfARepeatAsksBeforeItLeavesItsRepeat) {
  StoredEntry member = WriteEntry(kScheduleType, {2024, 10, 7}, "定例");
  // No repeat record is written under this key; a set repeat key in the entry is enough to bring
  // up the question.
  member.SetRepeatKey(RecKey{0, 4711});
  ASSERT_EQ(RewriteDBRecord(kScheduleType, member.data(), member.size()), kRecordDone);
  ScriptedResponder responder;

  // The answer is scripted first, because the box comes up inside MoveRecordToDate.
  responder.Script({IDNO});
  EXPECT_FALSE(Frame().MoveRecordToDate(kScheduleType, member.key(), Day(2024, 10, 8), FALSE));
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, kLeaveRepeat);
  EXPECT_EQ(responder.asked()[0].caption, "確認");
  // The low four bits of a message box type hold its button set; the mask leaves out icon and
  // default button flags.
  EXPECT_EQ(responder.asked()[0].type & 0xF, UINT(MB_YESNO));
  StoredEntry kept = StoredEntry::Read(kScheduleType, member.key());
  EXPECT_EQ(kept.As<ScheduleRecord>()->date, (RecordDate{2024, 10, 7}));
  EXPECT_EQ(kept.repeatKey().word[1], 4711u);

  responder.Script({IDYES});
  EXPECT_TRUE(Frame().MoveRecordToDate(kScheduleType, member.key(), Day(2024, 10, 8), FALSE));
  StoredEntry left = StoredEntry::Read(kScheduleType, member.key());
  EXPECT_EQ(left.As<ScheduleRecord>()->date, (RecordDate{2024, 10, 8}));
  // Leaving clears the repeat key in the same record, which keeps its own key and takes the new
  // day.
  EXPECT_FALSE(IsRecordKeySet(left.repeatKey()));
  // Undo makes it a member again.
  module_->Command(kUndoCommand);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, member.key()).repeatKey().word[1], 4711u);

  // A member is never copied.
  EXPECT_FALSE(Frame().MoveRecordToDate(kScheduleType, member.key(), Day(2024, 10, 9), TRUE));
  // This depends on the undo above: with its repeat key still cleared, the entry would be copied
  // like the ordinary one in the copy test.
  EXPECT_EQ(responder.asked().back().text, kNoCopyOfRepeat);
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 1u);
}

// The limit holds for a record's last day as well as for the day it is dropped on.
TEST_F(RecordMoveTest, DaysOutside1988To2031AreRefused) {
  StoredEntry schedule = WriteEntry(kScheduleType, {2031, 12, 20}, "年末");
  StoredEntry period = WriteEntry(kPeriodScheduleType, {2031, 12, 20}, "年末年始");
  // Two days from start to end, which decides the latest start that fits.
  period.As<PeriodScheduleRecord>()->endDate = {2031, 12, 22};
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
  struct Case {
    int16_t type;
    RecKey key;
    CTime day;
  };
  const Case kRefused[] = {
      {kScheduleType, schedule.key(), Day(2032, 1, 1)},
      {kScheduleType, schedule.key(), Day(1987, 12, 31)},
      {kPeriodScheduleType, period.key(), Day(2031, 12, 30)},  // its end would be in 2032
  };
  for (const Case& c : kRefused) {
    EXPECT_FALSE(Frame().MoveRecordToDate(c.type, c.key, c.day, FALSE)) << c.type << " " << c.day.GetTime();
  }
  // Read after all three tries, so a refusal that had still written a new day would show here.
  EXPECT_EQ(StoredEntry::Read(kScheduleType, schedule.key()).As<ScheduleRecord>()->date, (RecordDate{2031, 12, 20}));
  EXPECT_EQ(StoredEntry::Read(kPeriodScheduleType, period.key()).As<PeriodScheduleRecord>()->startDate,
            (RecordDate{2031, 12, 20}));
  // The last days that still fit are taken.
  EXPECT_TRUE(Frame().MoveRecordToDate(kScheduleType, schedule.key(), Day(2031, 12, 31), FALSE));
  // 29 December plus two days ends on 31 December 2031, the last day allowed; one day later is the
  // refused case above.
  EXPECT_TRUE(Frame().MoveRecordToDate(kPeriodScheduleType, period.key(), Day(2031, 12, 29), FALSE));
}

TEST_F(RecordMoveTest, ARefusedDivisionChangesNothing) {
  StoredEntry schedule = WriteEntry(kScheduleType, {2024, 10, 7}, "会議");
  schedule.As<ScheduleRecord>()->division = 5;  // a group's
  ASSERT_EQ(RewriteDBRecord(kScheduleType, schedule.data(), schedule.size()), kRecordDone);
  // The host answers 0, a refusal, when the module asks it about the division.
  module_->confirmAnswer = 0;
  EXPECT_FALSE(Frame().MoveRecordToDate(kScheduleType, schedule.key(), Day(2024, 10, 8), FALSE));
  EXPECT_EQ(StoredEntry::Read(kScheduleType, schedule.key()).As<ScheduleRecord>()->date, (RecordDate{2024, 10, 7}));
  // The host was asked exactly once, with the record's own division, and its refusal came before
  // anything was written.
  EXPECT_EQ(module_->confirmedDivisions, (std::vector<WPARAM>{5}));
}

}  // namespace
