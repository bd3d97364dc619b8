// The to-do table in the running module: the month moved by the frame's month commands within
// 1988 to 2031, a Saturday's number in the holiday colour only while it is a day off, and bars
// dragged by the mouse as the window system delivers it, the dates then stored exactly: a bar
// moved whole across a month end, its end and its start moved.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "util/records/entry_records.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/todo/todo_panel.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "util/holiday/holiday_data.h"
#include "util/holiday/holiday_record.h"

namespace {

constexpr int kTableId = 1072;
constexpr int kGridId = 10100;
constexpr int kColumns = 40;

class ToDoTableTest : public NewDataFileTest {
 protected:
  FixedClock today_{"2026-06-10 12:00"};
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>();
    module_->Start();
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  RecordDate Day(int day) const { return {uint16_t(year_), uint16_t(month_), uint16_t(day)}; }
  RecordDate DaysFromFirst(int days) const { return RecordDateOfDayNumber(DayNumberOf(Day(1)) + days); }

  StoredEntry ToDo(const char* subject, RecordDate from, RecordDate to) {
    StoredEntry todo = WriteEntry(kTodoType, from, subject);
    todo.As<ToDoRecord>()->dueTo = to;
    EXPECT_EQ(RewriteDBRecord(kTodoType, todo.data(), todo.size()), kRecordDone);
    return todo;
  }

  // The table of next month with every to-do, as the host and the frame show it.
  HWND ShowTable() {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->todoListSettings[0] = 1;
    prefs->todoListSettings[1] = 4;
    WritePrefs(prefs, screen_prefs::kActiveFunction, kToDoFunction);
    module_->Command(kToDoAllView);
    module_->Command(ID_TABLE_CURRENT_MONTH);
    module_->Command(ID_TABLE_NEXT_MONTH);
    ShowWindow(module_->host(), SW_SHOW);
    HWND panel = module_->VisiblePanel();
    table_ = panel != 0 ? GetDlgItem(panel, kTableId) : 0;
    UpdateWindow(table_);
    ProcessQtEvents();
    return table_ != 0 ? GetDlgItem(table_, kGridId) : 0;
  }

  // The client x in the row list of a day's middle, of a bar's left and right edge pixels.
  int ColumnWidth() const {
    RECT client;
    GetClientRect(table_, &client);
    return (client.right - GetSystemMetrics(SM_CXVSCROLL)) / kColumns;
  }
  int FirstColumn() const {
    struct tm first{};
    first.tm_year = year_ - 1900;
    first.tm_mon = month_ - 1;
    first.tm_mday = 1;
    first.tm_hour = 12;
    mktime(&first);
    return (first.tm_wday + 6) % 7;
  }
  int Middle(int dayIndex) const { return (FirstColumn() + dayIndex) * ColumnWidth() + ColumnWidth() / 2; }
  int LeftEdge(int firstIndex) const { return (FirstColumn() + firstIndex) * ColumnWidth(); }
  int RightEdge(int lastIndex) const { return (FirstColumn() + lastIndex + 1) * ColumnWidth() - 2; }

  // The line of the row list whose to-do has the subject; -1 when none.
  static int LineOf(HWND grid, const char* subject) {
    int count = int(SendMessageA(grid, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      HGLOBAL record = HGLOBAL(SendMessageA(grid, LB_GETITEMDATA, WPARAM(i), 0));
      if (record == 0) continue;
      bool same = std::string(static_cast<const ToDoRecord*>(GlobalLock(record))->subject) == subject;
      GlobalUnlock(record);
      if (same) return i;
    }
    return -1;
  }

  static void Drag(HWND grid, int line, int fromX, int toX) {
    RECT row;
    SendMessageA(grid, LB_GETITEMRECT, WPARAM(line), LPARAM(&row));
    int y = (row.top + row.bottom) / 2;
    SendMessageA(grid, WM_MOUSEMOVE, 0, MAKELPARAM(fromX, y));
    SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, y));
    SendMessageA(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((fromX + toX) / 2, y));
    SendMessageA(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, y));
    SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(toX, y));
  }

  std::unique_ptr<HostedModule> module_;
  HWND table_ = 0;
  // The month after today's: nothing in it is overdue yet.
  int year_ = 2026, month_ = 7;
};

