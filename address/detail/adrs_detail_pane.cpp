/*
 * Turns the current address into the rows of an owner-drawn list and answers the keys, clicks and
 * copying on them. Rebuild locks the module's record block, has BuildDetailRows fill m_rows and
 * adds one list line per row in the same order, so drawing and copying work from m_rows and do not
 * go back to the record. Choosing another record or form just stores a number; the rows follow at
 * the next Rebuild. Commands are posted to the module frame or the view, not carried out here.
 */
#include "address/detail/adrs_detail_pane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/view/module_frame.h"
#include "address/view/view_colours.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"
#include "util/records/prefs_tables.h"

BEGIN_MESSAGE_MAP(CAdrsDetailPane, CPaneListBox)
  ON_WM_KEYDOWN()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CAdrsDetailPane::CAdrsDetailPane(CWnd* view, CScrollBar* scrollBar) : CPaneListBox(view, scrollBar, kDetailPaneId, 0) {}

// The index is tested against the record count and again against the locked block, so a block
// holding fewer records than the count says gives -1 instead of a read past its end.
int CAdrsDetailPane::DetailKind() const {
  HGLOBAL records = GetRecordsHandle();
  if (m_currentRecord < 0 || m_currentRecord >= GetRecordCount() || records == 0) return -1;
  LockedBlock<const AddressRecord> loaded(records, size_t(GetRecordCount()));
  return size_t(m_currentRecord) < loaded.size() ? DetailKindOf(loaded[m_currentRecord], m_formOverride) : -1;
}

void CAdrsDetailPane::Rebuild() {
  // The row numbers are about to change, so a drag begun on the old rows must not go on.
  m_trashDrag.active = false;
  SetRedraw(FALSE);
  ResetContent();
  m_rows.clear();
  HGLOBAL records = GetRecordsHandle();
  if (m_currentRecord >= 0 && m_currentRecord < GetRecordCount() && records != 0) {
    LockedBlock<const AddressRecord> loaded(records, size_t(GetRecordCount()));
    if (size_t(m_currentRecord) < loaded.size()) m_rows = BuildDetailRows(loaded[m_currentRecord], m_formOverride);
  }
  char key[16];
  for (const DetailRow& row : m_rows) {
    // Entries 0 to 57 become " 100" to " 157"; being equally long, the keys have the same order as
    // text as the entries have in the table.
    std::snprintf(key, sizeof key, " %i", row.entry + 100);
    // The data is the entry plus one, so entry 0 is stored as 1 and 0 is left to mean a line
    // without an item, which drawing, dragging and deleting test for.
    SetItemData(AddString(key), DWORD_PTR(row.entry + 1));
  }
  AddFillerRows();
  ScrollTo(0);
  SetCurSel(0);
  SetRedraw(TRUE);
  Invalidate(FALSE);
}

// Two bytes of name count as one cell, rounded up: a name of 13 bytes needs 7 cells. Unlisted
// entries are measured too, so the width is that of the longest name in the table, and at least 4
// cells.
int CAdrsDetailPane::NameColumnWidth() const {
  int cells = 4;
  if (m_currentRecord >= 0) {
    const DetailItem* table = DetailItemTable();
    for (int i = 0; i < kDetailItemCount; ++i)
      cells = std::max(cells, int((strnlen(table[i].name, sizeof table[i].name) + 1) / 2));
  }
  return cells * m_textMetrics.tmMaxCharWidth;
}

void CAdrsDetailPane::DrawItem(LPDRAWITEMSTRUCT item) {
  // An owner-drawn list asks with item -1 when it is empty and just the focus is to be shown.
  if (item->itemID == UINT(-1)) return;
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  COLORREF window = GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(window);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkColor(dc, window);
  int nameWidth = NameColumnWidth();
  COLORREF shade = GetShadeColor(dc);
  HPEN pen = CreatePen(PS_SOLID, 1, shade);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, row.left + nameWidth, row.bottom - 1, nullptr);
  LineTo(dc, row.right, row.bottom - 1);
  // A pen must not be deleted while it is selected, so the old one goes back first.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  HGDIOBJ oldFont = SelectObject(dc, m_font.m_hObject);
  // Filler rows stop at the background and the line under them.
  if (item->itemData != 0 && item->itemID < m_rows.size()) {
    const DetailRow& r = m_rows[item->itemID];
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, shade);
    RECT name{row.left + 1, row.top, row.left + nameWidth, row.bottom - 1};
    DrawTextA(dc, r.name.c_str(), int(r.name.size()), &name, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT value{row.left + nameWidth + 1, row.top, row.right - 1, row.bottom - 1};
    DrawTextA(dc, r.value.c_str(), int(r.value.size()), &value, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  if ((item->itemState & ODS_FOCUS) != 0) {
    DrawFocusRect(dc, &row);
    // The focused row's drawing also brings the scroll bar into step with the list's top row.
    if (m_scrollBar != nullptr) m_scrollBar->SetScrollPos(GetTopIndex());
  }
}

BOOL CAdrsDetailPane::CopyAsText() {
  // Every item row is copied, however many rows the address has.
  std::string text = DetailRowsText(m_rows);
  if (!::OpenClipboard(m_hWnd)) return FALSE;
  EmptyClipboard();
  // Two bytes more than the text: memcpy brings the terminator along, and a second zero is set
  // behind it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 2);
  if (block == 0) {
    CloseClipboard();
    ShowMemoryError();
    return FALSE;
  }
  {
    // The inner scope ends the lock before the block is handed to the clipboard.
    LockedBlock<char> bytes(block);
    std::memcpy(bytes.begin(), text.c_str(), text.size() + 1);
    bytes[text.size() + 1] = '\0';
  }
  BOOL placed = SetClipboardData(CF_TEXT, block) != 0;
  // A block the clipboard accepted belongs to the system and must not be freed here; a refused one
  // is still ours.
  if (!placed) GlobalFree(block);
  CloseClipboard();
  return placed;
}

void CAdrsDetailPane::OnKeyDown(UINT key, UINT, UINT) {
  if (MoveByKey(key)) return;
  HWND frame = ModuleFrameOf(m_view);
  int current = GetCurSel();
  switch (key) {
    case VK_RETURN:
      if (m_currentRecord >= 0) ::PostMessageA(frame, WM_COMMAND, kChangeAddressCommand, 0);
      return;
    case VK_INSERT: ::PostMessageA(frame, WM_COMMAND, kNewAddressCommand, 0); return;
    case VK_DELETE:
      if (m_view != nullptr) m_view->PostMessage(WM_COMMAND, kDeleteCommand, 0);
      // The command is only posted, so it is handled after the selection has moved up. The first
      // row has nothing above it and keeps the selection.
      if (current > 0 && GetItemData(current - 1) != 0) SetCurSel(current - 1);
      return;
    default: return;
  }
}

void CAdrsDetailPane::OnLButtonDown(UINT, CPoint point) {
  SetCapture();
  SetFocus();
  int row = RowAt(point);
  // Filler rows start no drag.
  if (row >= 0 && GetItemData(row) != 0) {
    RECT outline;
    ::GetClientRect(m_hWnd, &outline);
    BeginTrashDrag(row, outline, point);
  }
}

void CAdrsDetailPane::OnLButtonDblClk(UINT, CPoint) {
  ::PostMessageA(ModuleFrameOf(m_view), WM_COMMAND, m_currentRecord < 0 ? kNewAddressCommand : kChangeAddressCommand, 0);
}
