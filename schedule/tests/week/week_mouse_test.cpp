// The week screen under the mouse and the keys as a person uses them: a schedule dragged from
// Monday to Wednesday is moved (and copied with Ctrl), each one step of undo; dropping several
// warns first; period bars move, stretch at either end without crossing over and go to the
// deletion target; a drag across days asks for a new period schedule; the cursor keys walk
// the six boxes and stop at the ends of 1988 to 2031.
#include <gtest/gtest.h>

#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/module_screen_test.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr char kNoUndo[] = "元には戻せません。";

RecordDate DateOf(const StoredEntry& entry) { return StoredEntry::Read(kScheduleType, entry.key()).As<ScheduleRecord>()->date; }
struct Days {
  RecordDate start, end;
};
Days PeriodOf(const StoredEntry& entry) {
  StoredEntry stored = StoredEntry::Read(kPeriodScheduleType, entry.key());
  return {stored.As<PeriodScheduleRecord>()->startDate, stored.As<PeriodScheduleRecord>()->endDate};
}

class WeekMouseTest : public ModuleScreenTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(900, 700);
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->scheduleDivisionFlags = 0x0011;
    prefs->bytes178[0] = 0;  // weeks from Sunday
    for (int i = 0; i < 6; ++i) prefs->longs118[i] = 1;
    for (int i = 0; i < 3; ++i) prefs->longs498[i] = 1;
    prefs->longs512[2] = 1;
    prefs->word510 = 1;
  }
  // The week of Wednesday 8 May 2024: Sunday 5 (day 0) to Saturday 11 (day 6).
  void Show(int year = 2024, int month = 5, int day = 8) {
    module_->SetCurrentDate(year, month, day);
    module_->ShowScheduleView(1);
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
    view_ = &SchedApp().Frame()->WeekPanel().View();
  }
  HWND Pane(int day) const { return GetDlgItem(view_->m_hWnd, day + 1); }
  // A point of a day's pane in the coordinates of the pane `from`.
  POINT InPane(int day, HWND from, int x = 20, int y = 5) const {
    POINT point{x, y};
    MapWindowPoints(Pane(day), from, &point, 1);
    return point;
  }
  // The middle of a bar row of a day, in the view's coordinates.
  POINT OnBar(int day, int row, int dx = 30) const {
    RECT box = view_->DayRect(day);
    return {box.left + dx, box.top + view_->HeadingHeight() + row * view_->RowHeight() + view_->RowHeight() / 2};
  }
  // The press is handled before the pointer moves on, as a person's hand is slower than the
  // loop: the window holds the capture by then and gets the release wherever it happens.
  // `held` goes down after the press (Ctrl at the press would take a line out of the selection).
  void Drag(HWND window, POINT from, POINT to, UINT held = 0) {
    PressAndMoveAsUser(window, from, from);
    module_->Pump();
    if (held != 0) HoldKeyAsUser(held, true);
    ReleaseAsUser(window, to);
    if (held != 0) HoldKeyAsUser(held, false);
    module_->Pump();
  }
  void Hold(UINT key, bool down) {
    HoldKeyAsUser(key, down);
    ProcessQtEvents();
    module_->Pump();
  }
  void Key(UINT key, bool shift = false) {
    PressKeyAsUser(key, {}, shift);
    ProcessQtEvents();
    module_->Pump();
  }

  CWeekView* view_ = nullptr;
};

