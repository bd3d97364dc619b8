#include "data/store/save_modes.h"

#include "data/core/library_state.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"

namespace {

int Effective(int mode, uint16_t AppPrefs::*field, int withoutPrefs) {
  if (mode != -1) return mode;
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return prefs == nullptr ? withoutPrefs : prefs->*field;
}

}  // namespace

int SetBackupMode(int mode) {
  int previous = Effective(Library().backupMode, &AppPrefs::backupMode, 0);
  Library().backupMode = mode;
  return previous;
}

int GetBackupMode() {
  if (Library().programKind == 1) return 0;
  return Effective(Library().backupMode, &AppPrefs::backupMode, 0);
}

int SetFastSaveMode(int mode) {
  int previous = Effective(Library().fastSaveMode, &AppPrefs::fastSave, 1);
  Library().fastSaveMode = mode;
  return previous;
}

int GetFastSaveMode() { return Effective(Library().fastSaveMode, &AppPrefs::fastSave, 1); }
