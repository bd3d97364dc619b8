// Calendar time as the Win32 calls give it: SYSTEMTIME fields and FILETIME counts of 100 ns
// since 1601-01-01 00:00 UTC, in universal or local time.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

using LPSYSTEMTIME = SYSTEMTIME*;
using LPFILETIME = FILETIME*;

// The current local time, to the millisecond.
VRN_API void GetLocalTime(LPSYSTEMTIME time);
// The current universal time (UTC), to the millisecond.
VRN_API void GetSystemTime(LPSYSTEMTIME time);
// The current universal time as a FILETIME.
VRN_API void GetSystemTimeAsFileTime(LPFILETIME time);

// Converts calendar fields to a FILETIME without changing the time zone. wDayOfWeek is
// ignored. Fails with ERROR_INVALID_PARAMETER for a field out of range or a day the month
// does not have, or a year before 1601 or after 30827.
VRN_API BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
// Converts a FILETIME to calendar fields, wDayOfWeek included (0 = Sunday). Fails with
// ERROR_INVALID_PARAMETER for a value of 2^63 or more.
VRN_API BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// UTC to local time, with the offset from UTC in force at that instant.
VRN_API BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
// Local time to UTC, with the offset from UTC in force at that local time.
VRN_API BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime);
// -1, 0 or 1 as the first time is earlier than, equal to or later than the second.
VRN_API LONG CompareFileTime(const FILETIME* first, const FILETIME* second);

// The 64-bit count of a FILETIME, and back.
uint64_t FileTimeValue(const FILETIME& fileTime);
FILETIME MakeFileTime(uint64_t value);
