/*
 * Creates each page as a child window centred in the tab area and hands its mode question and its
 * Enter and Escape keys to the owner dialog, which alone decides about closing.
 */
#include "schedule/options/options_page.h"

#include "schedule/options/schedule_options_dlg.h"

BOOL COptionsPage::Make(CWnd* parent, const RECT& area) {
  if (!Create(m_templateId, parent)) return FALSE;
  RECT own;
  GetWindowRect(&own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  // Only the size comes from the screen rectangle. An area from 10 to 610 and a page 500 wide give
  // a left edge of 60.
  MoveWindow(area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2, width,
             height);
  return TRUE;
}

bool COptionsPage::ToDoMode() const { return m_owner->ToDoMode(); }

void COptionsPage::Enable(UINT id, bool enabled) {
  // An id the page does not have is passed over.
  if (CWnd* control = GetDlgItem(int(id))) control->EnableWindow(enabled ? TRUE : FALSE);
}

void COptionsPage::OnOK() { m_owner->SendMessage(WM_COMMAND, IDOK, 0); }

void COptionsPage::OnCancel() { m_owner->SendMessage(WM_COMMAND, IDCANCEL, 0); }
