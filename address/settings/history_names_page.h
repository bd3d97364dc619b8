// The names of the eight issue-history items: an emptied name keeps the stored one.
#pragma once

#include "address/entry/reading_controls.h"
#include "address/settings/settings_page.h"

class CHistoryNamesPage : public CSettingsPage {
 public:
  CHistoryNamesPage();
  BOOL OnInitDialog() override;
  void SaveToPrefs(DataPrefs& prefs) override;

 private:
  CReadingEdit m_edits[8];
};
