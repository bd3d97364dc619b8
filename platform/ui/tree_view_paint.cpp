// Drawing of the tree view with GDI: dotted lines from each item to its parent, the buttons
// that open and close parents, the pictures, and the labels, highlighted when selected.
#include <algorithm>

#include "platform/ui/list_view_layout.h"
#include "platform/ui/tree_view_layout.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kLineColour = RGB(128, 128, 128);

int Centre(const RECT& r, bool vertical) {
  return vertical ? (r.top + r.bottom) / 2 : (r.left + r.right) / 2;
}

// Every other pixel, on the same grid in every row so that the lines join up.
void DottedLine(HDC dc, int x0, int y0, int x1, int y1) {
  // Both ends are included, so callers pass the last pixel and not the one after it.
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (((x + y) & 1) == 0) SetPixel(dc, x, y, kLineColour);
    }
  }
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Draws the item's own elbow in its button column, then one vertical line for each parent level
// whose siblings continue below.
void DrawLines(HWND hwnd, TreeViewState& s, HDC dc, int row, const TreeRowParts& parts) {
  HTREEITEM item = s.rows[size_t(row)];
  const TreeNode& node = s.items[item];
  int depth = s.depths[size_t(row)];
  // A root item has a line column only with TVS_LINESATROOT.
  bool ownColumn = depth > 0 || (TreeViewStyle(hwnd) & TVS_LINESATROOT);
  int top = parts.row.top, bottom = parts.row.bottom - 1, middle = Centre(parts.row, true);
  if (ownColumn) {
    int x = Centre(parts.button, false);
    // The line starts at the middle for the very first root item, which has nothing above it, and
    // stops at the middle for a last sibling.
    DottedLine(dc, x, node.previous != 0 || node.parent != 0 ? top : middle, x, node.next != 0 ? bottom : middle);
    DottedLine(dc, x, middle, parts.button.right - 1, middle);
  }
  // The lines of the parents that go on below this row.
  int column = 1;
  // The parent `column` levels up has depth minus column as its own depth. With indent 19 and a
  // button centre at 47, the parents' lines fall at 28 and 9.
  for (HTREEITEM above = node.parent; above != 0; above = s.items[above].parent, ++column) {
    // A parent without a next sibling has no line to continue past this row.
    if (s.items[above].next == 0 || depth - column < 0) continue;
    if (depth - column == 0 && !(TreeViewStyle(hwnd) & TVS_LINESATROOT)) continue;
    int x = Centre(parts.button, false) - column * s.indent;
    DottedLine(dc, x, top, x, bottom);
  }
}

void DrawButton(HDC dc, const TreeViewState& s, HTREEITEM item, const TreeRowParts& parts) {
  int x = Centre(parts.button, false), y = Centre(parts.row, true);
  // Right and bottom are exclusive, so the box is 9 by 9 pixels with the centre pixel at x, y.
  RECT box{x - 4, y - 4, x + 5, y + 5};
  FillSolid(dc, box, GetSysColor(COLOR_WINDOW));
  FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
  COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  FillSolid(dc, RECT{x - 2, y, x + 3, y + 1}, ink);
  // The upright stroke turns the minus into a plus while the item is closed.
  if (!(s.items[item].state & TVIS_EXPANDED)) FillSolid(dc, RECT{x, y - 2, x + 1, y + 3}, ink);
}

void DrawRow(HWND hwnd, TreeViewState& s, HDC dc, int row) {
  DWORD style = TreeViewStyle(hwnd);
  TreeRowParts parts = RowParts(hwnd, s, row);
  HTREEITEM item = s.rows[size_t(row)];
  const TreeNode& node = s.items[item];
  int depth = s.depths[size_t(row)];
  if (style & TVS_HASLINES) DrawLines(hwnd, s, dc, row, parts);
  bool buttonColumn = depth > 0 || ((style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)));
  if ((style & TVS_HASBUTTONS) && buttonColumn && s.items.ShowsChildren(item)) DrawButton(dc, s, item, parts);
  // Bits 12 to 15 hold a one-based image number, 0 meaning none: state 0x2000 gives 2, drawn as
  // image 1 of the list.
  UINT stateImage = (node.state & TVIS_STATEIMAGEMASK) >> 12;
  if (stateImage > 0 && s.stateImages != 0) {
    ImageList_Draw(s.stateImages, int(stateImage) - 1, dc, parts.stateIcon.left,
                   parts.row.top + (s.itemHeight - ImageSize(s.stateImages).cy) / 2, ILD_TRANSPARENT);
  }
  if (s.normalImages != 0) {
    int image = (node.state & TVIS_SELECTED) ? node.selectedImage : node.image;
    ImageList_Draw(s.normalImages, image, dc, parts.icon.left,
                   parts.row.top + (s.itemHeight - ImageSize(s.normalImages).cy) / 2, ILD_TRANSPARENT);
  }
  COLORREF ink = s.text != CLR_NONE ? s.text : GetSysColor(COLOR_WINDOWTEXT);
  bool dropped = (node.state & TVIS_DROPHILITED) != 0;
  // Without the focus the selection shows only with TVS_SHOWSELALWAYS, and then in the paler
  // button colour; a drop target has the full highlight either way.
  bool selected = (node.state & TVIS_SELECTED) && (s.focused || (style & TVS_SHOWSELALWAYS));
  if (dropped || selected) {
    bool active = dropped || s.focused;
    FillSolid(dc, parts.label, GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    ink = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  }
  SetTextColor(dc, ink);
  // Takes off the 2 pixel margin that the label rectangle includes on each side.
  RECT text{parts.label.left + 2, parts.label.top, parts.label.right - 2, parts.label.bottom};
  DrawTextA(dc, node.text.c_str(), int(node.text.size()), &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // Left out while a label is being edited.
  if (s.focused && item == s.caret && s.edit == 0) DrawFocusRect(dc, &parts.label);
}

}  // namespace

void PaintTreeView(HWND hwnd, TreeViewState& s) {
  // The loop below indexes rows and depths, so they must match the items first.
  UpdateRows(s);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  // Covers the whole client area, including the part below the last row.
  FillSolid(dc, client, s.background != CLR_NONE ? s.background : GetSysColor(COLOR_WINDOW));
  int mode = SetBkMode(dc, TRANSPARENT);
  COLORREF text = GetTextColor(dc);
  // Stops at the end of the rows when they do not fill the window: with 12 rows, top 8 and 10
  // showing, rows 8 to 11 are drawn.
  int last = std::min(int(s.rows.size()), s.top + ShownRows(hwnd, s));
  for (int row = s.top; row < last; ++row) DrawRow(hwnd, s, dc, row);
  SetTextColor(dc, text);
  SetBkMode(dc, mode);
  EndPaint(hwnd, &ps);
}
