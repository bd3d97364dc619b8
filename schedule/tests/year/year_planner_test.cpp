// The year planner in the year panel on a data file of known period schedules: months and
// bands, bars packed into the lowest free of 64 rows per band (one more over a full day left
// out of the band but kept in the file), the format buttons and month count, the frame's limits
// of 1988 to 2031, days picked for a new period schedule, and bars dragged across a month end
// in the month bands and by whole weeks in the summary chart, read back from the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/module_screen_test.h"
#include "schedule/year/year_panel.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

namespace {

CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

class YearPlannerTest : public ModuleScreenTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(1180, 860);
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs_->scheduleDivisionFlags = 0x0011;
    prefs_->longs512[2] = 1;  // bars carry their subjects
    prefs_->scheduleWord110 = 1;
    prefs_->word112 = 4;  // twelve months
    SetHolidays(5, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}});
  }

  void Show(int year, int month, int day) {
    module_->SetCurrentDate(year, month, day);
    module_->ShowScheduleView(3);
    panel_ = module_->VisiblePanel();
    ASSERT_NE(panel_, 0u);
    panelObject_ = static_cast<CYearPanel*>(CWnd::FromHandlePermanent(panel_));
    ASSERT_NE(panelObject_, nullptr);
    grid_ = &panelObject_->Planner();
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
  }
  // The middle of a day (1-based) of a band's bar row, in the band list's client points.
  POINT BarPoint(int band, int day, int row) {
    CYearPlanMonthBars& bars = grid_->Band(band);
    RECT column = bars.DayColumn(day - 1);
    return {(column.left + column.right) / 2, row * bars.RowHeight() + bars.RowHeight() / 2};
  }
  // A band's point in the client points of another band's list (a drag keeps to the list that
  // was pressed).
  POINT InBand(int from, int to, POINT point) {
    ClientToScreen(grid_->Band(to).m_hWnd, &point);
    ScreenToClient(grid_->Band(from).m_hWnd, &point);
    return point;
  }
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
  PeriodScheduleRecord Stored(const StoredEntry& entry) {
    return *StoredEntry::Read(kPeriodScheduleType, entry.key()).As<PeriodScheduleRecord>();
  }

  DataPrefs* prefs_ = nullptr;
  HWND panel_ = 0;
  CYearPanel* panelObject_ = nullptr;
  CYearPlannerGrid* grid_ = nullptr;
};

