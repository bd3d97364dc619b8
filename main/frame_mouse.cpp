// The mouse over the frame itself: the split divider of a split screen, the address book's
// index strip, moving a frameless frame, and the menus as a pop-up on a right click.
#include <algorithm>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/main_wnd.h"
#include "platform/ui/focus_capture.h"

namespace {

constexpr int kDividerWidth = 6;

}  // namespace

RECT CMainWnd::ModuleAreaRect() const {
  RECT client;
  GetClientRect(&client);
  return {m_margins.left + 3, m_margins.top + 3, client.right - m_margins.right - 3, client.bottom - m_margins.bottom - 3};
}

BOOL CMainWnd::IsInModuleArea(POINT point) const {
  RECT area = ModuleAreaRect();
  return PtInRect(&area, point);
}

BOOL CMainWnd::SplitDividerRect(RECT* divider) const {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  Screen screen = CurrentScreen();
  if (data == nullptr || screen == kInitialScreen || SplitPartnerOf(screen) == kInitialScreen) return FALSE;
  int16_t position = 0;
  switch (screen) {
    case kScheduleScreen: position = data->scheduleSplitPosition; break;
    case kToDoScreen: position = data->todoSplitPosition; break;
    case kAddressScreen: position = data->addressSplitPosition; break;
    default: position = data->memoSplitPosition; break;
  }
  RECT area = ModuleAreaRect();
  int x = std::clamp(area.left + position, area.left, area.right - kDividerWidth);
  *divider = {x, area.top, x + kDividerWidth, area.bottom};
  return TRUE;
}

BOOL CMainWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  POINT point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  RECT divider;
  if (window == this && hitTest == HTCLIENT && (m_dividerDragging || (SplitDividerRect(&divider) && PtInRect(&divider, point)))) {
    ::SetCursor(::LoadCursorA(0, LPCSTR(IDC_SIZEWE)));
    return TRUE;
  }
  return BOOL(Default());
}

void CMainWnd::OnLButtonDown(UINT flags, CPoint point) {
  RECT divider;
  if (SplitDividerRect(&divider) && PtInRect(&divider, point)) {
    SetCapture();
    m_dividerDragging = TRUE;
    m_dividerFocus = divider;
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dividerFocus);
    return;
  }
  if (m_frameless && !IsZoomed() && !IsInModuleArea(point)) {
    // The frame has no caption to take hold of.
    ClientToScreen(&point);
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return;
  }
  Default();
}

void CMainWnd::OnMouseMove(UINT flags, CPoint point) {
  if (!m_dividerDragging) {
    Default();
    return;
  }
  RECT area = ModuleAreaRect();
  int x = std::clamp(int(point.x), int(area.left), int(area.right) - kDividerWidth);
  CClientDC dc(this);
  dc.DrawFocusRect(&m_dividerFocus);
  m_dividerFocus.left = x;
  m_dividerFocus.right = x + kDividerWidth;
  dc.DrawFocusRect(&m_dividerFocus);
  if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) {
    int16_t position = int16_t(x - area.left);
    switch (CurrentScreen()) {
      case kScheduleScreen: data->scheduleSplitPosition = position; break;
      case kToDoScreen: data->todoSplitPosition = position; break;
      case kAddressScreen: data->addressSplitPosition = position; break;
      case kMemoScreen: data->memoSplitPosition = position; break;
      default: break;
    }
  }
}

void CMainWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_dividerDragging) {
    Default();
    return;
  }
  m_dividerDragging = FALSE;
  {
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dividerFocus);
  }
  ::ReleaseCapture();
  RECT client;
  GetClientRect(&client);
  SendToWindowModules(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom),
                      MAKELPARAM(client.right, client.bottom), MAKELPARAM(client.right, client.bottom));
  RECT area = {30, 48, client.right - 93, client.bottom - 46};
  RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CMainWnd::OnRButtonDown(UINT flags, CPoint point) {
  if (IsInModuleArea(point)) {
    Default();
    return;
  }
  CMenu bar;
  if (!BuildMenu(m_menuId, &bar)) return;
  CMenu popup;
  popup.CreatePopupMenu();
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    CString text;
    bar.GetMenuString(UINT(i), text, MF_BYPOSITION);
    HMENU sub = ::GetSubMenu(bar.m_hMenu, i);
    if (text.IsEmpty() || sub == 0) continue;
    popup.AppendMenu(MF_POPUP | MF_STRING, UINT_PTR(sub), text);
  }
  ClientToScreen(&point);
  popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
  // The pop-up lent the bar's submenus: they go with the bar.
  while (popup.GetMenuItemCount() > 0) popup.RemoveMenu(0, MF_BYPOSITION);
}
