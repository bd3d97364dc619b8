#include "util/datebox/date_from_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbstring.h"

namespace {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;
constexpr int kCorrectingMode = 1;

struct Ymd {
  int year, month, day;
  auto operator<=>(const Ymd&) const = default;
};

// The era table of the application preferences, oldest first; empty without preferences.
std::vector<EraEntry> Eras() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->eras == 0) return {};
  SIZE_T count = GlobalSize(app->eras) / sizeof(EraEntry);
  if (count > app->eraCount) count = app->eraCount;
  const auto* eras = static_cast<const EraEntry*>(GlobalLock(app->eras));
  if (eras == nullptr) return {};
  std::vector<EraEntry> table(eras, eras + count);
  GlobalUnlock(app->eras);
  return table;
}

bool Contains(const std::string& text, const std::string& part) {
  return !part.empty() && _mbsstr(reinterpret_cast<const unsigned char*>(text.c_str()),
                                  reinterpret_cast<const unsigned char*>(part.c_str())) != nullptr;
}

bool ContainsLetter(const std::string& text, char letter) {
  return letter != '\0' && _mbschr(reinterpret_cast<const unsigned char*>(text.c_str()),
                                   static_cast<unsigned char>(letter)) != nullptr;
}

// How many bytes the era's mark takes when the text holds it (letter, name, first kanji), else 0.
size_t EraMarkLength(const std::string& text, const EraEntry& era) {
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(era.initial)));
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(era.initial)));
  if (ContainsLetter(text, lower) || ContainsLetter(text, upper)) return 1;
  std::string name(era.name, strnlen(era.name, sizeof era.name));
  if (Contains(text, name)) return name.size();
  if (name.size() >= 2 && Contains(text, name.substr(0, 2))) return 2;
  return 0;
}

size_t NextSeparator(const std::string& text) { return text.find_first_of("./ "); }

int NumberOf(const std::string& text) { return std::atoi(text.c_str()); }

// The day, a day beyond the month's end counted on into the next month, but never past the
// ends of the range.
CalendarDate Rolled(const Ymd& date, int minYear, int maxYear) {
  int32_t day = DayNumberOf(date.year, date.month, 1) + date.day - 1;
  day = std::clamp(day, DayNumberOf(minYear, 1, 1), DayNumberOf(maxYear, 12, 31));
  return DateOfDayNumber(day);
}

int Fail(LONG* result, int mode) {
  if (mode == kCorrectingMode) {
    std::time_t now = ClockSeconds();
    *result = static_cast<LONG>(LocalMidnightOf(LocalDateOf(now)));
  }
  return 0;
}

}  // namespace

DateTextReading ReadDateText(const char* text, int minYear, int maxYear, int lastTwoDigitYear, CalendarDate* result) {
  if (text == nullptr) return DateTextReading::kUnreadable;
  std::vector<EraEntry> eras = Eras();
  Ymd lower = eras.empty() ? Ymd{minYear, 1, 1} : Ymd{eras.front().year, eras.front().month, eras.front().day};
  Ymd upper{maxYear, 12, 31};
  std::string rest = text;
  const EraEntry* era = nullptr;
  for (size_t i = 0; i < eras.size() && era == nullptr; ++i) {
    size_t mark = EraMarkLength(rest, eras[i]);
    if (mark == 0) continue;
    era = &eras[i];
    rest.erase(0, mark);
    lower = {era->year, era->month, era->day};
    if (i + 1 < eras.size()) upper = {eras[i + 1].year, eras[i + 1].month, eras[i + 1].day};
  }
  size_t cut = NextSeparator(rest);
  if (cut == std::string::npos || cut < 1 || cut > (era != nullptr ? 2u : 4u)) return DateTextReading::kUnreadable;
  Ymd date{NumberOf(rest.substr(0, cut)), 0, 0};
  if (era != nullptr) {
    date.year += era->year - 1;
  } else if (date.year < 100) {
    date.year += lastTwoDigitYear - lastTwoDigitYear % 100 - (date.year > lastTwoDigitYear % 100 ? 100 : 0);
  }
  rest.erase(0, cut + 1);
  cut = NextSeparator(rest);
  if (cut == std::string::npos || cut < 1 || cut > 2) return DateTextReading::kUnreadable;
  date.month = NumberOf(rest.substr(0, cut));
  rest.erase(0, cut + 1);
  cut = NextSeparator(rest);
  if (cut != std::string::npos && cut > 2) return DateTextReading::kUnreadable;
  date.day = NumberOf(rest.substr(0, cut));

  bool valid = date >= lower && date <= upper && date.year >= minYear && date.year <= maxYear && date.month >= 1 &&
               date.month <= 12 && date.day >= 1 && date.day <= 31;
  if (!valid) {
    if (date.year < minYear) {
      date = {minYear, 1, 1};
    } else if (date.year > maxYear) {
      date = {maxYear, 12, 31};
    } else if (date.month < 1 || date.month > 12) {
      date.month = date.month < 1 ? 1 : 12;
    } else if (date.day < 1 || date.day > 31) {
      date.day = date.day < 1 ? 1 : 31;
    }
    // A date only outside its era's bounds is taken as it stands.
    *result = Rolled(date, minYear, maxYear);
    return DateTextReading::kOutOfRange;
  }
  if (!IsValidDate(date.year, date.month, date.day)) return DateTextReading::kUnreadable;
  *result = CalendarDate{date.year, date.month, date.day};
  return DateTextReading::kDate;
}

VRN_API int GetDateFromStr(const char* text, LONG* result, int mode) {
  // Without an era table no text is a date here.
  if (Eras().empty()) return Fail(result, mode);
  CalendarDate date{};
  switch (ReadDateText(text, kFirstYear, kLastYear, kLastYear, &date)) {
    case DateTextReading::kDate: *result = static_cast<LONG>(LocalMidnightOf(date)); return 1;
    case DateTextReading::kOutOfRange:
      if (mode == kCorrectingMode) *result = static_cast<LONG>(LocalMidnightOf(date));
      return 0;
    case DateTextReading::kUnreadable: break;
  }
  return Fail(result, mode);
}
