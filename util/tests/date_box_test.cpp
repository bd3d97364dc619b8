// The date box as a dialog uses it: a date shown and read back, an entry corrected when the
// focus leaves, the drop-down calendar opened on the box's date with the month's holidays
// (a substitute and a citizens' holiday among them) marked and drawn, a day picked by a click and
// the calendar closed by the release, the years turned within 1988-2031.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/window_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/qt_input.h"
#include "util/datebox/date_box.h"
#include "util/holiday/holiday_data.h"
#include "util/tests/date_box_fixture.h"

namespace {

constexpr int kBoxId = 1201;

uint32_t Days(std::initializer_list<int> days) {
  uint32_t mask = 0;
  for (int day : days) mask |= 1u << (day - 1);
  return mask;
}

class DateBoxTest : public DateBoxFixture<CDateBox> {
 protected:
  DateBoxTest() : DateBoxFixture("日付", kBoxId) {}

  void SetUp() override {
    DateBoxFixture::SetUp();
    CHolidayData holidays;
    holidays.LoadRules();
    holidays.LoadYearRecords();
  }

  // Pixels of a day's cell in the data file's holiday colour.
  int HolidayPixels(const WindowImage& image, HWND calendar, int year, int month, int day) {
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    COLORREF holiday = prefs->calendarColours[1].colour;
    POINT middle = CellOf(calendar, year, month, day);
    // Text is drawn smoothed: its pixels lie near the colour.
    auto near = [](int a, int b) { return a - b < 64 && b - a < 64; };
    int count = 0;
    for (int y = middle.y - 8; y < middle.y + 8; ++y)
      for (int x = middle.x - 8; x < middle.x + 8; ++x) {
        COLORREF c = image.At(x, y);
        if (c != CLR_INVALID && c != GetSysColor(COLOR_WINDOW) && near(GetRValue(c), GetRValue(holiday)) &&
            near(GetGValue(c), GetGValue(holiday)) && near(GetBValue(c), GetBValue(holiday)))
          ++count;
      }
    return count;
  }
};

TEST_F(DateBoxTest, ShownReadAndCorrectedWhenTheFocusLeaves) {
  box_ = static_cast<LONG>(LocalMidnightOf(2003, 5, 1));
  EXPECT_EQ(TextOf(box_.m_hWnd), "2003.5.1");
  EXPECT_EQ(static_cast<LONG>(box_), static_cast<LONG>(LocalMidnightOf(2003, 5, 1)));
  unsigned short date[3] = {2019, 13, 40};
  box_ = date;
  EXPECT_EQ(TextOf(box_.m_hWnd), "2019.13.40");
  FixedClock today("2026-12-27 12:00");
  box_ = static_cast<LONG>(0);
  EXPECT_EQ(TextOf(box_.m_hWnd), "2026.12.27");
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"H31.4.30", "2019.4.30"}, {"R1.5.1", "2019.5.1"}, {"2003.13.5", "2003.12.5"},
               {"32.1.1", "1988.1.1"},    {"", ""}};
  for (const Case& c : cases) {
    SetFocus(Edit());
    SetWindowTextA(Edit(), c.typed);
    SetFocus(other_);
    Pump();
    EXPECT_EQ(TextOf(box_.m_hWnd), c.shown) << c.typed;
  }
  EXPECT_EQ(static_cast<LONG>(box_), 0);
  // Typed key by key as a person types it, then the focus leaves.
  SetActiveWindow(host_.m_hWnd);
  SetFocus(Edit());
  for (char c : std::string("h1.1.8")) PressKeyAsUser(c == '.' ? VK_DECIMAL : UINT(std::toupper(c)), std::string(1, c));
  Pump();
  EXPECT_EQ(TextOf(Edit()), "h1.1.8");
  SetFocus(other_);
  Pump();
  EXPECT_EQ(TextOf(box_.m_hWnd), "1989.1.8");
}

TEST_F(DateBoxTest, TheCalendarShowsTheMonthWithItsHolidaysAndTakesAClick) {
  SetWindowTextA(Edit(), "H30.9.11");
  HWND calendar = DropDown();
  ASSERT_NE(calendar, 0u);
  CDateBoxCalendar& shown = box_.GetCalendar();
  RECT place;
  GetWindowRect(calendar, &place);
  EXPECT_EQ(place.right - place.left, 128);
  EXPECT_EQ(TextOf(box_.m_hWnd), "2018.9.11");
  EXPECT_EQ(shown.GetSelectedDate(), LocalMidnightOf(2018, 9, 11));
  // September 2018: 敬老の日 on the 17th, 秋分の日 on Sunday the 23rd and its substitute on the 24th,
  // with the weekends the new file keeps as days off.
  EXPECT_EQ(shown.GetHolidayMasks()[8], Days({1, 2, 8, 9, 15, 16, 17, 22, 23, 24, 29, 30}));
  WindowImage substitute = SnapshotWindow(calendar, "date_box_calendar_2018_09");
  EXPECT_GT(HolidayPixels(substitute, calendar, 2018, 9, 24), 3);  // the substitute Monday
  EXPECT_EQ(HolidayPixels(substitute, calendar, 2018, 9, 25), 0);

  // September 2026: 敬老の日 on the 21st, 秋分の日 on the 23rd and the citizens' holiday between.
  SetFocus(other_);
  Pump();
  SetWindowTextA(Edit(), "2026.9.1");
  calendar = DropDown();
  ASSERT_NE(calendar, 0u);
  EXPECT_EQ(shown.GetHolidayMasks()[8] & Days({21, 22, 23}), Days({21, 22, 23}));
  WindowImage image = SnapshotWindow(calendar, "date_box_calendar_2026_09");
  ASSERT_FALSE(image.empty());
  // The citizens' holiday, a Tuesday, is drawn in the holiday colour; the Thursday after is not.
  EXPECT_GT(HolidayPixels(image, calendar, 2026, 9, 22), 3);
  EXPECT_EQ(HolidayPixels(image, calendar, 2026, 9, 24), 0);

  // The year arrows stop at 2031 and at 1988; a month number shows that month.
  RECT client;
  GetClientRect(calendar, &client);
  const int rowHeight = client.bottom / 10, column = client.right / 7;
  for (int i = 0; i < 7; ++i) ClickWindow(calendar, client.right - column / 2, rowHeight / 2);
  Pump();
  EXPECT_EQ(shown.GetDisplayedMonth().GetYear(), 2031);
  ClickWindow(calendar, client.right / 12, rowHeight + rowHeight / 2);  // "1"
  Pump();
  EXPECT_EQ(shown.GetDisplayedMonth().GetMonth(), 1);
  for (int i = 0; i < 50; ++i) ClickWindow(calendar, column / 2, rowHeight / 2);
  Pump();
  EXPECT_EQ(shown.GetDisplayedMonth().GetYear(), 1988);
  SnapshotWindow(calendar, "date_box_calendar_1988_01");

  // A day picked: the box shows it selected; the release closes the calendar.
  POINT day = CellOf(calendar, 1988, 1, 15);
  ClickWindow(calendar, day.x, day.y);
  Pump();
  EXPECT_EQ(TextOf(box_.m_hWnd), "1988.1.15");
  EXPECT_FALSE(SendMessageA(box_.m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(box_.GetCalendar().m_hWnd, 0u);
}

}  // namespace
