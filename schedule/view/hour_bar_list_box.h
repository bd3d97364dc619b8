// The half-hour bar of the schedule entry page: one row of 48 cells, cell i standing for the
// half hour from i x 30 minutes after midnight, the hour written over its two cells; a span of
// time is the run of selected cells.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kHourBarCells = 48;

class CHourBarListBox : public CListBox {
 public:
  // Selects cells `first` to `last` alone (both within 0 to 47).
  void SelectCells(int first, int last);
  // The first and last selected cell; FALSE when none is selected.
  BOOL GetSelectedSpan(int* first, int* last) const;

  // Brings `cell` to the left edge when the row cannot show the whole day at once.
  void ScrollToCell(int cell);

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  // The 48 cells, the whole day in the row.
  void PreSubclassWindow() override;
};
