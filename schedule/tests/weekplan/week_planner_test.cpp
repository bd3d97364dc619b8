// The week planner in the week panel on a data file of known records: shown in place of the
// week schedule view, the week from the first weekday, the captions with a holiday and its
// substitute day, the period bars each in the lowest row free over its span (a ninth over one
// day left out), the schedules in their days' columns; and by the mouse: a bar moved,
// stretched and copied, a block dragged from Monday to Wednesday, a range of days picked in
// the captions for a new period schedule, a caption's stamp moved to another day; the sunken
// edge of the anchor day's pane, the splitter band dragged, the focus handed to the captions
// and Enter and Escape among the panes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/module_screen_test.h"
#include "schedule/view/stamp_pictures.h"
#include "schedule/view/stamp_records.h"
#include "schedule/view/view_messages.h"
#include "schedule/week/week_panel.h"
#include "schedule/weekplan/week_plan_header.h"
#include "schedule/weekplan/week_plan_period_pane.h"
#include "schedule/weekplan/week_plan_time_grid.h"
#include "schedule/weekplan/week_planner.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

namespace {

constexpr char kLongPeriod[] = "東京本社・大阪支社合同の全国営業推進会議と懇親会（会場は後日連絡）";

class WeekPlannerTest : public ModuleScreenTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(980, 720);
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->scheduleDivisionFlags = 0x0011;
    prefs->bytes178[0] = 1;  // weeks start on Monday
    for (int i = 0; i < 6; ++i) prefs->longs118[i] = 1;
    for (int i = 0; i < 3; ++i) prefs->longs498[i] = 1;
    prefs->longs512[2] = 1;
    prefs->homeWords[3] = 0;
    prefs->word814 = 70;  // the time grid takes 70 % below the captions
    AddHolidays();
  }
  // 3 to 5 May; 5 May 2024 is a Sunday, so Monday the 6th is its substitute.
  void AddHolidays() {
    SetHolidays(5, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}}, true);
    HolidayYearRecord* year = SchedApp().m_holidays.GetYear(2024);
    ASSERT_NE(year, nullptr);
    year->year.flags |= kYearSubstituteDays;
  }
  // The week panel showing the planner, as the planner's view command shows it.
  void Show(int year, int month, int day) {
    module_->SetCurrentDate(year, month, day);
    module_->ShowScheduleView(6);
    panel_ = module_->VisiblePanel();
    ASSERT_NE(panel_, 0u);
    header_ = static_cast<CWeekPlanHeader*>(CWnd::FromHandlePermanent(GetDlgItem(panel_, IDC_WEEK_PLAN_HEADER)));
    grid_ = static_cast<CWeekPlanTimeGrid*>(CWnd::FromHandlePermanent(GetDlgItem(panel_, IDC_WEEK_PLAN_GRID)));
    periods_ = static_cast<CWeekPlanPeriodPane*>(CWnd::FromHandlePermanent(GetDlgItem(panel_, IDC_WEEK_PLAN_PERIODS)));
    ASSERT_TRUE(header_ != nullptr && grid_ != nullptr && periods_ != nullptr);
    grid_->SetTopIndex(32);  // 8:00
    grid_->SendMessage(WM_SIZE, 0, 0);
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
  }
  // A press handled before the pointer moves on, then the release at `to` (client points of
  // `window`).
  void Drag(HWND window, POINT from, POINT to, UINT held = 0) {
    PressAndMoveAsUser(window, from, from);
    module_->Pump();
    MoveMouseAsUser(window, to.x, to.y);
    module_->Pump();
    if (held != 0) HoldKeyAsUser(held, true);
    ReleaseAsUser(window, to);
    if (held != 0) HoldKeyAsUser(held, false);
    module_->Pump();
  }
  // The middle of a day's column at height y in the period pane.
  POINT BarPoint(int day, int row) const {
    RECT client;
    periods_->GetClientRect(&client);
    WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
    RECT box = columns.Day(day, 0, 0);
    return {(box.left + box.right) / 2, row * 16 + 5};
  }

  HWND panel_ = 0;
  CWeekPlanHeader* header_ = nullptr;
  CWeekPlanTimeGrid* grid_ = nullptr;
  CWeekPlanPeriodPane* periods_ = nullptr;
};

