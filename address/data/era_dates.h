// Dates of address records in the eras of the application preferences: the era form a
// birthday is shown in, and the dates a person types (with or without an era).
#pragma once

#include <cstdint>

#include "util/records/address_record.h"

// Today's local date by the platform clock.
AddressDate Today();

// 1 with the date in the era it falls in (era year, month, day), the era's name (10 bytes) and
// letter; 0 when no era starts on or before the date or there is no era table. `name` and
// `letter` may be null.
int32_t DateToEra(const AddressDate& date, AddressDate* eraDate, char* name, char* letter);

// The text of a birthday: "%c%d.%d.%d" in its era, or "%d.%d.%d" for a date before the first
// era (or without an era table), so that pages never lose a date they cannot put in an era.
// Empty for year 0.
void FormatBirthday(const AddressDate& date, char* text, size_t size);

// 1 and the date when the text is a date from the start of the era it names (any western date
// without an era) up to `today`; an era other than the last also ends where the next one
// starts. Separators: "年" "月" "日", ".", "/" or a blank. 0 otherwise. Today is the
// platform clock's local date.
int32_t ParseDateText(const char* text, AddressDate* date);
// The same for log entries: dates in the future are accepted unless an earlier era names them.
int32_t ParseDateTextForLog(const char* text, AddressDate* date);
