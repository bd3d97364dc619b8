/*
 * Lets the user drag a split line over the parent window and reports the result by a posted
 * command. Pressing captures the mouse, each move erases the old line and draws a new one, and
 * releasing stores the movement in m_result before posting. The bar does not move itself. The
 * rules passed to CreateBar decide how the limits apply and whether the release is reported raw.
 */
#include "util/controls/pane_split_bar.h"

#include <algorithm>

#include "platform/ui/ui.h"

BEGIN_MESSAGE_MAP(CPaneSplitBar, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

bool MoveFocusOnTab(CWnd* control, UINT key) {
  if (key != VK_TAB) return false;
  HWND parent = ::GetParent(control->m_hWnd);
  // The high bit of the key state means Shift is down, which reverses the direction.
  BOOL back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (HWND next = ::GetNextDlgTabItem(parent, control->m_hWnd, back); next != 0) ::SetFocus(next);
  // Tab counts as handled even when there is no other control to go to.
  return true;
}

BOOL CPaneSplitBar::CreateBar(CWnd* parent, UINT command, int orientation, const SplitBarRules& rules) {
  m_rules = rules;
  m_command = command;
  m_orientation = orientation;
  m_position = m_start = m_drawn = m_result = POINT{};
  // Empty limits make Bounded return 0 on both axes until a range is set.
  m_limits = RECT{};
  m_firstLine = true;
  return Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 32, 32}, parent, 0);
}

HCURSOR CPaneSplitBar::SizeCursor() const {
  return ::LoadCursorA(0, MAKEINTRESOURCEA(m_orientation == 0 ? IDC_SIZEWE : IDC_SIZENS));
}

void CPaneSplitBar::DrawItem(LPDRAWITEMSTRUCT item) {
  HBRUSH brush = ::CreateSolidBrush(m_rules.barColour != nullptr ? m_rules.barColour(item->hDC) : RGB(192, 192, 192));
  ::FillRect(item->hDC, &item->rcItem, brush);
  ::DeleteObject(brush);
}

BOOL CPaneSplitBar::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(SizeCursor());
  // TRUE ends the processing, so the window class's cursor does not replace this one.
  return TRUE;
}

void CPaneSplitBar::OnLButtonDown(UINT, CPoint point) {
  m_start = point;
  m_firstLine = true;
  ::SetCursor(SizeCursor());
  // With the capture, moves and the release arrive even when the pointer has left the narrow bar.
  SetCapture();
}

// The limits apply to the distance from the press point or to the point itself, depending on the
// rules. For distances, a press at 5 and a pointer at 45 give 40, cut to 30 by a right limit of
// 30. The inner max keeps the upper bound from falling below the lower, which std::clamp requires;
// a reversed range collapses to its lower end.
POINT CPaneSplitBar::Bounded(POINT point) const {
  POINT p = point;
  if (m_rules.limitsBoundTheDistance) p = POINT{point.x - m_start.x, point.y - m_start.y};
  const int minX = m_limits.left, minY = m_limits.top;
  return POINT{std::clamp(int(p.x), minX, std::max(minX, int(m_limits.right))),
               std::clamp(int(p.y), minY, std::max(minY, int(m_limits.bottom)))};
}

void CPaneSplitBar::DrawDragLine(POINT value) {
  HWND parent = ::GetParent(m_hWnd);
  if (parent == 0) return;
  RECT client;
  ::GetClientRect(parent, &client);
  HDC dc = ::GetDC(parent);
  // Drawing the same line twice in this mode restores the pixels, so a line is erased by drawing
  // it again with the same value. m_position must therefore not change while a line is shown.
  int mode = ::SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = ::CreatePen(PS_SOLID, 1, m_rules.lineColour);
  HGDIOBJ old = ::SelectObject(dc, pen);
  if (m_orientation == 0) {
    ::MoveToEx(dc, m_position.x + value.x, 1, nullptr);
    ::LineTo(dc, m_position.x + value.x, client.bottom);
  } else {
    ::MoveToEx(dc, m_position.x, m_position.y + value.y, nullptr);
    ::LineTo(dc, client.right - 4, m_position.y + value.y);
  }
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
  ::SetROP2(dc, mode);
  ::ReleaseDC(parent, dc);
}

void CPaneSplitBar::OnMouseMove(UINT flags, CPoint point) {
  // Moves count only during the bar's own drag, with the left button down and no other.
  if (::GetCapture() != m_hWnd || (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != MK_LBUTTON) return;
  if (!m_firstLine) DrawDragLine(m_drawn);
  // Only the bar's own direction is bounded and drawn.
  POINT bounded = Bounded(point);
  if (m_rules.limitsBoundTheDistance) {
    if (m_orientation == 0) bounded.y = point.y - m_start.y;
    else bounded.x = point.x - m_start.x;
  }
  DrawDragLine(bounded);
  // Kept exactly as drawn, since the next move or the release erases the line with it.
  m_drawn = bounded;
  m_firstLine = false;
}

void CPaneSplitBar::OnLButtonUp(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  if (m_rules.reportsTheRawRelease) {
    // The screen's layout bounds the split line; its redraw removes the last line.
    m_result = POINT{point.x - m_start.x, point.y - m_start.y};
    m_firstLine = true;
    ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, m_command, 0);
    return;
  }
  if (!m_firstLine) DrawDragLine(m_drawn);
  m_firstLine = true;
  Invalidate(FALSE);
  const POINT bounded = Bounded(point);
  // Ending where the drag began posts nothing and leaves m_result as it was.
  if (bounded.x == m_start.x && bounded.y == m_start.y) return;
  // With limits on the position, a press at x 3 and a release at 60 under a right limit of 50 give
  // 47.
  m_result = POINT{bounded.x - m_start.x, bounded.y - m_start.y};
  m_drawn = bounded;
  ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, m_command, 0);
}

void CPaneSplitBar::OnKeyDown(UINT key, UINT, UINT) {
  if (MoveFocusOnTab(this, key)) return;
  Default();
}
