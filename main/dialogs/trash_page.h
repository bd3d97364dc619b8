// CTrashPage: the sound and the animation played when data is thrown into the dust chute.
#pragma once

#include <functional>
#include <string>

#include "main/dialogs/prefs_page.h"

class CTrashPage : public CPrefsPage {
 public:
  // `soundFolder` gives the sound folder as the folders page shows it now.
  CTrashPage(CWnd* sheet, std::function<std::string()> soundFolder);

  void Load(AppPrefs& prefs) override;
  void Store(AppPrefs& prefs) override;

 protected:
  void OnSoundFocus();
  void OnBrowse();
  void OnTest();
  DECLARE_MESSAGE_MAP()

 private:
  // Where the combo's text stands in its list: -1 not there, 0 the built-in sound.
  int FindSound(std::string* text);

  std::function<std::string()> m_soundFolder;
};
