// Date texts read as every date field reads them: western years of four and two digits, era
// years by letter and by name at the changes of era (1989-01-07/08, 2019-04-30/05-01), the
// 1988-2031 limits with their corrections, and texts that are no date; the same in a zone with
// daylight saving as in Tokyo.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/base/calendar_days.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/time_zone.h"
#include "util/datebox/date_from_text.h"

namespace {

constexpr CalendarDate kToday{0, 0, 0};  // stands for the date of the test's clock
// The test's clock: 2026-12-27 12:00 UTC, the 27th in every zone the test reads in.
constexpr time_t kClockMoment = 1798372800;
constexpr CalendarDate kClockDate{2026, 12, 27};

struct Case {
  const char* text;
  CalendarDate mode1;  // what mode 1 writes
  int result;
};

const Case kCases[] = {
    {"2003.5.1", {2003, 5, 1}, 1},     {"03/5/1", {2003, 5, 1}, 1},       {"H15.5.1", {2003, 5, 1}, 1},
    {"h15 5 1", {2003, 5, 1}, 1},      {"平成15.5.1", {2003, 5, 1}, 1},   {"平15.5.1", {2003, 5, 1}, 1},
    {"S64.1.7", {1989, 1, 7}, 1},      {"S64.1.8", {1989, 1, 8}, 1},      {"H1.1.7", {1989, 1, 7}, 0},
    {"H1.1.8", {1989, 1, 8}, 1},       {"H1.1.1", {1989, 1, 1}, 0},       {"昭和63.12.31", {1988, 12, 31}, 1},
    {"S63.12.31", {1988, 12, 31}, 1},  {"H31.4.30", {2019, 4, 30}, 1},    {"H31.5.1", {2019, 5, 1}, 1},
    {"H31.5.2", {2019, 5, 2}, 0},      {"R1.4.30", {2019, 4, 30}, 0},     {"R1.5.1", {2019, 5, 1}, 1},
    {"令和1.5.1", {2019, 5, 1}, 1},    {"r13.12.31", {2031, 12, 31}, 1},  {"R14.1.1", {2031, 12, 31}, 0},
    {"M21.1.1", {1988, 1, 1}, 0},      {"1987.3.4", {1988, 1, 1}, 0},     {"2032.1.1", {2031, 12, 31}, 0},
    {"31.12.31", {2031, 12, 31}, 1},   {"32.1.1", {1988, 1, 1}, 0},       {"88.1.1", {1988, 1, 1}, 1},
    {"2003.13.5", {2003, 12, 5}, 0},   {"2003.0.5", {2003, 1, 5}, 0},     {"2005.2.35", {2005, 3, 3}, 0},
    {"2004.2.29", {2004, 2, 29}, 1},   {"2031.12.35", {2031, 12, 31}, 0}, {"2005.2.30", kToday, 0},
    {"H15", kToday, 0},                {"", kToday, 0},                   {"20035.1.1", kToday, 0},
    {"2003.123.1", kToday, 0},         {"2003.5.123", kToday, 0},         {"H123.1.1", kToday, 0},
    // Read as every date text is: blanks around it, "年月日", and an era mark only at the start.
    {" 2003.5.1 ", {2003, 5, 1}, 1},   {"平成15年5月1日", {2003, 5, 1}, 1}, {"15.5.1h", kToday, 0},
};

class DateFromText : public NewDataFileTest {};

TEST_F(DateFromText, TextsInEveryMode) {
  FixedClock today(kClockMoment);
  for (const char* zone : {"Asia/Tokyo", "America/Sao_Paulo", "Europe/Berlin"}) {
    InTimeZone inZone(zone);
    for (const Case& c : kCases) {
      CalendarDate want = c.mode1.year != 0 ? c.mode1 : kClockDate;
      LONG written = -1;
      EXPECT_EQ(GetDateFromStr(c.text, &written, 1), c.result) << zone << " " << c.text;
      EXPECT_EQ(written, static_cast<LONG>(LocalMidnightOf(want))) << zone << " " << c.text;
      LONG untouched = -1;
      EXPECT_EQ(GetDateFromStr(c.text, &untouched, 0), c.result) << zone << " " << c.text;
      EXPECT_EQ(untouched, c.result == 1 ? written : -1) << zone << " " << c.text;
    }
  }
}

}  // namespace
