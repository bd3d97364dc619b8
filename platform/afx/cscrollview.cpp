/*
 * Scrolls a view in whole screen pixels, with the window's two scroll bars as the one place where
 * the position is kept. SetScrollSizes turns logical sizes into pixels, and UpdateBars passes them
 * to the bars again after each change of size. Bar messages and programmed moves all end in
 * OnScrollBy, which keeps the position in range, shifts the picture and sets the bars. OnPrepareDC
 * reads the same position back to shift the drawing origin, so bars and painting agree.
 */
#include "platform/afx/cscrollview.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/afx/gdi_classes.h"

namespace {

// The lines a wheel notch scrolls.
constexpr int kWheelLines = 3;
// Matches no SB_ code in OnScroll's switch, so the direction that carries it stays where it is.
constexpr UINT kNoScroll = 0xFF;

// Converts points between a mapping mode's logical units and screen pixels.
class ScreenMapping {
 public:
  explicit ScreenMapping(int mapMode) : dc_(::GetDC(0)) { ::SetMapMode(dc_, mapMode); }
  ~ScreenMapping() { ::ReleaseDC(0, dc_); }
  // A copy would release the same DC a second time.
  ScreenMapping(const ScreenMapping&) = delete;
  ScreenMapping& operator=(const ScreenMapping&) = delete;

  POINT ToDevice(POINT p) const {
    ::LPtoDP(dc_, &p, 1);
    return p;
  }
  POINT ToLogical(POINT p) const {
    ::DPtoLP(dc_, &p, 1);
    return p;
  }
  // A size is a length in each direction, whichever way the mode's axes run.
  SIZE SizeToDevice(SIZE s) const {
    POINT p = ToDevice(POINT{s.cx, s.cy});
    // In modes whose y axis points up, a positive height converts to a negative pixel y; the
    // absolute value makes it a length again.
    return SIZE{std::abs(p.x), std::abs(p.y)};
  }

 private:
  HDC dc_;
};

// The limit may be negative, when the view is smaller than the client area. Taking the minimum
// first and the maximum last then gives 0: Clamp(30, -50) is 0.
int Clamp(int value, int limit) { return std::max(0, std::min(value, limit)); }

}  // namespace

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

BOOL CScrollView::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.style |= WS_HSCROLL | WS_VSCROLL;
  return CView::PreCreateWindow(cs);
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = SIZE{std::max(0, int(total.cx)), std::max(0, int(total.cy))};
  ScreenMapping mapping(mapMode);
  m_totalDev = mapping.SizeToDevice(m_totalLog);
  // Only a size with both parts 0 means the default. A total of 1000 pixels gives a page of 100
  // and a line of 10.
  m_pageDev = page.cx == 0 && page.cy == 0 ? SIZE{m_totalDev.cx / 10, m_totalDev.cy / 10} : mapping.SizeToDevice(page);
  m_lineDev = line.cx == 0 && line.cy == 0 ? SIZE{m_pageDev.cx / 10, m_pageDev.cy / 10} : mapping.SizeToDevice(line);
  // Every step moves at least a pixel.
  m_pageDev = SIZE{std::max(1, int(m_pageDev.cx)), std::max(1, int(m_pageDev.cy))};
  m_lineDev = SIZE{std::max(1, int(m_lineDev.cx)), std::max(1, int(m_lineDev.cy))};
  // Sizes may be set before the window exists; they are then only stored, and OnSize sets the bars
  // later.
  if (m_hWnd != 0) {
    UpdateBars();
    Invalidate(TRUE);
  }
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
  mapMode = m_nMapMode;
  total = m_totalDev;
  page = m_pageDev;
  line = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

CPoint CScrollView::GetScrollPosition() const {
  POINT device = GetDeviceScrollPosition();
  return CPoint(ScreenMapping(m_nMapMode).ToLogical(device));
}

void CScrollView::ScrollToPosition(POINT position) {
  // The sign of the point counts here, unlike that of a size: where y points up, a place further
  // down the view has a negative y.
  POINT device = ScreenMapping(m_nMapMode).ToDevice(position);
  CPoint now = GetDeviceScrollPosition();
  OnScrollBy(CSize(device.x - now.x, device.y - now.y), TRUE);
}

