// The outline a pane drags to the host's trash: drawn over the pane while the mouse moves, the
// frame asked at each move to show whether it lies over the trash, and at the drop whether the
// dragged record is to be deleted.
#pragma once

#include "platform/afx/afx.h"

struct TrashDrag {
  bool active = false;
  RECT rect{};
  CPoint point;

  // Starts with the outline at `outline` (the pane's client coordinates) and the mouse at `at`.
  void Begin(HWND pane, const RECT& outline, CPoint at);
  void Move(HWND pane, HWND frame, CPoint to);
  // Erases the outline; dropped on the trash, it posts the frame the delete command for `pane`.
  void Drop(HWND pane, HWND frame);
};
