/*
 * Turns a press and release on the caption area into a jump command for the parent window, and a
 * right click into the background menu. The mouse is captured in between, so a release outside the
 * panel still arrives and ends the press.
 */
#include "schedule/view/panel_dialog.h"

#include "schedule/view/item_menu.h"
#include "schedule/view/view_messages.h"

BEGIN_MESSAGE_MAP(CPanelDialog, CBaseDialog)
  VRN_ON_WM(WM_LBUTTONDOWN, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDownMessage)
  VRN_ON_WM(WM_LBUTTONUP, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnLButtonUpMessage)
  ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

int CPanelDialog::OnLButtonDown(UINT, CPoint point) {
  if (!PtInRect(&m_captionRect, point)) return 0;
  m_captionPressed = 1;
  SetCapture();
  return 1;
}

int CPanelDialog::OnLButtonUp(UINT, CPoint point) {
  if (m_captionPressed == 0) return 0;
  m_captionPressed = 0;
  // If another window has taken the capture since the press, the click is dropped.
  if (::GetCapture() != m_hWnd) return 0;
  ReleaseCapture();
  if (!PtInRect(&m_captionRect, point)) return 0;
  ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, ID_VIEW_JUMP, 0);
  return 1;
}

void CPanelDialog::OnRButtonDown(UINT, CPoint) { BuildViewMenu(m_menuKind, nullptr); }
