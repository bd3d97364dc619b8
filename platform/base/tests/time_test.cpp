#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/file_times.h"
#include "platform/base/last_error.h"
#include "platform/base/record_time.h"
#include "platform/base/system_time.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/time_zone.h"

namespace {

SYSTEMTIME Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  SYSTEMTIME t{};
  t.wYear = WORD(y);
  t.wMonth = WORD(mo);
  t.wDay = WORD(d);
  t.wHour = WORD(h);
  t.wMinute = WORD(mi);
  t.wSecond = WORD(s);
  t.wMilliseconds = WORD(ms);
  return t;
}

constexpr const char* kJapan = "JST-9";
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(SystemTime, ConvertsToFileTimeAndBack) {
  struct Case {
    SYSTEMTIME time;
    uint64_t ticks;
    WORD dayOfWeek;
  } cases[] = {
      {Make(1601, 1, 1), 0, 1},
      {Make(1970, 1, 1), 116444736000000000ull, 4},
      {Make(2000, 2, 29, 12, 34, 56, 789), 125963012967890000ull, 2},
      {Make(2026, 12, 18, 23, 59, 59, 999), 134421119999990000ull, 5},
      {Make(30827, 12, 31, 23, 59, 59, 999), 0x7FFF35F4F06C58F0ull, 5},
  };
  for (const Case& c : cases) {
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &ft)) << c.time.wYear;
    EXPECT_EQ(FileTimeValue(ft), c.ticks) << c.time.wYear;
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wMinute, c.time.wMinute);
    EXPECT_EQ(back.wSecond, c.time.wSecond);
    EXPECT_EQ(back.wMilliseconds, c.time.wMilliseconds);
    EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek) << c.time.wYear;
  }
}