TEST_F(YearPlannerTest, TwelveMonthBandsWithTheirBarsInTheLowestFreeRows) {
  Period({2024, 1, 20}, {2024, 3, 10}, "年度計画の策定");
  Period({2024, 1, 30}, {2024, 2, 2}, "大阪出張");
  Period({2024, 3, 25}, {2024, 4, 5}, "決算準備");
  Period({2024, 8, 10}, {2024, 8, 18}, "夏季休暇");
  Period({2023, 12, 28}, {2024, 1, 4}, "年末年始");
  // Sixty-five on one day: the sixty-fifth finds none of the 64 rows free.
  for (int i = 0; i < 65; ++i) Period({2024, 5, 15}, {2024, 5, 15}, "説明会");
  Show(2024, 1, 15);

  EXPECT_TRUE(IsWindowVisible(grid_->m_hWnd));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel_, IDC_YEAR_CALENDAR)));
  EXPECT_FALSE(grid_->IsSummary());
  EXPECT_EQ(grid_->Shown(), 12);
  EXPECT_EQ(grid_->Months()[0].year, 2024);
  EXPECT_EQ(grid_->Months()[0].month, 1);
  EXPECT_EQ(grid_->Months()[11].month, 12);
  for (int band = 0; band < 12; ++band) EXPECT_TRUE(IsWindowVisible(grid_->Band(band).m_hWnd)) << band;
  EXPECT_FALSE(IsWindowVisible(grid_->Chart().m_hWnd));

  // A period over three months shows a piece in each band, each in its band's lowest free row.
  CYearPlanMonthBars& january = grid_->Band(0);
  EXPECT_EQ(PeriodSubject(january.BarAt(3, 0)), "年末年始");  // 4 January
  EXPECT_EQ(january.BarAt(4, 0), 0u);
  EXPECT_EQ(PeriodSubject(january.BarAt(19, 0)), "年度計画の策定");
  EXPECT_EQ(PeriodSubject(january.BarAt(30, 0)), "年度計画の策定");
  EXPECT_EQ(january.BarAt(18, 0), 0u);
  EXPECT_EQ(PeriodSubject(january.BarAt(29, 1)), "大阪出張");
  CYearPlanMonthBars& february = grid_->Band(1);
  EXPECT_EQ(PeriodSubject(february.BarAt(0, 0)), "年度計画の策定");
  EXPECT_EQ(PeriodSubject(february.BarAt(28, 0)), "年度計画の策定");  // 29 February 2024
  EXPECT_EQ(PeriodSubject(february.BarAt(1, 1)), "大阪出張");
  CYearPlanMonthBars& march = grid_->Band(2);
  EXPECT_EQ(PeriodSubject(march.BarAt(9, 0)), "年度計画の策定");
  EXPECT_EQ(march.BarAt(10, 0), 0u);
  EXPECT_EQ(PeriodSubject(march.BarAt(24, 0)), "決算準備");  // row 0 is free again after the 10th
  EXPECT_EQ(PeriodSubject(grid_->Band(3).BarAt(4, 0)), "決算準備");

  // The full day: 64 rows shown, the sixty-fifth left out of the band but kept in the file.
  CYearPlanMonthBars& may = grid_->Band(4);
  EXPECT_EQ(may.RowsUsed(), 64);
  EXPECT_EQ(PeriodSubject(may.BarAt(14, 63)), "説明会");
  EXPECT_EQ(may.HiddenCount(), 1);
  EXPECT_EQ(AllEntriesOf(kPeriodScheduleType).size(), 70u);
  may.Load();
  EXPECT_EQ(may.HiddenCount(), 1);
  EXPECT_EQ(may.RowsUsed(), 64);

  // Holidays from the rules, and the days of a month that lacks them have no cells.
  EXPECT_TRUE(grid_->IsHoliday(4, 3));
  EXPECT_FALSE(grid_->IsHoliday(4, 6));
  RECT missing = grid_->DayCell(1, 30);
  EXPECT_TRUE(IsRectEmpty(&missing));
  // 1 January 2024 is a Monday: the first column; 1 September 2024 a Sunday: column 6.
  RECT first = grid_->DayCell(0, 1);
  EXPECT_EQ(first.left, grid_->LabelWidth());
  EXPECT_EQ(grid_->DayCell(8, 1).left, grid_->LabelWidth() + 6 * grid_->CellWidth());
  EXPECT_EQ(grid_->DayCell(8, 30).left, grid_->LabelWidth() + 35 * grid_->CellWidth());
  SnapshotWindow(module_->host(), "schedule_year_planner");
}

