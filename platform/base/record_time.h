// The times that stored records hold: 32-bit signed seconds since 1970-01-01 00:00 UTC (the
// 32-bit time_t of the original platform), so they reach from 1901-12-13 to 2038-01-19.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// The current time as a record time; after 2038-01-19 03:14:07 UTC it stays at INT32_MAX.
int32_t RecordTimeNow();
// The record time of a local calendar time (wDayOfWeek ignored). False for an invalid field
// or a time outside the 32-bit range.
bool RecordTimeFromLocalTime(const SYSTEMTIME& local, int32_t* recordTime);
// The local calendar time of a record time, wDayOfWeek included; milliseconds are 0.
bool LocalTimeFromRecordTime(int32_t recordTime, SYSTEMTIME* local);
// A record time as a FILETIME (UTC), and back; false when the FILETIME is outside the range.
FILETIME FileTimeFromRecordTime(int32_t recordTime);
bool RecordTimeFromFileTime(const FILETIME& fileTime, int32_t* recordTime);
