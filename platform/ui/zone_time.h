// The time of a place by its zone of the system's time-zone database (names such as
// "Europe/London"), so that summer time starts and ends on the days the place's law sets and
// not by a fixed offset.
#pragma once

#include <ctime>

#include "platform/base/types.h"

struct ZoneTime {
  SYSTEMTIME local;           // the zone's wall-clock time (wDayOfWeek 0 = Sunday)
  LONG offsetSeconds;         // from UTC, summer time included
  LONG standardOffsetSeconds; // from UTC without summer time
  BOOL daylight;              // summer time in force
};

// The zone's time at `moment` (seconds since 1970 UTC). FALSE with ERROR_INVALID_PARAMETER for
// a name the database does not have, a null argument or a moment outside the calendar.
VRN_API BOOL GetZoneTime(const char* zone, time_t moment, ZoneTime* result);