TEST_F(WeekPlannerTest, TheWeekFromMondayWithItsHolidaysBarsAndColumns) {
  Period({2024, 4, 28}, {2024, 5, 7}, "連休の帰省");  // from before the week
  Period({2024, 5, 7}, {2024, 5, 8}, "新人研修");
  Period({2024, 5, 8}, {2024, 5, 20}, kLongPeriod);  // on past the week end
  Period({2024, 5, 9}, {2024, 5, 9}, "健康診断");
  for (int i = 0; i < 8; ++i) Period({2024, 5, 11}, {2024, 5, 12}, "週末の当番");
  WriteEntry(kScheduleType, {2024, 5, 8}, "定例会議", {10, 0}, {11, 0});
  WriteEntry(kScheduleType, {2024, 5, 8}, "顧客訪問", {10, 30}, {12, 0});
  WriteEntry(kScheduleType, {2024, 5, 12}, "時刻のない予定");
  Show(2024, 5, 12);  // a Sunday: its week began on Monday the 6th
  // The planner stands in place of the week schedule view, the grid down to the splitter band.
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel_, 1013)));
  EXPECT_TRUE(IsWindowVisible(header_->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(periods_->m_hWnd));
  RECT panel, grid;
  GetClientRect(panel_, &panel);
  GetWindowRect(grid_->m_hWnd, &grid);
  EXPECT_EQ(grid.bottom - grid.top, WeekPlanSplit(panel.bottom, 70).top - 58);

  EXPECT_EQ(header_->Date(0).GetTime(), CTime(2024, 5, 6, 0, 0, 0).GetTime());
  EXPECT_EQ(header_->Date(6).GetTime(), CTime(2024, 5, 12, 0, 0, 0).GetTime());
  EXPECT_TRUE(header_->IsHoliday(0));  // the substitute day, with no name of its own
  EXPECT_TRUE(header_->HolidayText(0).IsEmpty());
  EXPECT_FALSE(header_->IsHoliday(1));

  EXPECT_EQ(PeriodSubject(periods_->BarAt(0, 0)), "連休の帰省");
  EXPECT_EQ(PeriodSubject(periods_->BarAt(1, 0)), "連休の帰省");
  EXPECT_EQ(PeriodSubject(periods_->BarAt(1, 1)), "新人研修");
  EXPECT_EQ(PeriodSubject(periods_->BarAt(2, 1)), "新人研修");
  // Row 0 is free on the 8th but not all along: the long one takes row 0 from the 8th on.
  EXPECT_EQ(PeriodSubject(periods_->BarAt(2, 0)), kLongPeriod);
  EXPECT_EQ(PeriodSubject(periods_->BarAt(6, 0)), kLongPeriod);
  EXPECT_EQ(PeriodSubject(periods_->BarAt(3, 1)), "健康診断");
  // Seven of the eight week-end duties find a row beside the long one; the eighth none.
  EXPECT_EQ(PeriodSubject(periods_->BarAt(5, 7)), "週末の当番");
  EXPECT_EQ(periods_->GetCount(), 4 + 7);
  periods_->Load();
  EXPECT_EQ(periods_->GetCount(), 4 + 7);

  // Wednesday's column holds the two schedules side by side.
  CTimeSlotColumn& wednesday = grid_->Column(2);
  EXPECT_EQ(wednesday.GetDate().GetTime(), CTime(2024, 5, 8, 0, 0, 0).GetTime());
  EXPECT_EQ(wednesday.GetLaneCount(), 2);
  EXPECT_NE(wednesday.GetItemData(40), 0u);
  EXPECT_NE(wednesday.GetItemData(96 + 42), 0u);
  EXPECT_EQ(grid_->Column(0).GetItemData(40), 0u);
  // Sunday's entry without a time stands in its day pane below the bars.
  EXPECT_EQ(periods_->DayPane(6).GetCount(), 1);
  SnapshotWindow(module_->host(), "schedule_week_planner");
  // The week view's command brings the week schedule view back.
  module_->ShowScheduleView(1);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel_, 1013)));
  EXPECT_FALSE(IsWindowVisible(header_->m_hWnd));
}

