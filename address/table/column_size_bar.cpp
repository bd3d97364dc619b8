/*
 * Paints a plain grey strip and turns mouse drags on it into column resizing of the table. While
 * the mouse is free, OnMouseMove keeps m_overBorder and m_column up to date; a press captures the
 * mouse, further moves redraw the table's resize line, and the release sets the width. A press
 * thus acts on the border found by the last move before it.
 */
#include "address/table/column_size_bar.h"

#include "address/table/adrs_list_pane.h"
#include "platform/ui/ui.h"

BEGIN_MESSAGE_MAP(CColumnSizeBar, CListBox)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CColumnSizeBar::CColumnSizeBar(CWnd* view, CAdrsListPane* table) : m_table(table) {
  Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, RECT{0, 0, 32, 32}, view, 0);
}

CColumnSizeBar::~CColumnSizeBar() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

void CColumnSizeBar::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  FillRect(dc, &client, grey);
  DeleteObject(grey);
  ::EndPaint(m_hWnd, &paint);
}

void CColumnSizeBar::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) {
    // The strip and the table share their left edge: x is the same in both.
    int column = m_table->ColumnBorderAt(point.x);
    m_overBorder = column >= 0 ? 1 : 0;
    if (m_overBorder) m_column = column;
    m_lastPoint = point;
    ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(m_overBorder ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  if (!m_overBorder) return;
  m_table->DrawResizeLine(point, m_firstMove);
  m_firstMove = 0;
  m_lastPoint = point;
}

void CColumnSizeBar::OnLButtonDown(UINT, CPoint point) {
  SetCapture();
  // A press away from a border still holds the capture, so border tracking pauses until the
  // release.
  if (!m_overBorder) return;
  m_firstMove = 1;
  m_lastPoint = point;
  ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
}

void CColumnSizeBar::OnLButtonUp(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  if (m_overBorder) {
    // m_firstMove still set means no move has drawn a line since the press.
    if (!m_firstMove) m_table->DrawResizeLine(m_lastPoint, FALSE);
    m_table->SetColumnWidth(m_column, m_lastPoint.x);
  }
  m_overBorder = 0;
  m_lastPoint = point;
}
