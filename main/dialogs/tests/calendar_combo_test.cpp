// The conversion tool's date combo as a person uses it: a typed date or era date opens the
// drop-down calendar on its month (out-of-range and unreadable texts on the nearest date or
// today, within 1988-2031 or the Western-date combo's 100-9999), the year arrows stop at the
// combo's years, a clicked day is written into the combo and the release closes the calendar;
// on losing the focus a date is tidied and other text stays as typed.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "main/dialogs/calendar_combo.h"
#include "platform/afx/window_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/qt_input.h"
#include "util/tests/date_box_fixture.h"

namespace {

constexpr int kComboId = 1013;

std::string DateText(const CalendarDate& date) {
  return std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day);
}

class CalendarComboTest : public DateBoxFixture<CCalendarCombo> {
 protected:
  CalendarComboTest() : DateBoxFixture("日付の変換", kComboId) {}

  // Empties the combo's edit and types the text into it as a person does: digits, letters and
  // separators key by key, anything else through the input method.
  void Type(const std::string& text) {
    SetActiveWindow(host_.m_hWnd);
    SetFocus(Edit());
    SetWindowTextA(Edit(), "");
    Pump();
    for (size_t i = 0; i < text.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      if (c >= 0x80) {
        size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) end += 2;
        CommitInputTextAsUser(Cp932ToUtf8(text.substr(i, end - i)));
        Pump();
        i = end - 1;
        continue;
      }
      UINT key = c == '.' ? VK_DECIMAL : c == '/' ? VK_DIVIDE : UINT(std::toupper(c));
      PressKeyAsUser(key, std::string(1, char(c)));
    }
    Pump();
  }

  void CloseUp() {
    SendMessageA(box_.m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    Pump();
  }

  // Clicks a year arrow `times` times.
  static void ClickArrow(HWND calendar, bool next, int times) {
    RECT client;
    GetClientRect(calendar, &client);
    const int rowHeight = client.bottom / 10, column = client.right / 7;
    for (int i = 0; i < times; ++i) ClickWindow(calendar, next ? client.right - column / 2 : column / 2, rowHeight / 2);
    Pump();
  }
};

TEST_F(CalendarComboTest, TypedDatesAndEraDatesOpenTheCalendarOnWhatTheyMean) {
  FixedClock clock("2026-06-10 12:00");
  const std::string today = "2026.6.10";
  struct Case {
    int minYear, maxYear;
    const char* typed;
    std::string opened;  // what the calendar writes into the combo as it opens on it
  };
  const Case cases[] = {
      {1988, 2031, "2003.5.1", "2003.5.1"},
      {1988, 2031, "2003/5/1", "2003.5.1"},
      {1988, 2031, "2003 5 1", "2003.5.1"},
      {1988, 2031, "99.1.5", "1999.1.5"},
      {1988, 2031, "05.1.5", "2005.1.5"},
      {1988, 2031, "31.12.31", "2031.12.31"},
      {1988, 2031, "32.1.1", "1988.1.1"},  // 1932
      {1988, 2031, "2040.1.1", "2031.12.31"},
      {1988, 2031, "1980.5.5", "1988.1.1"},
      {1988, 2031, "2001.13.5", "2001.12.5"},
      {1988, 2031, "2001.4.0", "2001.4.1"},
      {1988, 2031, "2001.2.30", today},  // no such day
      {1988, 2031, "2001.4", today},
      {1988, 2031, "20011.4.1", today},
      {1988, 2031, "日付", today},
      {1988, 2031, "", today},
      {1988, 2031, "H11.4.7", "1999.4.7"},
      {1988, 2031, "h11.4.7", "1999.4.7"},
      {1988, 2031, "平成11.4.7", "1999.4.7"},
      {1988, 2031, "平11.4.7", "1999.4.7"},
      {1988, 2031, "R1.5.1", "2019.5.1"},
      {1988, 2031, "令和1.5.1", "2019.5.1"},
      {1988, 2031, "H31.6.1", "2019.6.1"},  // past its era's end, taken as it stands
      {1988, 2031, "S63.12.31", "1988.12.31"},
      {1988, 2031, "S50.1.1", "1988.1.1"},
      {1988, 2031, "H123.1.1", today},  // three digits after an era
      {100, 9999, "1500.3.3", "1500.3.3"},
      {100, 9999, "100.1.1", "100.1.1"},
      {100, 9999, "9999.12.31", "9999.12.31"},
      {100, 9999, "99.1.1", "1999.1.1"},
      {100, 9999, "50.1.1", "1950.1.1"},  // two digits read as everywhere else
      {100, 9999, "S20.8.15", "1945.8.15"},
      {100, 9999, "明治1.10.23", "1868.10.23"},
      {100, 9999, "M1.1.1", "1868.1.1"},  // before its era's start, taken as it stands
      {100, 9999, "T15.12.25", "1926.12.25"},
      {100, 9999, "2040.1.1", "2040.1.1"},
      {100, 9999, "10000.1.1", today},
  };
  for (const Case& c : cases) {
    box_.SetYearRange(c.minYear, c.maxYear);
    Type(c.typed);
    ASSERT_EQ(TextOf(Edit()), c.typed);
    HWND calendar = DropDown();
    ASSERT_NE(calendar, 0u) << c.typed;
    EXPECT_EQ(TextOf(box_.m_hWnd), c.opened) << c.typed << " within " << c.minYear << "-" << c.maxYear;
    EXPECT_EQ(DateText(LocalDateOf(box_.GetCalendar().GetSelectedDate())), c.opened) << c.typed;
    CloseUp();
  }
}

