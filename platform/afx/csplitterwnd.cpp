/*
 * Divides a window into panes from a list of row sizes and a list of column sizes. Each track has
 * an ideal size, which callers and dragging change, and a current size, which RecalcLayout works
 * out through Lay. PaneRect adds up the current sizes, and placing, painting and finding the bars
 * all rest on it. The panes themselves are not stored but looked up as child windows by id.
 * CreateStatic must come first, since it sizes the lists that CreateView checks against.
 */
#include "platform/afx/csplitterwnd.h"

#include <algorithm>

#include "platform/afx/cframewnd.h"
#include "platform/afx/cview.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/window_classes.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
  ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
END_MESSAGE_MAP()

BOOL CSplitterWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = AfxControlBarClass();
  return TRUE;
}

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id) {
  // The limit on columns keeps pane ids apart: column 15 of row 0 has offset 15 and row 1 begins
  // at 16.
  if (parent == nullptr || rows < 1 || columns < 1 || rows > kMaxPanes || columns > kMaxPanes || m_hWnd != 0) {
    return FALSE;
  }
  // The lists are filled before the window is made, because a WM_SIZE sent during creation can
  // already ask for a layout.
  m_rows.assign(size_t(rows), Track{});
  m_columns.assign(size_t(columns), Track{});
  RECT client;
  parent->GetClientRect(&client);
  // The panes do the drawing; the splitter keeps out of their way.
  return CreateEx(0, nullptr, nullptr, style | WS_CHILD | WS_CLIPCHILDREN, client, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initial,
                              CCreateContext* context) {
  if (row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount() || viewClass == nullptr ||
      GetPane(row, column) != nullptr) {
    return FALSE;
  }
  CObject* object = viewClass->CreateObject();
  // Gives null both for an object that is not a window and for no object at all; deleting null
  // does nothing.
  auto* pane = dynamic_cast<CWnd*>(object);
  if (pane == nullptr) {
    delete object;
    return FALSE;
  }
  // The size belongs to the whole column and row, so the pane made last decides: heights of 100
  // and then 150 in one row leave its ideal at 150.
  m_columns[size_t(column)].ideal = std::max(0, int(initial.cx));
  m_rows[size_t(row)].ideal = std::max(0, int(initial.cy));
  // A pane that cannot be made deletes itself when it is a view (PostNcDestroy).
  if (!pane->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this,
                      UINT(IdFromRowCol(row, column)), context)) {
    return FALSE;
  }
  // The pane was made with an empty rectangle and gets its real place here.
  RecalcLayout();
  return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const {
  // Asking the window each time means that a destroyed pane is no longer found and its place can
  // be filled again.
  HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, column));
  return pane != 0 ? FromHandle(pane) : nullptr;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
  if (row < 0 || row >= GetRowCount()) return;
  m_rows[size_t(row)].ideal = std::max(0, ideal);
  m_rows[size_t(row)].minimum = std::max(0, minimum);
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
  current = minimum = 0;
  if (row < 0 || row >= GetRowCount()) return;
  // This is the size as laid out, which may be less than the ideal that was set, and is 0 before
  // the first layout.
  current = m_rows[size_t(row)].current;
  minimum = m_rows[size_t(row)].minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
  if (column < 0 || column >= GetColumnCount()) return;
  m_columns[size_t(column)].ideal = std::max(0, ideal);
  m_columns[size_t(column)].minimum = std::max(0, minimum);
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const {
  current = minimum = 0;
  if (column < 0 || column >= GetColumnCount()) return;
  current = m_columns[size_t(column)].current;
  minimum = m_columns[size_t(column)].minimum;
}

void CSplitterWnd::Lay(std::vector<Track>& tracks, int length) {
  int n = int(tracks.size());
  // What is left for the panes after each one's two edges and the bars between them. A length of
  // 400 with three tracks leaves 400 - 12 - 6 = 382.
  int space = std::max(0, length - n * 2 * kBorder - (n - 1) * kBar);
  for (int i = 0; i < n - 1; ++i) {
    // Earlier tracks are served first. With 382 to share, ideals of 300 and 200 become 300 and 82,
    // and the last track gets 0. The minimum plays no part here; it only limits dragging.
    tracks[size_t(i)].current = std::clamp(tracks[size_t(i)].ideal, 0, space);
    space -= tracks[size_t(i)].current;
  }
  // Needs at least one track, which RecalcLayout makes sure of by returning early on empty lists.
  tracks[size_t(n - 1)].current = space;
}

RECT CSplitterWnd::PaneRect(int row, int column) const {
  int x = kBorder, y = kBorder;
  // A first column 100 wide runs from 2 to 102, and the next starts at 2 + 100 + 4 + 3 = 109.
  for (int c = 0; c < column; ++c) x += m_columns[size_t(c)].current + 2 * kBorder + kBar;
  for (int r = 0; r < row; ++r) y += m_rows[size_t(r)].current + 2 * kBorder + kBar;
  return RECT{x, y, x + m_columns[size_t(column)].current, y + m_rows[size_t(row)].current};
}

