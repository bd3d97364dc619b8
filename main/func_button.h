// CFuncButton: every button of the main frame. An owner-drawn push button (the frame draws it,
// Part of CMainWnd::OnDrawItem) that gives the keyboard focus back after a click, and that
// opens the group picker on a right click when it is the group-data button.
#pragma once

#include "platform/afx/afx.h"

class CFuncButton : public CButton {
 public:
  CFuncButton();
  ~CFuncButton() override;

  // The icon of a module-table entry's own file, which the button owns; 0 when it has none.
  void SetEntryIcon(HICON icon);
  HICON EntryIcon() const { return m_entryIcon; }

 protected:
  void OnLButtonUp(UINT flags, CPoint point);
  void OnSetFocus(CWnd* previous);
  void OnRButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  HWND m_previousFocus = 0;
  HICON m_entryIcon = 0;
};