TEST_F(CalendarComboTest, TheYearArrowsStopAtTheCombosYearsAndAClickedDayIsWrittenIn) {
  struct Case {
    int minYear, maxYear;
    const char* typed;
    bool next;
    int clicks;
    int reached;
  };
  const Case cases[] = {
      {1988, 2031, "2031.6.1", true, 1, 2031}, {1988, 2031, "1990.6.1", false, 5, 1988},
      {100, 9999, "2031.6.1", true, 1, 2032},  {100, 9999, "9998.6.1", true, 3, 9999},
      {100, 9999, "102.6.1", false, 4, 100},
  };
  for (const Case& c : cases) {
    box_.SetYearRange(c.minYear, c.maxYear);
    Type(c.typed);
    HWND calendar = DropDown();
    ASSERT_NE(calendar, 0u) << c.typed;
    ClickArrow(calendar, c.next, c.clicks);
    EXPECT_EQ(box_.GetCalendar().GetDisplayedMonth().GetYear(), c.reached) << c.typed;
    EXPECT_EQ(box_.GetCalendar().GetDisplayedMonth().GetMonth(), 6) << c.typed;
    CloseUp();
  }

  // A day of an old year picked on the Western-date combo's calendar.
  box_.SetYearRange(100, 9999);
  Type("1500.3.3");
  HWND calendar = DropDown();
  ASSERT_NE(calendar, 0u);
  SnapshotWindow(calendar, "calendar_box_1500_03");
  POINT day = CellOf(calendar, 1500, 3, 20);
  ClickWindow(calendar, day.x, day.y);
  Pump();
  EXPECT_EQ(TextOf(box_.m_hWnd), "1500.3.20");
  EXPECT_FALSE(SendMessageA(box_.m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(box_.GetCalendar().m_hWnd, 0u);

  // The same on the default years, a month chosen first.
  box_.SetYearRange(1988, 2031);
  Type("H31.4.30");
  calendar = DropDown();
  ASSERT_NE(calendar, 0u);
  RECT client;
  GetClientRect(calendar, &client);
  ClickWindow(calendar, client.right / 6 * 4 + client.right / 12, client.bottom / 10 + client.bottom / 20);  // "5"
  Pump();
  ASSERT_EQ(box_.GetCalendar().GetDisplayedMonth().GetMonth(), 5);
  SnapshotWindow(calendar, "calendar_box_2019_05");
  day = CellOf(calendar, 2019, 5, 6);
  ClickWindow(calendar, day.x, day.y);
  Pump();
  EXPECT_EQ(TextOf(box_.m_hWnd), "2019.5.6");
  EXPECT_EQ(GetEditDate(box_.m_hWnd), LONG(LocalMidnightOf(2019, 5, 6)));
}

TEST_F(CalendarComboTest, LeavingTheComboTidiesADateAndKeepsOtherText) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"2005/01/05", "2005.1.5"}, {"h1.1.8", "1989.1.8"}, {"05 1 5", "2005.1.5"},
      {"2001.2.30", "2001.2.30"}, {"2040.1.1", "2040.1.1"}, {"日付", "日付"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    SetFocus(other_);
    Pump();
    EXPECT_EQ(TextOf(box_.m_hWnd), c.kept) << c.typed;
  }
  EXPECT_EQ(GetEditDate(box_.m_hWnd), 0);
  SetEditDate(box_.m_hWnd, LONG(LocalMidnightOf(1999, 4, 7)));
  EXPECT_EQ(TextOf(box_.m_hWnd), "1999.4.7");
  EXPECT_EQ(GetEditDate(box_.m_hWnd), LONG(LocalMidnightOf(1999, 4, 7)));
}

}  // namespace