TEST_F(WeekPlannerTest, ABarMovesStretchesAndCopiesByTheMouse) {
  StoredEntry training = Period({2024, 5, 7}, {2024, 5, 8}, "新人研修");
  Show(2024, 5, 8);
  HWND pane = periods_->m_hWnd;
  ASSERT_EQ(PeriodSubject(periods_->BarAt(1, 0)), "新人研修");
  struct Case {
    const char* what;
    POINT from, to;
    RecordDate start, end;
  };
  RECT client;
  periods_->GetClientRect(&client);
  WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
  const Case kCases[] = {
      {"moved two days on", BarPoint(1, 0), BarPoint(3, 0), {2024, 5, 9}, {2024, 5, 10}},
      {"left edge back a day", {columns.Day(1, 0, 0).left, 5}, BarPoint(0, 0), {2024, 5, 6}, {2024, 5, 8}},
      {"right edge past the left", {columns.Day(2, 0, 0).right - 1, 5}, BarPoint(0, 0), {2024, 5, 7}, {2024, 5, 7}},
  };
  for (const Case& c : kCases) {
    Drag(pane, c.from, c.to);
    StoredEntry now = StoredEntry::Read(kPeriodScheduleType, training.key());
    EXPECT_EQ(now.As<PeriodScheduleRecord>()->startDate, c.start) << c.what;
    EXPECT_EQ(now.As<PeriodScheduleRecord>()->endDate, c.end) << c.what;
    EXPECT_EQ(module_->alarmUpdates.back(), 2u) << c.what;
    module_->Command(kUndoCommand);
    periods_->Load();
    EXPECT_EQ(StoredEntry::Read(kPeriodScheduleType, training.key()).As<PeriodScheduleRecord>()->startDate,
              (RecordDate{2024, 5, 7}))
        << c.what;
  }
  // Released where it was grabbed it is only selected; with Ctrl on another day it is copied.
  Drag(pane, BarPoint(1, 0), BarPoint(1, 0));
  EXPECT_GT(periods_->GetSel(0), 0);
  Drag(pane, BarPoint(1, 0), BarPoint(4, 0), VK_CONTROL);
  ASSERT_EQ(AllEntriesOf(kPeriodScheduleType).size(), 2u);
  EXPECT_EQ(StoredEntry::Read(kPeriodScheduleType, training.key()).As<PeriodScheduleRecord>()->startDate,
            (RecordDate{2024, 5, 7}));
  SnapshotWindow(module_->host(), "schedule_week_planner_copied");
}

