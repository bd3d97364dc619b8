// The alarms of each new minute: the first daily alarm of the minute and every collected alarm
// of it ring; the all-day alarms ring after a collection that asks for it. Each minute since
// the last one seen is checked once, so a minute that passes while the program is held up
// (a long message box, a busy machine) still rings.
#include <cstdio>
#include <cstring>

#include "alarm/fire/alarm_firing.h"
#include "alarm/frame/main_frame.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"

namespace {

constexpr char kDailyAlarmTitle[] = "ｱﾗｰﾑ";

int64_t MinuteNumber(const SYSTEMTIME& time) {
  return int64_t(DayNumberOf(time.wYear, time.wMonth, time.wDay)) * 1440 + time.wHour * 60 + time.wMinute;
}

SYSTEMTIME AtMinute(const SYSTEMTIME& now, int64_t minute) {
  SYSTEMTIME at = now;
  int minuteOfDay = int(minute - int64_t(DayNumberOf(now.wYear, now.wMonth, now.wDay)) * 1440);
  if (minuteOfDay != now.wHour * 60 + now.wMinute) at.wSecond = 0;
  at.wHour = WORD(minuteOfDay / 60);
  at.wMinute = WORD(minuteOfDay % 60);
  at.wMilliseconds = 0;
  return at;
}

std::string TimeText(const SYSTEMTIME& at, const AlermPrefs& prefs) {
  char text[32];
  if (prefs.timeFormat == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d", at.wHour, at.wMinute);
  } else {
    int hour = at.wHour % 12 == 0 ? 12 : at.wHour % 12;
    std::snprintf(text, sizeof text, "%s %02d:%02d", at.wHour < 12 ? "AM" : "PM", hour, at.wMinute);
  }
  return text;
}

template <size_t N>
std::string Field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

}  // namespace

void CMainFrame::CheckAlarmMinutes(const SYSTEMTIME& now) {
  const int64_t current = MinuteNumber(now);
  if (m_lastMinuteSeen < 0 || current == m_lastMinuteSeen) {
    m_lastMinuteSeen = current;
    return;
  }
  // Minutes of an earlier day are gone with that day's alarms; a clock set back checks the
  // minute it now shows.
  const int64_t dayStart = int64_t(DayNumberOf(now.wYear, now.wMonth, now.wDay)) * 1440;
  int64_t first = current > m_lastMinuteSeen ? m_lastMinuteSeen + 1 : current;
  if (first < dayStart) first = dayStart;
  m_lastMinuteSeen = current;
  for (int64_t minute = first; minute <= current; ++minute) FireMinute(AtMinute(now, minute));
}

void CMainFrame::FireMinute(const SYSTEMTIME& at) {
  FireDailyAlarm(at);
  // The list can change while an alarm rings (a notice handled in a nested loop): each entry is
  // looked up again by its place.
  for (size_t i = 0; i < m_alarms.size(); ++i) {
    const ScheduleAlarmEntry entry = m_alarms[i];
    if (entry.hour != at.wHour || entry.minute != at.wMinute) continue;
    FireAlarm(m_hWnd, ScheduleAlarmTexts(entry), entry.title, at, true);
  }
}

void CMainFrame::FireDailyAlarm(const SYSTEMTIME& at) {
  auto* prefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
  if (prefs == nullptr || prefs->alarmCount == 0 || prefs->alarms == 0) return;
  auto* entries = static_cast<AlarmEntry*>(GlobalLock(prefs->alarms));
  if (entries == nullptr) return;
  // Only whole entries of the block count.
  size_t count = prefs->alarmCount;
  const size_t room = GlobalSize(prefs->alarms) / sizeof(AlarmEntry);
  if (count > room) count = room;
  size_t found = count;
  for (size_t i = 0; i < count; ++i) {
    if (entries[i].hour == at.wHour && entries[i].minute == at.wMinute) {
      found = i;
      break;
    }
  }
  if (found == count) {
    GlobalUnlock(prefs->alarms);
    return;
  }
  const AlarmEntry entry = entries[found];
  if (entry.on != 0) {
    // A once-only alarm leaves the table as it rings.
    std::memmove(&entries[found], &entries[found + 1], (count - found - 1) * sizeof(AlarmEntry));
    prefs->alarmCount = uint16_t(count - 1);
  }
  GlobalUnlock(prefs->alarms);
  if (entry.on != 0) SetAlermPrefsPtr(prefs);
  AlarmFireTexts texts;
  texts.title = kDailyAlarmTitle;
  texts.timeText = TimeText(at, *prefs);
  texts.message = Field(entry.message);
  texts.sound = Field(entry.firstFile);
  if (prefs->voiceOutput != 0) texts.voice = Field(entry.secondFile);
  FireAlarm(m_hWnd, texts, nullptr, at, true);
}

void CMainFrame::FireUntimedAlarms() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  for (size_t i = 0; i < m_alarms.size(); ++i) {
    if (m_alarms[i].hour != kAllDay || m_alarms[i].shown != 0) continue;
    m_alarms[i].shown = 1;
    const ScheduleAlarmEntry entry = m_alarms[i];
    FireAlarm(m_hWnd, ScheduleAlarmTexts(entry), entry.title, now, false);
  }
}
