#include "platform/base/record_time.h"

#include <time.h>

#include <limits>

#include "platform/base/clock.h"
#include "platform/base/file_times.h"
#include "platform/base/system_time.h"

namespace {

bool FitsRecordTime(int64_t seconds) {
  return seconds >= std::numeric_limits<int32_t>::min() && seconds <= std::numeric_limits<int32_t>::max();
}

}  // namespace

int32_t RecordTimeNow() {
  const timespec now = ClockNow();
  return FitsRecordTime(now.tv_sec) ? static_cast<int32_t>(now.tv_sec) : std::numeric_limits<int32_t>::max();
}

bool RecordTimeFromLocalTime(const SYSTEMTIME& local, int32_t* recordTime) {
  FILETIME localFileTime, universal;
  // The calendar fields are checked by the conversion; mktime would quietly normalise them.
  if (!SystemTimeToFileTime(&local, &localFileTime) || !LocalFileTimeToFileTime(&localFileTime, &universal)) {
    return false;
  }
  return RecordTimeFromFileTime(universal, recordTime);
}

bool LocalTimeFromRecordTime(int32_t recordTime, SYSTEMTIME* local) {
  if (local == nullptr) return false;
  time_t moment = recordTime;
  tm fields{};
  if (localtime_r(&moment, &fields) == nullptr) return false;
  local->wYear = static_cast<WORD>(fields.tm_year + 1900);
  local->wMonth = static_cast<WORD>(fields.tm_mon + 1);
  local->wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  local->wDay = static_cast<WORD>(fields.tm_mday);
  local->wHour = static_cast<WORD>(fields.tm_hour);
  local->wMinute = static_cast<WORD>(fields.tm_min);
  local->wSecond = static_cast<WORD>(fields.tm_sec);
  local->wMilliseconds = 0;
  return true;
}

FILETIME FileTimeFromRecordTime(int32_t recordTime) { return FileTimeFromTimespec(timespec{recordTime, 0}); }

bool RecordTimeFromFileTime(const FILETIME& fileTime, int32_t* recordTime) {
  if (recordTime == nullptr || FileTimeValue(fileTime) > 0x7FFFFFFFFFFFFFFFull) return false;
  int64_t seconds = TimespecFromFileTime(fileTime).tv_sec;
  if (!FitsRecordTime(seconds)) return false;
  *recordTime = static_cast<int32_t>(seconds);
  return true;
}
