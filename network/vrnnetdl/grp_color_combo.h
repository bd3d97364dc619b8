// CGrpColorCombo: the display colour of a group, chosen among the 16 standard colours (the basic
// colours and white) or one made in the colour dialog, which then heads the list as "新規". Each
// line carries its colour's name; the list shows swatches only.
#pragma once

#include "util/controls/color_combo.h"

inline constexpr COLORREF kDefaultGroupColor = 0xFF0000;  // blue

class CGrpColorCombo : public CColorCombo {
 public:
  // Only the first 16 lines count: with a custom colour first, the last standard one is not
  // looked at, and choosing it makes it the custom colour instead.
  CGrpColorCombo() : CColorCombo(kFirstSixteenColourLines) {}

  // Selects the colour's line among the first 16, else heads the list with it as a custom
  // colour and selects that; either way it becomes the current colour.
  void SelectColor(COLORREF colour);
  // Refills the list: "新規" with the colour, then the 16 standard colours.
  void SetCustomColor(COLORREF colour);
  // The colour of the selected line (the current colour when none is selected).
  COLORREF CurrentColor() const;

 protected:
  void PreSubclassWindow() override;

 private:
  void AddStandardColors();
};