int CSplitterWnd::ColumnBarAt(int x) const {
  for (int c = 0; c + 1 < GetColumnCount(); ++c) {
    // The whole gap between two panes counts as the bar, edges included: 7 pixels, from 102 to 108
    // in that example. Row 0 stands for all rows, as columns are equally wide in each.
    if (x >= PaneRect(0, c).right && x < PaneRect(0, c + 1).left) return c;
  }
  return -1;
}

int CSplitterWnd::RowBarAt(int y) const {
  for (int r = 0; r + 1 < GetRowCount(); ++r) {
    if (y >= PaneRect(r, 0).bottom && y < PaneRect(r + 1, 0).top) return r;
  }
  return -1;
}

void CSplitterWnd::RecalcLayout() {
  if (m_hWnd == 0 || m_rows.empty() || m_columns.empty()) return;
  RECT client;
  GetClientRect(&client);
  Lay(m_columns, client.right);
  Lay(m_rows, client.bottom);
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < GetColumnCount(); ++c) {
      CWnd* pane = GetPane(r, c);
      // Places may still be empty while the panes are being made one by one.
      if (pane == nullptr) continue;
      RECT p = PaneRect(r, c);
      pane->MoveWindow(p.left, p.top, p.right - p.left, p.bottom - p.top, TRUE);
    }
  }
  Invalidate(TRUE);
}

CWnd* CSplitterWnd::GetActivePane(int* row, int* column) {
  CFrameWnd* frame = GetParentFrame();
  CWnd* view = frame != nullptr ? frame->GetActiveView() : nullptr;
  // Only a direct child counts, so an active view inside a nested splitter gives null.
  if (view == nullptr || ::GetParent(view->m_hWnd) != m_hWnd) return nullptr;
  int id = view->GetDlgCtrlID() - int(AFX_IDW_PANE_FIRST);
  // Undoes IdFromRowCol: offset 35 is row 2, column 3.
  if (row != nullptr) *row = id / 16;
  if (column != nullptr) *column = id % 16;
  return view;
}

void CSplitterWnd::OnSize(UINT kind, int, int) {
  if (kind != SIZE_MINIMIZED) RecalcLayout();
}

void CSplitterWnd::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < GetColumnCount(); ++c) {
      RECT edge = PaneRect(r, c);
      // PaneRect is the inside, so it is widened to put the sunken edge in the border around the
      // pane.
      InflateRect(&edge, kBorder, kBorder);
      dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
    }
  }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
  // The two tests are independent; where bars cross, both succeed and the drag sizes a row and a
  // column together.
  m_dragColumn = ColumnBarAt(point.x);
  m_dragRow = RowBarAt(point.y);
  if (m_dragColumn < 0 && m_dragRow < 0) return;
  m_dragStart = point;
  // Starts from the size on screen, not the ideal, which may be larger than the space allowed;
  // otherwise the bar would not follow the mouse at once.
  m_dragStartColumn = m_dragColumn >= 0 ? m_columns[size_t(m_dragColumn)].current : 0;
  m_dragStartRow = m_dragRow >= 0 ? m_rows[size_t(m_dragRow)].current : 0;
  // Keeps mouse messages coming here while the pointer is over a pane or outside the window.
  SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
  if (m_dragColumn < 0 && m_dragRow < 0) return;
  // The track before the bar grows or shrinks with the mouse, never below its least size;
  // the last track takes the rest.
  if (m_dragColumn >= 0) {
    Track& t = m_columns[size_t(m_dragColumn)];
    // Measured from the start of the drag, so steps lost at the minimum do not add up. From 100, a
    // move of 40 to the left gives 60, or 80 when the minimum is 80.
    t.ideal = std::max(t.minimum, m_dragStartColumn + int(point.x - m_dragStart.x));
  }
  if (m_dragRow >= 0) {
    Track& t = m_rows[size_t(m_dragRow)];
    t.ideal = std::max(t.minimum, m_dragStartRow + int(point.y - m_dragStart.y));
  }
  RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint) {
  if (m_dragColumn < 0 && m_dragRow < 0) return;
  // The capture's end ends the drag.
  if (GetCapture() == this) ::ReleaseCapture();
  m_dragColumn = m_dragRow = -1;
}

LRESULT CSplitterWnd::OnCaptureChanged(WPARAM, LPARAM) {
  // Also reached when another window takes the capture: the drag ends and the tracks keep their
  // last sizes.
  m_dragColumn = m_dragRow = -1;
  return 0;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  if (window != this || hitTest != UINT(HTCLIENT)) return CWnd::OnSetCursor(window, hitTest, message);
  DWORD at = ::GetMessagePos();
  // The message carries no position of its own, so the screen position is used. It is read as
  // signed, because monitors left of or above the main one have negative coordinates.
  POINT p{SHORT(LOWORD(at)), SHORT(HIWORD(at))};
  ScreenToClient(&p);
  bool column = ColumnBarAt(p.x) >= 0, row = RowBarAt(p.y) >= 0;
  if (!column && !row) return CWnd::OnSetCursor(window, hitTest, message);
  ::SetCursor(LoadCursorA(0, LPCSTR(column && row ? IDC_SIZEALL : column ? IDC_SIZEWE : IDC_SIZENS)));
  return TRUE;
}
