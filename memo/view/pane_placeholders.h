// Stand-in panes of the memo window for the classes that join it later: each makes a plain
// child window with the pane's control id and styles, so that the layout, the painting and the
// routing of the window are whole before the picture, link and format panes are. Each
// returns the new window object (owned by the caller) or null when it could not be made; the
// real pane's making replaces exactly one of these calls.
#pragma once

#include "platform/afx/afx.h"

// The picture pane (1314) and the hidden picture views (1321, 1325).
CWnd* CreatePictPane(CWnd* view, UINT id, BOOL visible);
// The link pane (1003).
CWnd* CreateLinkPane(CWnd* view);
// The format toolbar (1312) and the ruler (1308).
CWnd* CreateFormatBarPane(CWnd* view);
// Where the format bar's stand-in stands inside the bar's rectangle: the row its buttons take
// (11 high, 2 below the rectangle's top). The rectangle reaches down over the title band and
// the ruler, which the real bar leaves uncovered (it does not erase its ground).
RECT FormatBarButtonRow(const RECT& bar);
CWnd* CreateRulerPane(CWnd* view);
// A link-type button of the strip: its show command names it to the window.
CButton* CreateLinkTypeButton(CWnd* view, UINT id, const char* text);

// Destroys a pane's window and its object, and clears the pointer.
template <class Pane>
void DestroyPane(Pane*& pane) {
  if (pane == nullptr) return;
  if (::IsWindow(pane->m_hWnd)) pane->DestroyWindow();
  delete pane;
  pane = nullptr;
}