TEST_F(ToDoTableTest, TheMonthCommandsMoveTheTableAndStopAt1988And2031) {
  ShowTable();
  ASSERT_NE(table_, 0u);
  time_t before = module_->CurrentDate();
  module_->Command(kPreviousYear);  // the to-do screen's year step moves the table, not the date
  EXPECT_EQ(module_->CurrentDate(), before);
  for (int i = 0; i < 12 * 60; ++i) module_->Command(ID_TABLE_PREVIOUS_MONTH);
  module_->Command(ID_TABLE_NEXT_MONTH);
  module_->Command(ID_TABLE_PREVIOUS_MONTH);
  SnapshotWindow(table_, "schedule_todo_table_1988");
  // January 1988 is as far back as it goes: one month on is February 1988.
  module_->Command(ID_TABLE_NEXT_MONTH);
  HWND grid = GetDlgItem(table_, kGridId);
  ASSERT_NE(grid, 0u);
  StoredEntry early = ToDo("昔の仕事", {1988, 2, 3}, {1988, 2, 5});
  module_->Command(kToDoTableCommand);
  EXPECT_GE(LineOf(grid, "昔の仕事"), 0);
  for (int i = 0; i < 12 * 60; ++i) module_->Command(ID_TABLE_NEXT_MONTH);
  StoredEntry late = ToDo("最後の仕事", {2031, 12, 30}, {2031, 12, 31});
  module_->Command(kToDoTableCommand);
  EXPECT_GE(LineOf(grid, "最後の仕事"), 0);
  EXPECT_EQ(LineOf(grid, "昔の仕事"), -1);
}

// The panel in table form: the month buttons show their arrows and today mark, and of the
// form buttons only the current one, 表, has its tick.
TEST_F(ToDoTableTest, ThePanelShowsTheMonthButtonsAndTicksTheCurrentForm) {
  ShowTable();
  ASSERT_NE(table_, 0u);
  HWND panel = GetParent(table_);
  WindowImage image = SnapshotWindow(panel, "schedule_todo_table_panel");
  ASSERT_FALSE(image.empty());
  auto area = [&](int id, int width) {
    RECT box;
    GetWindowRect(GetDlgItem(panel, id), &box);
    MapWindowPoints(0, panel, reinterpret_cast<POINT*>(&box), 2);
    box.right = width > 0 ? box.left + width : box.right;
    return box;
  };
  const COLORREF white = RGB(255, 255, 255);
  for (int id : {32829, 33020, 33021, 33022, 32833}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(panel, id)));
    EXPECT_GT(image.Count(area(id, 0), white), 8);
  }
  // The tick box is the first 14 pixels of a form button.
  EXPECT_GT(image.Count(area(kToDoTableCommand, 14), white), image.Count(area(kToDoListCommand, 14), white));
}

// The panel's buttons are the frame's commands, as the menu's items are: a click reaches the
// frame with the button's id, and the form, the kind of to-dos shown and the month follow.
TEST_F(ToDoTableTest, AClickOnThePanelsButtonsIsTheFramesCommand) {
  StoredEntry june = ToDo("六月の仕事", {2026, 6, 15}, {2026, 6, 16});
  StoredEntry august = ToDo("八月の仕事", {2026, 8, 5}, {2026, 8, 6});
  HWND grid = ShowTable();  // next month, July
  ASSERT_NE(grid, 0u);
  HWND panel = GetParent(table_);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  struct Case {
    UINT button;
    int form;  // 1: the table
    int kind;  // 1 one-time, 2 repeating, 0 all
    const char* shown;  // the to-do the table's month shows, if any
  };
  const Case cases[] = {
      {kToDoListCommand, 0, 0, nullptr},           {kToDoTableCommand, 1, 0, nullptr},
      {IDC_ONE_TIME_TODOS, 1, 1, nullptr},         {IDC_REPEATING_TODOS, 1, 2, nullptr},
      {IDC_ALL_TODOS, 1, 0, nullptr},              {IDC_TABLE_NEXT_MONTH, 1, 0, "八月の仕事"},
      {IDC_TABLE_PREVIOUS_YEAR, 1, 0, nullptr},    {IDC_TABLE_THIS_MONTH, 1, 0, "六月の仕事"},
      {IDC_TABLE_NEXT_YEAR, 1, 0, nullptr},        {IDC_TABLE_PREVIOUS_MONTH, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    module_->commands.clear();
    HWND button = GetDlgItem(panel, int(c.button));
    ASSERT_TRUE(IsWindowVisible(button));
    ClickAsUser(button, 4, 4);
    module_->Pump();
    UpdateWindow(panel);
    EXPECT_EQ(module_->commands, std::vector<UINT>{c.button});
    EXPECT_EQ(prefs->todoListSettings[0], c.form);
    EXPECT_EQ(prefs->todoListSettings[2], c.kind);
    EXPECT_EQ(IsWindowVisible(table_) != FALSE, c.form == 1);
    for (const char* subject : {"六月の仕事", "八月の仕事"}) {
      bool expected = c.shown != nullptr && std::string(c.shown) == subject;
      EXPECT_EQ(LineOf(grid, subject) >= 0, expected) << subject;
    }
  }
  SnapshotWindow(panel, "schedule_todo_panel_buttons");
}

// How many pixels of the area are of the hue of a pure red, green or blue colour, smoothed
// glyph edges included.
int Tinted(const WindowImage& image, const RECT& area, COLORREF colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = image.At(x, y);
      const int channels[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
      const int wanted[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
      bool match = true;
      for (int c = 0; c < 3; ++c) match = match && (wanted[c] > 128 ? channels[c] > 128 : channels[c] < 100);
      count += match ? 1 : 0;
    }
  }
  return count;
}

// The year's day-off masks hold the weekly days off: with Saturday among them (the default) a
// Saturday's number takes the holiday colour, as a holiday overrides the Saturday style; with
// Saturday a working day it takes the Saturday colour. The weekday name keeps the Saturday
// colour either way.
TEST_F(ToDoTableTest, ASaturdaysNumberTakesTheHolidayColourOnlyAsADayOff) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const COLORREF holiday = prefs->calendarColours[1].colour;
  const COLORREF saturday = prefs->calendarColours[3].colour;
  ASSERT_NE(holiday, saturday);
  // A Saturday of the month that no holiday rule marks.
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  DWORD rules[12] = {};
  holidays.MarkRuleDays(rules, year_, 0, TRUE);
  int chosen = -1;
  for (int day = 1; day <= DaysInMonth(year_, month_) && chosen < 0; ++day) {
    const bool isSaturday = (FirstColumn() + day - 1) % 7 == 5;
    if (isSaturday && (rules[month_ - 1] & (1u << (day - 1))) == 0) chosen = day;
  }
  ASSERT_GT(chosen, 0);
  for (bool dayOff : {true, false}) {
    SCOPED_TRACE(dayOff ? "a day off" : "a working day");
    HolidayYearRecord* year = holidays.GetYear(year_);
    ASSERT_NE(year, nullptr);
    if (dayOff) year->year.monthMasks[month_ - 1] |= 1u << (chosen - 1);
    else year->year.monthMasks[month_ - 1] &= ~(1u << (chosen - 1));
    ASSERT_TRUE(holidays.SaveYearRecords());
    ASSERT_NE(ShowTable(), 0u);
    WindowImage image = RenderWindow(table_);
    ASSERT_FALSE(image.empty());
    RECT client;
    GetClientRect(table_, &client);
    const int w = ColumnWidth();
    const int f = client.right - 37 * w - GetSystemMetrics(SM_CXVSCROLL) - 1;
    const int k = FirstColumn() + chosen - 1;
    const RECT number{f + k * w + 1, 18, f + (k + 1) * w, 34};
    const RECT name{f + k * w + 1, 1, f + (k + 1) * w, 17};
    EXPECT_GT(Tinted(image, number, dayOff ? holiday : saturday), 3);
    EXPECT_EQ(Tinted(image, number, dayOff ? saturday : holiday), 0);
    EXPECT_GT(Tinted(image, name, saturday), 3);
    SnapshotWindow(table_, dayOff ? "schedule_todo_table_saturday_off" : "schedule_todo_table_working_saturday");
  }
}

