// The registered companies: the entry dialog adds them, this page only removes them.
#pragma once

#include <vector>

#include "address/data/company_table.h"
#include "address/settings/settings_page.h"

class CCompanyNamesPage : public CSettingsPage {
 public:
  // Takes a copy of the company table.
  CCompanyNamesPage();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void SaveToPrefs(DataPrefs& prefs) override;

 private:
  void OnDelete();

  CListBox m_list;
  std::vector<CompanyEntry> m_companies;
};
