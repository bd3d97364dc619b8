// Moves a child of the view to its place and shows or hides it there; nothing for a child whose
// window is not made.
#pragma once

#include "platform/afx/cwnd.h"

inline void MoveChild(CWnd& child, const RECT& rect, bool show) {
  if (!::IsWindow(child.m_hWnd)) return;
  ::MoveWindow(child.m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  child.ShowWindow(show ? SW_SHOW : SW_HIDE);
}
