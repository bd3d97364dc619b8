/*
 * Paints the to-do list's column titles and lets their edges be dragged. Widths, shown columns and
 * the panel's scroll offset are read afresh when painting, so the titles follow the list. A mouse
 * move finds the edge under the pointer, a press on it starts the resize, further moves shift a
 * guide line, and the release gives the column and position to the list view, which computes the
 * new width.
 */
#include "schedule/todo/todo_list_header.h"

#include <algorithm>
#include <cstring>

#include "platform/afx/gdi_classes.h"
#include "platform/ui/ui.h"
#include "schedule/todo/todo_panel.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr const char* kTitles[kToDoColumnCount] = {"分類", "優先順位", "期限", "担当者", "要件"};

void RaisedCell(CDC* dc, const RECT& cell) {
  dc->FillSolidRect(&cell, kFace);
  CPen light(PS_SOLID, 1, kHighlight);
  CPen dark(PS_SOLID, 1, kShadow);
  CPen* previous = dc->SelectObject(&light);
  // One pen path runs round the cell: light up the left side and along the top, then dark from
  // that corner down and back, so the order of the calls matters.
  dc->MoveTo(cell.left, cell.bottom - 1);
  dc->LineTo(cell.left, cell.top);
  dc->LineTo(cell.right - 1, cell.top);
  dc->SelectObject(&dark);
  dc->LineTo(cell.right - 1, cell.bottom - 1);
  dc->LineTo(cell.left, cell.bottom - 1);
  dc->SelectObject(previous);
}

}  // namespace

BEGIN_MESSAGE_MAP(CToDoListHeader, CStatic)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CToDoListHeader::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, kFace);
  if (m_panel == nullptr) return;
  LOGFONTA face{};
  // 10 points at 96 dots per inch: 960 / 72 gives 13 pixels; the minus sign asks for character
  // height, not cell height.
  face.lfHeight = -(10 * 96 / 72);
  face.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(face.lfFaceName, "ＭＳ ゴシック");
  CFont font;
  font.CreateFontIndirect(&face);
  CFont* previous = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  ToDoColumnWidths widths = CurrentToDoColumnWidths();
  ToDoColumnFlags shown = ShownToDoColumns();
  int left = -m_panel->ScrollOffset();
  for (int i = 0; i < kToDoColumnCount; ++i) {
    if (!shown[i]) continue;
    RECT cell{left, 0, left + widths[i], client.bottom};
    RaisedCell(&dc, cell);
    dc.DrawText(kTitles[i], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    left += widths[i];
    if (left > client.right) break;
  }
  // The space right of the last column becomes one untitled cell.
  if (left < client.right) RaisedCell(&dc, RECT{left, 0, client.right, client.bottom});
  dc.SelectObject(previous);
  m_panel->SetHeaderHeight(client.bottom);
}

void CToDoListHeader::DrawDragLine(int x) {
  CClientDC dc(this);
  RECT client;
  GetClientRect(&client);
  int previous = SetROP2(dc.m_hDC, R2_NOTXORPEN);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  int bottom = client.bottom + (m_panel != nullptr ? m_panel->ListHeight() : 0);
  // Drawing in this mode a second time restores the pixels, so the old line goes before the new
  // one is drawn; -1 means none is drawn yet.
  if (m_dragLineX >= 0) {
    dc.MoveTo(m_dragLineX, 0);
    dc.LineTo(m_dragLineX, bottom);
  }
  m_dragLineX = std::clamp(x, 0, int(client.right));
  dc.MoveTo(m_dragLineX, 0);
  dc.LineTo(m_dragLineX, bottom);
  dc.SelectObject(old);
  SetROP2(dc.m_hDC, previous);
}

void CToDoListHeader::OnMouseMove(UINT, CPoint point) {
  if (m_panel == nullptr) return;
  if (m_resizing != 0) {
    DrawDragLine(point.x);
    return;
  }
  // The edge is looked for only while there is no capture, so it stays fixed during a drag.
  if (::GetCapture() == 0) m_edgeColumn = m_panel->List().ColumnEdgeAt(point.x);
}

BOOL CToDoListHeader::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(m_edgeColumn >= 0 || m_resizing != 0 ? IDC_SIZEWE : IDC_ARROW)));
  return TRUE;
}

void CToDoListHeader::OnLButtonDown(UINT, CPoint) {
  if (m_edgeColumn < 0) return;
  SetCapture();
  m_resizing = 1;
  m_dragLineX = -1;
}

void CToDoListHeader::OnLButtonUp(UINT, CPoint point) {
  if (m_resizing == 0) return;
  ReleaseCapture();
  if (m_dragLineX >= 0) DrawDragLine(m_dragLineX);
  m_resizing = 0;
  m_dragLineX = -1;
  if (m_panel != nullptr) m_panel->List().DropColumnEdge(m_edgeColumn, point.x);
  m_edgeColumn = -1;
}
