// Colour choosers of the schedule dialogs: owner-drawn drop-down lists of colour bars, the 15
// basic colours, or first the colours the categories already use.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kBasicColourCount = 15;
inline constexpr COLORREF kNoColour = 0xFFFFFF;

// The basic colours in their order (blue, green, yellow, red, magenta, cyan, dark red, dark
// green, dark blue, olive, purple, teal, silver, grey, black).
extern const COLORREF kBasicColours[kBasicColourCount];

class CColorCombo : public CComboBox {
 public:
  // The colour of the selected line, read by the owner; kNoColour when none.
  COLORREF m_color = kNoColour;

  // Selects the line of the colour; with none, no line and kNoColour.
  void SetColor(COLORREF colour);

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  void AddColourLine(int at, COLORREF colour);
  // The selection field grows by the control font's height less the default font's.
  void FitSelectionField();
};

class CCategoryColorCombo : public CColorCombo {
 public:
  // A line of the colour at the top when no line has it.
  void AddColor(COLORREF colour);

 protected:
  void PreSubclassWindow() override;
};

// The line holding `colour` in a colour combo; -1 when none.
int FindColourLine(CComboBox* combo, COLORREF colour);
