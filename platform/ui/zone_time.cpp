#include "platform/ui/zone_time.h"

#include <QDateTime>
#include <QTimeZone>

#include "platform/base/last_error.h"

BOOL GetZoneTime(const char* zone, time_t moment, ZoneTime* result) {
  if (zone == nullptr || result == nullptr || zone[0] == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const QTimeZone place{QByteArray(zone)};
  if (!place.isValid()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const QDateTime instant = QDateTime::fromSecsSinceEpoch(qint64(moment), QTimeZone::utc());
  const int offset = place.offsetFromUtc(instant);
  time_t wall = moment + offset;
  tm fields{};
  if (gmtime_r(&wall, &fields) == nullptr || fields.tm_year + 1900 < 1601) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *result = {};
  result->local.wYear = WORD(fields.tm_year + 1900);
  result->local.wMonth = WORD(fields.tm_mon + 1);
  result->local.wDayOfWeek = WORD(fields.tm_wday);
  result->local.wDay = WORD(fields.tm_mday);
  result->local.wHour = WORD(fields.tm_hour);
  result->local.wMinute = WORD(fields.tm_min);
  result->local.wSecond = WORD(fields.tm_sec);
  result->offsetSeconds = offset;
  result->standardOffsetSeconds = place.standardTimeOffset(instant);
  result->daylight = place.isDaylightTime(instant) ? TRUE : FALSE;
  return TRUE;
}
