/*
 * Converts dates and times between text and arrays of short numbers. Dates are read by walking a
 * cursor over separated fields, times by fixed character positions, and both are written straight
 * into the caller's buffer. No range is checked: a month of 13 or an hour of 99 passes through in
 * either direction.
 */
#include "util/convert/date_time_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Fields longer than this are not numbers this reader takes.
constexpr size_t kLongestField = 15;

bool IsSeparator(char c) { return c == '.' || c == '-' || c == '/' || c == ' '; }

// The field at `*at` up to the next separator or the end; `*at` moves past it.
std::string Field(const char** at) {
  const char* start = *at;
  while (**at != '\0' && !IsSeparator(**at)) ++*at;
  return std::string(start, static_cast<size_t>(*at - start));
}

void SkipSeparators(const char** at) {
  while (**at != '\0' && IsSeparator(**at)) ++*at;
}

short NumberOf(const std::string& field) {
  if (field.size() > kLongestField) return 0;
  return static_cast<short>(std::atoi(field.c_str()));
}

// The number in the (at most) two characters of `text` from `position`.
short TwoDigitsAt(const char* text, size_t position) {
  // A lone last character is read by itself: in "093" position 2 gives 3, and a position past the
  // end gives 0.
  size_t length = std::strlen(text);
  if (position >= length) return 0;
  return static_cast<short>(std::atoi(std::string(text + position, length - position < 2 ? 1 : 2).c_str()));
}

}  // namespace

VRN_API int U_StrToDate(const char* text, short* date, int) {
  const char* at = text;
  std::string year = Field(&at);
  date[0] = NumberOf(year);
  // The length of the text decides, not the value: "03" becomes 2003 and "85" 1985, while "003"
  // stays 3.
  if (year.size() == 2) date[0] = static_cast<short>(date[0] + (date[0] < 70 ? 2000 : 1900));
  SkipSeparators(&at);
  date[1] = NumberOf(Field(&at));
  SkipSeparators(&at);
  date[2] = NumberOf(Field(&at));
  return date[2];
}

VRN_API char* U_DateToStr(const short* date, char* text, int style, int separator) {
  std::string year = std::to_string(date[0]);
  // For 2003, 5, 1 with '.', style 1 gives "200351", style 2 "2003.5.1" and style 5 "03.5.1".
  std::string out = style >= 5 ? (year.size() > 2 ? year.substr(2, 2) : std::string()) : year.substr(0, 4);
  if (style >= 2) out += static_cast<char>(separator);
  out += std::to_string(date[1]);
  if (style >= 2) out += static_cast<char>(separator);
  out += std::to_string(date[2]);
  std::memcpy(text, out.c_str(), out.size() + 1);
  return text;
}

VRN_API int U_StrToTime(const char* text, short* time, int style) {
  time[0] = TwoDigitsAt(text, 0);
  time[1] = TwoDigitsAt(text, style == 2 ? 3 : 2);
  return time[1];
}

VRN_API char* U_TimeToStr(const short* time, char* text, int style) {
  char hour[8], minute[8];
  std::snprintf(hour, sizeof hour, "%02d", time[0]);
  std::snprintf(minute, sizeof minute, "%02d", time[1]);
  // The size counts the NUL, and %.2s keeps two characters of a longer number: hour 123 is written
  // as "12".
  std::snprintf(text, style == 2 ? 6 : 5, style == 2 ? "%.2s:%.2s" : "%.2s%.2s", hour, minute);
  return text;
}