TEST_F(WeekMouseTest, AScheduleDraggedFromMondayToWednesdayMovesAndUndoPutsItBack) {
  StoredEntry meeting = WriteEntry(kScheduleType, {2024, 5, 6}, "営業会議", {9, 0}, {10, 0});
  Show();
  ASSERT_EQ(SendMessageA(Pane(1), LB_GETCOUNT, 0, 0), 1);
  Drag(Pane(1), {20, 5}, InPane(3, Pane(1)));
  EXPECT_EQ(DateOf(meeting), (RecordDate{2024, 5, 8}));
  // The lists reloaded: Wednesday shows it, Monday no more; the host heard of a schedule.
  EXPECT_EQ(SendMessageA(Pane(1), LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(Pane(3), LB_GETCOUNT, 0, 0), 1);
  ASSERT_FALSE(module_->alarmUpdates.empty());
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(1));
  SnapshotWindow(SchedApp().Frame()->WeekPanel().m_hWnd, "schedule_week_after_move");
  module_->Command(kUndoCommand);
  EXPECT_EQ(DateOf(meeting), (RecordDate{2024, 5, 6}));
  EXPECT_EQ(SendMessageA(Pane(1), LB_GETCOUNT, 0, 0), 1);

  // With Ctrl held it is copied; undo takes the copy away.
  Drag(Pane(1), {20, 5}, InPane(4, Pane(1)), VK_CONTROL);
  EXPECT_EQ(DateOf(meeting), (RecordDate{2024, 5, 6}));
  EXPECT_EQ(SendMessageA(Pane(4), LB_GETCOUNT, 0, 0), 1);
  module_->Command(kUndoCommand);
  EXPECT_EQ(SendMessageA(Pane(4), LB_GETCOUNT, 0, 0), 0);

  // Dropped back on its own day, or outside the view, it is a click.
  Drag(Pane(1), {20, 5}, {25, 8});
  EXPECT_EQ(DateOf(meeting), (RecordDate{2024, 5, 6}));
}

TEST_F(WeekMouseTest, DroppingSeveralRecordsWarnsFirstAndCancelChangesNothing) {
  StoredEntry first = WriteEntry(kScheduleType, {2024, 5, 6}, "朝会", {9, 0}, {9, 30});
  StoredEntry second = WriteEntry(kScheduleType, {2024, 5, 6}, "夕会", {17, 0}, {17, 30});
  Show();
  HWND monday = Pane(1);
  RECT line{};
  SendMessageA(monday, LB_GETITEMRECT, 1, LPARAM(&line));
  ScriptedResponder responder;
  responder.Script({IDCANCEL, IDOK});
  for (int round = 0; round < 2; ++round) {
    ClickAsUser(monday, 20, 5);
    Hold(VK_SHIFT, true);
    ClickAsUser(monday, 20, line.top + 3);
    Hold(VK_SHIFT, false);
    module_->Pump();
    ASSERT_EQ(SendMessageA(monday, LB_GETSELCOUNT, 0, 0), 2) << round;
    Drag(monday, {20, 5}, InPane(2, monday));
  }
  ASSERT_EQ(responder.asked().size(), 2u);
  EXPECT_EQ(responder.asked()[0].text, kNoUndo);
  EXPECT_EQ(responder.asked()[0].caption, "警告");
  // The first answer kept both, the second moved both, and no undo step is left.
  EXPECT_EQ(DateOf(first), (RecordDate{2024, 5, 7}));
  EXPECT_EQ(DateOf(second), (RecordDate{2024, 5, 7}));
  module_->Command(kUndoCommand);
  EXPECT_EQ(DateOf(first), (RecordDate{2024, 5, 7}));
}

TEST_F(WeekMouseTest, ABarMovesStretchesAndGoesToTheDeletionTarget) {
  StoredEntry trip = WriteEntry(kPeriodScheduleType, {2024, 5, 6}, "出張");
  trip.As<PeriodScheduleRecord>()->endDate = {2024, 5, 7};
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, trip.data(), trip.size()), kRecordDone);
  Show();
  ASSERT_EQ(view_->GetCount(), 1);
  HWND view = view_->m_hWnd;

  // Moved from Monday to Tuesday: both days follow.
  Drag(view, OnBar(1, 0), OnBar(2, 0));
  EXPECT_EQ(PeriodOf(trip).start, (RecordDate{2024, 5, 7}));
  EXPECT_EQ(PeriodOf(trip).end, (RecordDate{2024, 5, 8}));
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(2));
  module_->Command(kUndoCommand);
  EXPECT_EQ(PeriodOf(trip).start, (RecordDate{2024, 5, 6}));

  // The end edge (the last day's right edge - 1) dragged to Thursday; then back before the
  // start, which leaves one day.
  RECT tuesday = view_->DayRect(2);
  POINT end = OnBar(2, 0);
  end.x = tuesday.right - 1;
  Drag(view, end, OnBar(4, 0));
  EXPECT_EQ(PeriodOf(trip).start, (RecordDate{2024, 5, 6}));
  EXPECT_EQ(PeriodOf(trip).end, (RecordDate{2024, 5, 9}));
  RECT thursday = view_->DayRect(4);
  end = OnBar(4, 0);
  end.x = thursday.right - 1;
  Drag(view, end, OnBar(0, 0));
  EXPECT_EQ(PeriodOf(trip).end, (RecordDate{2024, 5, 6}));
  // The start edge of a one-day bar drawn back to Sunday.
  POINT start = OnBar(1, 0);
  start.x = view_->DayRect(1).left;
  Drag(view, start, OnBar(0, 0));
  EXPECT_EQ(PeriodOf(trip).start, (RecordDate{2024, 5, 5}));
  EXPECT_EQ(PeriodOf(trip).end, (RecordDate{2024, 5, 6}));

  // Over the deletion target: the host plays its throw-away and the record goes, undo brings
  // it back.
  module_->trashAnswer = 1;
  Drag(view, OnBar(0, 0), OnBar(2, 0));
  module_->trashAnswer = 0;
  EXPECT_EQ(module_->trashed, 1);
  EXPECT_TRUE(StoredEntry::Read(kPeriodScheduleType, trip.key()).empty());
  EXPECT_EQ(view_->GetCount(), 0);
  module_->Command(kUndoCommand);
  EXPECT_FALSE(StoredEntry::Read(kPeriodScheduleType, trip.key()).empty());
}

