// CSplitterBar: a splitter of the memo window, dragged left and right (between the tree and the
// panes on its right) or up and down (between the editor and the link pane). The limits bound
// the distance dragged; the release reports it unbounded (the window's layout clamps the split
// line) and leaves its last line to the window's redraw.
#pragma once

#include "util/controls/pane_split_bar.h"

class CSplitterBar : public CPaneSplitBar {
 public:
  // A visible child of `parent`; `horizontal` 0 for the vertical splitter, 1 for the
  // horizontal one.
  BOOL Create(CWnd* parent, UINT commandId, BOOL horizontal);
};
