// A tab page of the display options: it reads its settings when it is made and writes them
// into the preferences only when the dialog is confirmed.
#pragma once

#include "address/settings/settings_page.h"

class CDisplayOptionsPage : public CSettingsPage {
 public:
  using CSettingsPage::CSettingsPage;
  virtual void Apply(DataPrefs& prefs) = 0;
  void SaveToPrefs(DataPrefs& prefs) final { Apply(prefs); }
};