TEST_F(ToDoTableTest, DraggedBarsRewriteTheDatesExactly) {
  // From four days before the month into its third day: shown from day 1.
  StoredEntry across = ToDo("月をまたぐ仕事", DaysFromFirst(-4), Day(3));
  StoredEntry inside = ToDo("月の中の仕事", Day(5), Day(8));
  HWND grid = ShowTable();
  ASSERT_NE(grid, 0u);
  SnapshotWindow(table_, "schedule_todo_table");
  struct Case {
    const char* subject;
    int fromX, toX;
    RecordDate from, to;
  };
  // Moved whole by its middle to day 10: it starts on day 10 and keeps its seven days.
  const Case cases[] = {
      {"月をまたぐ仕事", Middle(1), Middle(9), Day(10), Day(16)},
      // Its end pulled to day 20.
      {"月をまたぐ仕事", RightEdge(15), Middle(19), Day(10), Day(20)},
      // A bar inside the month: its start pulled to day 2, then its end back to day 6.
      {"月の中の仕事", LeftEdge(4), Middle(1), Day(2), Day(8)},
      {"月の中の仕事", RightEdge(7), Middle(5), Day(2), Day(6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.subject << " " << c.fromX << " to " << c.toX);
    int line = LineOf(grid, c.subject);
    ASSERT_GE(line, 0);
    Drag(grid, line, c.fromX, c.toX);
    const StoredEntry& which = std::string(c.subject) == "月をまたぐ仕事" ? across : inside;
    StoredEntry stored = StoredEntry::Read(kTodoType, which.key());
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.As<ToDoRecord>()->dueFrom, c.from);
    EXPECT_EQ(stored.As<ToDoRecord>()->stateDate, c.from);
    EXPECT_EQ(stored.As<ToDoRecord>()->dueTo, c.to);
  }
  EXPECT_EQ(module_->alarmUpdates.size(), std::size(cases));
  // The last change is one step of undo.
  module_->Command(kUndoCommand);
  EXPECT_EQ(StoredEntry::Read(kTodoType, inside.key()).As<ToDoRecord>()->dueTo, Day(8));
  SnapshotWindow(table_, "schedule_todo_table_dragged");
}

}  // namespace
