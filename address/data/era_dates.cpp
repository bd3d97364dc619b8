#include "address/data/era_dates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/core/sjis_bytes.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/system_time.h"

namespace {

std::vector<EraEntry> Eras() {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr) return {};
  std::vector<EraEntry> eras = CopyOfBlock<EraEntry>(prefs->eras, prefs->eraCount);
  for (EraEntry& era : eras) era.name[sizeof era.name - 1] = '\0';
  return eras;
}

// Dates as one number that sorts as they do.
int64_t DayValue(int year, int month, int day) { return int64_t(year) * 10000 + month * 100 + day; }
int64_t DayValue(const AddressDate& d) { return DayValue(d.year, d.month, d.day); }
int64_t DayValue(const EraEntry& era) { return DayValue(era.year, era.month, era.day); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number of `text`, which must be 1 to `most` decimal digits; -1 otherwise.
int Digits(const char* text, size_t length, size_t most) {
  if (length == 0 || length > most) return -1;
  int value = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The end of the part that starts `text`: the unit word (2 bytes) or else the first ".", "/" or
// blank; -1 when there is none. `separator` gets the separator's length.
ptrdiff_t PartEnd(const char* text, const char* unit, size_t* separator) {
  ptrdiff_t at = FindText(text, unit);
  if (at >= 0) {
    *separator = 2;
    return at;
  }
  for (size_t i = 0; text[i] != '\0'; i += CharLengthAt(text + i)) {
    if (text[i] == '.' || text[i] == '/' || text[i] == ' ') {
      *separator = 1;
      return static_cast<ptrdiff_t>(i);
    }
  }
  return -1;
}

// The era whose designator begins the text and the designator's length; -1 for none. Only the
// start is looked at: a letter further on may be the second byte of a double-byte character.
int FindEra(const std::vector<EraEntry>& eras, const char* text, size_t* length) {
  for (size_t i = 0; i < eras.size(); ++i) {
    const EraEntry& era = eras[i];
    char lower = static_cast<char>(era.initial >= 'A' && era.initial <= 'Z' ? era.initial + 32 : era.initial);
    char upper = static_cast<char>(era.initial >= 'a' && era.initial <= 'z' ? era.initial - 32 : era.initial);
    if (era.initial != '\0' && (text[0] == lower || text[0] == upper)) {
      *length = 1;
      return static_cast<int>(i);
    }
    size_t nameLength = std::strlen(era.name);
    if (nameLength > 0 && std::strncmp(text, era.name, nameLength) == 0) {
      *length = nameLength;
      return static_cast<int>(i);
    }
    if (nameLength >= 2 && std::strncmp(text, era.name, 2) == 0) {
      *length = 2;
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

AddressDate Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {static_cast<int16_t>(now.wYear), static_cast<int16_t>(now.wMonth), static_cast<int16_t>(now.wDay)};
}

int32_t DateToEra(const AddressDate& date, AddressDate* eraDate, char* name, char* letter) {
  const EraEntry* found = nullptr;
  std::vector<EraEntry> eras = Eras();
  for (const EraEntry& era : eras) {
    if (DayValue(era) > DayValue(date)) break;
    found = &era;
  }
  if (found == nullptr) return 0;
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
  size_t start = 0;
  while (input[start] == ' ') ++start;
  CopyTextCut(text, input + start, sizeof text);
  for (size_t end = std::strlen(text); end > 0 && text[end - 1] == ' ';) text[--end] = '\0';

  std::vector<EraEntry> eras = Eras();
  size_t designator = 0;
  int era = FindEra(eras, text, &designator);
  const char* rest = text + designator;
  int offset = 0;
  // A date without an era may be any western date: a person born before the first era keeps
  // his birthday.
  int64_t earliest = DayValue(1, 1, 1);
  int64_t latest = DayValue(today);
  bool latestApplies = !forLog;
  if (era >= 0) {
    offset = eras[era].year - 1;
    earliest = DayValue(eras[era]);
    if (static_cast<size_t>(era) + 1 < eras.size()) {
      latest = DayValue(eras[era + 1]);
      latestApplies = true;
    }
  }

  size_t separator = 0;
  ptrdiff_t yearEnd = PartEnd(rest, "年", &separator);
  if (yearEnd < 0) return 0;
  int year = Digits(rest, static_cast<size_t>(yearEnd), era >= 0 ? 2 : 4);
  if (year < 0) return 0;
  year += offset;
  rest += yearEnd + separator;
  ptrdiff_t monthEnd = PartEnd(rest, "月", &separator);
  if (monthEnd < 0) return 0;
  int month = Digits(rest, static_cast<size_t>(monthEnd), 2);
  rest += monthEnd + separator;
  ptrdiff_t dayMark = FindText(rest, "日");
  size_t dayLength = dayMark >= 0 && dayMark <= 2 ? static_cast<size_t>(dayMark) : std::strlen(rest);
  int day = Digits(rest, dayLength, 2);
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
