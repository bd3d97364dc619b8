/*
 * A tool window that paints its own frame and is dragged by its client area. Focus picks the look
 * and the behaviour: with it the frame is drawn in 3D and hit testing is the system's; without it
 * the frame is flat, in m_crFrame, and the whole window counts as client area. A drag runs from
 * OnLButtonDown through OnMouseMove to OnLButtonUp and shows only an outline until the button is
 * released. Closing and the right-click menu are passed to the main frame.
 */
#include "alarm/tools/tool_frame_wnd.h"

#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/non_client.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/ui.h"

namespace {

// The system uses the low four bits of a WM_SYSCOMMAND code itself, so all sixteen values count as
// the one command.
constexpr WPARAM kCloseFirst = 0xF060;
constexpr WPARAM kCloseLast = 0xF06F;

void FillBand(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  RECT band{left, top, right, bottom};
  ::FillRect(dc, &band, brush);
}

// Draws a one-pixel border; the colours are system colour indices, not COLORREFs. The bottom and
// right strips run full length, so the top right and bottom left corners take the second colour.
void Edge(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  HBRUSH light = ::CreateSolidBrush(::GetSysColor(topLeft));
  HBRUSH dark = ::CreateSolidBrush(::GetSysColor(bottomRight));
  FillBand(dc, r.left, r.top, r.right - 1, r.top + 1, light);
  FillBand(dc, r.left, r.top, r.left + 1, r.bottom - 1, light);
  FillBand(dc, r.left, r.bottom - 1, r.right, r.bottom, dark);
  FillBand(dc, r.right - 1, r.top, r.right, r.bottom, dark);
  ::DeleteObject(light);
  ::DeleteObject(dark);
}

}  // namespace

// Paints strips of the given width just inside r. Bit 1 of sides stands for left and top, bit 2
// for bottom and right, so 3 paints all four.
void FillFrameBand(CDC* dc, const RECT& r, COLORREF colour, int width, int sides) {
  HBRUSH brush = ::CreateSolidBrush(colour);
  if (sides & 1) {
    FillBand(dc->m_hDC, r.left, r.top, r.left + width, r.bottom - width, brush);
    FillBand(dc->m_hDC, r.left, r.top, r.right - width, r.top + width, brush);
  }
  if (sides & 2) {
    FillBand(dc->m_hDC, r.left, r.bottom - width, r.right, r.bottom, brush);
    FillBand(dc->m_hDC, r.right - width, r.top, r.right, r.bottom, brush);
  }
  ::DeleteObject(brush);
}

BEGIN_MESSAGE_MAP(CToolFrameWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_RBUTTONDOWN()
  ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
  ON_WM_GETMINMAXINFO()
  ON_WM_NCPAINT()
  ON_WM_NCACTIVATE()
  ON_WM_NCHITTEST()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

bool CToolFrameWnd::HasFocus() const { return m_hWnd != 0 && ::GetFocus() == m_hWnd; }

COLORREF CToolFrameWnd::SetFrameColor(COLORREF colour) {
  const COLORREF previous = m_crFrame;
  m_crFrame = colour;
  if (colour != previous && m_hWnd != 0 && ::IsWindow(m_hWnd) && !HasFocus()) DrawFrame(FALSE);
  return previous;
}

// A focused window's rectangle stays as it is unless force is set.
void CToolFrameWnd::AdjustFrameRect(RECT* rect, BOOL grow, BOOL force) const {
  if (HasFocus() && !force) return;
  const int d = ::GetSystemMetrics(SM_CXFRAME) - 1;
  if (grow)
    ::InflateRect(rect, d, d);
  else
    ::InflateRect(rect, -d, -d);
}

BOOL CToolFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  // The creator names the client rectangle; the frame goes around it.
  const int d = ::GetSystemMetrics(SM_CXFRAME) - 1;
  // With a frame metric of 4, d is 3: a client rectangle at x 100, 200 wide, becomes a window at
  // 97, 206 wide.
  cs.x -= d;
  cs.y -= d;
  cs.cx += 2 * d;
  cs.cy += 2 * d;
  return CWnd::PreCreateWindow(cs);
}

void CToolFrameWnd::OnLButtonDown(UINT, CPoint point) {
  m_bDragging = TRUE;
  GetWindowRect(&m_rcDragStart);
  // m_rcDrag holds the outline now on the screen. DrawFocusRect inverts pixels, so drawing the
  // same rectangle again removes it.
  m_rcDrag = m_rcDragStart;
  HDC screen = ::GetDC(0);
  if (screen != 0) {
    ::DrawFocusRect(screen, &m_rcDrag);
    ::ReleaseDC(0, screen);
  }
  m_ptDragStart = point;
  ::SetCapture(m_hWnd);
  Default();
}

void CToolFrameWnd::OnMouseMove(UINT, CPoint point) {
  if (m_bDragging) {
    CRect moved = m_rcDragStart;
    // The window stays put during the drag, so client points remain comparable: pressed at (30,
    // 12) and now at (70, 32), the outline lies 40 right and 20 down from the start.
    moved.OffsetRect(point.x - m_ptDragStart.x, point.y - m_ptDragStart.y);
    HDC screen = ::GetDC(0);
    if (screen != 0) {
      ::DrawFocusRect(screen, &m_rcDrag);
      ::DrawFocusRect(screen, &moved);
      ::ReleaseDC(0, screen);
    }
    m_rcDrag = moved;
  }
  Default();
}

