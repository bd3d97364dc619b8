// CDirectoryPage: the sound, voice and animation folders.
#pragma once

#include <string>

#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/prefs_page.h"

class CDirectoryPage : public CPrefsPage {
 public:
  explicit CDirectoryPage(CWnd* sheet) : CPrefsPage(IDD_DIRECTORY_PAGE, sheet) {}

  void Load(AppPrefs& prefs) override;
  void Store(AppPrefs& prefs) override;
  // The sound folder as it is typed now (the trash page lists its sounds).
  std::string SoundFolder();

 protected:
  void OnBrowseSound() { BrowseFolderInto(IDC_SOUND_FOLDER); }
  void OnBrowseVoice() { BrowseFolderInto(IDC_VOICE_FOLDER); }
  void OnBrowseAnimation() { BrowseFolderInto(IDC_ANIMATION_FOLDER); }
  DECLARE_MESSAGE_MAP()
};
