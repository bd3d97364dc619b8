// The module as the host loads it: the frame object built on the first call with a window and
// bound to it, pre-translation and printing before that, a fresh module after a reload; the
// screens laid out and switched, the date moved within 1988 to 2031, and the initial screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "testsupport/qt_input.h"

namespace {

class ModuleEntryTest : public NewDataFileTest {};

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

RECT WindowRectIn(HWND window, HWND parent) {
  RECT r;
  GetWindowRect(window, &r);
  POINT corner{r.left, r.top};
  ScreenToClient(parent, &corner);
  return {corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
}

TEST_F(ModuleEntryTest, PreTranslationComesBeforeAnyFrameAndTheFrameStaysOnItsFirstWindow) {
  HostedModule module;
  ASSERT_TRUE(module.loaded());
  auto windowProc = reinterpret_cast<LRESULT (*)(HWND, UINT, WPARAM, LPARAM)>(
      GetProcAddress(GetModuleHandleA("vrn.so"), "WindowProc"));
  ASSERT_NE(windowProc, nullptr);
  auto prepare = reinterpret_cast<BOOL (*)(void*)>(GetProcAddress(GetModuleHandleA("vrn.so"), "OnPreparePrinting"));
  auto print = reinterpret_cast<void (*)(void*, void*)>(GetProcAddress(GetModuleHandleA("vrn.so"), "OnPrint"));
  auto end = reinterpret_cast<void (*)(void*, void*)>(GetProcAddress(GetModuleHandleA("vrn.so"), "OnEndPrinting"));
  ASSERT_TRUE(prepare != nullptr && print != nullptr && end != nullptr);

  MSG queued{module.host(), WM_KEYDOWN, 'A', 0, 0, {}};
  EXPECT_EQ(windowProc(0, 0, 0, LPARAM(&queued)), 0);
  // Printing without a frame object does nothing and abandons the job.
  print(nullptr, nullptr);
  end(nullptr, nullptr);
  EXPECT_EQ(prepare(nullptr), FALSE);
  EXPECT_TRUE(module.Panels().empty());

  module.Start();
  ASSERT_EQ(module.Panels().size(), 6u);
  EXPECT_NE(module.weekPanel(), 0u);
  EXPECT_NE(module.monthPanel(), 0u);
  // A call with another window still reaches the frame on the first one.
  HWND other = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr);
  windowProc(other, WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(2000, 1, 1, 0, 0, 0).GetTime()));
  EXPECT_EQ(GetWindow(other, GW_CHILD), 0u);
  EXPECT_EQ(CTime(module.CurrentDate()).GetYear(), 2000);
  DestroyWindow(other);
}

TEST_F(ModuleEntryTest, AReloadedModuleBuildsAFreshFrameWithAnEmptyUndoStore) {
  RecordDate day{2024, 5, 10};
  StoredEntry schedule = WriteEntry(1, day, "会議");
  {
    HostedModule module;
    module.Start();
    module.ShowScheduleView(0);
    HWND list = module.AddRecordList(module.VisiblePanel());
    module.AddLine(list, LineOf(schedule), schedule);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    module.Command(kDeleteCommand);
    EXPECT_TRUE(StoredEntry::Read(1, schedule.key()).empty());
  }
  HostedModule module;
  module.Start();
  EXPECT_EQ(module.Panels().size(), 6u);
  module.Command(kUndoCommand);  // nothing held: the record stays deleted
  EXPECT_TRUE(StoredEntry::Read(1, schedule.key()).empty());
}

