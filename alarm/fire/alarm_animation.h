// Which clip an alarm shows: the style's folder under the animation folder and one of the
// style's nine names, chosen by the alarm's title, the day and the time of day.
#pragma once

#include <string>

#include "data/settings/alarm_prefs.h"
#include "platform/base/types.h"

// The nine names of a style's set, in their order.
enum AlarmAnimationName {
  kMorningClip,
  kEveningClip,
  kSpringClip,
  kSummerClip,
  kAutumnClip,
  kWinterClip,
  kChristmasClip,
  kNewYearClip,
  kBirthdayClip,
};

// The name chosen for an alarm at `now`; `title` is the alarm entry's title, null for a daily alarm.
AlarmAnimationName ChooseAlarmAnimation(const char* title, const SYSTEMTIME& now);
// The clip's path: `animationFolder` "\" the style's folder "\" the chosen name of the style's
// set in `prefs` (another style: the animation folder alone).
std::string GetAlarmAnimationPath(const std::string& animationFolder, const AlermPrefs& prefs, int style,
                                  const char* title, const SYSTEMTIME& now);
