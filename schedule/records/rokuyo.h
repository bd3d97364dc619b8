// The name of the six-day cycle (rokuyo) of a date of 1988 to 2031.
#pragma once

#include <cstdint>

#include "platform/afx/cstring.h"
#include "platform/afx/ctime.h"

inline constexpr int kRokuyoOutOfRange = -2;
inline constexpr int kRokuyoInvalidDate = -1;

// 0 for a date of 1988 to 2031, kRokuyoOutOfRange for another year, kRokuyoInvalidDate for a
// month or day the calendar does not have.
int CheckRokuyoDate(int year, int month, int day);
// Sets `name` to the cycle's name of the date and returns 0; returns the refusal of
// CheckRokuyoDate and leaves `name` alone for a date it refuses.
int GetRokuyo(int year, int month, int day, CString* name);
int GetRokuyo(const CTime& date, CString* name);
// The index (0 to 11) of the regular month that the leap month of lunar year row (year -
// 1987) follows, when the day lies in that leap month; -1 otherwise.
int FindLeapMonthIndex(int32_t dayNumber, int row);
