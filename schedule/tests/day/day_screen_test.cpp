// The day screen in the loaded module on a data file of known records: the header, the lists
// of a holiday with overlapping period schedules and long titles, a substitute holiday named by
// a line of its own, an empty day,
// the two rows of a schedule line, the planner's lanes on a full day with an open-ended
// schedule, panels too small to draw in, and the bar dragged past the edge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "util/holiday/holiday_data.h"

namespace {

constexpr int kSchedules = 1013;
constexpr int kPeriods = 1014;
constexpr int kToDos = 1022;
constexpr int kPlanner = 1023;
constexpr int kDayView = 0;
constexpr int kPlannerView = 5;

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

std::vector<std::string> Lines(HWND list) {
  std::vector<std::string> lines;
  for (int i = 0; i < int(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
    char text[512] = {};
    if (SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0) < LRESULT(sizeof text)) SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
    lines.push_back(text);
  }
  return lines;
}

// The lines that are not filler.
std::vector<std::string> Content(HWND list) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(list)) {
    if (line != "9") lines.push_back(line);
  }
  return lines;
}

// The subject of the schedule on a line.
std::string SubjectOf(HWND list, int line) {
  HGLOBAL block = HGLOBAL(SendMessageA(list, LB_GETITEMDATA, WPARAM(line), 0));
  const auto* schedule = static_cast<const ScheduleRecord*>(GlobalLock(block));
  std::string subject = schedule != nullptr && GlobalSize(block) >= sizeof(ScheduleRecord) ? schedule->subject : "";
  GlobalUnlock(block);
  return subject;
}

void WritePeriod(const RecordDate& from, const RecordDate& to, const char* subject) {
  StoredEntry period = WriteEntry(kPeriodScheduleType, from, subject);
  period.As<PeriodScheduleRecord>()->endDate = to;
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
}

class DayScreenTest : public NewDataFileTest {
 protected:
  void Show(int view, int year, int month, int day) {
    module_.Start();
    module_.SetCurrentDate(year, month, day);
    module_.ShowScheduleView(view);
    panel_ = module_.VisiblePanel();
    ASSERT_NE(panel_, 0u);
    ShowWindow(module_.host(), SW_SHOW);
    module_.Pump();
  }
  HWND Item(int id) const { return GetDlgItem(panel_, id); }

  HostedModule module_;
  HWND panel_ = 0;
};

TEST_F(DayScreenTest, AHolidayListsItsNameSchedulesPeriodsAndToDos) {
  RecordDate day{2024, 2, 11};
  WriteEntry(kScheduleType, day, "朝会", {9, 0}, {10, 0});
  WriteEntry(kScheduleType, day, "第三四半期の予算見直しに関する部門横断打ち合わせと資料の最終確認", {13, 0}, {15, 30});
  WriteEntry(kScheduleType, day, "終日の予定");
  // Two period schedules overlapping over the week end.
  WritePeriod({2024, 2, 9}, {2024, 2, 13}, "出張（大阪・京都・神戸）ﾎﾃﾙ予約済み");
  WritePeriod({2024, 2, 10}, {2024, 2, 11}, "研修");
  WritePeriod({2024, 2, 12}, {2024, 2, 14}, "翌日からの期間");
  // A day gone by lists the to-dos finished on it.
  StoredEntry todo = WriteEntry(kTodoType, day, "報告書を書く");
  todo.As<ToDoRecord>()->state = kToDoFinished;
  todo.As<ToDoRecord>()->finished = 1;
  ASSERT_EQ(RewriteDBRecord(kTodoType, todo.data(), todo.size()), kRecordDone);
  WriteEntry(kScheduleType, {2024, 2, 12}, "翌日の予定", {9, 0}, {10, 0});
  Show(kDayView, 2024, 2, 11);

  EXPECT_TRUE(IsWindowVisible(Item(kSchedules)));
  EXPECT_FALSE(IsWindowVisible(Item(kPlanner)));
  std::vector<std::string> schedules = Content(Item(kSchedules));
  ASSERT_EQ(schedules.size(), 4u) << ::testing::PrintToString(schedules);
  EXPECT_EQ(schedules[0], "01建国記念の日");
  for (size_t i = 1; i < schedules.size(); ++i) EXPECT_EQ(schedules[i][0], '1') << schedules[i];
  // The timed schedules in time order, the one without a time after them.
  EXPECT_EQ(SubjectOf(Item(kSchedules), 1), "朝会");
  EXPECT_EQ(SubjectOf(Item(kSchedules), 2), "第三四半期の予算見直しに関する部門横断打ち合わせと資料の最終確認");
  EXPECT_EQ(SubjectOf(Item(kSchedules), 3), "終日の予定");
  // The list ends in filler lines that carry no record.
  std::vector<std::string> all = Lines(Item(kSchedules));
  ASSERT_GT(all.size(), schedules.size());
  EXPECT_EQ(all.back(), "9");
  EXPECT_EQ(SendMessageA(Item(kSchedules), LB_GETITEMDATA, all.size() - 1, 0), 0);

  std::vector<std::string> periods = Content(Item(kPeriods));
  ASSERT_EQ(periods.size(), 2u) << ::testing::PrintToString(periods);
  for (const std::string& line : periods) EXPECT_EQ(line[0], '2');
  std::vector<std::string> todos = Content(Item(kToDos));
  ASSERT_FALSE(todos.empty());
  EXPECT_EQ(todos.back()[0], '3');

  // The right slot takes the to-do list, the bar at half the width.
  RECT panel;
  GetClientRect(panel_, &panel);
  RECT right;
  GetWindowRect(Item(kToDos), &right);
  POINT corner{right.left, right.top};
  ScreenToClient(panel_, &corner);
  EXPECT_EQ(corner.x, panel.right / 2 + 1);
  EXPECT_EQ(corner.y, 34);
  WindowImage image = SnapshotWindow(module_.host(), "schedule_day_holiday");
  EXPECT_FALSE(image.empty());
}

