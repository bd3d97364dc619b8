/*
 * Turns a date into text by filling in the year and weekday itself and leaving the remaining
 * format codes to CTime::Format. FormatEraDate puts the year in the preferred style in place of
 * "%y"; for the era style it goes through EraYearText to EraOf, which searches the era table of
 * the application preferences. Both replacements must come before CTime::Format, which would
 * otherwise write its own year and weekday.
 */
#include "schedule/records/dated_text.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbstring.h"

namespace {

// Year styles of the data-file preferences.
constexpr int kFourDigitYear = 0;
constexpr int kTwoDigitYear = 1;
constexpr int kEraYear = 2;
constexpr int kNoYear = 3;

const char* const kWeekdayInitials[7] = {"日", "月", "火", "水", "木", "金", "土"};

// Where `what` first stands in `text`, counted in whole characters of code page 932; npos.
size_t FindText(const std::string& text, const char* what, size_t from = 0) {
  // A plain byte search could match the second byte of one character together with the first byte
  // of the next.
  const auto* start = reinterpret_cast<const unsigned char*>(text.c_str());
  const auto* found = _mbsstr(start + from, reinterpret_cast<const unsigned char*>(what));
  return found != nullptr ? static_cast<size_t>(found - start) : std::string::npos;
}

// The era of a date and its year in that era, from the era table of the application
// preferences: the last era that began on or before the date. False before the first.
bool EraOf(const CalendarDate& date, EraEntry* era, int* eraYear) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->eras == 0 || app->eraCount == 0) return false;
  SIZE_T count = GlobalSize(app->eras) / sizeof(EraEntry);
  // The loop stays within both the stored count and the entries the block can hold.
  if (count > app->eraCount) count = app->eraCount;
  const auto* eras = static_cast<const EraEntry*>(GlobalLock(app->eras));
  if (eras == nullptr) return false;
  bool found = false;
  int32_t day = DayNumberOf(date);
  for (SIZE_T i = 0; i < count; ++i) {
    // A later match overwrites an earlier one, so the table has to run from the oldest era to the
    // newest. Years count from 1: an era begun in 2019 makes 2024 its year 6.
    if (DayNumberOf(eras[i].year, eras[i].month, eras[i].day) > day) continue;
    *era = eras[i];
    *eraYear = date.year - eras[i].year + 1;
    found = true;
  }
  GlobalUnlock(app->eras);
  return found;
}

std::string EraYearText(const CalendarDate& date, int eraStyle) {
  EraEntry era{};
  int eraYear = 0;
  if (!EraOf(date, &era, &eraYear)) return "";
  // A name that fills its field has no terminator, hence the bounded length.
  std::string name = eraStyle == 1 ? std::string(1, era.initial) : std::string(era.name, strnlen(era.name, sizeof era.name));
  // The first year of an era is written 元 instead of 1.
  return eraYear == 1 ? name + "元" : name + std::to_string(eraYear);
}

}  // namespace

CDatedText::CDatedText(int year, int month, int day, int hour, int minute, int second, int dst, int eraStyle)
    : eraStyle_(eraStyle) {
  // A date alone is the start of its day, also on a day whose clocks skip midnight.
  time = hour == 0 && minute == 0 && second == 0 && IsValidDate(year, month, day)
             ? CTime(LocalMidnightOf(year, month, day))
             : CTime(year, month, day, hour, minute, second, dst);
}

CString CDatedText::FormatEraDate(const char* format) const {
  std::string text = format != nullptr ? format : "";
  CalendarDate date = LocalDateOf(time.GetTime());
  size_t year = FindText(text, "%y");
  if (year != std::string::npos) {
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    int style = prefs != nullptr ? prefs->homeWords[2] : kFourDigitYear;
    char digits[16];
    switch (style) {
      case kFourDigitYear:
        std::snprintf(digits, sizeof digits, "%04d", date.year);
        text.replace(year, 2, digits);
        break;
      case kTwoDigitYear:
        std::snprintf(digits, sizeof digits, "%02d", date.year % 100);
        text.replace(year, 2, digits);
        break;
      case kEraYear:
        text.replace(year, 2, EraYearText(date, eraStyle_));
        break;
      case kNoYear: {
        size_t nen = FindText(text, "年", year);
        // With no year wanted its 年 goes too: "%y年%#m月" becomes "%#m月". A format with no 年 after
        // the code, such as "%y/%#m", gets four digits instead.
        if (nen != std::string::npos) {
          text.erase(year, nen + std::strlen("年") - year);
        } else {
          std::snprintf(digits, sizeof digits, "%04d", date.year);
          text.replace(year, 2, digits);
        }
        break;
      }
      default:
        text.erase(year, 2);
        break;
    }
  }
  size_t weekday = FindText(text, "%a");
  // GetDayOfWeek counts from 1 for Sunday.
  if (weekday != std::string::npos) text.replace(weekday, 2, kWeekdayInitials[time.GetDayOfWeek() - 1]);
  return time.Format(text.c_str());
}
