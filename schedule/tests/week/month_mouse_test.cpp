// The month screen under the mouse and the keys: a bar dragged a week down moves by seven
// days, a schedule dragged to another cell's list moves there, the cursor keys step by a day
// and by a week among the cells shown, and the cells after December 2031 take no click.
#include <gtest/gtest.h>

#include <memory>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/ui/controls.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

class MonthMouseTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    MoveWindow(module_->host(), 0, 0, 900, 760, TRUE);
    module_->Start();
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->scheduleDivisionFlags = 0x0011;
    prefs->bytes178[0] = 0;
    for (int i = 0; i < 6; ++i) prefs->longs118[i] = 1;
    prefs->longs512[2] = 1;
    prefs->word510 = 1;
  }
  void TearDown() override {
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  // May 2024: its first cell is Sunday 28 April, 8 May is cell 10.
  void Show(int year = 2024, int month = 5, int day = 8) {
    module_->SetCurrentDate(year, month, day);
    module_->ShowScheduleView(2);
    ShowWindow(module_->host(), SW_SHOW);
    SetActiveWindow(module_->host());
    module_->Pump();
    view_ = &SchedApp().Frame()->MonthPanel().View();
  }
  POINT InCell(int cell, int dy) const {
    RECT box = view_->CellRect(cell);
    return {box.left + 20, box.top + dy};
  }
  // A click on a cell's day-number band, which its list leaves free.
  void ClickCell(int cell) {
    RECT box = view_->CellRect(cell);
    ClickAsUser(view_->m_hWnd, box.left + 40, box.bottom - view_->HeadingHeight() / 2);
    module_->Pump();
  }
  void Drag(HWND window, POINT from, POINT to) {
    PressAndMoveAsUser(window, from, from);
    module_->Pump();
    ReleaseAsUser(window, to);
    module_->Pump();
  }
  void Key(UINT key) {
    PressKeyAsUser(key);
    ProcessQtEvents();
    module_->Pump();
  }

  std::unique_ptr<HostedModule> module_;
  CMonthView* view_ = nullptr;
};

TEST_F(MonthMouseTest, ABarDraggedAWeekDownAndAScheduleDraggedToAnotherCellMove) {
  StoredEntry fair = WriteEntry(kPeriodScheduleType, {2024, 5, 9}, "展示会");
  fair.As<PeriodScheduleRecord>()->endDate = {2024, 5, 10};
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, fair.data(), fair.size()), kRecordDone);
  StoredEntry visit = WriteEntry(kScheduleType, {2024, 5, 8}, "客先訪問", {14, 0}, {15, 0});
  Show();
  ASSERT_EQ(view_->GetCount(), 1);
  const int row = view_->RowHeight() / 2;
  Drag(view_->m_hWnd, InCell(11, row), InCell(18, row));
  StoredEntry moved = StoredEntry::Read(kPeriodScheduleType, fair.key());
  EXPECT_EQ(moved.As<PeriodScheduleRecord>()->startDate, (RecordDate{2024, 5, 16}));
  EXPECT_EQ(moved.As<PeriodScheduleRecord>()->endDate, (RecordDate{2024, 5, 17}));
  EXPECT_EQ(HGLOBAL(view_->BarAt(18, 0)) != 0, true);

  HWND from = view_->Pane(10).m_hWnd;
  ASSERT_EQ(SendMessageA(from, LB_GETCOUNT, 0, 0), 1);
  POINT to{10, 3};
  MapWindowPoints(view_->Pane(24).m_hWnd, from, &to, 1);
  Drag(from, {10, 3}, to);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, visit.key()).As<ScheduleRecord>()->date, (RecordDate{2024, 5, 22}));
  EXPECT_EQ(SendMessageA(view_->Pane(24).m_hWnd, LB_GETCOUNT, 0, 0), 1);
}

TEST_F(MonthMouseTest, TheCursorKeysStepByADayAndAWeekAmongTheCellsShown) {
  Show();
  ClickCell(10);
  ASSERT_EQ(view_->CursorCell(), 10);
  const struct {
    UINT key;
    int cell;
  } kWalk[] = {{VK_DOWN, 17}, {VK_UP, 10}, {VK_UP, 3}, {VK_UP, 3}, {VK_LEFT, 2}, {VK_RIGHT, 3}};
  for (const auto& step : kWalk) {
    Key(step.key);
    EXPECT_EQ(view_->CursorCell(), step.cell) << step.key;
    EXPECT_EQ(module_->CurrentDate(), view_->CellDate(step.cell).GetTime()) << step.key;
  }
  // Past the last row shown there is nothing.
  ClickCell(view_->VisibleCells() - 1);
  Key(VK_DOWN);
  EXPECT_EQ(view_->CursorCell(), view_->VisibleCells() - 1);
}

TEST_F(MonthMouseTest, TheCellsAfterDecember2031TakeNoClick) {
  Show(2031, 12, 10);
  int last = view_->VisibleCells() - 1;
  ASSERT_EQ(view_->CellDate(last).GetYear(), 2032);
  ClickCell(last);
  EXPECT_EQ(module_->CurrentDate(), CTime(2031, 12, 10, 0, 0, 0).GetTime());
  // The last day of 2031 takes one, and no key goes on from there into 2032.
  int newYearsEve = -1;
  for (int cell = 0; cell <= last; ++cell) {
    if (view_->CellDate(cell).GetTime() == CTime(2031, 12, 31, 0, 0, 0).GetTime()) newYearsEve = cell;
  }
  ASSERT_GE(newYearsEve, 0);
  ClickCell(newYearsEve);
  Key(VK_RIGHT);
  EXPECT_EQ(module_->CurrentDate(), CTime(2031, 12, 31, 0, 0, 0).GetTime());
}

}  // namespace
