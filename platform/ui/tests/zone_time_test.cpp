// A zone's time from the system's time-zone database: summer time begins and ends at the
// instants the zone's rules give, a zone without summer time keeps its offset, and a name the
// database does not have is refused.
#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/ui/zone_time.h"

namespace {

// 2026-03-29 01:00:00 UTC, when London and Berlin go over to summer time.
constexpr time_t kEuropeSpring = 1774746000;

struct Case {
  const char* zone;
  time_t moment;
  int hour;
  int minute;
  LONG offset;
  LONG standard;
  BOOL daylight;
};

TEST(ZoneTime, TheOffsetFollowsTheZonesRulesAtEachInstant) {
  const Case cases[] = {
      {"Europe/London", kEuropeSpring - 1, 0, 59, 0, 0, FALSE},
      {"Europe/London", kEuropeSpring, 2, 0, 3600, 0, TRUE},
      {"Europe/Berlin", kEuropeSpring - 1, 1, 59, 3600, 3600, FALSE},
      {"Europe/Berlin", kEuropeSpring, 3, 0, 7200, 3600, TRUE},
      {"Asia/Tokyo", kEuropeSpring, 10, 0, 32400, 32400, FALSE},
      {"Asia/Kolkata", kEuropeSpring, 6, 30, 19800, 19800, FALSE},
      // 2026-11-01 06:00 UTC: New York leaves summer time (02:00 EDT becomes 01:00 EST).
      {"America/New_York", 1793512800 - 1, 1, 59, -4 * 3600, -5 * 3600, TRUE},
      {"America/New_York", 1793512800, 1, 0, -5 * 3600, -5 * 3600, FALSE},
  };
  for (const Case& c : cases) {
    ZoneTime time{};
    ASSERT_TRUE(GetZoneTime(c.zone, c.moment, &time)) << c.zone;
    EXPECT_EQ(time.local.wHour, c.hour) << c.zone << " " << c.moment;
    EXPECT_EQ(time.local.wMinute, c.minute) << c.zone << " " << c.moment;
    EXPECT_EQ(time.offsetSeconds, c.offset) << c.zone << " " << c.moment;
    EXPECT_EQ(time.standardOffsetSeconds, c.standard) << c.zone << " " << c.moment;
    EXPECT_EQ(time.daylight, c.daylight) << c.zone << " " << c.moment;
  }
}

TEST(ZoneTime, TheDateMovesWithTheOffset) {
  ZoneTime time{};
  // 2026-12-31 20:00 UTC is already 1 January in Tokyo.
  ASSERT_TRUE(GetZoneTime("Asia/Tokyo", 1798747200, &time));
  EXPECT_EQ(time.local.wYear, 2027);
  EXPECT_EQ(time.local.wMonth, 1);
  EXPECT_EQ(time.local.wDay, 1);
  EXPECT_EQ(time.local.wHour, 5);
  EXPECT_EQ(time.local.wDayOfWeek, 5);  // a Friday
}

TEST(ZoneTime, UnknownZonesAndMissingArgumentsAreRefused) {
  ZoneTime time{};
  for (const char* zone : {"Nowhere/Atlantis", "", "../../etc/passwd"}) {
    SetLastError(0);
    EXPECT_FALSE(GetZoneTime(zone, kEuropeSpring, &time)) << zone;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << zone;
  }
  EXPECT_FALSE(GetZoneTime(nullptr, kEuropeSpring, &time));
  EXPECT_FALSE(GetZoneTime("Asia/Tokyo", kEuropeSpring, nullptr));
}

}  // namespace