TEST_F(WeekPlannerTest, ABlockDraggedFromMondayToWednesdayChangesItsDate) {
  StoredEntry meeting = WriteEntry(kScheduleType, {2024, 5, 6}, "定例会議", {9, 0}, {10, 0});
  Show(2024, 5, 8);
  HWND monday = grid_->Column(0).m_hWnd;
  POINT from{5, 7 * 36 + 3};
  RECT mondayBox, wednesdayBox;
  GetWindowRect(monday, &mondayBox);
  GetWindowRect(grid_->Column(2).m_hWnd, &wednesdayBox);
  POINT to{from.x + (wednesdayBox.left - mondayBox.left), 7 * 40 + 3};  // 10:00 on Wednesday
  Drag(monday, from, to);
  StoredEntry moved = StoredEntry::Read(kScheduleType, meeting.key());
  EXPECT_EQ(moved.As<ScheduleRecord>()->date, (RecordDate{2024, 5, 8}));
  EXPECT_EQ(moved.As<ScheduleRecord>()->startTime.hour, 10);
  EXPECT_EQ(moved.As<ScheduleRecord>()->endTime.hour, 11);
  EXPECT_EQ(module_->alarmUpdates.back(), 1u);
  EXPECT_NE(grid_->Column(2).GetItemData(40), 0u);  // the columns have reloaded
  module_->Command(kUndoCommand);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, meeting.key()).As<ScheduleRecord>()->date, (RecordDate{2024, 5, 6}));
}

TEST_F(WeekPlannerTest, DaysPickedInTheCaptionsAskForANewPeriodSchedule) {
  Show(2024, 5, 8);
  HWND header = header_->m_hWnd;
  RECT client;
  header_->GetClientRect(&client);
  WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
  auto middle = [&](int day) {
    RECT box = columns.Day(day, 0, client.bottom);
    return POINT{(box.left + box.right) / 2, client.bottom / 2};
  };
  Drag(header, middle(1), middle(3));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].from.GetTime(), CTime(2024, 5, 7, 0, 0, 0).GetTime());
  EXPECT_EQ(requests[0].to.GetTime(), CTime(2024, 5, 9, 0, 0, 0).GetTime());
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 5, 9, 0, 0, 0).GetTime());
  // A click picks one day and asks for nothing.
  ClickAsUser(header, middle(5).x, middle(5).y);
  module_->Pump();
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 5, 11, 0, 0, 0).GetTime());
  // Right twice stops at the week's last day.
  for (int i = 0; i < 2; ++i) header_->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 5, 12, 0, 0, 0).GetTime());
  header_->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 5, 12, 0, 0, 0).GetTime());
  SnapshotWindow(module_->host(), "schedule_week_planner_captions");
}

