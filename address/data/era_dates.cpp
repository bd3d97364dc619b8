#include "address/data/era_dates.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/core/sjis_bytes.h"
#include "platform/base/system_time.h"
#include "util/records/era_conversion.h"

namespace {

// Dates as one number that sorts as they do.
int64_t DayValue(int year, int month, int day) { return int64_t(year) * 10000 + month * 100 + day; }
int64_t DayValue(const AddressDate& d) { return DayValue(d.year, d.month, d.day); }
int64_t DayValue(const EraEntry& era) { return DayValue(era.year, era.month, era.day); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

AddressDate Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {static_cast<int16_t>(now.wYear), static_cast<int16_t>(now.wMonth), static_cast<int16_t>(now.wDay)};
}

int32_t DateToEra(const AddressDate& date, AddressDate* eraDate, char* name, char* letter) {
  const std::vector<EraEntry> eras = EraTable();
  const int era = EraIndexOf(CalendarDate{date.year, date.month, date.day}, eras);
  if (era < 0) return 0;
  const EraEntry* found = &eras[size_t(era)];
  if (eraDate != nullptr) *eraDate = {static_cast<int16_t>(date.year - found->year + 1), date.month, date.day};
  if (name != nullptr) std::memcpy(name, found->name, sizeof found->name);
  if (letter != nullptr) *letter = found->initial;
  return 1;
}

void FormatBirthday(const AddressDate& date, char* text, size_t size) {
  if (size == 0) return;
  text[0] = '\0';
  if (date.year == 0) return;
  AddressDate era;
  char letter;
  if (DateToEra(date, &era, nullptr, &letter))
    std::snprintf(text, size, "%c%d.%d.%d", letter, era.year, era.month, era.day);
  else
    std::snprintf(text, size, "%d.%d.%d", date.year, date.month, date.day);
}

namespace {

int32_t ParseDate(const char* input, const AddressDate& today, bool forLog, AddressDate* date) {
  if (input == nullptr) return 0;
  char text[256];
  CopyTextCut(text, input, sizeof text);
  const std::vector<EraEntry> eras = EraTable();
  // Two-digit years are taken as written.
  EraDateText read;
  if (!ReadEraDateText(text, eras, EraDateReading{}, &read)) return 0;
  // A date without an era may be any western date: a person born before the first era keeps
  // his birthday.
  int64_t earliest = DayValue(1, 1, 1);
  int64_t latest = DayValue(today);
  bool latestApplies = !forLog;
  if (read.era >= 0) {
    earliest = DayValue(eras[size_t(read.era)]);
    if (size_t(read.era) + 1 < eras.size()) {
      latest = DayValue(eras[size_t(read.era) + 1]);
      latestApplies = true;
    }
  }
  const int year = read.date.year, month = read.date.month, day = read.date.day;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;
  int64_t value = DayValue(year, month, day);
  if (value < earliest || (latestApplies && value > latest)) return 0;
  *date = {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)};
  return 1;
}

}  // namespace

int32_t ParseDateText(const char* text, AddressDate* date) { return ParseDate(text, Today(), false, date); }

int32_t ParseDateTextForLog(const char* text, AddressDate* date) {
  return ParseDate(text, Today(), true, date);
}
