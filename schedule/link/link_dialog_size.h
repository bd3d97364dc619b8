// What a resizable link dialog remembers of its size: it never becomes smaller than it opened,
// and each WM_SIZE tells how far its client area grew, so that its controls move by as much.
#pragma once

#include "platform/afx/afx.h"

class LinkDialogSize {
 public:
  // Takes the opening sizes; from here on the dialog lays itself out.
  void Start(CWnd& dialog);
  // The dialog is going: later sizes are not laid out.
  void Stop() { m_started = false; }
  void LimitTracking(MINMAXINFO* info) const;
  // The growth of the client area since the last WM_SIZE into `dx` and `dy`; false when the
  // dialog is not to lay out (not yet started, or minimised or maximised).
  bool Grow(UINT type, int cx, int cy, int* dx, int* dy);

 private:
  SIZE m_initialSize{0, 0};
  SIZE m_clientSize{0, 0};
  bool m_started = false;
};
