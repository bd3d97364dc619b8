/*
 * Pins the process clock to a chosen moment, or lets it run on from one, and checks that local
 * time, universal time, file time and record time read from that same moment. The clock is state
 * shared by the whole process, so the tests here hold a ClockVariable whose destructor puts it
 * back. Tests that compare calendar fields first fix the zone to JST-9, because clock texts are
 * read as local time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/base/clock.h"
#include "platform/base/record_time.h"
#include "platform/base/system_time.h"
#include "platform/base/tick_count.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/time_zone.h"

namespace {

// Sets VRN_CLOCK (or clears it, for nullptr) for one test; the clock follows the caller's value
// again afterwards.
class ClockVariable {
 public:
  explicit ClockVariable(const char* value) : variables_(std::make_unique<ScopedVariables>()) {
    variables_->Set("VRN_CLOCK", value);
  }
  // The order matters: ResetClock takes its moment from VRN_CLOCK, so the test's value has to be
  // gone first. That is why the variables sit in a unique_ptr, which can end them before the
  // member's own turn.
  ~ClockVariable() {
    variables_.reset();
    ResetClock();
  }

 private:
  std::unique_ptr<ScopedVariables> variables_;
};

struct Fields {
  int year, month, day, hour, minute, second;
};

Fields LocalNow() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

void ExpectFields(const Fields& got, const Fields& want) {
  EXPECT_EQ(got.year, want.year);
  EXPECT_EQ(got.month, want.month);
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.hour, want.hour);
  EXPECT_EQ(got.minute, want.minute);
  EXPECT_EQ(got.second, want.second);
}

TEST(Clock, ASetClockStandsAndEveryReadingOfNowShowsIt) {
  InTimeZone zone("JST-9");
  ClockVariable none(nullptr);
  ASSERT_TRUE(SetClockFromText("2028-02-29 23:59:30"));
  const time_t set = ClockSeconds();
  Sleep(30);
  EXPECT_EQ(ClockSeconds(), set);
  ExpectFields(LocalNow(), {2028, 2, 29, 23, 59, 30});
  SYSTEMTIME local{}, universal{};
  GetLocalTime(&local);
  EXPECT_EQ(local.wDayOfWeek, 2);  // a Tuesday
  // JST-9 is nine hours ahead of universal time, so 23:59:30 becomes 14:59:30 on the same 29th.
  GetSystemTime(&universal);
  EXPECT_EQ(universal.wHour, 14);
  EXPECT_EQ(universal.wDay, 29);
  FILETIME file{};
  GetSystemTimeAsFileTime(&file);
  SYSTEMTIME fromFile{};
  ASSERT_TRUE(FileTimeToSystemTime(&file, &fromFile));
  EXPECT_EQ(fromFile.wHour, 14);
  EXPECT_EQ(fromFile.wMinute, 59);
  EXPECT_EQ(RecordTimeNow(), int32_t(set));
  EXPECT_EQ(ClockNow().tv_nsec, 0);
}

TEST(Clock, ARunningClockGoesOnFromItsMomentAcrossTheYear) {
  InTimeZone zone("JST-9");
  ClockVariable none(nullptr);
  ASSERT_TRUE(SetClockFromText("@2031-12-31 23:59:59"));
  ExpectFields(LocalNow(), {2031, 12, 31, 23, 59, 59});
  // The sleep is longer than the one second left in 2031. Only the date is compared, so a slow
  // machine that sleeps longer still passes.
  Sleep(1100);
  const Fields later = LocalNow();
  EXPECT_EQ(later.year, 2032);
  EXPECT_EQ(later.month, 1);
  EXPECT_EQ(later.day, 1);
}

TEST(Clock, SetClockTakesAMomentToStandOrRun) {
  ClockVariable none(nullptr);
  SetClock(1000000000, FALSE);
  Sleep(20);
  EXPECT_EQ(ClockSeconds(), 1000000000);
  SetClock(1000000000, TRUE);
  const timespec start = ClockNow();
  Sleep(20);
  const timespec later = ClockNow();
  EXPECT_GE(start.tv_sec, 1000000000);
  EXPECT_TRUE(later.tv_sec > start.tv_sec || (later.tv_sec == start.tv_sec && later.tv_nsec > start.tv_nsec));
}

TEST(Clock, TextsTakeTheDateWithOrWithoutTheTimeOfDay) {
  InTimeZone zone("JST-9");
  ClockVariable none(nullptr);
  struct Case {
    const char* text;
    Fields fields;
  } cases[] = {
      {"2026-12-27", {2026, 12, 27, 0, 0, 0}},
      {"2027-01-01T08:05", {2027, 1, 1, 8, 5, 0}},
      {"2031-12-31 23:59:59", {2031, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(SetClockFromText(c.text));
    ExpectFields(LocalNow(), c.fields);
  }
}

TEST(Clock, AnotherTextLeavesTheClockAsItWas) {
  InTimeZone zone("JST-9");
  ClockVariable none(nullptr);
  ASSERT_TRUE(SetClockFromText("2026-12-27 12:00"));
  const time_t set = ClockSeconds();
  // The refused texts cover days and months outside the calendar, 24:00, minute 60, trailing
  // characters, an hour without minutes and a doubled blank. The clock must still stand at 12:00
  // after each one.
  for (const char* text : {"2027-02-29", "2026-13-01", "2026-12-00", "2026-12-27 24:00", "2026-12-27 12:60",
                           "2026-12-27 12:00:00x", "2026-12-27 12", "27.12.2026", "", "@", "2026-12-27  12:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(SetClockFromText(text));
    EXPECT_EQ(ClockSeconds(), set);
  }
  EXPECT_FALSE(SetClockFromText(nullptr));
  EXPECT_EQ(ClockSeconds(), set);
}

TEST(Clock, ResetGivesBackTheMachinesClockOrTheVariables) {
  InTimeZone zone("JST-9");
  {
    ClockVariable none(nullptr);
    SetClock(0, FALSE);
    ResetClock();
    EXPECT_LE(std::llabs(static_cast<long long>(ClockSeconds() - time(nullptr))), 5);
  }
  // Setting the variable alone does not move the clock here; ResetClock makes it count. The clock
  // is first put at 0, so the 2027 date can only come from the variable.
  ClockVariable fixed("2027-01-01 00:00");
  SetClock(0, FALSE);
  ResetClock();
  ExpectFields(LocalNow(), {2027, 1, 1, 0, 0, 0});
}

TEST(ClockDeathTest, AVariableThatIsNoDateTimeStopsTheProgram) {
  // EXPECT_DEATH runs ResetClock in a child process. The parent survives its own ResetClock in the
  // destructor because the bad value is taken away before it.
  ClockVariable wrong("tomorrow");
  EXPECT_DEATH(ResetClock(), "VRN_CLOCK=\"tomorrow\" is not a date-time");
}

}  // namespace
