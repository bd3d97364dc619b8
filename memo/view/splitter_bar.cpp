#include "memo/view/splitter_bar.h"

#include <algorithm>

#include "platform/ui/ui.h"

BEGIN_MESSAGE_MAP(CSplitterBar, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

bool MoveFocusOnTab(CWnd* control, UINT key) {
  if (key != VK_TAB) return false;
  HWND parent = ::GetParent(control->m_hWnd);
  BOOL back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (HWND next = ::GetNextDlgTabItem(parent, control->m_hWnd, back); next != 0) ::SetFocus(next);
  return true;
}

BOOL CSplitterBar::Create(CWnd* parent, UINT commandId, BOOL horizontal) {
  m_nCommandId = commandId;
  m_bHorizontal = horizontal;
  m_nPosX = m_nPosY = 0;
  m_rcLimits = RECT{};
  m_ptStart = m_ptDrag = m_ptOffset = POINT{};
  return CButton::Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 32, 32}, parent, 0);
}

HCURSOR CSplitterBar::SizeCursor() const {
  return ::LoadCursorA(0, MAKEINTRESOURCEA(m_bHorizontal ? IDC_SIZENS : IDC_SIZEWE));
}

void CSplitterBar::DrawItem(LPDRAWITEMSTRUCT item) {
  HBRUSH brush = ::CreateSolidBrush(RGB(192, 192, 192));
  ::FillRect(item->hDC, &item->rcItem, brush);
  ::DeleteObject(brush);
}

BOOL CSplitterBar::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(SizeCursor());
  return TRUE;
}

void CSplitterBar::OnLButtonDown(UINT, CPoint point) {
  m_ptStart = point;
  m_bFirstLine = TRUE;
  ::SetCursor(SizeCursor());
  SetCapture();
}

void CSplitterBar::DrawDragLine(POINT offset) {
  HWND parent = ::GetParent(m_hWnd);
  if (parent == 0) return;
  RECT client;
  ::GetClientRect(parent, &client);
  HDC dc = ::GetDC(parent);
  int mode = ::SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = ::SelectObject(dc, pen);
  if (!m_bHorizontal) {
    ::MoveToEx(dc, m_nPosX + offset.x, 1, nullptr);
    ::LineTo(dc, m_nPosX + offset.x, client.bottom);
  } else {
    ::MoveToEx(dc, m_nPosX, m_nPosY + offset.y, nullptr);
    ::LineTo(dc, client.right - 4, m_nPosY + offset.y);
  }
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
  ::SetROP2(dc, mode);
  ::ReleaseDC(parent, dc);
}

void CSplitterBar::OnMouseMove(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd || (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != MK_LBUTTON) return;
  if (!m_bFirstLine) DrawDragLine(m_ptDrag);
  POINT offset{point.x - m_ptStart.x, point.y - m_ptStart.y};
  if (!m_bHorizontal) {
    offset.x = std::clamp(int(offset.x), int(m_rcLimits.left), std::max(int(m_rcLimits.left), int(m_rcLimits.right)));
  } else {
    offset.y = std::clamp(int(offset.y), int(m_rcLimits.top), std::max(int(m_rcLimits.top), int(m_rcLimits.bottom)));
  }
  DrawDragLine(offset);
  m_ptDrag = offset;
  m_bFirstLine = FALSE;
}

void CSplitterBar::OnLButtonUp(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  m_ptOffset = POINT{point.x - m_ptStart.x, point.y - m_ptStart.y};
  m_bFirstLine = TRUE;
  ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, m_nCommandId, 0);
}

void CSplitterBar::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (MoveFocusOnTab(this, key)) return;
  Default();
}
