// The day planner's blocks under the mouse as a person drags them: a span of empty time enters
// a new schedule, a block moves, stretches at either end, is copied with Ctrl, marked with Alt,
// thrown on the deletion target, refused past 24:00 and asks before a repeat member leaves its
// repeat; every change is one step of undo.
#include <gtest/gtest.h>

#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/module_screen_test.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kPlanner = 1023;
constexpr int kPlannerView = 5;
constexpr int kTop = 36;  // the planner scrolled to 9:00
constexpr RecordDate kDay{2024, 2, 13};

// The stored record is read again by its key on each call, because the StoredEntry a test holds
// keeps the values it had when it was written and would not show a move made by the screen.
RecordTime StartOf(const StoredEntry& entry) {
  return StoredEntry::Read(kScheduleType, entry.key()).As<ScheduleRecord>()->startTime;
}
RecordTime EndOf(const StoredEntry& entry) {
  return StoredEntry::Read(kScheduleType, entry.key()).As<ScheduleRecord>()->endTime;
}
bool Same(RecordTime a, RecordTime b) { return a.hour == b.hour && a.minute == b.minute; }

class DayPlannerMouseTest : public ModuleScreenTest {
 protected:
  // Calls NewDataFileTest::SetUp directly and starts the module itself, so the window size is
  // chosen here. The preferences are set before any test calls Show.
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(800, 760);
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->schedulePanes[1] = 100;  // the planner takes the whole left side
    for (int i = 0; i < 3; ++i) prefs->longs498[i] = 1;
  }
  // Called after a test has put its records in the data file, and again before each further drag
  // that must start from the stored state. It returns void because ASSERT_NE needs that.
  void Show() {
    module_->SetCurrentDate(kDay.year, kDay.month, kDay.day);
    module_->ShowScheduleView(kPlannerView);
    HWND panel = module_->VisiblePanel();
    ASSERT_NE(panel, 0u);
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    // Both handles are fetched anew on every call. The column is the planner's child with id 1 and
    // receives all the mouse input; the planner itself receives the keys.
    planner_ = GetDlgItem(panel, kPlanner);
    column_ = GetDlgItem(planner_, 1);
    ASSERT_NE(column_, 0u);
    // The top index counts quarter hours. Setting it does not resize the window, so WM_SIZE is
    // sent by hand with the size the planner already has, to have it lay out its column for the
    // new top.
    SendMessageA(planner_, LB_SETTOPINDEX, kTop, 0);
    RECT box;
    GetClientRect(planner_, &box);
    SendMessageA(planner_, WM_SIZE, 0, MAKELPARAM(box.right, box.bottom));
    module_->Pump();
  }
  // A point of the column in lane 0 inside the quarter hour `slot`, `dy` pixels down it.
  static POINT At(int slot, int dy = 3) { return {10, 7 * slot + dy}; }
  // Pumping after the release lets the module handle what the drag has queued before a test looks
  // at requests or records.
  void Drag(POINT from, POINT to) {
    DragAsUser(column_, from, to);
    module_->Pump();
  }
  // The key goes to the planner, which has the focus after every press on the column.
  void Hold(UINT key, bool down) {
    // Events are processed once after the focus change and once after the key, so that the key
    // reaches the planner and counts as held before the next mouse press. Each call with true
    // needs one with false, or the key stays down for later input.
    SetFocus(planner_);
    ProcessQtEvents();
    HoldKeyAsUser(key, down);
    ProcessQtEvents();

    module_->Pump();
  }
  HWND planner_ = 0;
  HWND column_ = 0;
};

TEST_F(DayPlannerMouseTest, ASpanOfEmptyTimeEntersANewScheduleAndAClickDoesNot) {
  Show();
  // Slots 40 to 45 are covered, both included: 40 / 4 gives 10:00, and the end is that of slot 45,
  // 11:15 plus a quarter, so 11:30.
  Drag(At(40), At(45));  // 10:00 down to the quarter from 11:15
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 1);
  EXPECT_EQ(requests[0].record, HGLOBAL(0));
  EXPECT_EQ(requests[0].from, CTime(2024, 2, 13, 10, 0, 0));
  EXPECT_EQ(requests[0].to, CTime(2024, 2, 13, 11, 30, 0));
  Drag(At(95), At(93));  // upwards from the last quarter: ends at 23:59
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].from, CTime(2024, 2, 13, 23, 15, 0));
  EXPECT_EQ(requests[1].to, CTime(2024, 2, 13, 23, 59, 0));
  ClickAsUser(column_, At(50).x, At(50).y);
  module_->Pump();
  EXPECT_EQ(requests.size(), 2u);
  // A double click on empty time enters one at midnight.
  DoubleClickAsUser(column_, At(60).x, At(60).y);
  module_->Pump();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].from, CTime(2024, 2, 13, 0, 0, 0));
  EXPECT_EQ(requests[2].to, requests[2].from);
}

