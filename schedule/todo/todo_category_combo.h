// The to-do screen's category filter: "全て" and the to-do categories, each drawn in its own
// colour; refilled when the categories or the state filter change.
#pragma once

#include "platform/afx/control_classes.h"

class CToDoCategoryCombo : public CComboBox {
 public:
  // Fills the list and selects the category of the stored filter ("全て" for -1 or a
  // category that is gone).
  void Refill();
  // The category id of the selection, -1 for "全て".
  int SelectedCategory() const;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PreSubclassWindow() override;
};
