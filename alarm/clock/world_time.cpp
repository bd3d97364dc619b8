/*
 * Turns a moment into a city's wall clock by adding an offset in seconds and splitting the sum
 * into calendar fields.
 */
#include "alarm/clock/world_time.h"

#include "platform/ui/zone_time.h"

namespace {

constexpr long kJapanSeconds = 9L * 3600;

SYSTEMTIME Fields(time_t wall) {
  tm parts{};
  // The moment is already shifted, so the UTC split keeps the computer's own zone out.
  gmtime_r(&wall, &parts);
  SYSTEMTIME time{};
  time.wYear = WORD(parts.tm_year + 1900);
  time.wMonth = WORD(parts.tm_mon + 1);
  time.wDayOfWeek = WORD(parts.tm_wday);
  time.wDay = WORD(parts.tm_mday);
  time.wHour = WORD(parts.tm_hour);
  time.wMinute = WORD(parts.tm_min);
  time.wSecond = WORD(parts.tm_sec);
  return time;
}

}  // namespace

SYSTEMTIME CityTime(const ClockCity& city, time_t moment) {
  ZoneTime zone{};
  if (!city.zone.empty() && GetZoneTime(city.zone.c_str(), moment, &zone)) {
    if (city.summer) return zone.local;
    return Fields(moment + zone.standardOffsetSeconds);
  }
  // With hours -1 and summer set, the offset is 9 - 1 + 1 = 9 hours.
  const long offset = kJapanSeconds + city.hours * 3600L + city.minutes * 60L + (city.summer ? 3600L : 0L);
  return Fields(moment + offset);
}