TEST_F(WeekMouseTest, ADragAcrossDaysAsksForANewPeriodScheduleAndAClickDoesNot) {
  Show();
  HWND view = view_->m_hWnd;
  RECT tuesday = view_->DayRect(2);
  RECT thursday = view_->DayRect(4);
  Drag(view, {tuesday.left + 30, tuesday.top + 3}, {thursday.left + 30, thursday.top + 3});
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].record, HGLOBAL(0));
  EXPECT_EQ(requests[0].from, CTime(2024, 5, 7, 0, 0, 0));
  EXPECT_EQ(requests[0].to, CTime(2024, 5, 9, 0, 0, 0));
  EXPECT_EQ(module_->CurrentDate(), CTime(2024, 5, 9, 0, 0, 0).GetTime());
  ClickAsUser(view, tuesday.left + 30, tuesday.top + 3);
  module_->Pump();
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(view_->Selection().first, 2);
  EXPECT_EQ(view_->Selection().last, 2);
}

TEST_F(WeekMouseTest, ThePeriodADragAcrossDaysEntersIsStoredFromItsFirstToItsLastDay) {
  SetEntryOpener(nullptr);
  Show();
  HWND view = view_->m_hWnd;
  RECT tuesday = view_->DayRect(2);
  RECT thursday = view_->DayRect(4);
  // The steps wait for the dialog that the release opens: the press is handled first.
  PressAndMoveAsUser(view, {tuesday.left + 30, tuesday.top + 3}, {tuesday.left + 30, tuesday.top + 3});
  module_->Pump();
  bool opened = false;
  ModalScript script({[&] {
    HWND dialog = FindDialog("ｽｹｼﾞｭｰﾙ登録");
    ASSERT_NE(dialog, 0u);
    opened = true;
    EXPECT_EQ(::SendMessageA(::GetDlgItem(dialog, IDC_ENTRY_TABS), TCM_GETCURSEL, 0, 0), 1) << "the period tab";
    for (HWND page = ::GetWindow(dialog, GW_CHILD); page != 0; page = ::GetWindow(page, GW_HWNDNEXT)) {
      if (::IsWindowVisible(page) && ::GetDlgItem(page, IDC_ENTRY_SUBJECT) != 0) TypeInto(page, IDC_ENTRY_SUBJECT, "出張");
    }
    ClickControl(dialog, IDOK);
  }});
  // Moved and released where the view holds the mouse: its handler opens the dialog inside
  // the release.
  ::SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(thursday.left + 30, thursday.top + 3));
  ::SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(thursday.left + 30, thursday.top + 3));
  module_->Pump();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(opened);
  std::vector<StoredEntry> periods = AllEntriesOf(kPeriodScheduleType);
  ASSERT_EQ(periods.size(), 1u);
  EXPECT_STREQ(periods[0].subject(), "出張");
  EXPECT_EQ(periods[0].As<PeriodScheduleRecord>()->startDate, (RecordDate{2024, 5, 7}));
  EXPECT_EQ(periods[0].As<PeriodScheduleRecord>()->endDate, (RecordDate{2024, 5, 9}));
}

