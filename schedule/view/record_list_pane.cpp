#include "schedule/view/record_list_pane.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"

#include "schedule/view/item_menu.h"
#include "schedule/view/item_texts.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

int MenuTargetSelected = 1;

BEGIN_MESSAGE_MAP(CRecordListPane, CRecordBlockList)
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CRecordListPane::CRecordListPane() = default;

void CRecordListPane::SetHeadSample(const char* text) {
  m_headSample = text;
  m_headWidth = -1;
}

void CRecordListPane::SetMiddleSample(const char* text) {
  m_middleSample = text;
  m_middleWidth = -1;
}

void CRecordListPane::SetTailText(const char* text, int flag) {
  m_tailText.Empty();
  if (flag != 0) m_tailText = CutToBytes(FirstLineOf(text), kItemLineBytes);
}

int CRecordListPane::MeasuredWidth(CDC* dc, const char* sample, int* cached) const {
  if (*cached < 0) *cached = sample != nullptr ? dc->GetTextExtent(sample, int(strlen(sample))).cx : 0;
  return *cached;
}

void CRecordListPane::DrawItemColumns(CDC* dc, CString& head, RECT* rect, UINT format) {
  RECT part = *rect;
  dc->DrawText(head, &part, format);
  int headWidth = dc->GetTextExtent(head).cx;
  int column = MeasuredWidth(dc, m_headSample, &m_headWidth);
  bool fits = headWidth <= column;
  int offset = fits ? column : headWidth;
  if (!m_middleText.IsEmpty()) {
    part = *rect;
    part.left += offset;
    dc->DrawText(m_middleText, &part, format);
    int middleWidth = dc->GetTextExtent(m_middleText).cx;
    int middleColumn = MeasuredWidth(dc, m_middleSample, &m_middleWidth);
    offset += middleWidth <= middleColumn && fits ? middleColumn : middleWidth;
  }
  if (!m_tailText.IsEmpty()) {
    part = *rect;
    part.left += offset;
    dc->DrawText(m_tailText, &part, format);
    m_tailText.Empty();
  }
  m_middleText.Empty();
}

int CRecordListPane::LineAt(CPoint point) const {
  for (int i = std::max(GetTopIndex(), 0); i < GetCount(); ++i) {
    RECT rect;
    if (GetItemRect(i, &rect) == LB_ERR) break;
    if (rect.top > point.y) break;
    if (PtInRect(&rect, point)) return i;
  }
  return -1;
}

void CRecordListPane::UpdateSelection(int index, UINT flags) {
  const bool shift = (flags & MK_SHIFT) != 0;
  const bool control = (flags & MK_CONTROL) != 0;
  const bool record = GetItemData(index) != 0;
  if (!shift) {
    m_anchorIndex = record ? index : -1;
  } else if (m_anchorIndex < 0) {
    m_anchorIndex = index;
  }
  const int low = std::min(m_anchorIndex, index);
  const int high = std::max(m_anchorIndex, index);
  if (GetSel(index) > 0) {
    if (control && record) SetSel(index, FALSE);
    if (!shift) return;
    for (int i = 0; i < GetCount(); ++i) SetSel(i, i >= low && i <= high);
    return;
  }
  if (!control) SetSel(-1, FALSE);
  if (shift) {
    for (int i = low; i <= high; ++i)
      if (GetItemData(i) != 0) SetSel(i, TRUE);
  } else if (record) {
    SetSel(index, TRUE);
  }
}

int CRecordListPane::BeginItemPress(int index, UINT flags, int x, int y) {
  m_pressFlags = flags;
  UpdateSelection(index, flags);
  if (GetSel(index) <= 0) {
    m_pressedIndex = -1;
    SetRectEmpty(&m_pressRect);
    return 0;
  }
  m_pressedIndex = index;
  m_pressRect = m_dragRect;
  UpdateWindow();
  SetCapture();
  CClientDC dc(this);
  dc.DrawFocusRect(&m_dragRect);
  m_lastPoint = {x, y};
  return 1;
}

int CRecordListPane::EndItemPress(UINT, int x, int y) {
  int result = 0;
  POINT at{x, y};
  if (m_pressedIndex >= 0 && PtInRect(&m_pressRect, at)) {
    if ((m_pressFlags & (MK_SHIFT | MK_CONTROL)) == 0 && GetSelCount() > 1) {
      SetSel(-1, FALSE);
      SetSel(m_pressedIndex, TRUE);
    }
    if (GetCaretIndex() != m_pressedIndex) SendMessage(LB_SETCARETINDEX, WPARAM(m_pressedIndex), FALSE);
    result = 1;
  }
  m_pressedIndex = -1;
  SetRectEmpty(&m_pressRect);
  return result;
}

void CRecordListPane::SendFrameCommand(UINT id, HWND source) const {
  SendMessageA(ViewFrameWindow(), WM_COMMAND, id, LPARAM(source));
}

void CRecordListPane::OnSize(UINT, int cx, int cy) {
  Default();
  // A pane collapsed to nothing takes no focus.
  EnableWindow(cx > 0 && cy > 0);
}

void CRecordListPane::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) {
    Default();
    return;
  }
  {
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dragRect);
    OffsetRect(&m_dragRect, point.x - m_lastPoint.x, point.y - m_lastPoint.y);
    m_lastPoint = point;
    dc.DrawFocusRect(&m_dragRect);
  }
  SendMessageA(ViewFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
}

void CRecordListPane::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_INSERT) {
    SendFrameCommand(UINT(m_newEntryCommand), 0);
    return;
  }
  if (key == VK_DELETE) {
    SendFrameCommand(ID_EDIT_DELETE_RECORD, 0);
    return;
  }
  Default();
  // A heading cannot be selected from the keyboard.
  int caret = GetCaretIndex();
  if (caret >= 0 && GetItemData(caret) == 0 && GetSel(caret) > 0) SetSel(caret, FALSE);
}

void CRecordListPane::OnRButtonDown(UINT, CPoint point) {
  int line = LineAt(point);
  if (line >= 0 && GetItemData(line) != 0) {
    RECT rect;
    GetItemRect(line, &rect);
    MenuTargetSelected = GetSel(line) > 0 ? 1 : 0;
    int handled = OnItemRButtonDown(line, point.x, point.y, &rect);
    MenuTargetSelected = 1;
    if (handled != 0) return;
  }
  BuildViewMenu(m_menuKind, this);
}

void CRecordListPane::OnLButtonDblClk(UINT flags, CPoint point) {
  int line = LineAt(point);
  if (line < 0 || GetItemData(line) == 0) {
    SendFrameCommand(UINT(m_newEntryCommand), m_hWnd);
    return;
  }
  BeginItemPress(line, flags, point.x, point.y);
  if (GetSelCount() == 1 && GetSel(line) > 0) SendFrameCommand(UINT(m_changeCommand), m_hWnd);
}
