// Dates and times between their texts and their values: a date is three 16-bit numbers (year,
// month, day), a time two (hour, minute).
#pragma once

#include "platform/base/types.h"

// Reads "year sep month sep day" with ".", "-", "/" or " " as separators (several in a row count
// as one). A two-character year is 2000 + year below 70, else 1900 + year. A field that is no
// number, or longer than 15 characters, gives 0; a text without separators is all year. Returns
// the day.
VRN_API int U_StrToDate(const char* text, short* date, int ignored);
// Writes the date: style 1 (and below) as yyyymd, style 2 to 4 as y<sep>m<sep>d with the four-digit year,
// style 5 and above the same with the year's last two digits; no leading zeros in month and day.
// `text` holds at least 20 bytes. Returns `text`.
VRN_API char* U_DateToStr(const short* date, char* text, int style, int separator);
// Reads the hour from the first two characters and the minute from the two at position 2 (style
// 2, the form with a colon: at position 3). Returns the minute.
VRN_API int U_StrToTime(const char* text, short* time, int style);
// Writes the time as "hhmm" (style 2: "hh:mm"), hour and minute with two digits each; `text`
// holds at least 6 bytes. Returns `text`.
VRN_API char* U_TimeToStr(const short* time, char* text, int style);