TEST_F(DayScreenTest, TheSecondRowOfAScheduleStandsAboveItsRuleAsTheFirstDoes) {
  WriteEntry(kScheduleType, {2024, 2, 13}, "第三四半期の予算見直し", {13, 0}, {15, 30});
  Prefs()->word510 = 2;
  Show(kDayView, 2024, 2, 13);
  HWND list = Item(kSchedules);
  ASSERT_EQ(Content(list).size(), 1u);
  RECT line{}, filler{};
  SendMessageA(list, LB_GETITEMRECT, 0, LPARAM(&line));
  SendMessageA(list, LB_GETITEMRECT, 1, LPARAM(&filler));
  const int row = (line.bottom - line.top) / 2;
  ASSERT_GT(row, 0);
  WindowImage image = SnapshotWindow(list, "schedule_day_two_rows");
  constexpr COLORREF kRule = RGB(0xC0, 0xC0, 0xC0);
  const int left = 60, right = 150;  // under the subject, right of the rules' indent
  auto ruled = [&](int y) { return image.Count({left, y, right, y + 1}, kRule) == right - left; };
  auto inked = [&](int y) {
    RECT band{left, y, right, y + 1};
    return image.CountOther(band, RGB(255, 255, 255)) - image.Count(band, kRule) > 0;
  };
  // Each row ends in its rule; none lies over the second row's top.
  EXPECT_TRUE(ruled(line.top + row - 1));
  EXPECT_TRUE(ruled(line.bottom - 1));
  EXPECT_FALSE(ruled(line.top + row));
  // The subject is in the second row, between the two rules.
  int inkedRows = 0;
  for (int y = line.top + row; y < line.bottom - 1; ++y) inkedRows += inked(y) ? 1 : 0;
  EXPECT_GT(inkedRows, row / 2);
  // A filler line is ruled once, at its bottom.
  EXPECT_FALSE(ruled(filler.top));
  EXPECT_TRUE(ruled(filler.bottom - 1));
}

// 2024-02-11 is a Sunday: the Monday is its substitute day, which no rule names.
TEST_F(DayScreenTest, ASubstituteHolidayIsNamedAndAnEmptyDayShowsOnlyFillerLines) {
  {
    CHolidayData holidays;
    holidays.LoadRules();
    holidays.LoadYearRecords();
    holidays.GetYear(2024)->year.flags |= kYearSubstituteDays;
    ASSERT_TRUE(holidays.SaveYearRecords());
  }
  WritePeriod({2024, 2, 9}, {2024, 2, 11}, "前日までの出張");
  Show(kDayView, 2024, 2, 12);
  EXPECT_EQ(Content(Item(kSchedules)), std::vector<std::string>{"01振替休日"});
  EXPECT_TRUE(Content(Item(kPeriods)).empty());
  SnapshotWindow(module_.host(), "schedule_day_substitute_holiday");
  module_.SetCurrentDate(2024, 2, 13);
  module_.Pump();
  EXPECT_TRUE(Content(Item(kSchedules)).empty()) << ::testing::PrintToString(Content(Item(kSchedules)));
  EXPECT_GT(Lines(Item(kSchedules)).size(), 0u);
  SnapshotWindow(module_.host(), "schedule_day_empty");
}