TEST(SystemTime, FieldsOutOfRangeAreRefused) {
  const SYSTEMTIME bad[] = {
      Make(1600, 12, 31), Make(30828, 1, 1),  Make(2000, 0, 1),         Make(2000, 13, 1),
      Make(2000, 1, 0),   Make(1900, 2, 29),  Make(2001, 2, 29),        Make(2000, 4, 31),
      Make(2000, 1, 1, 24), Make(2000, 1, 1, 0, 60), Make(2000, 1, 1, 0, 0, 60),
      Make(2000, 1, 1, 0, 0, 0, 1000),
  };
  for (const SYSTEMTIME& t : bad) {
    FILETIME ft{};
    SetLastError(0);
    EXPECT_FALSE(SystemTimeToFileTime(&t, &ft)) << t.wYear << "-" << t.wMonth << "-" << t.wDay;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  FILETIME tooLate = MakeFileTime(0x8000000000000000ull);
  SYSTEMTIME out{};
  EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SystemTime, LocalFileTimeUsesTheOffsetInForceAtThatMoment) {
  InTimeZone zone(kCentralEurope);
  struct Case {
    SYSTEMTIME universal;
    int offsetHours;
  } cases[] = {{Make(2024, 1, 15, 12), 1}, {Make(2024, 7, 15, 12), 2}, {Make(2024, 3, 31, 0, 59), 1},
               {Make(2024, 3, 31, 1, 0), 2}};
  for (const Case& c : cases) {
    FILETIME universal{}, local{}, back{};
    ASSERT_TRUE(SystemTimeToFileTime(&c.universal, &universal));
    ASSERT_TRUE(FileTimeToLocalFileTime(&universal, &local));
    EXPECT_EQ(FileTimeValue(local) - FileTimeValue(universal), uint64_t(c.offsetHours) * 36000000000ull)
        << c.universal.wMonth << " " << c.universal.wHour;
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(FileTimeValue(back), FileTimeValue(universal));
  }
}

TEST(SystemTime, LocalConversionsThatWouldLeaveTheRangeFail) {
  InTimeZone zone(kJapan);
  FILETIME out{};
  const FILETIME largest = MakeFileTime(0x7FFFFFFFFFFFFFFFull), smallest = MakeFileTime(0),
                 notATime = MakeFileTime(0x8000000000000000ull);
  EXPECT_FALSE(FileTimeToLocalFileTime(&largest, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(LocalFileTimeToFileTime(&smallest, &out));
  EXPECT_FALSE(FileTimeToLocalFileTime(&notATime, &out));
  EXPECT_TRUE(FileTimeToLocalFileTime(&smallest, &out));
  EXPECT_EQ(FileTimeValue(out), 9 * 36000000000ull);
}

TEST(SystemTime, LocalAndUniversalClocksDifferByTheZoneOffset) {
  InTimeZone zone(kJapan);
  SYSTEMTIME local{}, universal{};
  GetLocalTime(&local);
  GetSystemTime(&universal);
  FILETIME a{}, b{}, now{};
  ASSERT_TRUE(SystemTimeToFileTime(&local, &a));
  ASSERT_TRUE(SystemTimeToFileTime(&universal, &b));
  GetSystemTimeAsFileTime(&now);
  const int64_t hour = 36000000000ll;
  int64_t difference = int64_t(FileTimeValue(a)) - int64_t(FileTimeValue(b));
  EXPECT_LT(std::llabs(difference - 9 * hour), hour / 60);
  EXPECT_LT(std::llabs(int64_t(FileTimeValue(now)) - int64_t(FileTimeValue(b))), hour / 60);
  EXPECT_LT(std::llabs(int64_t(TimespecFromFileTime(now).tv_sec) - int64_t(ClockSeconds())), 60);
}

TEST(SystemTime, CompareFileTimeOrdersByTheWholeValue) {
  FILETIME small = MakeFileTime(0x00000001FFFFFFFFull), large = MakeFileTime(0x0000000200000000ull);
  EXPECT_EQ(CompareFileTime(&small, &large), -1);
  EXPECT_EQ(CompareFileTime(&large, &small), 1);
  EXPECT_EQ(CompareFileTime(&large, &large), 0);
}

TEST(RecordTime, LocalCalendarTimesMapToSecondsSince1970) {
  InTimeZone zone(kJapan);
  struct Case {
    SYSTEMTIME local;
    int32_t seconds;
  } cases[] = {
      {Make(1970, 1, 1, 9), 0},
      {Make(2000, 1, 1, 9), 946684800},
      {Make(2038, 1, 19, 12, 14, 7), std::numeric_limits<int32_t>::max()},
      {Make(1901, 12, 14, 5, 45, 52), std::numeric_limits<int32_t>::min()},
      {Make(1960, 6, 1), -302518800},
  };
  for (const Case& c : cases) {
    int32_t seconds = 1;
    ASSERT_TRUE(RecordTimeFromLocalTime(c.local, &seconds)) << c.local.wYear;
    EXPECT_EQ(seconds, c.seconds);
    SYSTEMTIME back{};
    ASSERT_TRUE(LocalTimeFromRecordTime(seconds, &back));
    EXPECT_EQ(back.wYear, c.local.wYear);
    EXPECT_EQ(back.wMonth, c.local.wMonth);
    EXPECT_EQ(back.wDay, c.local.wDay);
    EXPECT_EQ(back.wHour, c.local.wHour);
    EXPECT_EQ(back.wMinute, c.local.wMinute);
    EXPECT_EQ(back.wSecond, c.local.wSecond);
    int32_t again = 0;
    ASSERT_TRUE(RecordTimeFromFileTime(FileTimeFromRecordTime(seconds), &again));
    EXPECT_EQ(again, seconds);
  }
}

TEST(RecordTime, TimesOutsideThe32BitRangeOrInvalidAreRefused) {
  InTimeZone zone(kJapan);
  const SYSTEMTIME bad[] = {Make(2038, 1, 19, 12, 14, 8), Make(1901, 12, 14, 5, 45, 51), Make(2023, 2, 29),
                            Make(2000, 1, 1, 25)};
  for (const SYSTEMTIME& t : bad) {
    int32_t seconds = 7;
    EXPECT_FALSE(RecordTimeFromLocalTime(t, &seconds)) << t.wYear;
    EXPECT_EQ(seconds, 7);
  }
}

TEST(RecordTime, NowIsTheClocksTime) {
  FixedClock clock(1798372800);
  EXPECT_EQ(RecordTimeNow(), 1798372800);
  // Past 2038 a record's 32 bits cannot hold the time: it stays at the last one they can.
  SetClock(time_t(1) << 32, FALSE);
  EXPECT_EQ(RecordTimeNow(), std::numeric_limits<int32_t>::max());
}

}  // namespace

TEST(FileTimes, ExtremeValuesConvertWithoutOverflow) {
  // Values a foreign file may carry: the whole 64-bit range, and seconds far outside it.
  FILETIME largest{0xFFFFFFFFu, 0xFFFFFFFFu};
  timespec far = TimespecFromFileTime(largest);
  EXPECT_GT(far.tv_sec, 0);
  EXPECT_GE(far.tv_nsec, 0);
  EXPECT_LT(far.tv_nsec, 1000000000);
  timespec zero = TimespecFromFileTime(FILETIME{0, 0});
  EXPECT_EQ(zero.tv_sec, -11644473600LL);
  EXPECT_EQ(zero.tv_nsec, 0);
  FILETIME clampedHigh = FileTimeFromTimespec(timespec{std::numeric_limits<time_t>::max(), 0});
  EXPECT_EQ(clampedHigh.dwHighDateTime, 0x7FFFFFFFu);
  FILETIME clampedLow = FileTimeFromTimespec(timespec{std::numeric_limits<time_t>::min(), 0});
  EXPECT_EQ(clampedLow.dwHighDateTime, 0u);
  EXPECT_EQ(clampedLow.dwLowDateTime, 0u);
  timespec back = TimespecFromFileTime(FileTimeFromTimespec(timespec{1700000000, 123456700}));
  EXPECT_EQ(back.tv_sec, 1700000000);
  EXPECT_EQ(back.tv_nsec, 123456700);
}