void CToolFrameWnd::OnLButtonUp(UINT, CPoint point) {
  if (m_bDragging) {
    HDC screen = ::GetDC(0);
    if (screen != 0) {
      ::DrawFocusRect(screen, &m_rcDrag);
      ::ReleaseDC(0, screen);
    }
    CRect moved = m_rcDragStart;
    moved.OffsetRect(point.x - m_ptDragStart.x, point.y - m_ptDragStart.y);
    // Cleared before the move, so that a mouse message handled during MoveWindow draws no new
    // outline.
    m_bDragging = FALSE;
    MoveWindow(moved, TRUE);
  }
  ::ReleaseCapture();
  Default();
}

void CToolFrameWnd::OnSetFocus(CWnd*) { Default(); }

void CToolFrameWnd::OnKillFocus(CWnd*) { Default(); }

void CToolFrameWnd::OnRButtonDown(UINT, CPoint) {
  Default();
  if (m_pMainFrame != nullptr && !m_pMainFrame->IsModalOpen()) {
    m_pMainFrame->SetMenuFromTool(TRUE);
    m_pMainFrame->ShowTrayMenu(0, FALSE);
  }
}

LRESULT CToolFrameWnd::OnSysCommand(WPARAM command, LPARAM point) {
  // Alt+F4 on any tool window ends the whole program, by the frame's own close command.
  if (command >= kCloseFirst && command <= kCloseLast && m_pMainFrame != nullptr) {
    // Posted, not sent, so this handler returns before the command is carried out.
    m_pMainFrame->PostMessage(WM_COMMAND, ID_APP_EXIT_ALARM, 0);
    return 0;
  }
  return ::DefWindowProcA(m_hWnd, WM_SYSCOMMAND, command, point);
}

void CToolFrameWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
  // Leaves at least 20 pixels between the two frame sides; a metric of 4 gives 28.
  info->ptMinTrackSize.x = 2 * ::GetSystemMetrics(SM_CXFRAME) + 20;
  info->ptMinTrackSize.y = 2 * ::GetSystemMetrics(SM_CYFRAME) + 20;
  Default();
}

void CToolFrameWnd::OnNcPaint() { DrawFrame(HasFocus() ? TRUE : FALSE); }

BOOL CToolFrameWnd::OnNcActivate(BOOL active) {
  // Goes by the message's own flag, where OnNcPaint asks for the focus.
  DrawFrame(active);
  return BOOL(Default());
}

LRESULT CToolFrameWnd::OnNcHitTest(CPoint) {
  // An unfocused tool window is dragged from anywhere, never resized.
  if (HasFocus()) return Default();
  // Called client area, even the frame yields WM_LBUTTONDOWN, which starts the drag, instead of a
  // border resize.
  return HTCLIENT;
}

BOOL CToolFrameWnd::OnEraseBkgnd(CDC* dc) {
  CRect clip;
  dc->GetClipBox(&clip);
  CBrush brush(m_crFrame);
  CBrush* old = dc->SelectObject(&brush);
  dc->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
  // The local brush must be out of the DC before it is destroyed.
  dc->SelectObject(old);
  return TRUE;
}

void CToolFrameWnd::DrawFrame3D(CDC* dc, CRect rect) {
  Edge(dc->m_hDC, rect, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  rect.DeflateRect(1, 1);
  Edge(dc->m_hDC, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  rect.DeflateRect(1, 1);
  Edge(dc->m_hDC, rect, COLOR_BTNFACE, COLOR_BTNFACE);
  rect.DeflateRect(1, 1);
  // Three edges and this band make the metric less 1, the same d as in PreCreateWindow: for 8, 3 +
  // 4 = 7. The flat frame comes to 7 too, as 1 + 6.
  const int band = ::GetSystemMetrics(SM_CXFRAME) - 4;
  if (band > 0) FillFrameBand(dc, rect, m_crFrame, band, 3);
}

void CToolFrameWnd::DrawFrame(BOOL active) {
  if (m_hWnd == 0) return;
  HDC windowDc = ::GetWindowDC(m_hWnd);
  if (windowDc == 0) return;
  CDC* dc = CDC::FromHandle(windowDc);
  CRect rect;
  GetWindowRect(&rect);
  // A window DC has its origin at the window's top left corner, so the screen rectangle is shifted
  // to start at (0, 0).
  rect.OffsetRect(-rect.left, -rect.top);
  if (active) {
    DrawFrame3D(dc, rect);
  } else {
    HBRUSH edge = ::CreateSolidBrush(::GetSysColor(COLOR_WINDOWFRAME));
    ::FrameRect(windowDc, &rect, edge);
    ::DeleteObject(edge);
    rect.DeflateRect(1, 1);
    const int band = ::GetSystemMetrics(SM_CXFRAME) - 2;
    if (band > 0) FillFrameBand(dc, rect, m_crFrame, band, 3);
  }
  ::ReleaseDC(m_hWnd, windowDc);
}