TEST_F(YearPlannerTest, ABarDraggedAcrossAMonthEndMovesBothDates) {
  StoredEntry trip = Period({2024, 1, 30}, {2024, 2, 2}, "大阪出張");
  StoredEntry plan = Period({2024, 1, 20}, {2024, 3, 10}, "年度計画の策定");
  Show(2024, 1, 15);
  ASSERT_EQ(PeriodSubject(grid_->Band(0).BarAt(29, 1)), "大阪出張");
  HWND january = grid_->Band(0).m_hWnd;
  // Grabbed on 30 January, released over 2 February in the next band: three days on.
  Drag(january, BarPoint(0, 30, 1), InBand(0, 1, BarPoint(1, 2, 1)));
  EXPECT_EQ(Stored(trip).startDate, (RecordDate{2024, 2, 2}));
  EXPECT_EQ(Stored(trip).endDate, (RecordDate{2024, 2, 5}));
  EXPECT_EQ(Stored(plan).startDate, (RecordDate{2024, 1, 20}));
  EXPECT_EQ(module_->alarmUpdates.back(), 2u);
  // The bands have reloaded: the trip now stands in February alone.
  EXPECT_EQ(grid_->Band(0).BarAt(29, 1), 0u);
  EXPECT_EQ(PeriodSubject(grid_->Band(1).BarAt(4, 1)), "大阪出張");
  SnapshotWindow(module_->host(), "schedule_year_planner_moved");
  module_->Command(kUndoCommand);
  EXPECT_EQ(Stored(trip).startDate, (RecordDate{2024, 1, 30}));
  EXPECT_EQ(Stored(trip).endDate, (RecordDate{2024, 2, 2}));

  // The long one's start pulled from 20 to 25 January: only its start changes.
  grid_->Band(0).Load();
  RECT start = grid_->Band(0).DayColumn(19);
  Drag(january, POINT{start.left, 3}, BarPoint(0, 25, 0));
  EXPECT_EQ(Stored(plan).startDate, (RecordDate{2024, 1, 25}));
  EXPECT_EQ(Stored(plan).endDate, (RecordDate{2024, 3, 10}));
  // Its end pulled back in March before its start cannot pass the start: released there, the
  // end stays at the last day that was allowed.
  RECT end = grid_->Band(2).DayColumn(9);
  HWND marchList = grid_->Band(2).m_hWnd;
  Drag(marchList, POINT{end.right - 1, 3}, InBand(2, 1, BarPoint(1, 12, 0)));
  EXPECT_EQ(Stored(plan).endDate, (RecordDate{2024, 2, 12}));
  EXPECT_EQ(Stored(plan).startDate, (RecordDate{2024, 1, 25}));
  // A press and release on the same day only selects it, in every band.
  Drag(grid_->Band(1).m_hWnd, BarPoint(1, 5, 0), BarPoint(1, 5, 0));
  EXPECT_TRUE(SameKey(grid_->SelectedRecord(), plan.key()));
  EXPECT_EQ(Stored(plan).endDate, (RecordDate{2024, 2, 12}));
  EXPECT_GT(grid_->Band(0).GetSel(0), 0);
}

TEST_F(YearPlannerTest, DaysPickedInTheStripsAskForANewPeriodSchedule) {
  Show(2024, 1, 15);
  auto middle = [&](int band, int day) {
    RECT cell = grid_->DayCell(band, day);
    return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  };
  Drag(grid_->m_hWnd, middle(0, 28), middle(1, 3));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].from.GetTime(), Day(2024, 1, 28).GetTime());
  EXPECT_EQ(requests[0].to.GetTime(), Day(2024, 2, 3).GetTime());
  // A click picks a day and asks for nothing.
  ClickAsUser(grid_->m_hWnd, middle(5, 10).x, middle(5, 10).y);
  module_->Pump();
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2024, 6, 10).GetTime());
  // Right from the last day of a band goes on into the next band.
  module_->Pump();
  grid_->SendMessage(WM_KEYDOWN, VK_LEFT);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2024, 6, 9).GetTime());
  ClickAsUser(grid_->m_hWnd, middle(5, 30).x, middle(5, 30).y);
  module_->Pump();
  grid_->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2024, 7, 1).GetTime());
}

