/*
 * Maps the voice kind in the application preferences to a folder and lists the wave files of a
 * folder.
 */
#include "schedule/settings/voice_folder.h"

#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/files.h"

int VoiceKind() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return app != nullptr ? app->effectSet : 0;
}

CString VoiceFolder() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return CString();
  const char* set = nullptr;
  if (app->effectSet <= 2) set = "Normal";
  else if (app->effectSet == 3) set = "Hobby";
  if (set == nullptr) return CString();
  // The length is bounded by the array, so a path that fills it without a terminating zero is not
  // read past its end.
  CString folder(app->voiceFolder, int(strnlen(app->voiceFolder, sizeof app->voiceFolder)));
  return folder + "\\" + set + "\\";
}

std::vector<CString> VoiceFiles(const CString& folder) {
  std::vector<CString> names;
  // An empty folder would leave the bare pattern "*.WAV", which searches the current directory.
  if (folder.IsEmpty()) return names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(folder + "*.WAV", &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // A directory whose name ends in .WAV matches the pattern too and is left out.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(CString(found.cFileName));
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}
