// The month view on a data file of known records: the cells of the display month from the
// week start day, five or six weeks, the month start day and half-month steps, grey cells
// outside the month, holidays with their names taking the first bar row, bars packed over
// their cells and the day lists.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/month/month_view.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/tests/week/calendar_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"
#include "util/records/entry_records.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kLongPeriod[] = "東京本社・大阪支社合同の全国営業推進会議と懇親会（会場は後日連絡）";

time_t Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0).GetTime(); }

class MonthViewTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ShowEveryEntryKind(*prefs);
    prefs->homeWords[3] = 0;
    SetMonthStart(1);
    module_->ShowScheduleView(2);
    SetMayHolidays(SchedApp().m_holidays, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}});
  }
  void TearDown() override {
    view_.DestroyPanes();
    if (view_.m_hWnd != 0) view_.DestroyWindow();
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  static void SetMonthStart(uint16_t day) {
    std::memcpy(static_cast<char*>(GetDataPrefsPtr()) + 180, &day, sizeof day);
  }
  void Period(RecordDate from, RecordDate to, const char* subject) {
    StoredEntry entry = WriteNewEntry(kPeriodScheduleType, from, subject);
    entry.As<PeriodScheduleRecord>()->endDate = to;
    ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()), kRecordDone);
  }
  void Schedule(RecordDate date, int hour, const char* subject) {
    StoredEntry entry = WriteNewEntry(kScheduleType, date, subject);
    entry.As<ScheduleRecord>()->startTime = {uint16_t(hour), 0};
    entry.As<ScheduleRecord>()->endTime = {uint16_t(hour + 1), 0};
    ASSERT_EQ(RewriteDBRecord(kScheduleType, entry.data(), entry.size()), kRecordDone);
  }
  void Show(int year, int month, int day) {
    module_->SetCurrentDate(year, month, day);
    HWND panel = module_->VisiblePanel();
    CWnd* parent = CWnd::FromHandle(panel != 0 ? panel : module_->host());
    ASSERT_TRUE(view_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT |
                                 LBS_NOINTEGRALHEIGHT,
                             CRect(0, 34, 980, 700), parent, IDC_MONTH_VIEW));
    view_.SendMessage(WM_COMMAND, kMonthView);
  }
  std::string Subject(HGLOBAL block) {
    const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
    std::string text = period != nullptr ? period->subject : "";
    GlobalUnlock(block);
    return text;
  }

  std::unique_ptr<HostedModule> module_;
  CMonthView view_;
};

