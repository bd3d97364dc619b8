// The state of one tree view and where its parts lie: one row per item whose parents are all
// open, from the top row down; in a row the indent (lines and the button), the state picture,
// the picture and the label, shifted left by the horizontal scroll.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/tree_view_items.h"

struct TreeViewState {
  TreeItems items;
  HIMAGELIST normalImages = 0;
  HIMAGELIST stateImages = 0;
  COLORREF background = CLR_NONE;  // CLR_NONE: the system's window colours
  COLORREF text = CLR_NONE;
  int indent = 19;
  int fontHeight = 12;
  int itemHeight = 16;
  bool itemHeightSet = false;  // TVM_SETITEMHEIGHT fixed it
  int top = 0;                 // the first row shown
  int left = 0;                // pixels scrolled to the right
  HTREEITEM caret = 0;
  HTREEITEM dropHilite = 0;
  bool focused = false;
  HTREEITEM labelEditCandidate = 0;  // a click on the caret's label asks for editing it
  // Label editing.
  HWND edit = 0;
  HTREEITEM editItem = 0;
  WNDPROC editProcedure = nullptr;
  bool endingEdit = false;
  // The rows, made again after every change of the items or of what is open.
  bool rowsChanged = true;
  std::vector<HTREEITEM> rows;
  std::vector<int> depths;
  // The widest row in pixels, measured again after a change other than scrolling.
  int widest = 0;
  bool widestChanged = true;
  bool redraw = true;  // WM_SETREDRAW: while off, changes are only noted
};

// Where the parts of one row lie, in client coordinates.
struct TreeRowParts {
  RECT row;        // the whole line, across the client area
  RECT button;     // the indent column just left of the item
  RECT stateIcon;  // empty without a state image list
  RECT icon;       // empty without a normal image list
  RECT label;      // the text with a margin of 2 pixels each side
};

// The state of a tree view window, or null.
std::shared_ptr<TreeViewState> FindTreeViewState(HWND hwnd);
DWORD TreeViewStyle(HWND hwnd);

// Makes the rows again when the tree changed since they were made.
void UpdateRows(TreeViewState& s);
// Keeps the rows as they are for a just inserted item that shows nowhere or comes after every
// row (which joins them), so that filling a tree in order does not make all rows again for
// each item; false when the rows must be made again.
bool KeepRowsAfterInsert(HWND hwnd, TreeViewState& s, HTREEITEM item);
// Keeps the rows as they are for an item on the last row that has just opened, adding what
// now shows under it; false when the rows must be made again.
bool KeepRowsAfterExpand(HWND hwnd, TreeViewState& s, HTREEITEM item);
// The row of an item, -1 when it is hidden under a closed parent or no item.
int RowOf(TreeViewState& s, HTREEITEM item);
TreeRowParts RowParts(HWND hwnd, TreeViewState& s, int row);
// The width of an item's text in the tree's font.
int LabelWidth(HWND hwnd, TreeViewState& s, HTREEITEM item);
// How many rows fit wholly in the client area (at least 1), and how many show at all.
int WholeRows(HWND hwnd, const TreeViewState& s);
int ShownRows(HWND hwnd, const TreeViewState& s);
// The item and TVHT_ flags at a client point.
TVHITTESTINFO HitTest(HWND hwnd, TreeViewState& s, POINT at);
// Keeps the top row and the horizontal scroll inside what there is to show, and the scroll
// bars on them.
void UpdateScrollBars(HWND hwnd, TreeViewState& s);
// Measures the rows again after the font or the image lists changed.
void MeasureItemHeight(HWND hwnd, TreeViewState& s);
// Paints the rows.
void PaintTreeView(HWND hwnd, TreeViewState& s);
