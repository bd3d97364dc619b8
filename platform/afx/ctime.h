// CTime and CTimeSpan: a moment in local time as seconds since 1970, and a difference of
// moments. Stored records keep 32-bit times; CTime converts with GetTime().
#pragma once

#include <ctime>

#include "platform/afx/cstring.h"

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(long long seconds) : span_(seconds) {}
  CTimeSpan(long days, int hours, int minutes, int seconds)
      : span_(((static_cast<long long>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  long long GetTotalSeconds() const { return span_; }
  long long GetTotalMinutes() const { return span_ / 60; }
  long long GetTotalHours() const { return span_ / 3600; }
  long long GetDays() const { return span_ / 86400; }
  int GetHours() const { return int(span_ / 3600 % 24); }
  int GetMinutes() const { return int(span_ / 60 % 60); }
  int GetSeconds() const { return int(span_ % 60); }
  CTimeSpan operator+(CTimeSpan o) const { return span_ + o.span_; }
  CTimeSpan operator-(CTimeSpan o) const { return span_ - o.span_; }
  CTimeSpan& operator+=(CTimeSpan o) {
    span_ += o.span_;
    return *this;
  }
  CTimeSpan& operator-=(CTimeSpan o) {
    span_ -= o.span_;
    return *this;
  }
  auto operator<=>(const CTimeSpan&) const = default;

 private:
  long long span_ = 0;
};

class CTime {
 public:
  CTime() = default;
  CTime(time_t time) : time_(time) {}
  // A local time; `dst` < 0 lets the system decide daylight saving time, as mktime does. The
  // day may run past the month's end (the 32nd of January is the 1st of February).
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
  static CTime GetCurrentTime();

  time_t GetTime() const { return time_; }
  int GetYear() const { return Local().tm_year + 1900; }
  int GetMonth() const { return Local().tm_mon + 1; }
  int GetDay() const { return Local().tm_mday; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  // 1 for Sunday to 7 for Saturday.
  int GetDayOfWeek() const { return Local().tm_wday + 1; }
  struct tm* GetLocalTm(struct tm* out) const;
  // strftime's conversions on the local time; the text is code page 932 as given.
  CString Format(const char* format) const;

  CTime operator+(CTimeSpan span) const { return time_ + span.GetTotalSeconds(); }
  CTime operator-(CTimeSpan span) const { return time_ - span.GetTotalSeconds(); }
  CTimeSpan operator-(CTime other) const { return CTimeSpan(static_cast<long long>(time_ - other.time_)); }
  CTime& operator+=(CTimeSpan span) {
    time_ += span.GetTotalSeconds();
    return *this;
  }
  CTime& operator-=(CTimeSpan span) {
    time_ -= span.GetTotalSeconds();
    return *this;
  }
  auto operator<=>(const CTime&) const = default;

 private:
  struct tm Local() const;
  time_t time_ = 0;
};