TEST_F(YearPlannerTest, TheMonthsNeverLeave1988To2031) {
  Show(1988, 3, 10);
  EXPECT_EQ(grid_->Months()[0].month, 3);
  module_->Command(kMonthsBackCommand);  // twelve back from March 1988: January 1988
  EXPECT_EQ(grid_->Months()[0].year, 1988);
  EXPECT_EQ(grid_->Months()[0].month, 1);
  module_->Command(kPreviousMonth);
  module_->Command(kPreviousYear);
  EXPECT_EQ(grid_->Months()[0].month, 1);
  EXPECT_EQ(grid_->Months()[0].year, 1988);
  module_->Command(kNextMonth);
  EXPECT_EQ(grid_->Months()[0].month, 2);

  // Entered in November 2031 with twelve months: all of 2031, and nothing further on.
  Show(2031, 11, 20);
  EXPECT_EQ(grid_->Months()[0].year, 2031);
  EXPECT_EQ(grid_->Months()[0].month, 1);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2031, 1, 20).GetTime());
  for (UINT command : {kNextMonth, kNextYear, kMonthsForwardCommand}) {
    module_->Command(command);
    EXPECT_EQ(grid_->Months()[0].month, 1) << command;
    EXPECT_EQ(grid_->Months()[0].year, 2031) << command;
  }
  module_->Command(kPreviousMonth);
  EXPECT_EQ(grid_->Months()[0].year, 2030);
  EXPECT_EQ(grid_->Months()[0].month, 12);
  // Six months from November 2031: the first month becomes July.
  prefs_->word112 = 3;
  Show(2031, 11, 20);
  EXPECT_EQ(grid_->Months()[0].month, 7);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2031, 7, 20).GetTime());
}

TEST_F(YearPlannerTest, TheFormatWordAndTheMonthCountBox) {
  prefs_->scheduleWord110 = 0;  // neither format: detail, stored as such
  prefs_->word112 = 1;
  Show(2024, 4, 1);
  EXPECT_EQ(prefs_->scheduleWord110, 1);
  CMonthCountCombo& box = panelObject_->MonthCount();
  ASSERT_EQ(box.GetCount(), 4);
  CString text;
  box.GetLBText(0, text);
  EXPECT_STREQ(text, "  １ヶ月");
  EXPECT_EQ(grid_->Shown(), 1);
  EXPECT_FALSE(IsWindowVisible(panelObject_->Button(kMonthsBackCommand)->m_hWnd));
  // The summary format has no one-month scale: three months, and the N-months buttons again.
  ClickAsUser(panelObject_->Button(kYearSummaryCommand)->m_hWnd, 5, 5);
  module_->Pump();
  EXPECT_EQ(prefs_->scheduleWord110, 2);
  EXPECT_EQ(prefs_->word112, 2);
  ASSERT_EQ(box.GetCount(), 3);
  EXPECT_EQ(box.GetCurSel(), 0);
  box.GetLBText(0, text);
  EXPECT_STREQ(text, "  ３ヶ月");
  EXPECT_TRUE(grid_->IsSummary());
  EXPECT_EQ(grid_->Shown(), 3);
  EXPECT_TRUE(IsWindowVisible(panelObject_->Button(kMonthsBackCommand)->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(grid_->Chart().m_hWnd));
  // Twelve months chosen in the box.
  box.SetCurSel(2);
  panelObject_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONTH_COUNT, CBN_SELCHANGE), LPARAM(box.m_hWnd));
  module_->Pump();
  EXPECT_EQ(prefs_->word112, 4);
  EXPECT_EQ(grid_->Shown(), 12);
}