TEST_F(MonthViewTest, MayWithItsHolidaysBarsAndDayLists) {
  Period({2024, 5, 2}, {2024, 5, 6}, "連休の帰省");
  Period({2024, 5, 9}, {2024, 5, 9}, "健康診断");
  Period({2024, 5, 24}, {2024, 5, 28}, kLongPeriod);  // over a week end
  for (int hour = 8; hour < 18; ++hour) Schedule({2024, 5, 15}, hour, "定例ミーティング");
  Schedule({2024, 5, 20}, 10, "取引先の株式会社ヤマトシステム開発様と保守契約の打ち合わせ");
  Show(2024, 5, 8);

  // 1 May 2024 is a Wednesday: cells from Sunday 28 April; the sixth row would start in June.
  EXPECT_EQ(view_.CellDate(0).GetTime(), Day(2024, 4, 28));
  EXPECT_EQ(view_.VisibleCells(), 35);
  EXPECT_TRUE(view_.IsOutside(0));
  EXPECT_FALSE(view_.IsOutside(3));
  EXPECT_TRUE(view_.IsOutside(34));  // 1 June
  // Holidays: the names on 3 to 5 May, the substitute Monday without a name.
  EXPECT_TRUE(view_.Marks(7).holiday);
  EXPECT_TRUE(view_.Marks(8).holiday);
  EXPECT_FALSE(view_.Marks(9).holiday);
  EXPECT_EQ(std::string(static_cast<const char*>(view_.Marks(7).names)), " こどもの日");
  // A bar over days with holiday names goes below them; elsewhere the first row.
  EXPECT_EQ(view_.BarAt(4, 0), HGLOBAL(0));
  EXPECT_EQ(Subject(view_.BarAt(4, 1)), "連休の帰省");
  EXPECT_EQ(Subject(view_.BarAt(8, 1)), "連休の帰省");
  EXPECT_EQ(Subject(view_.BarAt(11, 0)), "健康診断");
  EXPECT_EQ(Subject(view_.BarAt(26, 0)), kLongPeriod);  // Friday 24
  EXPECT_EQ(Subject(view_.BarAt(30, 0)), kLongPeriod);  // Tuesday 28
  // Day lists.
  EXPECT_EQ(view_.Pane(17).GetCount(), 10);  // 15 May
  EXPECT_EQ(view_.Pane(22).GetCount(), 1);   // 20 May
  EXPECT_EQ(view_.Pane(16).GetCount(), 0);
  // The pane of a day with its names and a bar below them starts under both rows.
  CRect pane;
  view_.Pane(5).GetWindowRect(&pane);
  view_.ScreenToClient(&pane);
  EXPECT_EQ(pane.top, view_.CellRect(5).top + 2 * view_.RowHeight());

  view_.UpdateWindow();
  WindowImage image = SnapshotWindow(view_.m_hWnd, "schedule_month_view");
  EXPECT_FALSE(image.empty());

  // The full day shows whole lines only: no sliver of the line its pane cuts stands above the
  // day's number; the last whole line is drawn.
  CDayListPane& full = view_.Pane(17);
  CRect inside;
  full.GetClientRect(&inside);
  const int lineHeight = full.GetItemHeight(0);
  ASSERT_GT(lineHeight, 0);
  const int whole = inside.Height() / lineHeight;
  ASSERT_LT(whole, full.GetCount());
  ASSERT_GT(inside.Height() % lineHeight, 0) << "the pane cuts a line";
  CPoint origin(0, 0);
  full.ClientToScreen(&origin);
  view_.ScreenToClient(&origin);
  auto inkIn = [&](int top, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < inside.right; ++x) ink += image.At(origin.x + x, origin.y + y) != GetSysColor(COLOR_WINDOW) ? 1 : 0;
    return ink;
  };
  EXPECT_EQ(inkIn(whole * lineHeight, inside.bottom), 0);
  EXPECT_GT(inkIn((whole - 1) * lineHeight, whole * lineHeight), 20);
}

