/*
 * Draws a rectangle with up to eight resize handles and lets the mouse move or resize it. Track
 * runs its own message loop: HitTest finds what was pressed, NormalizeHit turns that into a stored
 * edge, and mouse moves write m_rect directly, with AdjustRect limiting its size. Since m_rect may
 * be stored inside out, drawing and hit testing work on a normalized copy. Handle numbers index
 * kEdges, the visibility mask and the cursor table alike, so their orders must agree.
 */
#include "platform/afx/crecttracker.h"

#include <cstdlib>

namespace {

CRect Normalized(const CRect& r) {
  CRect n = r;
  n.NormalizeRect();
  return n;
}

// Which edges a handle moves: -1 the left or top edge, 1 the right or bottom one, 0 none.
struct Edges {
  int x;
  int y;
};
constexpr Edges kEdges[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

// With a handle size of 6 and edges at 10 and 50, the handles start at 4 and 50 when outside, at
// 10 and 44 when inside; a middle one starts at 27.
CRect CRectTracker::HandleRect(int handle) const {
  CRect r = Normalized(m_rect);
  int s = m_nHandleSize;
  bool outside = (m_nStyle & resizeOutside) != 0;
  auto place = [&](int edge, LONG low, LONG high) -> LONG {
    if (edge < 0) return outside ? low - s : low;
    if (edge > 0) return outside ? high : high - s;
    return (low + high) / 2 - s / 2;
  };
  const Edges& e = kEdges[handle];
  LONG x = place(e.x, r.left, r.right), y = place(e.y, r.top, r.bottom);
  return CRect(x, y, x + s, y + s);
}

UINT CRectTracker::GetHandleMask() const {
  CRect r = Normalized(m_rect);
  UINT mask = 0xFF;
  // A middle handle needs room for three in a row: at size 6 it is dropped at a width of 17 and
  // kept at 18. Corner handles always stay.
  if (r.Width() < 3 * m_nHandleSize) mask &= ~((1u << hitTop) | (1u << hitBottom));
  if (r.Height() < 3 * m_nHandleSize) mask &= ~((1u << hitRight) | (1u << hitLeft));
  return mask;
}

void CRectTracker::GetTrueRect(LPRECT rect) const {
  CRect r = Normalized(m_rect);
  if ((m_nStyle & resizeOutside) && m_nHandleSize > 0) r.InflateRect(m_nHandleSize, m_nHandleSize);
  *rect = r;
}

void CRectTracker::Draw(CDC* dc) const {
  CRect r = Normalized(m_rect);
  if (m_nStyle & (solidLine | dottedLine)) {
    CPen pen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(r.left, r.top, r.right, r.bottom);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }
  if (!Resizes()) return;
  UINT mask = GetHandleMask();
  for (int handle = 0; handle < 8; ++handle) {
    if (mask & (1u << handle)) {
      CRect square = HandleRect(handle);
      dc->FillSolidRect(&square, RGB(0, 0, 0));
    }
  }
}

int CRectTracker::HitTest(CPoint point) const {
  // Handles are tried first, because those drawn inside would otherwise count as hitMiddle.
  if (Resizes()) {
    UINT mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
      if ((mask & (1u << handle)) && HandleRect(handle).PtInRect(point)) return handle;
    }
  }
  return Normalized(m_rect).PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::NormalizeHit(int handle) const {
  if (handle < hitTopLeft || handle > hitLeft) return handle;
  // The stored rectangle may be inside out: its left edge lies right of its right one.
  static const int swapX[] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight, hitTop, hitLeft, hitBottom, hitRight};
  static const int swapY[] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft, hitBottom, hitRight, hitTop, hitLeft};
  // With left at 100 and right at 40, a press on the visible left side gives hitLeft, which
  // becomes hitRight, the stored edge at 40.
  if (m_rect.right < m_rect.left) handle = swapX[handle];
  if (m_rect.bottom < m_rect.top) handle = swapY[handle];
  return handle;
}

BOOL CRectTracker::SetCursor(CWnd* window, UINT hitTest) const {
  if (window == nullptr || hitTest != HTCLIENT) return FALSE;
  POINT at{};
  ::GetCursorPos(&at);
  window->ScreenToClient(&at);
  int hit = HitTest(at);
  if (hit == hitNothing) return FALSE;
  static const uintptr_t shapes[] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                     IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL};
  ::SetCursor(::LoadCursorA(0, reinterpret_cast<LPCSTR>(shapes[hit])));
  return TRUE;
}

