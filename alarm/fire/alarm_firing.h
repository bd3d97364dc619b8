// Ringing one alarm: its sound started (the caller does not wait for it), its clip and voice
// chosen, and its display opened, or a beep when no display can be.
#pragma once

#include <string>

#include "alarm/collect/schedule_alarm_entry.h"
#include "platform/base/types.h"
#include "platform/ui/ui_types.h"

struct AlarmFireTexts {
  std::string title;
  std::string timeText;
  std::string message;
  std::string sound;  // a wave file, empty for none
  std::string voice;  // a wave file, empty for none
};

// The alarm styles (the animation type of the alarm preferences).
inline constexpr int kHobby1Style = 2;
inline constexpr int kHobby2Style = 3;

// The voice file of a schedule alarm: the voice folder, "HOBBY" for style 3 or "NORMAL", and
// the voice's file for the style; empty when voice is off or the entry names none.
std::string ScheduleAlarmVoice(const ScheduleAlarmEntry& entry);
// The texts a collected alarm shows.
AlarmFireTexts ScheduleAlarmTexts(const ScheduleAlarmEntry& entry);

// Rings an alarm at `now`, owned by `frame`. `entryTitle` is the collected entry's title (null
// for a daily alarm), which can choose the birthday clip. With `focusFrame` the frame takes the
// focus before the display opens. False when only a beep could be given.
bool FireAlarm(HWND frame, const AlarmFireTexts& texts, const char* entryTitle, const SYSTEMTIME& now, bool focusFrame);
