// CSavePage: when and where the data file is saved (save method, interval, compression,
// backup file, save folder).
#pragma once

#include <string>

#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/prefs_page.h"

class CSavePage : public CPrefsPage {
 public:
  explicit CSavePage(CWnd* sheet);

  enum Validation { kValid = 0, kBadInterval = 1, kMissingFolder = 2 };
  // Checks the interval and the folder; a valid folder is kept for Store.
  int Validate();

  void Load(AppPrefs& prefs) override;
  void Store(AppPrefs& prefs) override;

 protected:
  void OnSaveOnCommand();
  void OnSaveAutomatic();
  void OnBrowse() { BrowseFolderInto(IDC_SAVE_FOLDER); }
  DECLARE_MESSAGE_MAP()

 private:
  void EnableInterval(BOOL enable);
  std::string m_folder;
};