void CRectTracker::AdjustRect(int handle, LPRECT rect) {
  if (handle < hitTopLeft || handle > hitLeft) return;
  const Edges& e = kEdges[handle];
  // The edge that moves stops short of the other one by the smallest size, on the side it is
  // (inside out only when allowed).
  auto keep = [&](int edge, LONG& low, LONG& high, int minimum) {
    if (edge == 0) return;
    LONG size = high - low;
    int side = m_allowInvert && size < 0 ? -1 : 1;
    // Dragging low to 48 against a high of 50 with a minimum of 10 puts low at 40. Dragged on to
    // 53, it goes to 60 if inversion is allowed, else back to 40.
    if (size * side >= minimum) return;
    if (edge < 0) low = high - side * minimum;
    else high = low + side * minimum;
  };
  keep(e.x, rect->left, rect->right, m_sizeMin.cx);
  keep(e.y, rect->top, rect->bottom, m_sizeMin.cy);
}

// DrawFocusRect inverts pixels, so a second call with the same rectangle erases the first; Track
// relies on this.
void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window) {
  CRect r(*rect);
  if (clipTo != nullptr && clipTo != window) {
    ::MapWindowPoints(window->m_hWnd, clipTo->m_hWnd, reinterpret_cast<LPPOINT>(&r), 2);
  }
  dc->DrawFocusRect(&r);
}

BOOL CRectTracker::Track(CWnd* window, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  if (window == nullptr) return FALSE;
  int handle = NormalizeHit(HitTest(point));
  if (handle == hitNothing) return FALSE;
  m_allowInvert = allowInvert != FALSE;
  const CRect saved = m_rect;
  // The offset of the press from the edges it moves, kept while the mouse moves.
  LONG* movesX = nullptr;
  LONG* movesY = nullptr;
  if (handle != hitMiddle) {
    const Edges& e = kEdges[handle];
    movesX = e.x < 0 ? &m_rect.left : e.x > 0 ? &m_rect.right : nullptr;
    movesY = e.y < 0 ? &m_rect.top : e.y > 0 ? &m_rect.bottom : nullptr;
  }
  // Pressing at 12 for a left edge at 10 gives an offset of 2, so the mouse at 30 puts the edge at
  // 28.
  int offsetX = point.x - (movesX != nullptr ? *movesX : m_rect.left);
  int offsetY = point.y - (movesY != nullptr ? *movesY : m_rect.top);
  CWnd* drawIn = clipTo != nullptr ? clipTo : window;
  CClientDC dc(drawIn);
  ::SetCapture(window->m_hWnd);
  // Only the button's release clears cancelled; losing the capture or the window, or meeting
  // WM_QUIT, restores the saved rectangle.
  bool shown = false, cancelled = true;
  CRect drawn;
  MSG msg;
  while (::IsWindow(window->m_hWnd) && ::GetCapture() == window->m_hWnd) {
    if (!::GetMessageA(&msg, 0, 0, 0)) {
      ::PostQuitMessage(int(msg.wParam));  // the outer loop must see it too
      break;
    }
    bool mine = msg.hwnd == window->m_hWnd;
    if (mine && msg.message == WM_MOUSEMOVE) {
      // Under capture the mouse can lie left of or above the window, so the coordinates must be
      // read as signed.
      CPoint at(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
      CRect before = m_rect;
      if (handle == hitMiddle) {
        m_rect.OffsetRect(at.x - offsetX - m_rect.left, at.y - offsetY - m_rect.top);
      } else {
        if (movesX != nullptr) *movesX = at.x - offsetX;
        if (movesY != nullptr) *movesY = at.y - offsetY;
      }
      AdjustRect(handle, &m_rect);
      if (m_rect == before) continue;
      if (shown) DrawTrackerRect(&drawn, clipTo, &dc, window);
      drawn = Normalized(m_rect);
      DrawTrackerRect(&drawn, clipTo, &dc, window);
      shown = true;
      OnChangedRect(before);
      continue;
    }
    if (mine && msg.message == WM_LBUTTONUP) {
      cancelled = false;
      break;
    }
    // Escape is taken whatever window it is sent to, as keys go to the focus window and not to the
    // one with the capture.
    if ((mine && msg.message == WM_RBUTTONDOWN) || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) break;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  if (shown && ::IsWindow(drawIn->m_hWnd)) DrawTrackerRect(&drawn, clipTo, &dc, window);
  if (::GetCapture() == window->m_hWnd) ::ReleaseCapture();
  if (cancelled) {
    m_rect = saved;
    return FALSE;
  }
  // A click without a net change also returns FALSE, though it was not cancelled.
  return m_rect != saved ? TRUE : FALSE;
}
