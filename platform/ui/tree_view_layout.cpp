/*
 * Works out which items show as rows, where the parts of each row lie and which part a point hits.
 * The state's rows and depths are parallel lists, made anew by UpdateRows when rowsChanged is set,
 * or extended at the end by the two KeepRows functions. The scroll position is counted in rows for
 * top and in pixels for left; UpdateScrollBars keeps both in range and measures the widest row
 * again when widestChanged is set.
 */
#include "platform/ui/tree_view_layout.h"

#include <algorithm>
#include <optional>

#include "platform/ui/control_support.h"
#include "platform/ui/list_view_layout.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kLabelMargin = 2;

// Items at the top level have an indent column of their own only with lines or buttons at
// the root.
int RootColumns(HWND hwnd) {
  DWORD style = TreeViewStyle(hwnd);
  return (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)) ? 1 : 0;
}

int ClientHeight(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return client.bottom;
}

// How wide rows are, with what every row has before its label asked of the window and the
// image lists once.
class RowWidths {
 public:
  RowWidths(HWND hwnd, TreeViewState& s)
      : hwnd_(hwnd), s_(s), rootColumns_(RootColumns(hwnd)),
        images_(ImageSize(s.stateImages).cx + ImageSize(s.normalImages).cx + 1) {}
  int Of(HTREEITEM item, int depth) {
    // At depth 2 with a root column, an indent of 19, images_ of 17 and a label 40 wide, this is 3
    // * 19 + 17 + 40 + 4 = 118, in pixels from the unscrolled left edge.
    return (depth + rootColumns_) * s_.indent + images_ + LabelWidth(hwnd_, s_, item) + 2 * kLabelMargin;
  }

 private:
  HWND hwnd_;
  TreeViewState& s_;
  int rootColumns_;
  int images_;
};

}  // namespace