TEST_F(DayScreenTest, ThePlannerPacksOverlappingSchedulesIntoThreeLanes) {
  RecordDate day{2024, 2, 13};
  WriteEntry(kScheduleType, day, "定例会議", {10, 0}, {11, 0});
  WriteEntry(kScheduleType, day, "顧客訪問の準備", {10, 30}, {11, 30});
  WriteEntry(kScheduleType, day, "電話会議", {10, 45}, {12, 0});
  WriteEntry(kScheduleType, day, "四つ目は出ない", {10, 50}, {11, 10});
  WriteEntry(kScheduleType, day, "昼食", {11, 30}, {12, 30});
  WriteEntry(kScheduleType, day, "一分だけ", {9, 0}, {9, 1});
  // A damaged end hour: the block runs to the end of the day.
  WriteEntry(kScheduleType, day, "終わりの壊れた予定", {22, 0}, {0xFFFF, 30});
  WriteEntry(kScheduleType, day, "時刻のない予定");
  Show(kPlannerView, 2024, 2, 13);

  HWND planner = Item(kPlanner);
  ASSERT_TRUE(IsWindowVisible(planner));
  EXPECT_FALSE(IsWindowVisible(Item(kSchedules)));
  HWND column = GetDlgItem(planner, 1);
  ASSERT_NE(column, 0u);
  std::vector<std::string> items = Lines(column);
  ASSERT_EQ(items.size(), 288u);
  auto data = [&](int item) { return SendMessageA(column, LB_GETITEMDATA, WPARAM(item), 0); };
  struct Expected {
    int item;
    bool taken;
  };
  // Lane l holds items 96 l + slot.
  for (Expected e : {Expected{40, true}, Expected{43, true}, Expected{44, false}, Expected{96 + 42, true},
                     Expected{96 + 45, true}, Expected{96 + 46, false}, Expected{192 + 43, true},
                     Expected{192 + 47, true}, Expected{46, true}, Expected{49, true}, Expected{50, false},
                     Expected{36, true}, Expected{37, false}, Expected{35, false}, Expected{88, true},
                     Expected{95, true}, Expected{87, false}}) {
    EXPECT_EQ(items[e.item] == "1", e.taken) << "item " << e.item;
  }
  // The items of one block share its record; the fourth overlapping schedule has none.
  EXPECT_EQ(data(40), data(43));
  EXPECT_NE(data(40), data(46));
  std::set<LRESULT> records;
  for (int i = 0; i < 288; ++i) {
    if (data(i) != 0) records.insert(data(i));
  }
  EXPECT_EQ(records.size(), 6u);
  // The untimed schedule goes to the period list while the planner shows the day.
  std::vector<std::string> periods = Content(Item(kPeriods));
  ASSERT_EQ(periods.size(), 1u) << ::testing::PrintToString(periods);
  EXPECT_EQ(SubjectOf(Item(kPeriods), 0), "時刻のない予定");

  // Scrolled to nine o'clock for the picture.
  RECT box;
  GetClientRect(planner, &box);
  SendMessageA(planner, LB_SETTOPINDEX, 36, 0);
  SendMessageA(planner, WM_SIZE, 0, MAKELPARAM(box.right, box.bottom));
  RECT lane;
  GetClientRect(column, &lane);
  EXPECT_GT(lane.right, 0);
  WindowImage image = SnapshotWindow(module_.host(), "schedule_day_planner");
  EXPECT_FALSE(image.empty());
}

TEST_F(DayScreenTest, APanelWithoutRoomDrawsNothingAndHidesItsButtons) {
  WriteEntry(kScheduleType, {2024, 2, 13}, "会議", {10, 0}, {11, 0});
  Show(kPlannerView, 2024, 2, 13);
  for (SIZE size : {SIZE{0, 0}, SIZE{1, 1}, SIZE{170, 30}, SIZE{0, 300}}) {
    MoveWindow(panel_, 0, 0, size.cx, size.cy, TRUE);
    SendMessageA(Item(kPlanner), WM_COMMAND, kDayPlannerView, 0);
    UpdateWindow(panel_);
    module_.Pump();
    EXPECT_FALSE(IsWindowVisible(Item(kNextDay))) << size.cx << "x" << size.cy;
    HWND column = GetDlgItem(Item(kPlanner), 1);
    RECT planner;
    GetClientRect(Item(kPlanner), &planner);
    if (planner.right < 1 || planner.bottom < 1) EXPECT_FALSE(IsWindowEnabled(column));
  }
  MoveWindow(panel_, 0, 0, 600, 400, TRUE);
  EXPECT_TRUE(IsWindowVisible(Item(kNextDay)));
}

TEST_F(DayScreenTest, TheVerticalBarDraggedPastTheLeftEdgeStoresZero) {
  Show(kDayView, 2024, 2, 13);
  MoveWindow(panel_, 0, 0, 600, 400, TRUE);
  ASSERT_EQ(Prefs()->schedulePanes[0], 50);
  SendMessageA(panel_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 200));
  SendMessageA(panel_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(uint16_t(-40), 200));
  EXPECT_EQ(Prefs()->schedulePanes[0], 0);
  SendMessageA(panel_, WM_LBUTTONUP, 0, MAKELPARAM(uint16_t(-40), 200));
  EXPECT_FALSE(IsWindowVisible(Item(kNextDay)));
  // The horizontal bar follows the pointer in percent of the height below the header.
  Prefs()->schedulePanes[0] = 50;
  SendMessageA(panel_, WM_SIZE, 0, MAKELPARAM(600, 400));
  int barY = 34 + (400 - 34) * Prefs()->schedulePanes[1] / 100 - 1;
  SendMessageA(panel_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, barY));
  SendMessageA(panel_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 34 + 183));
  SendMessageA(panel_, WM_LBUTTONUP, 0, MAKELPARAM(100, 34 + 183));
  EXPECT_EQ(Prefs()->schedulePanes[1], 50);
  SnapshotWindow(panel_, "schedule_day_bars");
}

}  // namespace
