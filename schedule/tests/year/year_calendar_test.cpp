// The year calendar in the year panel on a data file of known period schedules: the year's
// days (366 in a leap year), holidays, periods from the year before and into the next, one
// period a day in sort-key order; and by the mouse: a period moved and its start stretched past
// its end, a range of free days asking for a new period schedule, a double click on a free day
// opening that day's schedule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/module_screen_test.h"
#include "schedule/year/year_panel.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

namespace {

class YearCalendarTest : public ModuleScreenTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    StartModule(1100, 820);
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->scheduleDivisionFlags = 0x0011;
    SetHolidays(2, {{11, "建国記念の日"}});
  }
  void Show(int year, int month, int day) {
    module_->SetCurrentDate(year, month, day);
    module_->ShowScheduleView(4);
    HWND panel = module_->VisiblePanel();
    ASSERT_NE(panel, 0u);
    panel_ = static_cast<CYearPanel*>(CWnd::FromHandlePermanent(panel));
    ASSERT_NE(panel_, nullptr);
    view_ = &panel_->Calendar();
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
  }
  POINT Middle(int day) const {
    const RECT& cell = view_->DayRect(day);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  }
  void Drag(POINT from, POINT to) {
    PressAndMoveAsUser(view_->m_hWnd, from, from);
    module_->Pump();
    MoveMouseAsUser(view_->m_hWnd, to.x, to.y);
    module_->Pump();
    ReleaseAsUser(view_->m_hWnd, to);
    module_->Pump();
  }
  PeriodScheduleRecord Stored(const StoredEntry& entry) {
    return *StoredEntry::Read(kPeriodScheduleType, entry.key()).As<PeriodScheduleRecord>();
  }

  CYearPanel* panel_ = nullptr;
  CYearCalendarView* view_ = nullptr;
};

TEST_F(YearCalendarTest, TheYearsDaysHolidaysAndOnePeriodADay) {
  Period({2023, 12, 28}, {2024, 1, 4}, "年末年始");
  Period({2024, 3, 4}, {2024, 3, 8}, "研修週間");
  Period({2024, 3, 6}, {2024, 3, 12}, "重なる出張");  // after the training in sort order
  Period({2024, 12, 27}, {2025, 1, 5}, "冬季休暇");
  Period({2024, 2, 29}, {2024, 2, 29}, "閏日");
  Show(2024, 5, 10);
  EXPECT_TRUE(IsWindowVisible(view_->m_hWnd));
  EXPECT_FALSE(IsWindowVisible(panel_->Planner().m_hWnd));
  EXPECT_EQ(view_->Year(), 2024);
  ASSERT_EQ(view_->Days(), 366);
  const RECT& last = view_->DayRect(365);
  EXPECT_FALSE(IsRectEmpty(&last));
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(0)), "年末年始");
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(3)), "年末年始");
  EXPECT_EQ(view_->PeriodOnDay(4), 0u);
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(59)), "閏日");
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(31 + 29 + 7)), "研修週間");  // 8 March
  EXPECT_EQ(view_->PeriodOnDay(31 + 29 + 8), 0u);  // the overlapping one is not shown at all
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(365)), "冬季休暇");
  EXPECT_EQ(view_->GetCount(), 4);
  EXPECT_TRUE(view_->IsHoliday(31 + 10));
  EXPECT_FALSE(view_->IsHoliday(31 + 8));  // a Friday
  // 1 January 2024 is a Monday: the second column of January's block, and Sunday the 7th
  // begins the next week row.
  const RECT& first = view_->DayRect(0);
  EXPECT_EQ(first.left, view_->DayRect(6).left + (first.right - first.left));
  EXPECT_EQ(view_->DayRect(6).top, first.bottom);
  SnapshotWindow(module_->host(), "schedule_year_calendar");
  // A year without 29 February has 365 days.
  module_->Command(kPreviousYear);
  EXPECT_EQ(view_->Year(), 2023);
  EXPECT_EQ(view_->Days(), 365);
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(364)), "年末年始");
}

TEST_F(YearCalendarTest, PeriodsMovedAndStretchedByTheMouse) {
  StoredEntry training = Period({2024, 3, 4}, {2024, 3, 8}, "研修週間");
  Show(2024, 3, 1);
  const int monday = 31 + 29 + 3;  // 4 March
  Drag(Middle(monday + 1), Middle(monday + 4));
  EXPECT_EQ(Stored(training).startDate, (RecordDate{2024, 3, 7}));
  EXPECT_EQ(Stored(training).endDate, (RecordDate{2024, 3, 11}));
  EXPECT_EQ(module_->alarmUpdates.back(), 2u);
  EXPECT_EQ(PeriodSubject(view_->PeriodOnDay(monday + 7)), "研修週間");
  SnapshotWindow(module_->host(), "schedule_year_calendar_moved");
  // Its start pulled past its end leaves one day, the end day.
  const RECT& start = view_->DayRect(monday + 3);
  Drag(POINT{start.left, (start.top + start.bottom) / 2}, Middle(monday + 12));
  EXPECT_EQ(Stored(training).startDate, (RecordDate{2024, 3, 11}));
  EXPECT_EQ(Stored(training).endDate, (RecordDate{2024, 3, 11}));
  module_->Command(kUndoCommand);
  EXPECT_EQ(Stored(training).startDate, (RecordDate{2024, 3, 7}));
  // Pressed and released on one day of it: only selected.
  view_->Reload();
  Drag(Middle(monday + 4), Middle(monday + 4));
  EXPECT_EQ(view_->GetSelCount(), 1);
  EXPECT_EQ(Stored(training).startDate, (RecordDate{2024, 3, 7}));
}

TEST_F(YearCalendarTest, FreeDaysAskForANewPeriodOrOpenTheirDay) {
  Show(2024, 6, 1);
  const int june3 = 31 + 29 + 31 + 30 + 31 + 2;
  Drag(Middle(june3), Middle(june3 + 9));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].from.GetTime(), CTime(2024, 6, 3, 0, 0, 0).GetTime());
  EXPECT_EQ(requests[0].to.GetTime(), CTime(2024, 6, 12, 0, 0, 0).GetTime());
  // Right moves the current day on from the range's end.
  view_->SendMessage(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 6, 13, 0, 0, 0).GetTime());
  DoubleClickAsUser(view_->m_hWnd, Middle(june3 + 20).x, Middle(june3 + 20).y);
  module_->Pump();
  EXPECT_EQ(SchedApp().GetCurrentDate().GetTime(), CTime(2024, 6, 23, 0, 0, 0).GetTime());
  ASSERT_FALSE(module_->commands.empty());
  EXPECT_EQ(module_->commands.back(), kDayView);
}

}  // namespace