DWORD TreeViewStyle(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

void UpdateRows(TreeViewState& s) {
  if (!s.rowsChanged) return;
  s.rowsChanged = false;
  s.rows.clear();
  s.depths.clear();
  int depth = 0;
  for (HTREEITEM at = s.items.FirstChild(0); at != 0;) {
    s.rows.push_back(at);
    s.depths.push_back(depth);
    const TreeNode& node = s.items[at];
    if ((node.state & TVIS_EXPANDED) && node.first != 0) {
      at = node.first;
      ++depth;
      continue;
    }
    // Climbs to the nearest ancestor with a next sibling; past the last top-level item the parent
    // is 0, which ends the walk. An open A holding B, followed by C, gives rows A, B, C with
    // depths 0, 1, 0.
    while (at != 0 && s.items[at].next == 0) {
      at = s.items[at].parent;
      --depth;
    }
    if (at != 0) at = s.items[at].next;
  }
}

// Returns true when the rows are right again without a rebuild, false when they could not be kept.
bool KeepRowsAfterInsert(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  if (s.rowsChanged || !s.items.valid(item)) return false;
  // Under a closed parent it shows nowhere. Otherwise it is the last row when it and each
  // item above it is the last of its level.
  bool last = true;
  int depth = 0;
  const TreeNode* node = &s.items[item];
  for (; node->parent != 0; node = &s.items[node->parent]) {
    if (!(s.items[node->parent].state & TVIS_EXPANDED)) return true;
    last = last && node->next == 0;
    ++depth;
  }
  // Here `node` is the top-level item of the branch, whose own next sibling the loop did not
  // check.
  if (!last || node->next != 0) return false;
  s.rows.push_back(item);
  s.depths.push_back(depth);
  if (!s.widestChanged) s.widest = std::max(s.widest, RowWidths(hwnd, s).Of(item, depth));
  return true;
}

// Extends the rows only if the item is the last one, as otherwise rows would have to move. The
// item's own TVIS_EXPANDED is not looked at, so call this only for an item that is open.
bool KeepRowsAfterExpand(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  if (s.rowsChanged || s.rows.empty() || s.rows.back() != item) return false;
  // What now shows under the last row follows it, in the order the rows are made.
  std::optional<RowWidths> widths;
  // When the widest row is to be measured again anyway, UpdateScrollBars measures these rows too.
  if (!s.widestChanged) widths.emplace(hwnd, s);
  int depth = s.depths.back() + 1;
  for (HTREEITEM at = s.items[item].first; at != 0;) {
    s.rows.push_back(at);
    s.depths.push_back(depth);
    if (widths) s.widest = std::max(s.widest, widths->Of(at, depth));
    const TreeNode& node = s.items[at];
    if ((node.state & TVIS_EXPANDED) && node.first != 0) {
      at = node.first;
      ++depth;
      continue;
    }
    while (at != item && s.items[at].next == 0) {
      at = s.items[at].parent;
      --depth;
    }
    at = at == item ? 0 : s.items[at].next;
  }
  return true;
}

int RowOf(TreeViewState& s, HTREEITEM item) {
  UpdateRows(s);
  if (item == 0) return -1;
  // From the bottom up: a tree being filled asks for the row just added.
  auto it = std::find(s.rows.rbegin(), s.rows.rend(), item);
  // A reverse iterator counts from the end: for the last of 5 rows the difference is 5, giving
  // index 4.
  return it != s.rows.rend() ? int(s.rows.rend() - it) - 1 : -1;
}

int LabelWidth(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  TreeNode& node = s.items[item];
  // Measured once and kept in the node until the text or the font changes; -1 marks it as unknown.
  if (node.labelWidth < 0) node.labelWidth = ControlTextExtent(hwnd, node.text).cx;
  return node.labelWidth;
}

TreeRowParts RowParts(HWND hwnd, TreeViewState& s, int row) {
  UpdateRows(s);
  RECT client{};
  GetClientRect(hwnd, &client);
  int top = (row - s.top) * s.itemHeight;
  TreeRowParts parts{};
  parts.row = RECT{0, top, client.right, top + s.itemHeight};
  // A row number outside the list still gets its full-width strip, while the other parts stay
  // empty.
  if (row < 0 || row >= int(s.rows.size())) return parts;
  HTREEITEM item = s.rows[size_t(row)];
  // The button takes the indent column just left of x. At depth 0 without a root column that
  // column runs from -indent to 0, outside the client area when unscrolled.
  int x = (s.depths[size_t(row)] + RootColumns(hwnd)) * s.indent - s.left;
  parts.button = RECT{x - s.indent, top, x, top + s.itemHeight};
  SIZE state = ImageSize(s.stateImages);
  parts.stateIcon = RECT{x, top, x + state.cx, top + s.itemHeight};
  x += state.cx;
  SIZE icon = ImageSize(s.normalImages);
  parts.icon = RECT{x, top, x + icon.cx, top + s.itemHeight};
  x += icon.cx;
  if (icon.cx > 0) x += 1;
  parts.label = RECT{x, top, x + LabelWidth(hwnd, s, item) + 2 * kLabelMargin, top + s.itemHeight};
  return parts;
}

// At least 1, so that a window lower than one row still has a page to scroll by.
int WholeRows(HWND hwnd, const TreeViewState& s) { return std::max(1, ClientHeight(hwnd) / s.itemHeight); }

int ShownRows(HWND hwnd, const TreeViewState& s) {
  // Rounds up to count a row cut off at the bottom: a height of 100 with rows of 16 gives 7 here
  // and 6 in WholeRows.
  return (ClientHeight(hwnd) + s.itemHeight - 1) / s.itemHeight;
}

TVHITTESTINFO HitTest(HWND hwnd, TreeViewState& s, POINT at) {
  UpdateRows(s);
  TVHITTESTINFO hit{at, 0, 0};
  RECT client{};
  GetClientRect(hwnd, &client);
  if (at.y < 0) hit.flags |= TVHT_ABOVE;
  if (at.y >= client.bottom) hit.flags |= TVHT_BELOW;
  if (at.x < 0) hit.flags |= TVHT_TOLEFT;
  if (at.x >= client.right) hit.flags |= TVHT_TORIGHT;
  // Outside the client area only directions are reported, possibly two at once such as above and
  // to the left, and no item.
  if (hit.flags != 0) return hit;
  int row = s.top + at.y / s.itemHeight;
  if (row >= int(s.rows.size())) {
    hit.flags = TVHT_NOWHERE;
    return hit;
  }
  hit.hItem = s.rows[size_t(row)];
  TreeRowParts parts = RowParts(hwnd, s, row);
  bool button = (TreeViewStyle(hwnd) & TVS_HASBUTTONS) && s.items.ShowsChildren(hit.hItem) &&
                (s.depths[size_t(row)] > 0 || RootColumns(hwnd) > 0);
  // The tests run from left to right and each relies on those before it. A picture list without
  // width gives an empty part, which no point can hit.
  if (at.x < parts.button.left) hit.flags = TVHT_ONITEMINDENT;
  else if (at.x < parts.button.right) hit.flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
  else if (at.x < parts.stateIcon.right) hit.flags = TVHT_ONITEMSTATEICON;
  else if (at.x < parts.icon.right) hit.flags = TVHT_ONITEMICON;
  else if (at.x < parts.label.right && at.x >= parts.label.left) hit.flags = TVHT_ONITEMLABEL;
  else if (at.x < parts.label.left) hit.flags = TVHT_ONITEMICON;  // the gap after the picture
  else hit.flags = TVHT_ONITEMRIGHT;
  return hit;
}

void UpdateScrollBars(HWND hwnd, TreeViewState& s) {
  UpdateRows(s);
  DWORD style = TreeViewStyle(hwnd);
  int rows = int(s.rows.size());
  int page = WholeRows(hwnd, s);
  // With 10 rows and a page of 4, top goes no further than 6, so the last page stays full.
  s.top = std::clamp(s.top, 0, std::max(0, rows - page));
  if (style & WS_VSCROLL) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, rows - 1), UINT(page), s.top, 0};
    s.top = SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  }
  RECT client{};
  // Read only after the vertical bar is set, since showing or hiding that bar changes the client
  // width.
  GetClientRect(hwnd, &client);
  if (s.widestChanged) {
    RowWidths widths(hwnd, s);
    s.widest = 0;
    for (int row = 0; row < rows; ++row) s.widest = std::max(s.widest, widths.Of(s.rows[size_t(row)], s.depths[size_t(row)]));
    s.widestChanged = false;
  }
  int widest = s.widest;
  s.left = std::clamp(s.left, 0, std::max(0, widest - int(client.right)));
  if (style & WS_HSCROLL) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, widest - 1),
                    UINT(std::max(1, int(client.right))), s.left, 0};
    s.left = SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
  }
}

void MeasureItemHeight(HWND hwnd, TreeViewState& s) {
  s.fontHeight = ControlFontHeight(hwnd);
  s.items.ForgetLabelWidths();
  // A height set by the caller stays, but the font height and the label widths above are renewed
  // all the same.
  if (s.itemHeightSet) return;
  int height = std::max({s.fontHeight + 3, int(ImageSize(s.normalImages).cy), int(ImageSize(s.stateImages).cy)});
  // A font height of 14 gives 17, which becomes 18 unless TVS_NONEVENHEIGHT allows odd heights.
  if (!(TreeViewStyle(hwnd) & TVS_NONEVENHEIGHT) && height % 2 != 0) ++height;
  s.itemHeight = std::max(1, height);
}
