/*
 * Expands date codes by running one formatter twice over each line, first with today's date for
 * single quotes, then with the later date for double quotes. The formatter copies quoted text and
 * reads the rest as a pattern, so each line is wrapped in quotes to swap the two roles.
 * FormatStringIn applies this to a fixed buffer, using the local time.
 */
#include "picture/common/format_string.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/base/calendar_days.h"
#include "platform/base/cp932.h"
#include "platform/base/system_time.h"

namespace {

struct Moment {
  int year, month, day, hour, minute, second;
};

// Setting bit 0x20 folds ASCII capitals to small letters, so "YyYy" is a run of four.
size_t RunOf(const std::string& pattern, size_t at, char letter) {
  size_t end = at;
  while (end < pattern.size() && (pattern[end] | 0x20) == letter) ++end;
  return end - at;
}

void Number(std::string* out, int value, bool twoDigits) {
  char text[16];
  std::snprintf(text, sizeof text, twoDigits ? "%02d" : "%d", value);
  out->append(text);
}

// Formats `moment` with `pattern`, in which text between single or double quotes is copied
// as it stands.
std::string FormatMoment(const std::string& pattern, const Moment& moment) {
  std::string out;
  // Makes `m` mean minutes after an hour code. Separators leave it set, so in "m/d h:mm" the first
  // `m` is the month and the last two are minutes.
  bool afterHour = false;
  for (size_t at = 0; at < pattern.size();) {
    char c = pattern[at];
    if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, at + 1);
      // A quote that is never closed runs to the end of the pattern.
      if (close == std::string::npos) close = pattern.size();
      out.append(pattern, at + 1, close - at - 1);
      at = close < pattern.size() ? close + 1 : close;
      continue;
    }
    // The second byte of a pair can have the value of an ASCII letter, so both are copied together
    // before codes are looked for.
    if (IsCp932LeadByte(BYTE(c)) && at + 1 < pattern.size()) {
      out.append(pattern, at, 2);
      at += 2;
      continue;
    }
    char letter = char(c | 0x20);
    size_t run = (letter >= 'a' && letter <= 'z') ? RunOf(pattern, at, letter) : 0;
    switch (run == 0 ? '\0' : letter) {
      case 'y':
        if (run >= 4) {
          Number(&out, moment.year, false);
          run = 4;
        } else {
          Number(&out, moment.year % 100, true);
          // Longer runs are taken in pieces: "yyy" is read as "yy" and then "y", each giving two
          // digits.
          run = 2 <= run ? 2 : run;
        }
        afterHour = false;
        break;
      case 'm':
        run = run >= 2 ? 2 : 1;
        Number(&out, afterHour ? moment.minute : moment.month, run == 2);
        afterHour = false;
        break;
      case 'd':
        run = run >= 2 ? 2 : 1;
        Number(&out, moment.day, run == 2);
        afterHour = false;
        break;
      case 'h':
        run = run >= 2 ? 2 : 1;
        Number(&out, moment.hour, run == 2);
        afterHour = true;
        break;
      case 'n':
        run = run >= 2 ? 2 : 1;
        Number(&out, moment.minute, run == 2);
        afterHour = false;
        break;
      case 's':
        run = run >= 2 ? 2 : 1;
        Number(&out, moment.second, run == 2);
        afterHour = false;
        break;
      default:
        out.push_back(c);
        run = 1;
        break;
    }
    at += run;
  }
  return out;
}

// Gives at least one line, and an empty last one after a final line break, so joining the lines
// keeps that break.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string ExpandDateCodes(const std::string& text, int32_t days, const SYSTEMTIME& now) {
  const Moment today{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  // Going through day numbers carries over month and year ends: 31 January plus 1 is 1 February.
  // The time of day stays that of `now`.
  CalendarDate later = DateOfDayNumber(DayNumberOf(now.wYear, now.wMonth, now.wDay) + days);
  const Moment then{later.year, later.month, later.day, now.wHour, now.wMinute, now.wSecond};
  std::string result;
  std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Enclosing the line in one kind of quote turns what stood between quotes of that kind
    // into the pattern, and everything else into text copied as it stands.
    std::string first = FormatMoment("'" + lines[i] + "'", today);
    // With `days` 1 on 31 January, the line 'm/d' to "m/d" becomes 1/31 to "m/d" in the first pass
    // and 1/31 to 2/1 here.
    std::string second = FormatMoment("\"" + first + "\"", then);
    // Lines are joined with CR LF even where the text had a lone LF.
    if (i > 0) result += "\r\n";
    result += second;
  }
  return result;
}

void FormatStringIn(char* buffer, size_t capacity, int32_t days) {
  if (buffer == nullptr || capacity == 0) return;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // Reads at most `capacity - 1` bytes, so a buffer without a NUL is not overrun.
  std::string expanded = ExpandDateCodes(std::string(buffer, strnlen(buffer, capacity - 1)), days, now);
  size_t length = 0;
  while (length < expanded.size()) {
    size_t next = length + (IsCp932LeadByte(BYTE(expanded[length])) && length + 1 < expanded.size() ? 2 : 1);
    // One byte stays free for the NUL; a two-byte character that would need it is dropped whole.
    if (next > capacity - 1) break;
    length = next;
  }
  std::memcpy(buffer, expanded.data(), length);
  buffer[length] = '\0';
}
