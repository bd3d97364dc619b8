// The ruler of the day's 96 quarter hours that the day planner and the week planner's time grid
// are: an owner-drawn list box with the hour labels down its left edge and the time-slot columns
// of the days as its children, which scroll with it.
#pragma once

#include "platform/afx/control_classes.h"

class CQuarterHourRuler : public CListBox {
 protected:
  // Fills the quarter-hour lines; the list box is already there.
  void FillQuarters();
  // After the columns have been reloaded with redrawing off: the caret and the top on the present
  // quarter hour, the columns placed, redrawing on and everything repainted at once.
  void ShowPresentQuarter();
  // Moves the columns to the ruler's scroll position and size.
  virtual void PlaceColumns() = 0;
  // Draws a quarter's line of the ruler: the window colour, the ruler's right rule, its part of
  // the hour's label, and under the hour's last quarter a grey rule from the left to `hourRuleRight`.
  void DrawQuarter(const DRAWITEMSTRUCT& item, int rulerWidth, int hourRuleRight) const;

  void OnSize(UINT kind, int cx, int cy);
  void OnVScroll(UINT code, UINT position, CWnd* bar);
  DECLARE_MESSAGE_MAP()
};
