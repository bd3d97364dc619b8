#include "main/dialogs/era_conversion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbstring.h"

namespace {

CalendarDate StartOf(const EraEntry& era) { return {era.year, era.month, era.day}; }

bool Before(const CalendarDate& a, const CalendarDate& b) { return DayNumberOf(a) < DayNumberOf(b); }

// Whether the text holds the part as whole characters: a trail byte is never a letter.
bool Holds(const std::string& text, const std::string& part) {
  return !part.empty() && _mbsstr(reinterpret_cast<const unsigned char*>(text.c_str()),
                                  reinterpret_cast<const unsigned char*>(part.c_str())) != nullptr;
}

// The bytes the era's mark takes when the text holds it, else 0.
size_t EraMarkLength(const std::string& text, const EraEntry& era) {
  if (era.initial != '\0') {
    char lower[2] = {char(std::tolower(BYTE(era.initial))), '\0'};
    char upper[2] = {char(std::toupper(BYTE(era.initial))), '\0'};
    if (Holds(text, lower) || Holds(text, upper)) return 1;
  }
  std::string name(era.name, strnlen(era.name, sizeof era.name));
  if (Holds(text, name)) return name.size();
  if (name.size() >= 2 && Holds(text, name.substr(0, 2))) return 2;
  return 0;
}

bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool ReadNumber(const std::string& number, size_t shortest, size_t longest, int* value) {
  if (number.size() < shortest || number.size() > longest || !AllDigits(number)) return false;
  *value = number.empty() ? 0 : std::atoi(number.c_str());
  return true;
}

// Cuts a number from the front: up to the kanji `unit` or else the first of ".", "/", " ";
// its length must lie in [shortest, longest].
bool CutNumber(std::string* rest, const char* unit, size_t shortest, size_t longest, int* value) {
  size_t cut = rest->find(unit);
  size_t separator = 2;
  if (cut == std::string::npos) {
    cut = rest->find_first_of("./ ");
    separator = 1;
    if (cut == std::string::npos) return false;
  }
  if (!ReadNumber(rest->substr(0, cut), shortest, longest, value)) return false;
  rest->erase(0, cut + separator);
  return true;
}
std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

namespace {

// The date of a text and the index of its era (the table's size for a Western date); 0 when
// the text is no date. Two-digit Western years are 1900s, or else 2000-2031 and 1932-1999.
int ParseDateParts(const std::string& text, const std::vector<EraEntry>& eras, bool longEraYears, bool twoDigitsIn1900s,
                   CalendarDate* date, size_t* eraIndex) {
  std::string rest = Trimmed(text);
  if (eras.empty() || rest.empty()) return kNoDate;
  *eraIndex = eras.size();
  for (size_t i = 0; i < eras.size(); ++i) {
    if (size_t mark = EraMarkLength(rest, eras[i]); mark != 0) {
      *eraIndex = i;
      rest.erase(0, mark);
      break;
    }
  }
  const EraEntry* era = *eraIndex < eras.size() ? &eras[*eraIndex] : nullptr;
  int year = 0, month = 0, day = 0;
  size_t longest = era == nullptr ? 4 : longEraYears ? 4 : 2;
  if (!CutNumber(&rest, "年", 1, longest, &year)) return kNoDate;
  if (era != nullptr) {
    year += era->year - 1;
  } else if (year < 100) {
    year += twoDigitsIn1900s || year > 31 ? 1900 : 2000;
  }
  if (!CutNumber(&rest, "月", 1, 2, &month)) return kNoDate;
  // The day: up to "日" when it stands within the first two places, else the whole rest.
  size_t dayEnd = rest.find("日");
  if (!ReadNumber(rest.substr(0, dayEnd != std::string::npos && dayEnd <= 2 ? dayEnd : rest.size()), 0, 2, &day)) {
    return kNoDate;
  }
  *date = {year, month, day};
  return era != nullptr ? kEraDate : kWesternDate;
}

}  // namespace

int ParseDateText(const std::string& text, const std::vector<EraEntry>& eras, bool longEraYears,
                  CalendarDate* date, CalendarDate* eraStart) {
  size_t era = 0;
  int kind = ParseDateParts(text, eras, longEraYears, false, date, &era);
  if (kind != kNoDate) *eraStart = StartOf(eras[era < eras.size() ? era : 0]);
  return kind;
}

bool ParseBirthDate(const std::string& text, const std::vector<EraEntry>& eras, const CalendarDate& today,
                    CalendarDate* date) {
  size_t era = 0;
  CalendarDate read{};
  if (ParseDateParts(text, eras, false, true, &read, &era) == kNoDate) return false;
  CalendarDate lower = StartOf(eras[era < eras.size() ? era : 0]);
  CalendarDate upper = era + 1 < eras.size() ? StartOf(eras[era + 1]) : today;
  if (!IsValidDate(read.year, read.month, read.day)) return false;
  if (read.year < lower.year || (read.year == lower.year && read.month < lower.month)) return false;
  if (Before(upper, read)) return false;
  *date = read;
  return true;
}

bool IsValidEraDate(const CalendarDate& date, const CalendarDate& minimum) {
  if (date.year > 9999 || !IsValidDate(date.year, date.month, date.day)) return false;
  return date.year > minimum.year || (date.year == minimum.year && date.month >= minimum.month);
}

std::string EraTextOf(const CalendarDate& date, const std::vector<EraEntry>& eras) {
  if (eras.empty() || !IsValidEraDate(date, StartOf(eras.front()))) return "";
  for (size_t i = eras.size(); i-- > 0;) {
    if (Before(date, StartOf(eras[i]))) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%c%d.%d.%d", eras[i].initial, date.year - eras[i].year + 1, date.month, date.day);
    return text;
  }
  return "";
}

std::string WesternTextOf(const CalendarDate& date, const CalendarDate& eraStart) {
  if (!IsValidEraDate(date, eraStart)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d", date.year, date.month, date.day);
  return text;
}

std::vector<EraEntry> EraTable() {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr || prefs->eraCount == 0 || prefs->eras == 0) return {};
  size_t count = std::min<size_t>(prefs->eraCount, GlobalSize(prefs->eras) / sizeof(EraEntry));
  const auto* entries = static_cast<const EraEntry*>(GlobalLock(prefs->eras));
  if (entries == nullptr) return {};
  std::vector<EraEntry> table(entries, entries + count);
  GlobalUnlock(prefs->eras);
  return table;
}