void CScrollView::UpdateBars() {
  // Setting a bar can change the client area and so send WM_SIZE, which leads back here through
  // OnSize; the flag stops that nested call.
  if (m_insideUpdate || m_hWnd == 0) return;
  m_insideUpdate = true;
  // A bar that appears or goes changes the client area, which may call for the other bar:
  // settle in a few rounds.
  for (int round = 0; round < 3; ++round) {
    RECT client;
    GetClientRect(&client);
    CPoint before = GetDeviceScrollPosition();
    int x = Clamp(before.x, int(m_totalDev.cx) - client.right);
    int y = Clamp(before.y, int(m_totalDev.cy) - client.bottom);
    // The bar's last position is its maximum less the page plus one, which equals the limit used
    // for x. A total of 1000 with a client width of 300 gives range 0 to 999, page 300 and last
    // position 700.
    SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                          std::max(0, int(m_totalDev.cx) - 1), UINT(std::max(0, int(client.right))), x, 0};
    SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                        std::max(0, int(m_totalDev.cy) - 1), UINT(std::max(0, int(client.bottom))), y, 0};
    SetScrollInfo(SB_HORZ, &horizontal, TRUE);
    SetScrollInfo(SB_VERT, &vertical, TRUE);
    CPoint after = GetDeviceScrollPosition();
    // A window made larger at the end of the view pulls the position back, say from 700 to 600;
    // what is already drawn must then move 100 pixels the other way.
    if (after != before) ScrollWindow(before.x - after.x, before.y - after.y);
    RECT now;
    GetClientRect(&now);
    if (now.right == client.right && now.bottom == client.bottom) break;
  }
  m_insideUpdate = false;
}

void CScrollView::OnSize(UINT, int, int) { UpdateBars(); }

BOOL CScrollView::OnScroll(UINT code, UINT position, BOOL doScroll) {
  CPoint now = GetDeviceScrollPosition();
  auto next = [&](UINT barCode, int current, int page, int line) {
    switch (barCode) {
      case SB_TOP: return 0;
      // Far past the end; OnScrollBy cuts it back to the last position.
      case SB_BOTTOM: return INT_MAX / 2;
      case SB_LINEUP: return current - line;
      case SB_LINEDOWN: return current + line;
      case SB_PAGEUP: return current - page;
      case SB_PAGEDOWN: return current + page;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: return int(position);
      default: return current;
    }
  };
  int x = next(code & 0xFF, now.x, int(m_pageDev.cx), int(m_lineDev.cx));
  int y = next((code >> 8) & 0xFF, now.y, int(m_pageDev.cy), int(m_lineDev.cy));
  return OnScrollBy(CSize(x - now.x, y - now.y), doScroll);
}

BOOL CScrollView::OnScrollBy(CSize distance, BOOL doScroll) {
  CPoint now = GetDeviceScrollPosition();
  RECT client;
  GetClientRect(&client);
  int x = Clamp(now.x + distance.cx, std::max(0, int(m_totalDev.cx) - client.right));
  int y = Clamp(now.y + distance.cy, std::max(0, int(m_totalDev.cy) - client.bottom));
  // Already at the edge, or no distance asked for: nothing moves and the caller learns so.
  if (x == now.x && y == now.y) return FALSE;
  if (doScroll) {
    // The strip this uncovers is painted later, by WM_PAINT, when the bars already hold the new
    // position.
    ScrollWindow(now.x - x, now.y - y);
    if (x != now.x) SetScrollPos(SB_HORZ, x);
    if (y != now.y) SetScrollPos(SB_VERT, y);
  }
  return TRUE;
}

void CScrollView::OnHScroll(UINT code, UINT position, CWnd* bar) {
  if (bar != nullptr) return;  // a scroll-bar control of its own, not the view's bar
  // Puts the code in the low byte and "none" in the high one: SB_LINEDOWN (1) becomes 0xFF01, a
  // step to the right only.
  OnScroll((code & 0xFF) | (kNoScroll << 8), position);
}

void CScrollView::OnVScroll(UINT code, UINT position, CWnd* bar) {
  if (bar != nullptr) return;
  OnScroll(kNoScroll | ((code & 0xFF) << 8), position);
}

LRESULT CScrollView::OnMouseWheel(WPARAM wParam, LPARAM) {
  int notches = SHORT(HIWORD(wParam));
  RECT client;
  GetClientRect(&client);
  // Turning the wheel towards the user gives a negative value and scrolls forward: -120 makes 3
  // lines. Multiplying before dividing keeps part notches, so -40 still makes 1 line.
  int lines = -notches * kWheelLines / WHEEL_DELTA;
  // The wheel scrolls down the view, or across it when it is only too wide.
  if (m_totalDev.cy > client.bottom) OnScrollBy(CSize(0, lines * int(m_lineDev.cy)));
  else if (m_totalDev.cx > client.right) OnScrollBy(CSize(lines * int(m_lineDev.cx), 0));
  return 0;
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  dc->SetMapMode(m_nMapMode);
  // With print information the origin is left alone, since the scroll position belongs to the
  // screen.
  if (info == nullptr) {
    CPoint position = GetDeviceScrollPosition();
    dc->SetViewportOrg(-position.x, -position.y);
  }
  CView::OnPrepareDC(dc, info);
}
