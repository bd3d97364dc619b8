#include "platform/ui/list_view_layout.h"

#include <algorithm>

#include "platform/ui/ui.h"

DWORD ListViewStyle(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

int HeaderHeight(HWND hwnd, const ListViewState& s) {
  return (ListViewStyle(hwnd) & LVS_NOCOLUMNHEADER) ? 0 : s.fontHeight + 8;
}

int RowWidth(const ListViewState& s) {
  int width = 0;
  for (const ListViewColumn& c : s.columns) width += std::max(c.width, 0);
  return width;
}

int ColumnLeft(const ListViewState& s, int column) {
  int left = 0;
  for (int c = 0; c < column && c < int(s.columns.size()); ++c) left += std::max(s.columns[size_t(c)].width, 0);
  return left;
}

SIZE ImageSize(HIMAGELIST list) {
  int width = 0, height = 0;
  if (list == 0 || !ImageList_GetIconSize(list, &width, &height)) return SIZE{0, 0};
  return SIZE{width, height};
}

RECT ItemPartRect(HWND hwnd, const ListViewState& s, int index, LONG part) {
  int y = HeaderHeight(hwnd, s) + (index - s.top) * s.rowHeight;
  RECT bounds{0, y, RowWidth(s), y + s.rowHeight};
  int firstWidth = s.columns.empty() ? 0 : std::max(s.columns[0].width, 0);
  LONG iconLeft = std::min(ImageSize(s.stateImages).cx, firstWidth);
  LONG labelLeft = std::min(iconLeft + ImageSize(s.smallImages).cx, LONG(firstWidth));
  switch (part) {
    case LVIR_ICON: return RECT{iconLeft, bounds.top, labelLeft, bounds.bottom};
    case LVIR_LABEL: return RECT{labelLeft, bounds.top, firstWidth, bounds.bottom};
    case LVIR_SELECTBOUNDS: return RECT{iconLeft, bounds.top, bounds.right, bounds.bottom};
    default: return bounds;
  }
}

RECT CellRect(HWND hwnd, const ListViewState& s, int index, int column) {
  RECT row = ItemPartRect(hwnd, s, index, LVIR_BOUNDS);
  int left = ColumnLeft(s, column);
  int width = column >= 0 && column < int(s.columns.size()) ? std::max(s.columns[size_t(column)].width, 0) : 0;
  return RECT{left, row.top, left + width, row.bottom};
}

LVHITTESTINFO HitTest(HWND hwnd, const ListViewState& s, POINT at) {
  LVHITTESTINFO hit{at, LVHT_NOWHERE, -1, 0};
  int header = HeaderHeight(hwnd, s);
  if (at.y < header || at.x < 0 || at.x >= RowWidth(s)) return hit;
  int index = s.top + (at.y - header) / s.rowHeight;
  if (!s.items.valid(index)) return hit;
  hit.iItem = index;
  for (int c = 0; c < int(s.columns.size()); ++c) {
    RECT cell = CellRect(hwnd, s, index, c);
    if (at.x >= cell.left && at.x < cell.right) hit.iSubItem = c;
  }
  // The whole row counts as the item, as the rows are drawn as one band.
  if (at.x < ItemPartRect(hwnd, s, index, LVIR_ICON).left) hit.flags = LVHT_ONITEMSTATEICON;
  else if (at.x < ItemPartRect(hwnd, s, index, LVIR_LABEL).left) hit.flags = LVHT_ONITEMICON;
  else hit.flags = LVHT_ONITEMLABEL;
  return hit;
}

int HeaderColumnAt(HWND hwnd, const ListViewState& s, POINT at) {
  if (at.y < 0 || at.y >= HeaderHeight(hwnd, s)) return -1;
  for (int c = 0; c < int(s.columns.size()); ++c) {
    int left = ColumnLeft(s, c);
    if (at.x >= left && at.x < left + std::max(s.columns[size_t(c)].width, 0)) return c;
  }
  return -1;
}

int HeaderEdgeAt(HWND hwnd, const ListViewState& s, POINT at) {
  constexpr int kGrip = 3;
  if (at.y < 0 || at.y >= HeaderHeight(hwnd, s)) return -1;
  // The last column whose edge is near wins, so that a column of width 0 can be widened again.
  for (int c = int(s.columns.size()) - 1; c >= 0; --c) {
    int edge = ColumnLeft(s, c + 1);
    if (at.x >= edge - kGrip && at.x <= edge + kGrip) return c;
  }
  return -1;
}

int RowsPerPage(HWND hwnd, const ListViewState& s) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return std::max(0, int(client.bottom - HeaderHeight(hwnd, s)) / s.rowHeight);
}
