// The drawing of one table row: row line, column borders, mark cell, text colour of its group
// or classification, the cells, the inverted selection and the focus rectangle. Each row is
// drawn into a bitmap first and copied to the screen in one step.
#include <cstring>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/display_list.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "address/view/view_colours.h"
#include "data/store/pda_marks.h"
#include "platform/afx/cstring.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"
#include "util/vrnutl.h"

namespace {

// The colour a record's row is written in: its group's, else its first classification's.
COLORREF RowTextColour(const AddressRecord& record) {
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return text;
  if (IsGroupDivision(record.division)) {
    for (const DivisionInf& group : GroupTable(*prefs)) {
      if (group.key == record.division && group.state == 0 && group.onServer != 0 && group.value70 != 0)
        return COLORREF(group.value72);
    }
  }
  for (const ClassNameRecord& entry : ClassNameTable(*prefs)) {
    if (record.classes[0] != 0 && entry.id == DWORD(record.classes[0])) return entry.color;
  }
  return text;
}

}  // namespace

HDC CAdrsListPane::RowBuffer(HDC screen, int width, int height) {
  if (m_rowDc != 0 && m_rowSize.cx == width && m_rowSize.cy == height) return m_rowDc;
  FreeRowBuffer();
  m_rowDc = CreateCompatibleDC(screen);
  m_rowBitmap = CreateCompatibleBitmap(screen, width, height);
  m_rowOldBitmap = SelectObject(m_rowDc, m_rowBitmap);
  m_rowSize = {width, height};
  return m_rowDc;
}

void CAdrsListPane::FreeRowBuffer() {
  if (m_rowDc == 0) return;
  SelectObject(m_rowDc, m_rowOldBitmap);
  DeleteObject(m_rowBitmap);
  DeleteDC(m_rowDc);
  m_rowDc = 0;
  m_rowBitmap = 0;
  m_rowSize = {};
}

void CAdrsListPane::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  RECT row = item->rcItem;
  int width = row.right - row.left;
  int height = row.bottom - row.top;
  if (width <= 0 || height <= 0) return;
  HDC screen = item->hDC;
  HDC dc = RowBuffer(screen, width, height);
  int saved = SaveDC(dc);
  HGDIOBJ oldFont = SelectObject(dc, m_listFont.m_hObject);
  SetWindowOrgEx(dc, row.left, row.top, nullptr);

  COLORREF window = GetSysColor(COLOR_WINDOW);
  HBRUSH windowBrush = CreateSolidBrush(window);
  FillRect(dc, &row, windowBrush);
  DeleteObject(windowBrush);
  SetBkColor(dc, window);
  HPEN shade = CreatePen(PS_SOLID, 1, GetShadeColor(dc));
  HGDIOBJ oldPen = SelectObject(dc, shade);
  MoveToEx(dc, row.left + m_markWidth, row.bottom - 1, nullptr);
  LineTo(dc, row.right, row.bottom - 1);

  // Column borders, the same walk as the cells below.
  std::vector<ListColumn> columns = CurrentListColumns();
  auto walk = [&](auto&& visit) {
    int x = row.left + m_markWidth;
    for (int i = 0; i < int(columns.size()); ++i) {
      if (i != 0 && i < m_firstColumn) continue;
      int left = x;
      int right = std::min<int>(x + columns[size_t(i)].width, row.right);
      visit(i, left, right);
      if (right >= row.right) break;
      x = right + 1;
    }
  };
  walk([&](int, int, int right) {
    MoveToEx(dc, right, row.top, nullptr);
    LineTo(dc, right, row.bottom);
  });
  SelectObject(dc, oldPen);
  DeleteObject(shade);

  int index = int(item->itemData) - 1;
  bool selected = false;
  HGLOBAL records = GetRecordsHandle();
  if (int(item->itemID) < GetDisplayCount() && index >= 0 && index < GetRecordCount() && records != 0) {
    LockedBlock<const AddressRecord> loaded(records, size_t(GetRecordCount()));
    if (size_t(index) < loaded.size()) {
      const AddressRecord& record = loaded[index];
      selected = GetEntrySelection(int(item->itemID)) != 0;
      SetBkMode(dc, OPAQUE);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      CString mark;
      if (char pda = GetPDAMark(record.relatedRecords); pda != 0) {
        mark += "[";
        mark += pda;
        mark += "]";
      }
      if (record.mark != 0) {
        SetMarkData(&mark);
      } else {
        mark += "　";
      }
      RECT markCell{row.left, row.top, row.left + m_markWidth, row.bottom - 1};
      DrawTextA(dc, mark, mark.GetLength(), &markCell, DT_CENTER | DT_SINGLELINE | DT_BOTTOM);

      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, selected ? GetSysColor(COLOR_WINDOWTEXT) : RowTextColour(record));
      char text[kItemTextSize];
      walk([&](int i, int left, int right) {
        RECT cell{left, row.top, right, row.bottom - 1};
        int itemId = columns[size_t(i)].item;
        if (FormatItemText(record, itemId, text) == 0) return;
        ConvertLineBreaks(itemId, 2, text);
        DrawTextA(dc, text, int(strnlen(text, sizeof text)), &cell, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
      });
    }
  }
  if (selected) {
    RECT inverted{row.left + m_markWidth, row.top, row.right, row.bottom};
    InvertRect(dc, &inverted);
  }
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &row);

  BitBlt(screen, row.left, row.top, width, height, dc, row.left, row.top, SRCCOPY);
  SelectObject(dc, oldFont);
  RestoreDC(dc, saved);
}
