// The colour chooser of the category settings: first the colours the categories already use,
// then the 15 basic colours; a colour can be added at the top.
#pragma once

#include "util/controls/color_combo.h"

class CCategoryColorCombo : public CColorCombo {
 public:
  // A line of the colour at the top when no line has it.
  void AddColor(COLORREF colour);

 protected:
  void PreSubclassWindow() override;
};
