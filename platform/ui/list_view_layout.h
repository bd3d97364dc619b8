// The state of one list view and where its parts lie in the report view: the header band at
// the top, then one row per item from the top index down, the columns side by side.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/list_view_items.h"

struct ListViewState {
  ListViewItems items;
  std::vector<ListViewColumn> columns;
  HIMAGELIST normalImages = 0;
  HIMAGELIST smallImages = 0;
  HIMAGELIST stateImages = 0;
  COLORREF background = 0;
  COLORREF text = 0;
  COLORREF textBackground = 0;
  DWORD extendedStyle = 0;
  int top = 0;  // the first row shown: an item in the report view, a row of cells in the icon view
  int rowHeight = 16;  // the owner's height for owner-drawn rows, else from the font and images
  int fontHeight = 13;
  int anchor = -1;
  bool focused = false;
  bool clickPending = false;  // a button went down on the control and NM_CLICK awaits its release
  int pressedColumn = -1;     // a header item held down
  int sizingColumn = -1;      // a column whose right edge is being dragged
  int sizingOffset = 0;       // the column's width minus the mouse's x
};

// The state of a list view window, or null.
std::shared_ptr<ListViewState> FindListViewState(HWND hwnd);

DWORD ListViewStyle(HWND hwnd);
// The icon view (LVS_ICON): each item an icon of the normal image list above its label, in
// cells that fill the client area row by row, scrolled by rows (with LVS_ALIGNLEFT column by
// column, without scrolling); else the report view.
bool IsIconView(HWND hwnd);
int HeaderHeight(HWND hwnd, const ListViewState& s);
// The width of all columns together.
int RowWidth(const ListViewState& s);
// The left edge of a column.
int ColumnLeft(const ListViewState& s, int column);
// The part of an item (LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS), in client
// coordinates; rows above the top index lie above the header.
RECT ItemPartRect(HWND hwnd, const ListViewState& s, int index, LONG part);
// The cell of a column in an item's row.
RECT CellRect(HWND hwnd, const ListViewState& s, int index, int column);
// The item, column and LVHT_ flags at a client point; item -1 when there is none.
LVHITTESTINFO HitTest(HWND hwnd, const ListViewState& s, POINT at);
// The header item at a client point, -1 when none.
int HeaderColumnAt(HWND hwnd, const ListViewState& s, POINT at);
// The column whose right edge in the header lies within a few pixels of a point, -1 when none.
int HeaderEdgeAt(HWND hwnd, const ListViewState& s, POINT at);
// How many whole rows (of items, or of the icon view's cells) fit below the header.
int RowsPerPage(HWND hwnd, const ListViewState& s);
// How many rows the list scrolls through: its items, or the rows of the icon view's cells.
int ScrolledRows(HWND hwnd, const ListViewState& s);
// How many items stand side by side in a row: the cells across the icon view, else one.
int ItemsPerRow(HWND hwnd, const ListViewState& s);
// The row an item lies in, counted as ScrolledRows counts.
int RowOfItem(HWND hwnd, const ListViewState& s, int index);
// The size of an image list's pictures, 0 x 0 for none.
SIZE ImageSize(HIMAGELIST list);
// Paints the report view: header, rows (or WM_DRAWITEM to the parent for owner-drawn rows); or
// the icon view's cells.
void PaintListView(HWND hwnd, ListViewState& s);