TEST_F(DayPlannerMouseTest, ABlockMovesAndStretchesAndEachChangeIsOneUndoStep) {
  StoredEntry meeting = WriteEntry(kScheduleType, kDay, "定例会議", {10, 0}, {11, 0});
  struct Case {
    const char* what;
    POINT from, to;
    RecordTime start, end;
  };
  // The meeting fills slots 40 to 43. Offset 3 in a row of 7 pixels takes the body, 0 in row 40
  // the top edge, 6 in row 43 the bottom edge. A body drag shifts by the difference: 41 to 49 is 8
  // quarters, so 10:00 becomes 12:00. An edge stops at the opposite one, leaving one quarter. From
  // 40 to 92 the block fills 92 to 95 and ends at 23:59 instead of 24:00.
  const Case kCases[] = {
      {"body two hours down", At(41), At(49), {12, 0}, {13, 0}},
      {"body up to 9:15", At(42), At(39), {9, 15}, {10, 15}},
      {"top edge up", At(40, 0), At(37), {9, 15}, {11, 0}},
      {"top edge past the bottom", At(40, 0), At(50), {10, 45}, {11, 0}},
      {"bottom edge down", At(43, 6), At(47), {10, 0}, {12, 0}},
      {"bottom edge past the top", At(43, 6), At(30), {10, 0}, {10, 15}},
      {"last quarter 23:45", At(40), At(92), {23, 0}, {23, 59}},
  };
  for (const Case& c : kCases) {
    Show();
    Drag(c.from, c.to);
    EXPECT_TRUE(Same(StartOf(meeting), c.start)) << c.what << " " << StartOf(meeting).hour << ":" << StartOf(meeting).minute;
    EXPECT_TRUE(Same(EndOf(meeting), c.end)) << c.what << " " << EndOf(meeting).hour << ":" << EndOf(meeting).minute;
    EXPECT_EQ(module_->alarmUpdates.back(), 1u) << c.what;
    // One undo must restore both times. It also gives the next case the 10:00 to 11:00 block its
    // coordinates count on.
    module_->Command(kUndoCommand);
    EXPECT_TRUE(Same(StartOf(meeting), {10, 0})) << c.what;
    EXPECT_TRUE(Same(EndOf(meeting), {11, 0})) << c.what;
  }
  EXPECT_TRUE(requests.empty());
}

TEST_F(DayPlannerMouseTest, ABlockPastMidnightBeepsAndStaysAndCtrlCopies) {
  StoredEntry meeting = WriteEntry(kScheduleType, kDay, "定例会議", {10, 0}, {11, 0});
  ScriptedResponder responder;
  Show();
  // A shift of 53 quarters would put the block in slots 93 to 96, and 95 is the last of the day.
  // One quarter less, ending on row 92, still fits.
  Drag(At(40), At(93));  // its end would be 24:45
  EXPECT_EQ(responder.beeps().size(), 1u);
  EXPECT_TRUE(Same(StartOf(meeting), {10, 0}));
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 1u);

  Hold(VK_CONTROL, true);
  Drag(At(41), At(49));
  Hold(VK_CONTROL, false);
  std::vector<StoredEntry> all = AllEntriesOf(kScheduleType);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(Same(StartOf(meeting), {10, 0}));
  int copies = 0;
  for (const StoredEntry& entry : all) {
    // The copy is told from the original by its key, both words compared, so the order in which
    // the records come back does not matter.
    if (!(entry.key().word[0] == meeting.key().word[0] && entry.key().word[1] == meeting.key().word[1])) {
      ++copies;
      EXPECT_TRUE(Same(entry.As<ScheduleRecord>()->startTime, {12, 0}));
      EXPECT_STREQ(entry.subject(), "定例会議");
    }
  }
  EXPECT_EQ(copies, 1);
  module_->Command(kUndoCommand);
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 1u);
}

