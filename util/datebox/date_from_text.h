// The date texts every date field accepts: year, month and day divided by ".", "/" or " ", the
// year written in full, with two digits, or as a year of an era (by its letter or its name) of
// the era table of the application preferences; dates from 1988-01-01 to 2031-12-31.
#pragma once

#include "platform/base/types.h"

// 1 when `text` is a valid date: `result` gets local midnight of it. 0 otherwise; in mode 1
// `result` then gets a usable date all the same: the nearest one for a date out of range (a
// day beyond the month's end rolls into the next month), today for a text that is no date.
VRN_API int GetDateFromStr(const char* text, LONG* result, int mode);