TEST_F(WeekPlannerTest, ACaptionsStampIsPickedUpAndMovedToAnotherDay) {
  const uint32_t stamp = uint32_t(StampBitmapList(1)[0]);
  ASSERT_TRUE(PutStampOnDay({2024, 5, 7}, {kBuiltInStamp, 0, stamp}));
  Show(2024, 5, 8);
  HWND header = header_->m_hWnd;
  RECT client;
  header_->GetClientRect(&client);
  WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
  RECT tuesday = columns.Day(1, 0, client.bottom);
  // The press on Tuesday's first stamp slot makes the pop-up that holds the mouse.
  POINT from{tuesday.right - 8, tuesday.top + 8};
  PressAndMoveAsUser(header, from, from);
  ProcessQtEvents();
  HWND popup = ::GetCapture();
  ASSERT_NE(popup, HWND(0));
  ASSERT_NE(popup, header);
  EXPECT_TRUE(requests.empty()) << "a stamp picked up is no day picked";
  // Dropped on Thursday's list of the period pane, the pop-up delivered the release as the
  // window holding the mouse.
  HWND thursday = GetDlgItem(periods_->m_hWnd, 3 + 1);
  ASSERT_NE(thursday, 0u);
  RECT box;
  GetClientRect(thursday, &box);
  POINT to{box.right / 2, box.bottom / 2};
  ClientToScreen(thursday, &to);
  ScreenToClient(popup, &to);
  SendMessageA(popup, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  POINT at{box.right / 2, box.bottom / 2};
  ClientToScreen(thursday, &at);
  ScreenToClient(popup, &at);
  SendMessageA(popup, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  module_->Pump();
  DayStampsRecord record{};
  EXPECT_FALSE(FindDayStamps({2024, 5, 7}, &record));
  ASSERT_TRUE(FindDayStamps({2024, 5, 9}, &record));
  StampEntry first;
  std::memcpy(&first, &record.slots[0], sizeof first);
  const uint32_t moved = first.b;
  EXPECT_EQ(moved, stamp);
  SnapshotWindow(header, "schedule_week_planner_caption_stamp");
}

// The shown dialog over `host`, 0 while there is none.
HWND ShownDialogOver(HWND host) {
  static HWND dialog;
  dialog = 0;
  EnumWindows(
      [](HWND window, LPARAM owner) -> BOOL {
        if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == HWND(owner)) dialog = window;
        return dialog == 0;
      },
      LPARAM(host));
  return dialog;
}

// Cancels the dialog the frame opens over `host` once it shows, keeping its caption.
void CancelDialogWhenShown(HWND host, std::string* caption) {
  OnceIdle([host, caption] {
    HWND dialog = ShownDialogOver(host);
    if (dialog == 0) {
      CancelDialogWhenShown(host, caption);
      return;
    }
    char text[64] = {};
    GetWindowTextA(dialog, text, sizeof text);
    *caption = text;
    ClickControl(dialog, IDCANCEL);
  });
}

bool HasEdge(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0; }

TEST_F(WeekPlannerTest, TheAnchorDaysPaneCarriesTheSunkenEdgeWhileTheCaptionsShowTheirSelection) {
  WriteEntry(kScheduleType, {2024, 5, 7}, "時刻のない予定");
  Show(2024, 5, 8);
  RECT client;
  header_->GetClientRect(&client);
  WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
  RECT tuesday = columns.Day(1, 0, client.bottom);
  ClickAsUser(header_->m_hWnd, (tuesday.left + tuesday.right) / 2, client.bottom / 2);
  module_->Pump();
  ASSERT_EQ(::GetFocus(), header_->m_hWnd);
  auto edges = [&] {
    std::string shown;
    for (int day = 0; day < 7; ++day) shown += HasEdge(periods_->DayPane(day).m_hWnd) ? '1' : '0';
    return shown;
  };
  EXPECT_EQ(edges(), "0100000");
  // The edge takes its room inside the pane: the lines move in by two pixels each side.
  RECT outer, inner;
  GetWindowRect(periods_->DayPane(1).m_hWnd, &outer);
  GetClientRect(periods_->DayPane(1).m_hWnd, &inner);
  EXPECT_EQ(inner.right, outer.right - outer.left - 4);
  POINT origin{0, 0};
  ClientToScreen(periods_->DayPane(1).m_hWnd, &origin);
  EXPECT_EQ(origin.x - outer.left, 2);
  SnapshotWindow(module_->host(), "schedule_week_planner_anchor_edge");
  // Right moves the anchor and its edge; with Shift the range grows and the anchor stays.
  PressKeyAsUser(VK_RIGHT);
  module_->Pump();
  EXPECT_EQ(edges(), "0010000");
  PressKeyAsUser(VK_RIGHT, {}, true);
  module_->Pump();
  EXPECT_EQ(header_->SelectionEnd(), 3);
  EXPECT_EQ(edges(), "0010000");
  // Without the focus the captions show no selection, and no pane its edge.
  SetFocus(module_->host());
  module_->Pump();
  EXPECT_EQ(edges(), "0000000");
  GetClientRect(periods_->DayPane(2).m_hWnd, &inner);
  GetWindowRect(periods_->DayPane(2).m_hWnd, &outer);
  EXPECT_EQ(inner.right, outer.right - outer.left);
}

TEST_F(WeekPlannerTest, TheSplitterBandDraggedByTheMouseStoresTheTimeGridsShare) {
  Show(2024, 5, 8);
  auto* panel = static_cast<CWeekPanel*>(CWnd::FromHandlePermanent(panel_));
  ASSERT_NE(panel, nullptr);
  RECT client;
  GetClientRect(panel_, &client);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  struct Case {
    const char* what;
    int y;
    int percent;
  };
  const int room = client.bottom - 58;
  const Case kCases[] = {
      {"up to the middle", 58 + room / 2, (room / 2 * 100) / room},
      {"to the panel's last line", client.bottom - 1, ((room - 1) * 100) / room},
      {"above the captions", 20, 0},
      {"a third down", 58 + room / 3, (room / 3 * 100) / room},
  };
  for (const Case& c : kCases) {
    RECT band = panel->SplitterBand();
    ASSERT_EQ(band.bottom - band.top, 2) << c.what;
    Drag(panel_, {client.right / 2, band.top + 1}, {client.right / 2, c.y});
    EXPECT_EQ(prefs->word814, c.percent) << c.what;
    SplitBand expected = WeekPlanSplit(client.bottom, c.percent);
    EXPECT_EQ(panel->SplitterBand().top, expected.top) << c.what;
    RECT grid, periods;
    GetWindowRect(grid_->m_hWnd, &grid);
    GetWindowRect(periods_->m_hWnd, &periods);
    POINT top{0, 0};
    ClientToScreen(panel_, &top);
    EXPECT_EQ(grid.bottom - top.y, std::max(int(expected.top), 58)) << c.what;  // none above the captions' bottom
    EXPECT_EQ(periods.top - top.y, expected.bottom) << c.what;
  }
  SnapshotWindow(module_->host(), "schedule_week_planner_split");
  // A press beside the band moves nothing.
  Drag(panel_, {client.right / 2, panel->SplitterBand().top - 6}, {client.right / 2, 100});
  EXPECT_EQ(prefs->word814, kCases[3].percent);
}

TEST(WeekPlanSplitTest, TheShareFollowsTheBandAndAPanelWithoutRoomDividesByNothing) {
  struct Case {
    int y, height, percent;
  };
  for (Case c : {Case{58, 558, 0}, Case{308, 558, 50}, Case{558, 558, 100}, Case{900, 558, 100}, Case{-30, 558, 0},
                 Case{40, 58, 0}, Case{40, 20, 0}}) {
    EXPECT_EQ(WeekPlanSplitPercent(c.y, c.height), c.percent) << c.y << " in " << c.height;
  }
  // The band stands two pixels high where the share puts it, within the panel.
  EXPECT_EQ(WeekPlanSplit(558, 50).top, 58 + 250 - 1);
  EXPECT_EQ(WeekPlanSplit(558, 50).bottom, 58 + 250 + 1);
  EXPECT_EQ(WeekPlanSplit(30, 50).top, 57);
}

TEST_F(WeekPlannerTest, TheCaptionsKeepTheKeysAndEnterChangesOrFocusesAsThePanesHaveIt) {
  Period({2024, 5, 7}, {2024, 5, 8}, "新人研修");
  WriteEntry(kScheduleType, {2024, 5, 7}, "時刻のない予定");
  WriteEntry(kScheduleType, {2024, 5, 7}, "定例会議", {9, 0}, {10, 0});
  Show(2024, 5, 8);
  HWND header = header_->m_hWnd;
  CTimeSlotColumn& tuesdayColumn = grid_->Column(1);
  tuesdayColumn.SetSel(36, TRUE);
  ASSERT_GT(tuesdayColumn.GetSelCount(), 0);
  // A press on the bar picks it; the focus goes on to the captions and the time grid's blocks
  // lose their selection.
  Drag(periods_->m_hWnd, BarPoint(1, 0), BarPoint(1, 0));
  EXPECT_EQ(periods_->GetSelCount(), 1);
  EXPECT_EQ(::GetFocus(), header);
  EXPECT_EQ(tuesdayColumn.GetSelCount(), 0);
  module_->commands.clear();
  std::string asked;
  CancelDialogWhenShown(module_->host(), &asked);
  PressKeyAsUser(VK_RETURN);
  module_->Pump();
  ASSERT_EQ(module_->commands.size(), 1u);
  EXPECT_EQ(module_->commands[0], ID_ENTRY_CHANGE);
  EXPECT_EQ(asked, "ｽｹｼﾞｭｰﾙ登録");
  SetActiveWindow(module_->host());  // the window a person goes back to once the dialog has gone
  // The time grid hands the focus to the captions too, and the bar loses its selection.
  grid_->SetFocus();
  module_->Pump();
  EXPECT_EQ(::GetFocus(), header);
  EXPECT_EQ(periods_->GetSelCount(), 0);
  // Enter without a picked bar goes to the current date's pane, its first line selected.
  module_->commands.clear();
  PressKeyAsUser(VK_RETURN);
  module_->Pump();
  CDayListPane& tuesday = periods_->DayPane(1);
  ASSERT_EQ(tuesday.GetCount(), 1);
  EXPECT_EQ(::GetFocus(), tuesday.m_hWnd);
  EXPECT_GT(tuesday.GetSel(0), 0);
  EXPECT_TRUE(module_->commands.empty());
  SnapshotWindow(module_->host(), "schedule_week_planner_enter");
  // Escape gives the captions the focus back, which clears the panes' selection.
  PressKeyAsUser(VK_ESCAPE);
  module_->Pump();
  EXPECT_EQ(::GetFocus(), header);
  EXPECT_EQ(tuesday.GetSelCount(), 0);
  // Inside the pane Enter changes its record.
  PressKeyAsUser(VK_RETURN);
  module_->Pump();
  ASSERT_EQ(::GetFocus(), tuesday.m_hWnd);
  asked.clear();
  CancelDialogWhenShown(module_->host(), &asked);
  PressKeyAsUser(VK_RETURN);
  module_->Pump();
  ASSERT_EQ(module_->commands.size(), 1u);
  EXPECT_EQ(module_->commands[0], ID_ENTRY_CHANGE);
  EXPECT_EQ(asked, "ｽｹｼﾞｭｰﾙ登録");
}

TEST_F(WeekPlannerTest, ACaptionsStampDraggedByTheMouseOntoAnotherCaptionMovesThere) {
  // The captions answer the drop by where the pointer is, so the whole drag is mouse input.
  const uint32_t stamp = uint32_t(StampBitmapList(1)[0]);
  ASSERT_TRUE(PutStampOnDay({2024, 5, 7}, {kBuiltInStamp, 0, stamp}));
  Show(2024, 5, 8);
  HWND header = header_->m_hWnd;
  RECT client;
  header_->GetClientRect(&client);
  WeekPlanColumns columns(client.right, WeekPlanRulerWidth(), false);
  RECT tuesday = columns.Day(1, 0, client.bottom);
  RECT friday = columns.Day(4, 0, client.bottom);
  POINT from{tuesday.right - 8, tuesday.top + 8};
  POINT to{(friday.left + friday.right) / 2, client.bottom / 2};
  PressAndMoveAsUser(header, from, from);
  module_->Pump();
  HWND popup = ::GetCapture();
  ASSERT_NE(popup, HWND(0));
  ASSERT_NE(popup, header);
  MoveMouseAsUser(header, to.x, to.y);
  module_->Pump();
  ReleaseAsUser(header, to);
  module_->Pump();
  DayStampsRecord record{};
  EXPECT_FALSE(FindDayStamps({2024, 5, 7}, &record));
  ASSERT_TRUE(FindDayStamps({2024, 5, 10}, &record));
  StampEntry first;
  std::memcpy(&first, &record.slots[0], sizeof first);
  const uint32_t moved = first.b;  // a packed field, read out before it is compared
  EXPECT_EQ(moved, stamp);
  EXPECT_TRUE(requests.empty()) << "a stamp dropped is no day picked";
  SnapshotWindow(header, "schedule_week_planner_caption_stamp_dropped");
}

}  // namespace
