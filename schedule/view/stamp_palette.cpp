/*
 * Shows a list of stamp entries as a grid in an owner-drawn list box, one list line per grid row.
 * Entries are collected first; Layout then derives the columns and rebuilds the lines, so new
 * entries or a new size take effect only after another Layout. Drawing and hit testing both turn
 * line and column into an index with the same m_columns, and a press on an entry hands it to the
 * popup for the drag.
 */
#include "schedule/view/stamp_palette.h"

#include <algorithm>

namespace {

int IconWidth() { return GetSystemMetrics(SM_CXICON); }
int IconHeight() { return GetSystemMetrics(SM_CYICON); }

}  // namespace

BEGIN_MESSAGE_MAP(CStampPalette, CListBox)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CStampPalette::PreSubclassWindow() { SetItemHeight(0, UINT(IconHeight())); }

void CStampPalette::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(IconHeight()); }

void CStampPalette::AddStamp(uint16_t kind, uint32_t a, uint32_t b) { m_entries.push_back({kind, a, b}); }

void CStampPalette::Clear() {
  ResetContent();
  m_entries.clear();
}

void CStampPalette::Layout() {
  RECT client;
  GetClientRect(&client);
  m_columns = std::max(1, int(client.right) / IconWidth());
  m_rows = std::max(1, int(client.bottom) / IconHeight());
  ResetContent();
  // Rounds up so a partly filled last row gets its line: 23 entries in 10 columns give (23 + 9) /
  // 10 = 3.
  const int lines = (int(m_entries.size()) + m_columns - 1) / m_columns;
  for (int i = 0; i < lines; ++i) SetItemData(AddString(""), DWORD_PTR(i + 1));
}

int CStampPalette::EntryAt(CPoint point) const {
  const int column = point.x / IconWidth();
  const int row = point.y / IconHeight();
  // The sign is tested on the point itself because division truncates towards zero: x = -5 would
  // pass as column 0.
  if (point.x < 0 || point.y < 0 || column >= m_columns || row >= m_rows) return -1;
  const int index = (std::max(GetTopIndex(), 0) + row) * m_columns + column;
  return index < int(m_entries.size()) ? index : -1;
}

void CStampPalette::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  dc->FillSolidRect(&item->rcItem, GetSysColor(COLOR_WINDOW));
  HDC memory = CreateCompatibleDC(item->hDC);
  for (int i = 0; i < m_columns; ++i) {
    const size_t index = size_t(item->itemID) * size_t(m_columns) + size_t(i);
    if (index >= m_entries.size()) break;
    SIZE size{0, 0};
    HBITMAP picture = LoadStampPicture(m_entries[index], &size);
    if (picture == 0) continue;  // an icon that cannot be read leaves its cell empty
    HGDIOBJ old = SelectObject(memory, picture);
    StretchBlt(item->hDC, item->rcItem.left + i * IconWidth(), item->rcItem.top, IconWidth(), IconHeight(), memory, 0,
               0, size.cx, size.cy, SRCCOPY);
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(picture);
  }
  DeleteDC(memory);
}

void CStampPalette::OnLButtonDown(UINT, CPoint point) {
  const int index = EntryAt(point);
  if (index < 0) return;
  m_popup.SetStamp(&m_entries[size_t(index)], nullptr, 0);
  // Snaps to the cell's corner: with 32-pixel icons x = 70 becomes 64.
  POINT corner{(point.x / IconWidth()) * IconWidth(), (point.y / IconHeight()) * IconHeight()};
  ClientToScreen(&corner);
  m_popup.StartDrag(this, RECT{corner.x, corner.y, corner.x + IconWidth(), corner.y + IconHeight()});
}
