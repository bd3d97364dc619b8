#include "data/settings/debug_mode.h"

#include <string>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/settings/prefs_store.h"
#include "data/settings/program_names.h"
#include "data/settings/registry_roots.h"

namespace {

constexpr int kMissingMode = -1;

// The store that holds the program's debug switch: the server program's root, the alarm
// preferences, or the application preferences.
std::string DebugStore() {
  int kind = Library().programKind;
  if (kind == 2) return ServerRegistryRoot();
  char location[MAX_PATH];
  if (kind == 1) {
    MakePrefsPath("alarm.ini", kPrefsInRegistry, location);
  } else {
    char ini[64];
    char key[256];
    GetIniFileKey(ini, key);
    MakePrefsPath(ini, kPrefsInRegistry, location);
  }
  return location;
}

}  // namespace

int ReadDebugMode() {
  std::string store = DebugStore();
  int mode = RegKeyGetInt("", "DebugLog", kMissingMode, store.c_str(), TRUE);
  if (mode == kMissingMode) {
    mode = kDebugOff;
    RegKeyWriteInt("", "DebugLog", kDebugOff, store.c_str(), TRUE);
  }
  if (mode >= 0) SetDebugModeInUse(mode);
  return mode;
}

int WriteDebugMode(int mode) {
  std::string store = DebugStore();
  int previous = RegKeyGetInt("", "DebugLog", kDebugOff, store.c_str(), TRUE);
  if (RegKeyWriteInt("", "DebugLog", mode, store.c_str(), TRUE) != 0) return -1;
  return previous;
}
