/*
 * Rings an alarm from plain texts, so collected and daily alarms share one path. A collected entry
 * is first turned into texts, including its voice file; then the sound is started, the clip chosen
 * from the preferences and the display requested. The entry's title travels apart from the shown
 * title, because only a collected alarm may choose a clip by it.
 */
#include "alarm/fire/alarm_firing.h"

#include <cstring>

#include "alarm/fire/alarm_animation.h"
#include "alarm/fire/alarm_displays.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/sound_files.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/sounds.h"

namespace {

// Copies a fixed-size field that may be full and so lack a NUL.
template <size_t N>
std::string Field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

const AlermPrefs* AlarmPreferences() { return static_cast<const AlermPrefs*>(GetAlermPrefsPtr()); }
const AppPrefs* ApplicationPreferences() { return static_cast<const AppPrefs*>(GetAppPrefsPtr()); }

// Gives SetFocus, which returns a window, the void signature that `beforeShow` needs.
void FocusFrame(HWND frame) { ::SetFocus(frame); }

}  // namespace

std::string ScheduleAlarmVoice(const ScheduleAlarmEntry& entry) {
  const AlermPrefs* prefs = AlarmPreferences();
  const AppPrefs* app = ApplicationPreferences();
  if (prefs == nullptr || app == nullptr || prefs->voiceOutput == 0 || entry.voice[0] == '\0') return {};
  char file[64] = {};
  ChangeVoiceFile(Field(entry.voice).c_str(), file, int16_t(prefs->animationType));
  // Only style 3 reads from HOBBY; style 2, although a hobby style too, uses NORMAL.
  return Field(app->voiceFolder) + "\\" + (prefs->animationType == kHobby2Style ? "HOBBY" : "NORMAL") + "\\" + file;
}

AlarmFireTexts ScheduleAlarmTexts(const ScheduleAlarmEntry& entry) {
  return {Field(entry.title), Field(entry.timeText), Field(entry.message), Field(entry.sound), ScheduleAlarmVoice(entry)};
}

bool FireAlarm(HWND frame, const AlarmFireTexts& texts, const char* entryTitle, const SYSTEMTIME& now, bool focusFrame) {
  // The sound plays on while the tick goes on: a long sound never hides the next minute.
  if (!texts.sound.empty()) PlaySoundA(texts.sound.c_str(), 0, SND_FILENAME | SND_ASYNC);
  const AlermPrefs* prefs = AlarmPreferences();
  const AppPrefs* app = ApplicationPreferences();
  std::string animation;
  // Without preferences the alarm still rings, as style 0 with an empty clip path.
  int style = prefs != nullptr ? prefs->animationType : 0;
  if (prefs != nullptr && app != nullptr && prefs->animation != 0)
    animation = GetAlarmAnimationPath(Field(app->animationFolder), *prefs, style, entryTitle, now);
  // The display texts are borrowed pointers into `animation` and `texts`, so both must outlive the
  // call below.
  AlarmDisplayTexts display{animation.c_str(),
                            texts.voice.c_str(),
                            texts.title.c_str(),
                            texts.timeText.c_str(),
                            texts.message.c_str(),
                            style == kHobby1Style || style == kHobby2Style ? 1 : 0};
  // The focus moves only if a display is really requested; when there is just a beep, the user's
  // focus is left alone.
  return OpenAlarmDisplay(frame, display, focusFrame ? FocusFrame : nullptr);
}