TEST_F(WeekMouseTest, TheCursorKeysWalkTheBoxesAndStopAtTheCalendarsEnds) {
  Show();
  RECT sunday = view_->DayRect(0);
  ClickAsUser(view_->m_hWnd, sunday.left + 30, sunday.top + 3);
  module_->Pump();
  const struct {
    UINT key;
    int day;
  } kWalk[] = {{VK_LEFT, 0}, {VK_DOWN, 3}, {VK_RIGHT, 4}, {VK_RIGHT, 5}, {VK_DOWN, 6}, {VK_DOWN, 6},
               {VK_RIGHT, 6}, {VK_UP, 5}, {VK_UP, 2}, {VK_UP, 2}};
  for (const auto& step : kWalk) {
    Key(step.key);
    EXPECT_EQ(view_->CursorCell(), step.day) << step.key;
    EXPECT_EQ(module_->CurrentDate(), CTime(2024, 5, 5 + step.day, 0, 0, 0).GetTime()) << step.key;
  }
  // Shift widens the range from the cursor day; letting it go asks for a period schedule over
  // the range, and the cursor stays on the day the keys reached.
  Key(VK_RIGHT, true);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].from, CTime(2024, 5, 7, 0, 0, 0));
  EXPECT_EQ(requests[0].to, CTime(2024, 5, 8, 0, 0, 0));
  EXPECT_EQ(view_->CursorCell(), 3);

  // The first week of 1988 begins in 1987: its days take no click and no key leads there.
  Show(1988, 1, 1);  // a Friday
  RECT friday = view_->DayRect(5);
  ClickAsUser(view_->m_hWnd, friday.left + 30, friday.top + 3);
  module_->Pump();
  Key(VK_UP);  // to Tuesday 29 December 1987
  EXPECT_EQ(module_->CurrentDate(), CTime(1988, 1, 1, 0, 0, 0).GetTime());
  RECT tuesday = view_->DayRect(2);
  ClickAsUser(view_->m_hWnd, tuesday.left + 30, tuesday.top + 3);
  module_->Pump();
  EXPECT_EQ(module_->CurrentDate(), CTime(1988, 1, 1, 0, 0, 0).GetTime());
}

TEST_F(WeekMouseTest, AltFlipsTheMarksOfLinesAndBarsAndADoubleClickOpensTheEntry) {
  StoredEntry call = WriteEntry(kScheduleType, {2024, 5, 6}, "取引先へ電話");
  StoredEntry trip = WriteEntry(kPeriodScheduleType, {2024, 5, 7}, "出張");
  Show();
  auto markOf = [](int16_t type, const StoredEntry& entry) -> int {
    StoredEntry stored = StoredEntry::Read(type, entry.key());
    return type == kScheduleType ? stored.As<ScheduleRecord>()->trailer.screenState[1]
                                 : stored.As<PeriodScheduleRecord>()->trailer.screenState[1];
  };
  Hold(VK_MENU, true);
  ClickAsUser(Pane(1), 20, 5);
  module_->Pump();
  ClickAsUser(view_->m_hWnd, OnBar(2, 0).x, OnBar(2, 0).y);
  module_->Pump();
  Hold(VK_MENU, false);
  EXPECT_EQ(markOf(kScheduleType, call), 1);
  EXPECT_EQ(markOf(kPeriodScheduleType, trip), 1);
  // Without Alt a click selects the bar and changes nothing.
  ClickAsUser(view_->m_hWnd, OnBar(2, 0).x, OnBar(2, 0).y);
  module_->Pump();
  EXPECT_EQ(markOf(kPeriodScheduleType, trip), 1);
  EXPECT_EQ(view_->GetCurSel(), 0);

  DoubleClickAsUser(view_->m_hWnd, OnBar(2, 0).x, OnBar(2, 0).y);
  module_->Pump();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().kind, 2);
  EXPECT_EQ(requests.back().record, HGLOBAL(view_->GetItemData(0)));
}

}  // namespace
