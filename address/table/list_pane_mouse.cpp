// The table under the mouse and keys: selection with Shift and Ctrl, dragging rows to the
// host's trash, column borders dragged wider or narrower, and the keys of the rows.
#include <algorithm>

#include "address/view/module_frame.h"
#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/data/record_marks.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

namespace {

// The row under a client point among the rows from the top row; -1 below the last.
int RowAt(const CListBox& list, CPoint point) {
  int height = std::max(1, list.GetItemHeight(0));
  if (point.y < 0) return -1;
  int row = list.GetTopIndex() + point.y / height;
  return row < list.GetCount() ? row : -1;
}

}  // namespace

int CAdrsListPane::ColumnBorderAt(int x) const {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  std::vector<ListColumn> columns = CurrentListColumns();
  int left = m_markWidth;
  for (int i = 0; i < int(columns.size()); ++i) {
    if (i != 0 && i < m_firstColumn) continue;
    int right = left + columns[size_t(i)].width;
    if (right > client.right) break;
    if (x >= right - 1 && x <= right + 1) return i;
    left = right + 1;
  }
  return -1;
}

void CAdrsListPane::OnLButtonDown(UINT flags, CPoint point) {
  int current = GetCurSel();
  RECT currentRect{};
  if (current >= 0 && GetItemRect(current, &currentRect) != LB_ERR && point.x < currentRect.left + m_markWidth &&
      point.y >= currentRect.top && point.y < currentRect.bottom) {
    if (m_currentRecord > 0 && m_view != nullptr) {
      UINT command = GetRecordMark(m_currentRecord - 1) != 0 ? kToggleCurrentMarkCommand : kToggleMarkCommand;
      m_view->SendMessage(WM_COMMAND, command, 0);
    }
    return;
  }
  bool ctrl = (flags & MK_CONTROL) != 0;
  bool shift = (flags & MK_SHIFT) != 0;
  SetFocus();
  SetCapture();
  m_pendingRow = -1;
  m_pendingCtrl = ctrl ? 1 : 0;
  if (m_resizeArmed) {
    m_resizeFirstMove = 1;
    ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
    return;
  }
  int row = RowAt(*this, point);
  if (row < 0 || GetItemData(row) == 0) {
    SetFocus();
    return;
  }
  m_currentRecord = int(GetItemData(row));
  SetCurSel(row);
  if (shift) {
    if (!ctrl) ClearSelection();
    SelectRange(m_currentRecord, 1, true);
    Invalidate(FALSE);
    UpdateWindow();
  } else if (GetEntrySelection(row) != 0 || ctrl) {
    m_pendingRow = row;
  } else {
    ClearSelection();
    SelectRange(m_currentRecord, 1, false);
    Invalidate(FALSE);
    UpdateWindow();
  }
  NotifyCurrentRecord();
  RECT outline;
  GetItemRect(row, &outline);
  m_trashDrag.Begin(m_hWnd, outline, point);
  SetFocus();
}