TEST_F(ModuleEntryTest, TheInitialPanelIsCentredAndListsTheDaysRecords) {
  RecordDate day{2025, 3, 14};
  WriteEntry(1, day, "打ち合わせ", {10, 0}, {11, 30});
  WriteEntry(1, day, "終日の予定");
  WriteEntry(2, day, "出張");
  // A day gone by lists the to-dos finished on it.
  StoredEntry todo = WriteEntry(3, day, "報告書を書く");
  todo.As<ToDoRecord>()->state = kToDoFinished;
  todo.As<ToDoRecord>()->finished = 1;
  ASSERT_EQ(RewriteDBRecord(3, todo.data(), todo.size()), kRecordDone);
  WriteEntry(3, day, "まだの仕事");
  WriteEntry(1, {2025, 3, 15}, "翌日の予定");
  HostedModule module;
  module.Start();
  module.SetCurrentDate(2025, 3, 14);
  module.ShowInitialScreen();
  HWND panel = module.VisiblePanel();
  ASSERT_NE(panel, 0u);
  HWND view = module.InitialView();
  ASSERT_EQ(GetParent(view), panel);
  // 800 x 600 less the margins 24, 45, 24, 95: 752 x 460; 400 wide in the middle.
  RECT client;
  GetClientRect(module.host(), &client);
  RECT r = WindowRectIn(panel, module.host());
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.left, 24 + (client.right - 48 - 400) / 2);
  // The headings, the timed schedule before the one without a time, the period, the to-do.
  std::vector<std::string> kinds;
  for (int i = 0; i < int(SendMessageA(view, LB_GETCOUNT, 0, 0)); ++i) {
    char text[256] = {};
    SendMessageA(view, LB_GETTEXT, WPARAM(i), LPARAM(text));
    kinds.push_back(std::string(text).substr(0, 5));
  }
  ASSERT_EQ(kinds.size(), 6u) << ::testing::PrintToString(kinds);
  EXPECT_EQ(kinds[0], "1");
  EXPECT_EQ(kinds[1], "11000");
  EXPECT_EQ(kinds[2].substr(0, 3), "165");
  EXPECT_EQ(kinds[3][0], '2');
  EXPECT_EQ(kinds[4], "3");
  EXPECT_EQ(kinds[5][0], '3');
  ShowWindow(module.host(), SW_SHOW);
  WindowImage image = SnapshotWindow(module.host(), "schedule_initial_panel");
  EXPECT_FALSE(image.empty());
  // A click on the month title opens the jump dialog; one beside it does not.
  ClickWindow(panel, 160, 12);
  Pump();
  EXPECT_EQ(std::count(module.commands.begin(), module.commands.end(), kJumpCommand), 0);
  ClickWindow(panel, 10, 12);
  Pump();
  EXPECT_EQ(std::count(module.commands.begin(), module.commands.end(), kJumpCommand), 1);

  // 32776 with lParam 1 leaves the panel hidden.
  module.Command(kInitialViewCommand, 1);
  EXPECT_FALSE(IsWindowVisible(panel));
}

struct Navigation {
  CTime from;
  UINT command;
  CTime to;
};

TEST_F(ModuleEntryTest, NavigationMovesTheDateAndNeverLeaves1988To2031) {
  const Navigation kSteps[] = {
      {CTime(2024, 3, 31, 0, 0, 0), kPreviousMonth, CTime(2024, 2, 29, 0, 0, 0)},
      {CTime(2023, 3, 31, 0, 0, 0), kPreviousMonth, CTime(2023, 2, 28, 0, 0, 0)},
      {CTime(2023, 1, 31, 0, 0, 0), kNextMonth, CTime(2023, 2, 28, 0, 0, 0)},
      {CTime(2024, 2, 29, 0, 0, 0), kNextYear, CTime(2025, 3, 1, 0, 0, 0)},
      {CTime(2024, 12, 30, 0, 0, 0), kNextWeek, CTime(2025, 1, 6, 0, 0, 0)},
      {CTime(1988, 1, 1, 0, 0, 0), kPreviousDay, CTime(1988, 1, 1, 0, 0, 0)},
      {CTime(2031, 12, 31, 0, 0, 0), kNextDay, CTime(2031, 12, 31, 0, 0, 0)},
      {CTime(1988, 6, 1, 0, 0, 0), kPreviousYear, CTime(1988, 6, 1, 0, 0, 0)},
      {CTime(2031, 12, 5, 0, 0, 0), kNextMonth, CTime(2031, 12, 5, 0, 0, 0)},
  };
  HostedModule module;
  module.Start();
  module.ShowScheduleView(0);
  for (const Navigation& step : kSteps) {
    module.SetCurrentDate(step.from.GetYear(), step.from.GetMonth(), step.from.GetDay());
    module.Command(step.command);
    EXPECT_EQ(module.CurrentDate(), step.to.GetTime()) << step.from.GetTime() << " " << step.command;
  }
  // A date outside the years is refused by the find message too.
  module.SetCurrentDate(2030, 1, 1);
  module.SetCurrentDate(1987, 12, 31);
  EXPECT_EQ(module.CurrentDate(), CTime(2030, 1, 1, 0, 0, 0).GetTime());
}

