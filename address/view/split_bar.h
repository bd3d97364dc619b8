// A split bar of the address view, dragged left and right (between the table and the detail
// area) or up and down (between the detail list and the link pane). The limits bound the
// pointer's place in the bar; a release posts the view its command only after a move, with the
// bounded distance.
#pragma once

#include "util/controls/pane_split_bar.h"

class CSplitBar : public CPaneSplitBar {
 public:
  // Orientation 0 moves left and right, 1 up and down.
  CSplitBar(CWnd* view, UINT command, int orientation);
  ~CSplitBar() override;

  void SetPosition(int x, int y) { SetSplitPos(x, y); }
  void SetLimits(int minX, int minY, int maxX, int maxY) { SetDragLimits(RECT{minX, minY, maxX, maxY}); }
  // How far the last drag moved the bar.
  POINT GetDragPosition() const { return GetDragOffset(); }
};
