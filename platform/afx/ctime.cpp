#include "platform/afx/ctime.h"

#include <cstring>
#include <string>

#include "platform/base/clock.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = dst;
  time_ = mktime(&t);
}

CTime CTime::GetCurrentTime() { return CTime(ClockSeconds()); }

struct tm CTime::Local() const {
  struct tm t {};
  localtime_r(&time_, &t);
  return t;
}

struct tm* CTime::GetLocalTm(struct tm* out) const {
  if (out == nullptr) return nullptr;
  *out = Local();
  return out;
}

namespace {

// The '#' flag of the system's format ("%#d": the day without a leading zero) becomes the C
// library's '-' flag for the numeric conversions; on the others it means nothing here.
std::string WithoutAlternateFlags(const char* format) {
  std::string out;
  for (const char* p = format; *p != '\0'; ++p) {
    out += *p;
    if (*p != '%') continue;
    if (p[1] == '%') {
      out += *++p;
      continue;
    }
    if (p[1] != '#') continue;
    ++p;
    if (p[1] != '\0' && std::strchr("dHIjmMSUwWyY", p[1]) != nullptr) out += '-';
  }
  return out;
}

}  // namespace

CString CTime::Format(const char* format) const {
  if (format == nullptr || *format == '\0') return CString();
  struct tm t = Local();
  std::string plain = WithoutAlternateFlags(format);
  char buffer[512];
  size_t n = strftime(buffer, sizeof buffer, plain.c_str(), &t);
  return CString(buffer, int(n));
}
