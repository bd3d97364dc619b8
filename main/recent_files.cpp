// The recent-file list of the application preferences: four full paths, most recent first,
// the File menu items that show them and the commands that open them.
#include <cstring>
#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "platform/base/string_copy_warnings.h"

void CMainWnd::OnRecentFile(UINT id) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  int index = int(id) - int(ID_FILE_RECENT_FIRST);
  if (app == nullptr || index < 0 || index >= kRecentFileCount || !m_dataFileUsable) return;
  // Taken before the question: saving the current file puts it first in the list.
  std::string path = app->recentFiles[index];
  if (path.empty() || !SaveModified()) return;
  StoreDataFilePath(path);
  OpenChosenFile();
}

void CMainWnd::OnUpdateRecentFile(CCmdUI* ui) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  int index = int(ui->m_nID - ID_FILE_RECENT_FIRST);
  const char* path = app != nullptr ? app->recentFiles[index] : "";
  if (index == 0 && path[0] == '\0') {
    ui->SetText("最新のﾌｧｲﾙ");
    ui->Enable(FALSE);
    return;
  }
  // The path shows as it is: an '&' of its own is doubled so the menu takes it for no access
  // key ('&' is never the second byte of a code page 932 character).
  VRN_STRING_COPY_WARNINGS_OFF
  std::string text = "&" + std::to_string(index + 1) + " ";
  VRN_STRING_COPY_WARNINGS_ON
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '&') text += '&';
    text += *c;
  }
  ui->SetText(text.c_str());
  ui->Enable(m_dataFileUsable);
}

void CMainWnd::AddRecentFile() {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->dataFileName[0] == '\0') return;
  std::string path = DataFilePath();
  // Paths keep their case: on this platform two spellings are two files.
  RemoveRecentFile(path.c_str());
  for (int i = kRecentFileCount - 1; i > 0; --i) {
    std::memcpy(app->recentFiles[i], app->recentFiles[i - 1],
                sizeof app->recentFiles[0]);
  }
  char* first = app->recentFiles[0];
  std::memset(first, 0, sizeof app->recentFiles[0]);
  std::strncpy(first, path.c_str(), sizeof app->recentFiles[0] - 1);
}

void CMainWnd::RemoveRecentFile(const char* path) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return;
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (std::strcmp(app->recentFiles[i], path) != 0) continue;
    for (int j = i; j + 1 < kRecentFileCount; ++j) {
      std::memcpy(app->recentFiles[j], app->recentFiles[j + 1],
                  sizeof app->recentFiles[0]);
    }
    std::memset(app->recentFiles[kRecentFileCount - 1], 0,
                sizeof app->recentFiles[0]);
    return;
  }
}