// The day numbers take the Saturday colour and style on Saturdays, the holiday ones on days
// off: a Saturday that the year's days off hold (a weekly day off, as new files have it) shows
// as a holiday, one that is a working day in the Saturday colour, as the heading "土" always is.
TEST_F(MonthViewTest, SaturdaysTakeTheSaturdayStyleUnlessTheyAreDaysOff) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->calendarColours[1] = ColourSetting{{0, 1, 0, 0}, RGB(255, 0, 0)};  // holidays red, italic
  prefs->calendarColours[2] = ColourSetting{{0, 0, 0, 0}, RGB(255, 0, 0)};  // Sundays red
  prefs->calendarColours[3] = ColourSetting{{0, 0, 0, 0}, RGB(0, 0, 255)};  // Saturdays blue
  HolidayYearRecord* year = SchedApp().m_holidays.GetYear(2024);
  ASSERT_NE(year, nullptr);
  constexpr uint32_t kJuneSaturdays = 1u << 0 | 1u << 7 | 1u << 14 | 1u << 21 | 1u << 28;
  // Which of red and blue the pixels of a rectangle lean to, and how many of each.
  auto inks = [](const WindowImage& image, RECT r) {
    std::pair<int, int> redBlue{0, 0};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        COLORREF c = image.At(x, y);
        int red = GetRValue(c), green = GetGValue(c), blue = GetBValue(c);
        if (red > 150 && green < 110 && blue < 110) ++redBlue.first;
        if (blue > 150 && green < 110 && red < 110) ++redBlue.second;
      }
    return redBlue;
  };
  struct Case {
    const char* name;
    bool saturdayOff;
  } cases[] = {{"schedule_month_saturdays_working", false}, {"schedule_month_saturdays_off", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    year->year.weeklyDaysOff = c.saturdayOff ? 0x41 : 0x01;
    if (c.saturdayOff) year->year.monthMasks[5] |= kJuneSaturdays;
    else year->year.monthMasks[5] &= ~kJuneSaturdays;
    if (view_.m_hWnd == 0) Show(2024, 6, 12);
    else view_.SendMessage(WM_COMMAND, kMonthView);
    const int saturday = 13;  // 8 June 2024; the cells start on Sunday 26 May
    ASSERT_EQ(view_.CellDate(saturday).GetTime(), Day(2024, 6, 8));
    EXPECT_EQ(view_.Marks(saturday).holiday, c.saturdayOff);
    view_.Invalidate();
    view_.UpdateWindow();
    WindowImage image = SnapshotWindow(view_.m_hWnd, c.name);
    ASSERT_FALSE(image.empty());
    RECT cell = view_.CellRect(saturday);
    RECT number = {cell.left, cell.bottom - 16, (cell.left + cell.right) / 2, cell.bottom};
    auto [red, blue] = inks(image, number);
    if (c.saturdayOff) {
      EXPECT_GT(red, 5);
      EXPECT_EQ(blue, 0);
    } else {
      EXPECT_GT(blue, 5);
      EXPECT_EQ(red, 0);
    }
    // The heading over the Saturday column is in the Saturday colour either way.
    RECT heading = {cell.left, 0, cell.right, view_.CellRect(6).top};
    auto [headingRed, headingBlue] = inks(image, heading);
    EXPECT_GT(headingBlue, 5);
    EXPECT_EQ(headingRed, 0);
  }
}

TEST_F(MonthViewTest, AMonthStartingOnThe21stAndItsHalfMonthSteps) {
  SetMonthStart(21);
  Show(2024, 5, 10);
  // On the 10th the display month is the one that began on 21 April.
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2024, 4, 21));
  EXPECT_EQ(view_.CellDate(0).GetTime(), Day(2024, 4, 21));  // a Sunday
  EXPECT_FALSE(view_.IsOutside(0));
  EXPECT_FALSE(view_.IsOutside(29));  // 20 May
  EXPECT_TRUE(view_.IsOutside(30));   // 21 May
  view_.SendMessage(WM_COMMAND, kHalfMonthForwardCommand);
  EXPECT_EQ(view_.HalfMonth(), 1);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2024, 4, 21));  // the title keeps its month
  EXPECT_EQ(view_.CellDate(0).GetTime(), Day(2024, 5, 5));  // the week of 5 May
  view_.SendMessage(WM_COMMAND, kHalfMonthForwardCommand);
  EXPECT_EQ(view_.HalfMonth(), 0);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2024, 5, 21));
  view_.SendMessage(WM_COMMAND, kHalfMonthBackCommand);
  view_.SendMessage(WM_COMMAND, kHalfMonthBackCommand);
  EXPECT_EQ(view_.HalfMonth(), 0);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2024, 4, 21));
}

TEST_F(MonthViewTest, HalfStepsStopAtTheEndsOfTheCalendar) {
  Show(2031, 12, 10);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2031, 12, 1));
  view_.SendMessage(WM_COMMAND, kHalfMonthForwardCommand);
  EXPECT_EQ(view_.HalfMonth(), 0);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(2031, 12, 1));
  view_.DestroyPanes();
  view_.DestroyWindow();
  Show(1988, 1, 10);
  view_.SendMessage(WM_COMMAND, kHalfMonthBackCommand);
  EXPECT_EQ(view_.HalfMonth(), 0);
  EXPECT_EQ(view_.Anchor().GetTime(), Day(1988, 1, 1));
}

}  // namespace
