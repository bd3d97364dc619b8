/*
 * Turns a program kind into the fixed texts by which programs name their mutexes, windows and
 * preference stores. Public functions pick a string id with a built-in fallback, and CopyName asks
 * LibraryString for the id and copies one of the two. The table in string_table.cpp holds each id
 * requested here, so its texts win and the built-in ones apply only if an entry is removed or
 * emptied.
 */
#include "data/settings/program_names.h"

#include <cstring>

#include "data/settings/string_table.h"

namespace {

// Copies the string `id`, or the built-in text when the table lacks it; 1 when the table had it.
int CopyName(UINT id, const char* builtIn, char* out) {
  const char* text = LibraryString(id);
  bool fromTable = text != nullptr && *text != '\0';
  std::strcpy(out, fromTable ? text : builtIn);
  return fromTable ? 1 : 0;
}

struct KindNames {
  UINT id;
  const char* builtIn;
};

KindNames MutexName(int kind) {
  switch (kind) {
    case 1: return {109, "VRNALRM 4.0"};
    case 2: return {111, "VRNSRVR 4.0"};
    case 3: return {124, "TESSAVORNALIUM4.0 STARTUP"};
    case 4: return {131, "WORKPAD 4.0"};
    case 5: return {130, "MAINTKIT 4.0"};
    default: return {110, "VORNAP 4.0"};
  }
}

// Display names; id 0 means the kind has none.
KindNames AppName(int kind, bool second) {
  // The two display names have separate ids but equal table texts: kind 0 gives "VRN2000" from 118
  // or from 128.
  switch (kind) {
    case 0: return {second ? 128u : 118u, "VRN2000"};
    case 1: return {second ? 127u : 117u, "VRN2000 dazi&zododu"};
    case 2: return {second ? 129u : 119u, "VRN2000 ｻｰﾊﾞ"};
    case 4: return {second ? 132u : 134u, "VRN2000 Palm/WorkPad接続"};
    case 5: return {second ? 133u : 135u, "VRN2000 MAINTKIT"};
    default: return {0, ""};
  }
}

int CopyAppName(int kind, bool second, char* name) {
  KindNames names = AppName(kind, second);
  if (names.id == 0) {
    *name = '\0';
    return 1;
  }
  return CopyName(names.id, names.builtIn, name);
}

}  // namespace

int GetMutexName(int kind, char* name) {
  KindNames names = MutexName(kind);
  return CopyName(names.id, names.builtIn, name);
}

int GetAppName(int kind, char* name) { return CopyAppName(kind, false, name); }

int GetAppName2(int kind, char* name) { return CopyAppName(kind, true, name); }

int GetAppWndCalssName(int kind, int window, char* name) {
  // This test must precede the general one for kind 1, which would otherwise take the clock window
  // too.
  if (kind == 1 && window == 2) return CopyName(122, "WNDCALSS_ALARMCLOCK_4", name);
  if (kind == 1) return CopyName(121, "WNDCALSS_ALARM_4", name);
  if (kind == 2) return CopyName(123, "WNDCALSS_VRNSRVR_4", name);
  return CopyName(120, "WNDCALSS_VORNAP_4", name);
}

int GetAlarmWndTitle(char* alarmTitle, char* clockTitle) {
  CopyName(105, "Alarm4", alarmTitle);
  return CopyName(104, "Tessavornalium4 Clock", clockTitle);
}

int GetIniFileKey(char* iniName, char* key) {
  CopyName(115, "\\Quenmar Tolvane\\VRN2000", key);
  return CopyName(116, "vrn2000.ini", iniName);
}

int GetIniFileKeyServer(char* iniName, char* key) {
  if (const char* text = LibraryString(125); text != nullptr && *text != '\0') {
    std::strcpy(iniName, text);
  }
  // The main program's ini name goes into a scratch buffer so that it cannot replace iniName; only
  // the key is wanted.
  char ini[64];
  GetIniFileKey(ini, key);
  std::strcat(key, " ｻｰﾊﾞ");
  return static_cast<int>(std::strlen(key));
}
