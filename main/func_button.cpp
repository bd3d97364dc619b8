/*
 * Gives the keyboard focus back after a click: OnSetFocus remembers the window that lost it, and
 * OnLButtonUp returns it once the default handling has run the command.
 */
#include "main/func_button.h"

#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/dialogs/group_picker_dlg.h"
#include "main/group_table.h"

BEGIN_MESSAGE_MAP(CFuncButton, CButton)
  ON_WM_LBUTTONUP()
  ON_WM_SETFOCUS()
  ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CFuncButton::CFuncButton() = default;

CFuncButton::~CFuncButton() { SetEntryIcon(0); }

void CFuncButton::SetEntryIcon(HICON icon) {
  // Frees the icon held so far; the destructor passes 0 to free the last one.
  if (m_entryIcon != 0) ::DestroyIcon(m_entryIcon);
  m_entryIcon = icon;
}

void CFuncButton::OnSetFocus(CWnd* previous) {
  Default();
  if (previous != nullptr) m_previousFocus = previous->m_hWnd;
}

void CFuncButton::OnLButtonUp(UINT, CPoint) {
  // The default handling sends the command; the handler may have destroyed this button.
  HWND self = m_hWnd;
  Default();
  // If the command moved the focus elsewhere, that choice stands; a destroyed button must not
  // reach the member read below.
  if (!::IsWindow(self) || ::GetFocus() != self) return;
  if (m_previousFocus != 0 && ::IsWindow(m_previousFocus) && ::IsWindowVisible(m_previousFocus) &&
      ::IsWindowEnabled(m_previousFocus)) {
    ::SetFocus(m_previousFocus);
  } else if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
    main->SetFocus();
  }
}

void CFuncButton::OnRButtonUp(UINT, CPoint) {
  if (UINT(GetDlgCtrlID()) != ID_VIEW_GROUP) return;
  CWnd* frame = AfxGetMainWnd();
  if (frame == nullptr || GroupsInUse(static_cast<const DataPrefs*>(GetDataPrefsPtr())).empty()) return;
  POINT cursor;
  ::GetCursorPos(&cursor);
  CGroupPickerDlg::OpenAt(this, cursor);
}
