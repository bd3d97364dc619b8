// The world clock's cities and their times. A city whose zone the time-zone database knows
// shows that zone's time: its standard time, or with the summer-time setting its time with the
// summer time the zone's rules put in force on that date. Without a zone (no companion
// library, an unknown zone) it shows Japan time plus the city's offset, and one hour more with
// the setting.
#pragma once

#include <ctime>
#include <string>

#include "platform/base/types.h"

inline constexpr int kClockCitySlots = 100;
inline constexpr int kWorldClockCities = 10;

struct ClockCity {
  std::string name;
  int hours = 0;    // from Japan time; negative west of it
  int minutes = 0;  // likewise
  BOOL summer = FALSE;
  std::string zone;  // empty: none known
};

// What the clock window keeps of its cities; only the first kWorldClockCities slots are used.
struct ClockCityTable {
  BOOL twentyFourHour = TRUE;
  int count = 0;
  ClockCity cities[kClockCitySlots];
};

// The city's wall-clock time at `moment` (seconds since 1970 UTC).
SYSTEMTIME CityTime(const ClockCity& city, time_t moment);
