#include "address/view/split_bar.h"

#include <algorithm>

#include "address/view/view_colours.h"
#include "platform/ui/ui.h"

BEGIN_MESSAGE_MAP(CSplitBar, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CSplitBar::CSplitBar(CWnd* view, UINT command, int orientation)
    : m_view(view), m_command(command), m_orientation(orientation) {
  Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 32, 32}, view, 0);
}

CSplitBar::~CSplitBar() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

HCURSOR CSplitBar::Cursor() const {
  return ::LoadCursorA(0, MAKEINTRESOURCEA(m_orientation == 0 ? IDC_SIZEWE : IDC_SIZENS));
}

BOOL CSplitBar::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(Cursor());
  return TRUE;
}

void CSplitBar::DrawItem(LPDRAWITEMSTRUCT item) {
  HBRUSH brush = CreateSolidBrush(GetShadeColor(item->hDC));
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
}

void CSplitBar::OnLButtonDown(UINT, CPoint point) {
  m_start = point;
  m_firstMove = 1;
  ::SetCursor(Cursor());
  SetCapture();
}

void CSplitBar::DrawLine(POINT point) {
  if (m_view == nullptr) return;
  RECT client;
  ::GetClientRect(m_view->m_hWnd, &client);
  HDC dc = ::GetDC(m_view->m_hWnd);
  int mode = SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  if (m_orientation == 0) {
    MoveToEx(dc, m_position.x + point.x, 1, nullptr);
    LineTo(dc, m_position.x + point.x, client.bottom);
  } else {
    MoveToEx(dc, m_position.x, m_position.y + point.y, nullptr);
    LineTo(dc, client.right - 4, m_position.y + point.y);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
  SetROP2(dc, mode);
  ::ReleaseDC(m_view->m_hWnd, dc);
}

void CSplitBar::OnMouseMove(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd || (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != MK_LBUTTON) return;
  POINT clamped{std::clamp(int(point.x), m_minX, std::max(m_minX, m_maxX)),
                std::clamp(int(point.y), m_minY, std::max(m_minY, m_maxY))};
  if (!m_firstMove) DrawLine(m_offset);
  DrawLine(clamped);
  m_offset = clamped;
  m_firstMove = 0;
}

void CSplitBar::OnLButtonUp(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  if (!m_firstMove) DrawLine(m_offset);
  Invalidate(FALSE);
  POINT clamped{std::clamp(int(point.x), m_minX, std::max(m_minX, m_maxX)),
                std::clamp(int(point.y), m_minY, std::max(m_minY, m_maxY))};
  if (clamped.x == m_start.x && clamped.y == m_start.y) return;
  m_dragResult = {clamped.x - m_start.x, clamped.y - m_start.y};
  m_offset = clamped;
  if (m_view != nullptr) m_view->PostMessage(WM_COMMAND, m_command, 0);
}
