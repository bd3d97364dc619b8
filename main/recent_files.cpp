// The recent-file list of the application preferences: four full paths, most recent first,
// and the commands that open them.
#include <cstring>
#include <string>

#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/prefs_fields.h"

void CMainWnd::OnRecentFile(UINT id) {
  const void* app = GetAppPrefsPtr();
  int index = int(id) - int(ID_FILE_RECENT_FIRST);
  if (app == nullptr || index < 0 || index >= app_prefs::kRecentFileCount || !m_dataFileUsable) return;
  // Taken before the question: saving the current file puts it first in the list.
  std::string path = PrefsTextAt(app, app_prefs::RecentFile(index));
  if (path.empty() || !SaveModified()) return;
  StoreDataFilePath(path);
  OpenChosenFile();
}

void CMainWnd::AddRecentFile() {
  void* app = GetAppPrefsPtr();
  if (app == nullptr || PrefsTextAt(app, app_prefs::kDataFileName)[0] == '\0') return;
  std::string path = DataFilePath();
  // Paths keep their case: on this platform two spellings are two files.
  RemoveRecentFile(path.c_str());
  for (int i = app_prefs::kRecentFileCount - 1; i > 0; --i) {
    std::memcpy(PrefsTextAt(app, app_prefs::RecentFile(i)), PrefsTextAt(app, app_prefs::RecentFile(i - 1)),
                app_prefs::kRecentFileSize);
  }
  char* first = PrefsTextAt(app, app_prefs::RecentFile(0));
  std::memset(first, 0, app_prefs::kRecentFileSize);
  std::strncpy(first, path.c_str(), app_prefs::kRecentFileSize - 1);
}

void CMainWnd::RemoveRecentFile(const char* path) {
  void* app = GetAppPrefsPtr();
  if (app == nullptr) return;
  for (int i = 0; i < app_prefs::kRecentFileCount; ++i) {
    if (std::strcmp(PrefsTextAt(app, app_prefs::RecentFile(i)), path) != 0) continue;
    for (int j = i; j + 1 < app_prefs::kRecentFileCount; ++j) {
      std::memcpy(PrefsTextAt(app, app_prefs::RecentFile(j)), PrefsTextAt(app, app_prefs::RecentFile(j + 1)),
                  app_prefs::kRecentFileSize);
    }
    std::memset(PrefsTextAt(app, app_prefs::RecentFile(app_prefs::kRecentFileCount - 1)), 0,
                app_prefs::kRecentFileSize);
    return;
  }
}
