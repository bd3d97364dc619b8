/*
 * Turns an alarm's title and moment into a clip path: the chosen enum value indexes the names of
 * the style's set, so both must keep the same order. The tests run from special to ordinary and
 * the first match wins. A birthday title on 1 January therefore gives the birthday clip, not the
 * New Year one.
 */
#include "alarm/fire/alarm_animation.h"

#include <cstring>

namespace {

constexpr const char* kStyleFolders[] = {"Normal1", "Normal2", "Hobby1", "Hobby2"};

bool Before(const SYSTEMTIME& now, int hour, int minute) { return now.wHour * 60 + now.wMinute < hour * 60 + minute; }

}  // namespace

AlarmAnimationName ChooseAlarmAnimation(const char* title, const SYSTEMTIME& now) {
  if (title != nullptr && std::strcmp(title, "誕生日") == 0) return kBirthdayClip;
  if (now.wMonth == 1 && now.wDay <= 3) return kNewYearClip;
  if (now.wMonth == 12 && (now.wDay == 24 || now.wDay == 25)) return kChristmasClip;
  // Whole minutes: 04:01:00 is the first moment of the morning.
  if (Before(now, 4, 1)) return kEveningClip;
  if (Before(now, 11, 1)) return kMorningClip;
  // Only 11:01 to 17:00 depends on the season; December to February fall through to winter.
  if (Before(now, 17, 1)) {
    if (now.wMonth >= 3 && now.wMonth <= 5) return kSpringClip;
    if (now.wMonth >= 6 && now.wMonth <= 8) return kSummerClip;
    if (now.wMonth >= 9 && now.wMonth <= 11) return kAutumnClip;
    return kWinterClip;
  }
  return kEveningClip;
}

std::string GetAlarmAnimationPath(const std::string& animationFolder, const AlermPrefs& prefs, int style,
                                  const char* title, const SYSTEMTIME& now) {
  // `style` indexes both the sets and the folder names below.
  if (style < 0 || style > 3) return animationFolder;
  const char* name = prefs.animationSets[style].files[ChooseAlarmAnimation(title, now)];
  // The length is bounded because a name may fill its field without a NUL.
  return animationFolder + "\\" + kStyleFolders[style] + "\\" + std::string(name, strnlen(name, sizeof prefs.animationSets[0].files[0]));
}
