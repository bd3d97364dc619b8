#include "platform/afx/ctime.h"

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

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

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

CString CTime::Format(const char* format) const {
  if (format == nullptr || *format == '\0') return CString();
  struct tm t = Local();
  char buffer[512];
  size_t n = strftime(buffer, sizeof buffer, format, &t);
  return CString(buffer, int(n));
}