TEST_F(ModuleEntryTest, MarginsOutOfRangeAreRepairedAndASplitNarrowsOnlyTheDayPanel) {
  // A percentage the divider cannot set (a damaged or foreign file) counts as its nearest end.
  const struct {
    int stored;
    int used;
  } cases[] = {{50, 50}, {100, 100}, {65535, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    void* app = GetAppPrefsPtr();
    ASSERT_NE(app, nullptr);
    WritePrefs(app, screen_app_prefs::kMarginLeft, 111);
    void* prefs = GetDataPrefsPtr();
    WritePrefs(prefs, screen_prefs::kScheduleSplitKind, kToDoSplit);
    WritePrefs(prefs, screen_prefs::kScheduleSplitPercent, c.stored);
    HostedModule module;
    module.Start();
    module.ShowScheduleView(0);
    EXPECT_EQ(ReadPrefs(app, screen_app_prefs::kMarginLeft), 24);
    EXPECT_EQ(ReadPrefs(app, screen_app_prefs::kMarginBottom), 95);
    RECT client;
    GetClientRect(module.host(), &client);
    int w = client.right - 48;
    // Day panel on the left, the to-do panel on the right; the week panel keeps the full width.
    std::vector<HWND> shown;
    for (HWND panel : module.Panels()) {
      if (IsWindowVisible(panel)) shown.push_back(panel);
    }
    ASSERT_EQ(shown.size(), 2u);
    RECT a = WindowRectIn(shown[0], module.host());
    RECT b = WindowRectIn(shown[1], module.host());
    if (a.left > b.left) std::swap(a, b);
    EXPECT_EQ(a.left, 24);
    EXPECT_EQ(a.right - a.left, w * c.used / 100 - 1);
    EXPECT_EQ(b.left, 24 + w * c.used / 100 + 1);
    RECT week = WindowRectIn(module.weekPanel(), module.host());
    EXPECT_EQ(week.right - week.left, w);
  }
}

TEST_F(ModuleEntryTest, TheCalendarMovesTheDateByClickAndArrowsWithinItsMonth) {
  WriteEntry(1, {2025, 3, 20}, "春分の日の予定");
  HostedModule module;
  module.Start();
  module.SetCurrentDate(2025, 3, 14);
  module.ShowInitialScreen();
  HWND view = module.InitialView();
  HWND calendar = GetDlgItem(GetParent(view), 1013);
  ASSERT_NE(calendar, 0u);
  // March 2025 begins on a Saturday: the 1st is the first cell of the last column.
  auto cellTime = [&](int cell) { return time_t(SendMessageA(calendar, LB_GETITEMDATA, WPARAM(cell), 0)); };
  EXPECT_EQ(cellTime(36), CTime(2025, 3, 1, 0, 0, 0).GetTime());
  EXPECT_EQ(cellTime(0), 0);  // no day in the first week's Sunday
  EXPECT_EQ(cellTime(4 * 6 + 3), CTime(2025, 3, 20, 0, 0, 0).GetTime());  // a Thursday of the 4th week
  EXPECT_EQ(SendMessageA(calendar, LB_GETCURSEL, 0, 0), 5 * 6 + 2);       // the 14th, a Friday

  // A click on the 20th makes it the current date, and the day list shows its schedule.
  RECT client;
  GetClientRect(calendar, &client);
  int cellWidth = client.right / 7;
  int cellHeight = client.bottom / 6;
  ClickWindow(calendar, 4 * cellWidth + cellWidth / 2, 3 * cellHeight + cellHeight / 2);
  Pump();
  EXPECT_EQ(module.CurrentDate(), CTime(2025, 3, 20, 0, 0, 0).GetTime());
  EXPECT_EQ(SendMessageA(view, LB_GETCOUNT, 0, 0), 3);  // the two headings and the schedule
  // Arrows move by a day and a week; out of the month nothing changes.
  struct Key {
    UINT key;
    CTime expected;
  };
  const Key kKeys[] = {
      {VK_RIGHT, CTime(2025, 3, 21, 0, 0, 0)}, {VK_DOWN, CTime(2025, 3, 28, 0, 0, 0)},
      {VK_DOWN, CTime(2025, 3, 28, 0, 0, 0)},  {VK_LEFT, CTime(2025, 3, 27, 0, 0, 0)},
      {VK_UP, CTime(2025, 3, 20, 0, 0, 0)},
  };
  for (const Key& k : kKeys) {
    PressKey(calendar, k.key);
    Pump();
    EXPECT_EQ(module.CurrentDate(), k.expected.GetTime()) << k.key;
  }
  module.SetCurrentDate(2025, 3, 3);
  module.ShowInitialScreen();
  PressKey(calendar, VK_UP);
  Pump();
  EXPECT_EQ(module.CurrentDate(), CTime(2025, 3, 3, 0, 0, 0).GetTime());
  WindowImage image = SnapshotWindow(GetParent(view), "schedule_initial_calendar");
  EXPECT_FALSE(image.empty());
}

TEST_F(ModuleEntryTest, TodaysListShowsTimedToDosFromTheirStartAndDailyRepeatsThroughTheirMasters) {
  // Mid-afternoon, so that an hour later is still today.
  FixedClock clock("2026-06-10 15:20");
  CTime now = CTime::GetCurrentTime();
  RecordDate today{uint16_t(now.GetYear()), uint16_t(now.GetMonth()), uint16_t(now.GetDay())};
  uint16_t later = uint16_t(now.GetHour() + 1);
  WriteEntry(3, today, "朝からの仕事", {0, 0}, {23, 59});
  WriteEntry(3, today, "あとでの仕事", {later, 0}, {later, 30});
  auto writeDaily = [&](const char* subject, RecordTime start, RecordTime end) {
    StoredEntry master(4, subject);
    auto* repeat = master.As<RepeatRecord>();
    repeat->entryKind = kRepeatOfToDos;
    repeat->division = 1;
    repeat->repeatKind = 5;
    repeat->firstDate = repeat->rangeStart = {uint16_t(today.year - 1), 1, 1};
    repeat->secondDate = kNoRecordDate;
    repeat->rangeEnd = {uint16_t(today.year + 1), 12, 31};
    repeat->startTime = start;
    repeat->endTime = end;
    RecKey key{};
    ASSERT_TRUE(MakeNewRecKey(4, &key, 1, nullptr, nullptr));
    master.SetKey(key);
    ASSERT_EQ(WriteDBRecord(4, master.data(), master.size()), kRecordDone);
  };
  writeDaily("毎日の点検", kNoRecordTime, kNoRecordTime);
  writeDaily("朝の打ち合わせ", {0, 0}, {0, 0});  // over for today
  HostedModule module;
  module.Start();
  module.ShowInitialScreen();
  HWND view = module.InitialView();
  std::vector<std::string> lines;
  for (int i = 0; i < int(SendMessageA(view, LB_GETCOUNT, 0, 0)); ++i) {
    char text[256] = {};
    SendMessageA(view, LB_GETTEXT, WPARAM(i), LPARAM(text));
    lines.push_back(text);
  }
  // The two headings, the to-do that has begun and the daily one without a time.
  ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
  int repeats = 0;
  for (const std::string& line : lines) repeats += line.size() > 1 && line.back() == 'R';
  EXPECT_EQ(repeats, 1);
  // The clock's tick reads nothing anew before a marked minute comes.
  WriteEntry(1, today, "新しい予定");
  SendMessageA(GetParent(view), WM_TIMER, 1, 0);
  EXPECT_EQ(SendMessageA(view, LB_GETCOUNT, 0, 0), 4);
  // The records-changed message the frame sends every window does.
  SendMessageA(view, WM_NULL, 0, 0);
  EXPECT_EQ(SendMessageA(view, LB_GETCOUNT, 0, 0), 5);
  WindowImage image = SnapshotWindow(GetParent(view), "schedule_initial_today");
  EXPECT_FALSE(image.empty());
}

TEST_F(ModuleEntryTest, TheMonthButtonsMoveTheDateThroughTheFrame) {
  HostedModule module;
  module.Start();
  module.SetCurrentDate(2025, 1, 31);
  module.ShowInitialScreen();
  HWND panel = GetParent(module.InitialView());
  struct Press {
    UINT button;
    CTime expected;
  };
  const Press kPresses[] = {
      {kNextMonth, CTime(2025, 2, 28, 0, 0, 0)},
      {kNextYear, CTime(2026, 2, 28, 0, 0, 0)},
      {kPreviousMonth, CTime(2026, 1, 28, 0, 0, 0)},
      {kPreviousYear, CTime(2025, 1, 28, 0, 0, 0)},
  };
  for (const Press& press : kPresses) {
    HWND button = GetDlgItem(panel, int(press.button));
    ASSERT_NE(button, 0u);
    RECT r;
    GetClientRect(button, &r);
    ClickWindow(button, r.right / 2, r.bottom / 2);
    Pump();
    EXPECT_EQ(module.CurrentDate(), press.expected.GetTime()) << press.button;
  }
  // The calendar and the day list follow the date.
  EXPECT_EQ(SendMessageA(module.InitialView(), LB_GETCOUNT, 0, 0), 2);
  HWND calendar = GetDlgItem(panel, 1013);
  EXPECT_EQ(time_t(SendMessageA(calendar, LB_GETITEMDATA, SendMessageA(calendar, LB_GETCURSEL, 0, 0), 0)),
            CTime(2025, 1, 28, 0, 0, 0).GetTime());
  WindowImage image = SnapshotWindow(panel, "schedule_initial_buttons");
  EXPECT_FALSE(image.empty());
  // Enter on the focused button of the current month.
  SetFocus(GetDlgItem(panel, int(kTodayCommand)));
  PressKey(GetDlgItem(panel, int(kTodayCommand)), VK_RETURN);
  module.Pump();
  CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(module.CurrentDate(), CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0).GetTime());
}

}  // namespace
