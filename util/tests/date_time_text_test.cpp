// Dates and times to and from their texts: separators, two-digit years on both sides of 70,
// fields that are no numbers or too long, every date style, and times with and without a colon.
#include <gtest/gtest.h>

#include <string>

#include "util/convert/date_time_text.h"

namespace {

TEST(DateTimeText, DatesFromTexts) {
  struct Case {
    const char* text;
    short year, month, day;
  } cases[] = {
      {"03/5/1", 2003, 5, 1},      {"69-1-2", 2069, 1, 2},    {"70 1 2", 1970, 1, 2},
      {"2003.5.1", 2003, 5, 1},    {"1989.01.08", 1989, 1, 8}, {"2019/--/4/30", 2019, 4, 30},
      {"99.12.31", 1999, 12, 31},  {"2003", 2003, 0, 0},      {"5.1", 5, 1, 0},
      {"x.5.1", 0, 5, 1},          {"2003.May.1", 2003, 0, 1}, {"2003.5.1234567890123456", 2003, 5, 0},
      {"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    short date[3] = {-1, -1, -1};
    EXPECT_EQ(U_StrToDate(c.text, date, 0), c.day) << c.text;
    EXPECT_EQ(date[0], c.year) << c.text;
    EXPECT_EQ(date[1], c.month) << c.text;
    EXPECT_EQ(date[2], c.day) << c.text;
  }
}

TEST(DateTimeText, DatesToTexts) {
  struct Case {
    short year, month, day;
    int style;
    char separator;
    const char* text;
  } cases[] = {
      {2003, 5, 1, 2, '.', "2003.5.1"}, {2003, 5, 1, 5, '.', "03.5.1"},   {2003, 5, 1, 1, '.', "200351"},
      {2019, 12, 31, 4, '/', "2019/12/31"}, {2019, 12, 31, 6, '-', "19-12-31"}, {1989, 1, 8, 3, ' ', "1989 1 8"},
  };
  for (const Case& c : cases) {
    short date[3] = {c.year, c.month, c.day};
    char text[20] = "unchanged";
    EXPECT_STREQ(U_DateToStr(date, text, c.style, c.separator), c.text);
    // What a style with separators writes reads back as the same date.
    if (c.style >= 2) {
      short back[3];
      U_StrToDate(text, back, 0);
      EXPECT_EQ(back[0], c.year) << c.text;
      EXPECT_EQ(back[1] * 100 + back[2], c.month * 100 + c.day) << c.text;
    }
  }
}

TEST(DateTimeText, TimesBothWays) {
  struct Case {
    const char* text;
    int style;
    short hour, minute;
  } cases[] = {
      {"0930", 1, 9, 30}, {"09:30", 2, 9, 30}, {"2359", 1, 23, 59}, {"00:00", 2, 0, 0},
      {"9", 1, 9, 0},     {"", 2, 0, 0},       {"12:5", 2, 12, 5},
  };
  for (const Case& c : cases) {
    short time[2] = {-1, -1};
    EXPECT_EQ(U_StrToTime(c.text, time, c.style), c.minute) << c.text;
    EXPECT_EQ(time[0], c.hour) << c.text;
    EXPECT_EQ(time[1], c.minute) << c.text;
  }
  struct Out {
    short hour, minute;
    int style;
    const char* text;
  } outs[] = {{9, 30, 1, "0930"}, {9, 5, 2, "09:05"}, {23, 59, 2, "23:59"}, {0, 0, 1, "0000"}};
  for (const Out& o : outs) {
    short time[2] = {o.hour, o.minute};
    char text[8];
    EXPECT_STREQ(U_TimeToStr(time, text, o.style), o.text);
    short back[2];
    U_StrToTime(text, back, o.style);
    EXPECT_EQ(back[0] * 100 + back[1], o.hour * 100 + o.minute) << o.text;
  }
}

}  // namespace
