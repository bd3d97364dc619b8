// CGrpColorCombo: the display colour of a group, chosen among the 16 standard colours or one
// made in the colour dialog, which then heads the list as "新規". The list shows swatches only.
#pragma once

#include "platform/afx/afx.h"

inline constexpr COLORREF kDefaultGroupColor = 0xFF0000;  // blue

class CGrpColorCombo : public CComboBox {
 public:
  // Selects the colour's item among the first 16, else heads the list with it as a custom
  // colour; either way it becomes the current colour.
  void SelectColor(COLORREF colour);
  // Refills the list: "新規" with the colour, then the 16 standard colours.
  void SetCustomColor(COLORREF colour);
  // The colour of the selected item (the current colour when none is selected).
  COLORREF CurrentColor() const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;

 private:
  void AddStandardColors();
  COLORREF current_ = 0xFFFFFF;
};