TEST_F(YearPlannerTest, ASummaryBarMovedByAWeekKeepsItsPlaceInTheWeek) {
  StoredEntry holiday = Period({2024, 8, 10}, {2024, 8, 18}, "夏季休暇");
  StoredEntry late = Period({2024, 1, 30}, {2024, 2, 2}, "大阪出張");
  Period({2024, 3, 25}, {2024, 4, 5}, "決算準備");
  prefs_->scheduleWord110 = 2;
  Show(2024, 1, 15);
  ASSERT_TRUE(grid_->IsSummary());
  CYearPlanSummaryChart& chart = grid_->Chart();
  ASSERT_EQ(chart.RecordCount(), 3);
  // In sort-key order: the trip, the closing, the holiday.
  EXPECT_EQ(PeriodSubject(chart.RecordOfLine(0)), "大阪出張");
  EXPECT_EQ(PeriodSubject(chart.RecordOfLine(2)), "夏季休暇");
  SnapshotWindow(module_->host(), "schedule_year_planner_summary");
  SummaryScale scale = grid_->Scale();
  auto weekPoint = [&](int line, int week) {
    // The chart stands one pixel right of the grid.
    int x = int(float(scale.Left() - 1) + (float(week) + 0.5f) * scale.WeekWidth());
    return POINT{x, line * chart.RowHeight() + chart.RowHeight() / 2};
  };
  // 10 August lies in August's second week (week 7 * 4 + 1); one week on is its third week:
  // the 15th plus the start's place in its week (the 10th is 2 days after the 8th).
  RECT bar = chart.BarOfLine(2);
  POINT grab = {bar.left + 3, weekPoint(2, 29).y};
  ASSERT_EQ(scale.WeekAt(grab.x + 1), 29);
  Drag(chart.m_hWnd, grab, weekPoint(2, 30));
  EXPECT_EQ(Stored(holiday).startDate, (RecordDate{2024, 8, 17}));
  EXPECT_EQ(Stored(holiday).endDate, (RecordDate{2024, 8, 25}));
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2024, 8, 25).GetTime());
  // The trip starts on the 30th (the fourth week's ninth day): moved back into January's
  // second week it starts on the 8th + 8 = the 16th, four days long as before.
  bar = chart.BarOfLine(0);
  Drag(chart.m_hWnd, POINT{bar.left + 1, weekPoint(0, 3).y}, weekPoint(0, 1));
  EXPECT_EQ(Stored(late).startDate, (RecordDate{2024, 1, 16}));
  EXPECT_EQ(Stored(late).endDate, (RecordDate{2024, 1, 19}));
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), Day(2024, 1, 16).GetTime());
  // Pressed and released on a later week of a long bar: a click, not a move.
  bar = chart.BarOfLine(1);
  POINT inside = {bar.right - 3, weekPoint(1, 0).y};
  Drag(chart.m_hWnd, inside, inside);
  EXPECT_EQ(Stored(holiday).startDate, (RecordDate{2024, 8, 17}));
  module_->Command(kUndoCommand);
  EXPECT_EQ(Stored(late).startDate, (RecordDate{2024, 1, 30}));
}

}  // namespace

// In the narrowest frame (700 pixels, the module area 560 wide) the day numbers of neighbouring
// columns keep a free pixel column on either side inside their cells: "10" and "11" never run
// together into "1011". (Measured on the upright weekdays.)
TEST_F(YearPlannerTest, DayNumbersStayApartInTheNarrowestFrame) {
  ::MoveWindow(module_->host(), 0, 0, 560, 600, TRUE);
  Show(2024, 1, 15);
  ASSERT_FALSE(grid_->IsSummary());
  ASSERT_LT(grid_->CellWidth(), 16);
  WindowImage image = SnapshotWindow(grid_->m_hWnd, "schedule_year_planner_narrow");
  const COLORREF paper = GetSysColor(COLOR_WINDOW);
  for (int band = 0; band < grid_->Shown(); ++band) {
    for (int day = 10; day <= 28; ++day) {
      SCOPED_TRACE(testing::Message() << "band " << band << " day " << day);
      RECT cell = grid_->DayCell(band, day);
      ASSERT_FALSE(IsRectEmpty(&cell));
      // Weekends and holidays are italic in their styles: their slant may lean into the space.
      const int column = (cell.left - grid_->LabelWidth()) / grid_->CellWidth();
      if (column % 7 >= 5 || grid_->IsHoliday(band, day)) continue;
      int inked = 0;
      for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
        for (int x = cell.left + 1; x < cell.right - 1; ++x) inked += image.At(x, y) != paper ? 1 : 0;
        EXPECT_EQ(image.At(cell.left + 1, y), paper);
        EXPECT_EQ(image.At(cell.right - 2, y), paper);
      }
      EXPECT_GT(inked, 6) << "the number is drawn";
    }
  }
}
