/*
 * Works out where rows, cells and header items lie, afresh on each call from the window's style,
 * its client area and the state. The icon view and the report view branch inside the shared
 * functions, so callers need not tell them apart. HitTest turns a point back into an item using
 * the same rectangles that ItemPartRect and CellRect give. Negative column widths count as 0
 * throughout, which keeps the sums of widths and the single cells in agreement.
 */
#include "platform/ui/list_view_layout.h"

#include <algorithm>

#include "platform/ui/ui.h"

DWORD ListViewStyle(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

bool IsIconView(HWND hwnd) { return (ListViewStyle(hwnd) & LVS_TYPEMASK) == LVS_ICON; }

int HeaderHeight(HWND hwnd, const ListViewState& s) {
  return IsIconView(hwnd) || (ListViewStyle(hwnd) & LVS_NOCOLUMNHEADER) ? 0 : s.fontHeight + 8;
}

namespace {

// An icon above two lines of label, at least as wide as the desktop's spacing of large icons
// (75 pixels), so that a label of six wide characters stays on one line.
SIZE IconCellSize(const ListViewState& s) {
  SIZE icon = ImageSize(s.normalImages);
  // A 32 x 32 icon with a font height of 13 gives a cell 75 wide (48 is below the minimum) and 32
  // + 8 + 26 + 4 = 70 high.
  return SIZE{std::max(icon.cx + 16, LONG(75)), icon.cy + 8 + 2 * s.fontHeight + 4};
}

// How many cells go across a row of the client area.
int IconColumns(HWND hwnd, const ListViewState& s) {
  RECT client{};
  GetClientRect(hwnd, &client);
  // At least 1 even in a very narrow window, because the callers divide by it.
  return std::max(1, int(client.right / IconCellSize(s).cx));
}

// Cells fill the client area row by row from the top row shown, or with LVS_ALIGNLEFT column
// by column.
RECT IconCell(HWND hwnd, const ListViewState& s, int index) {
  RECT client{};
  GetClientRect(hwnd, &client);
  SIZE cell = IconCellSize(s);
  int column = 0, row = 0;
  if (ListViewStyle(hwnd) & LVS_ALIGNLEFT) {
    int rows = std::max(1, int(client.bottom / cell.cy));
    column = index / rows;
    row = index % rows;
  } else {
    int columns = IconColumns(hwnd, s);
    column = index % columns;
    // Subtracting the top row makes rows scrolled out negative, so their cells lie above the
    // client area. With 4 columns and top 1, item 9 is in column 1, row 1. The column-by-column
    // branch leaves the top out, as that arrangement doesn't scroll.
    row = index / columns - s.top;
  }
  LONG left = column * cell.cx, top = row * cell.cy;
  return RECT{left, top, left + cell.cx, top + cell.cy};
}

RECT IconPartRect(HWND hwnd, const ListViewState& s, int index, LONG part) {
  RECT bounds = IconCell(hwnd, s, index);
  SIZE icon = ImageSize(s.normalImages);
  // Centres the icon in its cell: 32 pixels in 75 leave 21 on the left.
  LONG iconLeft = bounds.left + (bounds.right - bounds.left - icon.cx) / 2;
  switch (part) {
    case LVIR_ICON: return RECT{iconLeft, bounds.top + 4, iconLeft + icon.cx, bounds.top + 4 + icon.cy};
    case LVIR_LABEL: return RECT{bounds.left + 2, bounds.top + 8 + icon.cy, bounds.right - 2, bounds.bottom - 2};
    default: return bounds;
  }
}

}  // namespace

int RowWidth(const ListViewState& s) {
  int width = 0;
  for (const ListViewColumn& c : s.columns) width += std::max(c.width, 0);
  return width;
}

int ColumnLeft(const ListViewState& s, int column) {
  int left = 0;
  // A column index past the end yields the full width; HeaderEdgeAt relies on this for the last
  // column's right edge.
  for (int c = 0; c < column && c < int(s.columns.size()); ++c) left += std::max(s.columns[size_t(c)].width, 0);
  return left;
}

SIZE ImageSize(HIMAGELIST list) {
  int width = 0, height = 0;
  if (list == 0 || !ImageList_GetIconSize(list, &width, &height)) return SIZE{0, 0};
  return SIZE{width, height};
}

RECT ItemPartRect(HWND hwnd, const ListViewState& s, int index, LONG part) {
  if (IsIconView(hwnd)) return IconPartRect(hwnd, s, index, part);
  int y = HeaderHeight(hwnd, s) + (index - s.top) * s.rowHeight;
  RECT bounds{0, y, RowWidth(s), y + s.rowHeight};
  int firstWidth = s.columns.empty() ? 0 : std::max(s.columns[0].width, 0);
  // State image and small image both come out of the first column's width. With two 16-pixel
  // images in a column 20 wide, the icon part runs from 16 to 20 and the label is empty, so
  // neither reaches into the next column.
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
  if (IsIconView(hwnd)) {
    for (int i = 0; s.items.valid(i); ++i) {
      RECT bounds = ItemPartRect(hwnd, s, i, LVIR_BOUNDS);
      if (at.x < bounds.left || at.x >= bounds.right || at.y < bounds.top || at.y >= bounds.bottom) continue;
      hit.iItem = i;
      // Everything above the label's top counts as the icon, including the space beside the
      // picture.
      hit.flags = at.y < ItemPartRect(hwnd, s, i, LVIR_LABEL).top ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
    }
    return hit;
  }
  int header = HeaderHeight(hwnd, s);
  if (at.y < header || at.x < 0 || at.x >= RowWidth(s)) return hit;
  // The test above has ruled out points over the rows, so the division never sees a negative
  // number. With a header of 21 and rows of 16, y = 60 gives 39 / 16 = 2, the third row shown.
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
  // Without a header its height is 0, so every point fails here.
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
    // The grip reaches to both sides of the edge: for an edge at 50, x from 47 to 53 counts.
    if (at.x >= edge - kGrip && at.x <= edge + kGrip) return c;
  }
  return -1;
}

int RowsPerPage(HWND hwnd, const ListViewState& s) {
  RECT client{};
  GetClientRect(hwnd, &client);
  int rowHeight = IsIconView(hwnd) ? int(IconCellSize(s).cy) : s.rowHeight;
  // Partly visible rows aren't counted, and a window shorter than its header gives 0.
  return std::max(0, int(client.bottom - HeaderHeight(hwnd, s)) / rowHeight);
}

int ScrolledRows(HWND hwnd, const ListViewState& s) {
  if (!IsIconView(hwnd)) return s.items.size();
  if (ListViewStyle(hwnd) & LVS_ALIGNLEFT) return 0;
  int columns = IconColumns(hwnd, s);
  // Rounds up so that a last, partly filled row counts: 9 items in 4 columns make 3 rows, no items
  // make 0.
  return (s.items.size() + columns - 1) / columns;
}

int ItemsPerRow(HWND hwnd, const ListViewState& s) {
  if (!IsIconView(hwnd) || (ListViewStyle(hwnd) & LVS_ALIGNLEFT)) return 1;
  return IconColumns(hwnd, s);
}

int RowOfItem(HWND hwnd, const ListViewState& s, int index) {
  if (!IsIconView(hwnd)) return index;
  if (ListViewStyle(hwnd) & LVS_ALIGNLEFT) return 0;
  // Counted from the first item and not from the top row, so the result can be compared with the
  // state's top.
  return index / IconColumns(hwnd, s);
}
