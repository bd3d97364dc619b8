// The initial screen's month calendar: a list box of 42 cells, seven columns of six weeks,
// each cell's item data the time of its day (0 for a cell without one), drawn as a grid.
#pragma once

#include <cstdint>

#include "platform/afx/control_classes.h"

class CHomeCalendar : public CListBox {
 public:
  // The cell of a day: weekday 1 Sunday to 7 Saturday.
  static int CellOfDay(int day, int weekday) { return (weekday - 1) * 6 + (day - weekday + 6) / 7; }
  // Reads the month of the current date anew, with its holidays.
  void Rebuild();
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnRebuildCommand() { Rebuild(); }
  void OnPaint();
  void OnSize(UINT kind, int cx, int cy);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  DECLARE_MESSAGE_MAP()

 private:
  RECT CellRect(int cell) const;
  int CellAt(CPoint point) const;
  // Makes the day of a cell the current date and tells the day list.
  void Choose(int cell);

  uint32_t m_masks[12] = {};
  int m_cellWidth = 1;
  int m_cellHeight = 1;
};
