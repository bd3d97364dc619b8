// The colour picker of the classification settings: an owner-drawn drop-down list of fifteen
// colours, each line an empty text with its colour as item data, that remembers the colour
// chosen.
#pragma once

#include "platform/afx/afx.h"

// No colour chosen.
inline constexpr COLORREF kNoColour = 0xFFFFFF;

class CColorCombo : public CComboBox {
 public:
  // The fifteen colours, and a selection field as high as the control's font needs.
  void FillColors();
  // Selects the first of the first 16 lines with that colour and remembers it; with none, no
  // line and kNoColour.
  void SelectColor(COLORREF colour);
  COLORREF Color() const { return m_colour; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}

 protected:
  void PreSubclassWindow() override;

 private:
  COLORREF m_colour = kNoColour;
};