void CAdrsListPane::OnMouseMove(UINT, CPoint point) {
  HWND captured = ::GetCapture();
  if (captured == 0) {
    m_resizeArmed = 0;
    int column = ColumnBorderAt(point.x);
    if (column >= 0) {
      m_lastPoint = point;
      m_resizeArmed = 1;
      m_resizeColumn = column;
    }
    ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(m_resizeArmed ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  if (captured != m_hWnd) return;
  if (m_trashDrag.active) {
    m_trashDrag.Move(m_hWnd, ModuleFrameOf(m_view), point);
  } else if (m_resizeArmed) {
    ::SetCursor(::LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
    DrawResizeLine(point, m_resizeFirstMove);
    m_resizeFirstMove = 0;
  }
}

void CAdrsListPane::OnLButtonUp(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ::ReleaseCapture();
  if (m_pendingRow != -1) {
    RECT rect{};
    GetItemRect(m_pendingRow, &rect);
    if (::PtInRect(&rect, point)) {
      if (!m_pendingCtrl) ClearSelection();
      int row = FindRowOfRecord(m_currentRecord);
      int32_t state = row >= 0 ? GetEntrySelection(row) : 0;
      SelectRange(m_currentRecord, state != 0 ? 0 : 1, false);
      SetCurSel(m_pendingRow);
      Invalidate(FALSE);
      UpdateWindow();
      NotifyCurrentRecord();
      m_trashDrag.active = false;
    }
    m_pendingRow = -1;
  }
  if (m_trashDrag.active) m_trashDrag.Drop(m_hWnd, ModuleFrameOf(m_view));
  if (m_resizeArmed) {
    if (!m_resizeFirstMove) DrawResizeLine(m_lastPoint, FALSE);
    SetColumnWidth(m_resizeColumn, m_lastPoint.x);
  }
  m_lastPoint = point;
  m_trashDrag.active = false;
  m_resizeArmed = 0;
}

void CAdrsListPane::DrawResizeLine(CPoint point, BOOL firstMove) {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  HDC dc = ::GetDC(m_hWnd);
  int oldMode = ::SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  int top = 1;
  if (m_captionWindow != nullptr) {
    RECT caption;
    ::GetClientRect(m_captionWindow->m_hWnd, &caption);
    top = 1 - caption.bottom;
  }
  if (!firstMove) {
    ::MoveToEx(dc, m_lastPoint.x, top, nullptr);
    ::LineTo(dc, m_lastPoint.x, client.bottom);
  }
  int x = std::max(int(point.x), m_markWidth);
  if (x > client.right) x = client.right;
  ::MoveToEx(dc, x, top, nullptr);
  ::LineTo(dc, x, client.bottom);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);
  ::SetROP2(dc, oldMode);
  ::ReleaseDC(m_hWnd, dc);
  m_lastPoint = CPoint(x, m_lastPoint.y);
}

void CAdrsListPane::SetColumnWidth(int column, int x) {
  std::vector<ListColumn> columns = CurrentListColumns();
  int left = m_markWidth;
  for (int i = 0; i < int(columns.size()) && i <= column; ++i) {
    if (i != 0 && i < m_firstColumn) continue;
    if (left >= x) {
      SetListColumnWidth(i, 0);
    } else if (i == column) {
      SetListColumnWidth(i, int16_t(x - left));
    }
    left += columns[size_t(i)].width + 1;
  }
  Invalidate(FALSE);
  if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, kColumnsChanged, 0);
  SetFocus();
}

void CAdrsListPane::OnLButtonDblClk(UINT flags, CPoint point) {
  m_trashDrag.active = false;
  if (m_resizeArmed) return;
  HWND frame = ModuleFrameOf(m_view);
  int row = RowAt(*this, point);
  if (InListEditMode()) {
    StartCellEditAt(row, ColumnAtX(point.x));
    return;
  }
  if (row >= 0 && GetItemData(row) != 0) {
    if ((flags & (MK_SHIFT | MK_CONTROL)) != 0) return;
    if (row == FindRowOfRecord(m_currentRecord)) {
      SetCurSel(row);
      ::PostMessageA(frame, WM_COMMAND, kChangeAddressCommand, 0);
    } else {
      ::PostMessageA(frame, WM_COMMAND, kNewAddressCommand, 0);
    }
  } else {
    ::PostMessageA(frame, WM_COMMAND, kNewAddressCommand, 0);
  }
  SetFocus();
}

void CAdrsListPane::OnKeyDown(UINT key, UINT, UINT) {
  HWND frame = ModuleFrameOf(m_view);
  int step = std::max(1, m_visibleRows - 1);
  int minimum = 0;
  int maximum = 0;
  if (m_vScrollBar != nullptr) m_vScrollBar->GetScrollRange(&minimum, &maximum);
  switch (key) {
    case VK_TAB:
      if (m_view != nullptr) {
        bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (HWND next = ::GetNextDlgTabItem(m_view->m_hWnd, m_hWnd, back); next != 0) ::SetFocus(next);
      }
      return;
    case VK_RETURN:
      if (InListEditMode()) {
        if (int row = FindRowOfRecord(m_currentRecord); row >= 0) StartCellEditAt(row, 0);
        return;
      }
      if (m_currentRecord > 0) ::PostMessageA(frame, WM_COMMAND, kChangeAddressCommand, 0);
      return;
    case VK_PRIOR:
      if (Scrollable() && m_vScrollBar != nullptr) ScrollTo(std::max(minimum, m_vScrollBar->GetScrollPos() - step));
      return;
    case VK_NEXT:
      if (Scrollable() && m_vScrollBar != nullptr) ScrollTo(std::min(maximum, m_vScrollBar->GetScrollPos() + step));
      return;
    case VK_UP: SelectPreviousRow(); return;
    case VK_DOWN: SelectNextRow(); return;
    case VK_INSERT:
      if (InListEditMode()) {
        StartNewEntryEdit();
        return;
      }
      ::PostMessageA(frame, WM_COMMAND, kNewAddressCommand, 0);
      return;
    case VK_DELETE: ::PostMessageA(frame, WM_COMMAND, kDeleteCommand, 0); return;
    default: return;
  }
}

void CAdrsListPane::OnRButtonDown(UINT, CPoint point) {
  HMENU menu = CreatePopupMenu();
  auto item = [&](HMENU into, UINT id, const char* text) { AppendMenuA(into, MF_STRING, id, text); };
  auto separator = [&](HMENU into) { AppendMenuA(into, MF_SEPARATOR, 0, nullptr); };
  if (CountSelectedEntries() > 0) {
    item(menu, kNewAddressCommand, "住所録の新規入力...");
    item(menu, kChangeAddressCommand, "住所録の変更...");
    separator(menu);
    item(menu, kToggleMarkCommand, "選択ﾃﾞｰﾀのﾏｰｸを設定/解除");
    item(menu, kClearMarksCommand, "全てのﾏｰｸを解除");
    separator(menu);
    item(menu, kCutCommand, "切り取り");
    item(menu, kCopyCommand, "ｺﾋﾟｰ");
    item(menu, kPasteCommand, "貼り付け");
    item(menu, kDeleteCommand, "削除");
    separator(menu);
    item(menu, kJumpCommand, "ｼﾞｬﾝﾌﾟ...");
  } else {
    item(menu, kNewAddressCommand, "住所録の新規入力...");
    separator(menu);
    item(menu, kPasteCommand, "貼り付け");
    separator(menu);
    item(menu, kJumpCommand, "ｼﾞｬﾝﾌﾟ...");
  }
  POINT screen = point;
  ::ClientToScreen(m_hWnd, &screen);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, ModuleFrameOf(m_view), nullptr);
  DestroyMenu(menu);
}