TEST_F(DayPlannerMouseTest, TheDeletionTargetTakesABlockTheHostAccepts) {
  StoredEntry meeting = WriteEntry(kScheduleType, kDay, "定例会議", {10, 0}, {11, 0});
  // A shown group's record: the host is asked for the group's password.
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  int group = AddDivisionInf("営業部", FALSE);
  ASSERT_GT(group, 2);
  // The new group is found by its key, not by its position in the table. The pointer is valid only
  // until GlobalUnlock.
  auto* divisions = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  for (int i = 0; i < prefs->divisionCount; ++i) {
    if (divisions[i].key == DWORD(group)) divisions[i].onServer = 1;
  }
  GlobalUnlock(prefs->divisions);
  prefs->scheduleDivisionFlags |= 0x100;
  meeting.As<ScheduleRecord>()->division = uint32_t(group);
  ASSERT_EQ(RewriteDBRecord(kScheduleType, meeting.data(), meeting.size()), kRecordDone);
  // With trashAnswer 1 the host reports the pointer over its target wherever it is, so row 60 of
  // the column will do for the drop. With confirmAnswer 0 the host then refuses, and the record
  // must stay.
  module_->trashAnswer = 1;
  module_->confirmAnswer = 0;
  Show();
  Drag(At(41), At(60));
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 1u);
  EXPECT_EQ(module_->trashed, 0);
  // While dragging the host was asked to show its cursor over the target, at the drop whether
  // it was there.
  ASSERT_GE(module_->trashQuestions.size(), 2u);
  EXPECT_EQ(module_->trashQuestions.front(), 1u);
  EXPECT_EQ(module_->trashQuestions.back(), 0u);

  module_->confirmAnswer = 1;
  Show();
  Drag(At(41), At(60));
  EXPECT_TRUE(AllEntriesOf(kScheduleType).empty());
  EXPECT_EQ(module_->trashed, 1);
  EXPECT_EQ(module_->alarmUpdates.back(), 1u);
  module_->Command(kUndoCommand);
  // Reading through the old key shows that undo brings the record back under the same key, not as
  // a new one.
  EXPECT_TRUE(Same(StartOf(meeting), {10, 0}));
}

TEST_F(DayPlannerMouseTest, AltClickFlipsTheMarkAndAClickSelectsTheWholeBlock) {
  StoredEntry meeting = WriteEntry(kScheduleType, kDay, "定例会議", {10, 0}, {11, 0});
  Show();
  ClickAsUser(column_, At(42).x, At(42).y);
  module_->Pump();
  // Rows of lane 0 have the same numbers as their slots, so the block is items 40 to 43 and 44 is
  // the first free one.
  for (int slot = 40; slot <= 43; ++slot) EXPECT_GT(SendMessageA(column_, LB_GETSEL, slot, 0), 0) << slot;
  EXPECT_EQ(SendMessageA(column_, LB_GETSEL, 44, 0), 0);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, meeting.key()).As<ScheduleRecord>()->trailer.screenState[1], 0);

  Hold(VK_MENU, true);
  ClickAsUser(column_, At(41).x, At(41).y);
  module_->Pump();
  Hold(VK_MENU, false);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, meeting.key()).As<ScheduleRecord>()->trailer.screenState[1], 1);
  // The Alt click must change only the mark: the time stays and the whole block is still selected.
  EXPECT_TRUE(Same(StartOf(meeting), {10, 0}));
  for (int slot = 40; slot <= 43; ++slot) EXPECT_GT(SendMessageA(column_, LB_GETSEL, slot, 0), 0) << slot;
  SnapshotWindow(module_->host(), "schedule_day_planner_marked");
  // A double click on the block opens it.
  DoubleClickAsUser(column_, At(42).x, At(42).y);
  module_->Pump();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().kind, 1);
  EXPECT_NE(requests.back().record, HGLOBAL(0));
}

TEST_F(DayPlannerMouseTest, ARepeatMemberAsksBeforeItLeavesItsRepeat) {
  StoredEntry member = WriteEntry(kScheduleType, kDay, "朝礼", {9, 0}, {9, 30});
  // Any key that is set makes the record a repeat member here; the test writes no repeat record
  // for 4711. The key is changed in the local copy first and reaches the file with
  // RewriteDBRecord.
  member.SetRepeatKey(RecKey{0, 4711});
  ASSERT_EQ(RewriteDBRecord(kScheduleType, member.data(), member.size()), kRecordDone);
  ScriptedResponder responder;
  // The answer is scripted before the drag, since the question comes up while the drop is being
  // handled.
  responder.Script({IDNO});
  Show();
  // Row 36 to 44 is 8 quarters, from 9:00 to 11:00. After No, both the time and the repeat key
  // must be as before; after Yes, the block moves and its repeat key is cleared.
  Drag(At(36), At(44));
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].caption, "確認");
  EXPECT_TRUE(Same(StartOf(member), {9, 0}));
  EXPECT_EQ(StoredEntry::Read(kScheduleType, member.key()).repeatKey().word[1], 4711u);
  responder.Script({IDYES});
  Show();
  Drag(At(36), At(44));
  EXPECT_TRUE(Same(StartOf(member), {11, 0}));
  EXPECT_FALSE(IsRecordKeySet(StoredEntry::Read(kScheduleType, member.key()).repeatKey()));
}

}  // namespace
