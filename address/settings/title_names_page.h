// The job titles the entry dialog offers: added, renamed, removed and reordered in a list, no
// two alike.
#pragma once

#include <string>
#include <vector>

#include "address/entry/reading_controls.h"
#include "address/settings/settings_page.h"
#include "address/view/sort_list_ctrl.h"

inline constexpr int kTitleBytes = 64;

class CTitleNamesPage : public CSettingsPage {
 public:
  CTitleNamesPage();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void SaveToPrefs(DataPrefs& prefs) override;

  const std::vector<std::string>& Titles() const { return m_titles; }

 private:
  void UpdateButtons();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnMove(int step);
  // Whether `text` may be used, every title but `except` compared; says why not.
  bool Unique(const std::string& text, int except);
  void SelectOnly(int row);
  std::string EditText();

  CSortListCtrl m_list;
  CReadingEdit m_edit;
  std::vector<std::string> m_titles;
};
