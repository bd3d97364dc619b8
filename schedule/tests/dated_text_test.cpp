// Dates formatted with the year in the user's year style: four or two digits, the Japanese era
// by name or initial around the changes of era, no year at all, and the weekday's initial.
#include <gtest/gtest.h>

#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/records/dated_text.h"
#include "testsupport/new_data_file.h"
#include "testsupport/time_zone.h"

namespace {

using DatedText = NewDataFileTest;

TEST_F(DatedText, YearStyles) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  struct Case {
    uint16_t style;
    int eraStyle;
    int year, month, day;
    const char* format;
    const char* text;
  } cases[] = {
      {0, 0, 2024, 3, 5, "%y年%#m月%#d日", "2024年3月5日"},
      {1, 0, 2005, 3, 5, "%y年%#m月%#d日", "05年3月5日"},
      {2, 0, 2019, 4, 30, "%y年%#m月%#d日", "平成31年4月30日"},
      {2, 0, 2019, 5, 1, "%y年%#m月%#d日", "令和元年5月1日"},
      {2, 1, 2019, 5, 1, "%y年", "R元年"},
      {2, 1, 2024, 1, 2, "%y/%#m", "R6/1"},
      {2, 0, 1989, 1, 7, "%y年", "昭和64年"},
      {2, 0, 1989, 1, 8, "%y年", "平成元年"},
      {2, 0, 1868, 9, 7, "%y年%#m月", "年9月"},  // before the first era of the table
      {3, 0, 2024, 3, 5, "%y年%#m月%#d日 ", "3月5日 "},
      {3, 0, 2024, 3, 5, "%y/%#m/%#d", "2024/3/5"},
      {7, 0, 2024, 3, 5, "%y年%#m月", "年3月"},
      {0, 0, 2024, 3, 5, "%#d日(%a)", "5日(火)"},
      {0, 0, 2024, 3, 10, "%#m月%#d日%a曜", "3月10日日曜"},
  };
  for (const Case& c : cases) {
    prefs->homeWords[2] = c.style;
    CDatedText date(c.year, c.month, c.day, 0, 0, 0, -1, c.eraStyle);
    EXPECT_EQ(std::string(date.FormatEraDate(c.format)), c.text) << c.style << " " << c.year << "-" << c.month;
  }
}

TEST_F(DatedText, TheDayIsTheSameInEveryZone) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->homeWords[2] = 0;
  for (const char* zone : {"Asia/Tokyo", "America/Sao_Paulo", "Europe/Berlin"}) {
    InTimeZone inZone(zone);
    CDatedText date(2018, 11, 4, 0, 0, 0, -1, 0);
    EXPECT_EQ(std::string(date.FormatEraDate("%y年%#m月%#d日")), "2018年11月4日") << zone;
    CDatedText timed(2024, 3, 31, 14, 5, 0, -1, 0);
    EXPECT_EQ(std::string(timed.FormatEraDate("%H:%M")), "14:05") << zone;
  }
}

}  // namespace
