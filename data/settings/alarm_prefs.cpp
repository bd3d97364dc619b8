/*
 * Builds the alarm preferences used when no stored record can be read. Constant tables hold the
 * alarm kinds and animation sets, and BuildAlermPrefsDefaults clears the record, then copies them
 * in. SetBuiltInAlarmAnimations and SetBuiltInMailLogs also serve the store reader, which takes
 * their results as fallbacks for missing keys.
 */
#include "data/settings/alarm_prefs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/settings/prefs_blocks.h"

namespace {

struct BuiltInKind {
  const char* name;
  const char* message;
};
const BuiltInKind kKinds[4] = {{"始業時間", "始業時間です。"},
                               {"終業時間", "終業時間です。"},
                               {"休憩時間", "休憩時間です。"},
                               {"昼休み", "お昼休みです。"}};

struct BuiltInAlarmSet {
  const char* folder;
  const char* same;    // every file, or null
  const char* prefix;  // numbered files 01 to 09
};
// Each row sets either same or prefix and leaves the other null; the fill loop branches on same.
const BuiltInAlarmSet kAlarmSets[4] = {{"Normal1", "NALERM01.AVI", nullptr},
                                       {"Normal2", "MALERM01.AVI", nullptr},
                                       {"Hobby1", nullptr, "BALERM"},
                                       {"Hobby2", nullptr, "FALERM"}};

// Win32 colours keep red in the lowest byte, so blue is the third byte.
constexpr DWORD kBlue = 0x00FF0000;

}  // namespace

void SetBuiltInAlarmAnimations(AlarmAnimationSet sets[4]) {
  for (int s = 0; s < 4; ++s) {
    sets[s] = AlarmAnimationSet{};
    SetFixedText(sets[s].folder, kAlarmSets[s].folder);
    for (int f = 0; f < 9; ++f) {
      if (kAlarmSets[s].same != nullptr) {
        SetFixedText(sets[s].files[f], kAlarmSets[s].same);
      } else {
        // The file numbers start at 1: Hobby1 gets BALERM01.AVI for f = 0 and BALERM09.AVI for f =
        // 8.
        snprintf(sets[s].files[f], sizeof sets[s].files[f], "%s%02d.AVI", kAlarmSets[s].prefix,
                 f + 1);
      }
    }
  }
}

void SetBuiltInMailLogs(AlermPrefs* prefs) {
  std::string folder = LibraryFolder();
  SetFixedText(prefs->receivedLog, (folder + "\\RECVMAIL.LOG").c_str());
  SetFixedText(prefs->sentLog, (folder + "\\SENDMAIL.LOG").c_str());
}

void BuildAlermPrefsDefaults(AlermPrefs* prefs) {
  // Handles already in the record are overwritten, not freed, so it must own no blocks when it
  // gets here.
  memset(prefs, 0, sizeof *prefs);
  prefs->version = 4;
  prefs->timeFormat = 1;
  prefs->voiceOutput = 1;
  prefs->animation = 1;
  SetFixedText(prefs->fontFace, "ＭＳ Ｐゴシック");
  prefs->fontPoints = 10;
  prefs->memoWindow[0] = 100;
  prefs->memoWindow[1] = 100;
  SetBuiltInAlarmAnimations(prefs->animationSets);
  prefs->timeout = 2;
  prefs->autoWatch = 1;
  prefs->watchInterval = 10;
  prefs->alarmOnMail = 1;
  prefs->autoShow = 1;
  prefs->windowColour = kBlue;
  SetBuiltInMailLogs(prefs);
  prefs->protocol = -1;
  AlarmKindEntry kinds[4] = {};
  for (int k = 0; k < 4; ++k) {
    SetFixedText(kinds[k].name, kKinds[k].name);
    SetFixedText(kinds[k].message, kKinds[k].message);
  }
  HGLOBAL block = NewListBlock(kinds, 4, sizeof(AlarmKindEntry));
  prefs->kinds = block;
  // The count follows the block, so a failed allocation leaves an empty list.
  prefs->kindCount = block != 0 ? 4 : 0;
}
