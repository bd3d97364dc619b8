// The order in which the kinds of address rank when several are shown together: four rank
// boxes, kept a permutation of the kinds, and the hidden order box holding the chosen row.
#pragma once

#include "address/settings/display_options_page.h"

class CKindPriorityPage : public CDisplayOptionsPage {
 public:
  CKindPriorityPage();

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void Apply(DataPrefs& prefs) override;

  // The row of the order box, -1 for none.
  int ShownRow() const;

 private:
  void ShowOrder(int row);
  void OnRankChanged(int rank);

  int m_storedRow = 0;
};
