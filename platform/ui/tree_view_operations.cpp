/*
 * Carries out the tree view's inserts, deletes, edits, selection, opening and scrolling on the
 * TreeViewState passed in. A change to an item or to what is open goes through TreeChanged, which
 * marks the rows stale, or through TreeScrolled when the rows were kept as they are. Selecting and
 * opening ask the parent with one notification and report with another. The parent can delete
 * items or destroy the window while it answers, so handles and the window are checked again after
 * sending. Selecting an item opens its parents, and closing an item may select it, so SelectCaret,
 * ExpandTreeItem and EnsureTreeItemVisible call one another.
 */
#include "platform/ui/tree_view_operations.h"

#include <algorithm>

#include "platform/ui/control_support.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/tree_view_label_edit.h"
#include "platform/ui/ui.h"

namespace {

// The rows are as they were; only which of them show changed.
void TreeScrolled(HWND hwnd, TreeViewState& s) {
  // Nothing is lost while redraw is off: TreeChanged sets its flags before calling here, so the
  // rows still count as stale later.
  if (!s.redraw) return;
  UpdateScrollBars(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

void TreeChanged(HWND hwnd, TreeViewState& s) {
  s.rowsChanged = true;
  s.widestChanged = true;
  TreeScrolled(hwnd, s);
}

// An item under a closed parent has row -1 and nothing on screen to draw again.
void InvalidateTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  int row = RowOf(s, item);
  if (row < 0) return;
  RECT r = RowParts(hwnd, s, row).row;
  InvalidateRect(hwnd, &r, TRUE);
}

// A handle that is no longer valid still goes out in hItem, with state and value left at zero, so
// a notification can name an item deleted meanwhile.
TVITEMA DescribeItem(const TreeViewState& s, HTREEITEM item) {
  TVITEMA out{};
  out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  out.hItem = item;
  if (s.items.valid(item)) {
    out.state = s.items[item].state;
    out.stateMask = 0xFFFF;
    out.lParam = s.items[item].data;
  }
  return out;
}

// The parent runs its own code inside this call and may change the tree, so references into the
// items taken before it should not be used after it.
LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, const TVITEMA& oldItem, const TVITEMA& newItem, POINT drag) {
  NMTREEVIEWA note{};
  note.action = action;
  note.itemOld = oldItem;
  note.itemNew = newItem;
  note.ptDrag = drag;
  return SendNotify(hwnd, note.hdr, code);
}

HTREEITEM InsertTreeItem(HWND hwnd, TreeViewState& s, const TVINSERTSTRUCTA* insert) {
  if (insert == nullptr) return 0;
  const TVITEMA& in = insert->item;
  TreeNode node;
  // The callback marker is a special pointer value, not a string, and must not be read as text;
  // such an item keeps the node's default text.
  if ((in.mask & TVIF_TEXT) && in.pszText != nullptr && in.pszText != LPSTR_TEXTCALLBACKA) node.text = in.pszText;
  if (in.mask & TVIF_IMAGE) node.image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) node.selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_PARAM) node.data = in.lParam;
  // Bits outside stateMask are dropped: state 0x22 with mask 0x02 stores 0x02.
  if (in.mask & TVIF_STATE) node.state = in.state & in.stateMask;
  if (in.mask & TVIF_CHILDREN) node.childrenFlag = in.cChildren != 0 ? 1 : 0;
  HTREEITEM item = s.items.Insert(insert->hParent, insert->hInsertAfter, std::move(node));
  if (item == 0) return 0;
  // Appending in order keeps the existing rows; other inserts make them again.
  if (KeepRowsAfterInsert(hwnd, s, item)) TreeScrolled(hwnd, s);
  else TreeChanged(hwnd, s);
  return item;
}

BOOL DeleteTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  auto tell = [hwnd, &s](HTREEITEM gone) {
    NotifyTree(hwnd, TVN_DELETEITEM, 0, DescribeItem(s, gone), TVITEMA{});
  };
  if (item == 0 || item == TVI_ROOT) {
    // The edit refers to an item by handle, so it ends before the items go.
    EndLabelEdit(hwnd, s, true);
    // Cleared directly, without asking the parent or sending a selection change.
    s.caret = s.dropHilite = 0;
    s.items.Clear(tell);
    s.top = s.left = 0;
    TreeChanged(hwnd, s);
    return TRUE;
  }
  if (!s.items.valid(item)) return FALSE;
  if (s.editItem == item || s.items.IsAncestor(item, s.editItem)) EndLabelEdit(hwnd, s, true);
  if (s.caret == item || s.items.IsAncestor(item, s.caret)) {
    const TreeNode& node = s.items[item];
    // The caret goes to the next sibling, else the previous one, else the parent; deleting the
    // last root item leaves 0, no caret.
    HTREEITEM next = node.next != 0 ? node.next : node.previous != 0 ? node.previous : node.parent;
    SelectCaret(hwnd, s, next, TVC_UNKNOWN);
    // Whatever the parent answered, the caret cannot stay on an item that goes.
    if (s.caret == item || s.items.IsAncestor(item, s.caret)) s.caret = 0;
  }
  if (!s.items.valid(item)) return TRUE;  // the parent deleted it meanwhile
  if (s.dropHilite == item || s.items.IsAncestor(item, s.dropHilite)) s.dropHilite = 0;
  s.items.Remove(item, tell);
  TreeChanged(hwnd, s);
  return TRUE;
}

BOOL GetTreeItem(const TreeViewState& s, TVITEMA* out) {
  if (out == nullptr || !s.items.valid(out->hItem)) return FALSE;
  const TreeNode& node = s.items[out->hItem];
  // The copy is bounded by the caller's cchTextMax.
  if (out->mask & TVIF_TEXT) CopyWholeChars(node.text, out->pszText, out->cchTextMax);
  if (out->mask & TVIF_IMAGE) out->iImage = node.image;
  if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = node.selectedImage;
  if (out->mask & TVIF_PARAM) out->lParam = node.data;
  if (out->mask & TVIF_STATE) out->state = node.state & out->stateMask;
  // Answers what the tree shows for the item, not the raw childrenFlag.
  if (out->mask & TVIF_CHILDREN) out->cChildren = s.items.ShowsChildren(out->hItem) ? 1 : 0;
  return TRUE;
}

BOOL SetTreeItem(HWND hwnd, TreeViewState& s, const TVITEMA* in) {
  if (in == nullptr || !s.items.valid(in->hItem)) return FALSE;
  TreeNode& node = s.items[in->hItem];
  if ((in->mask & TVIF_TEXT) && in->pszText != LPSTR_TEXTCALLBACKA) {
    node.text = in->pszText != nullptr ? in->pszText : "";
    // The width measured for the old text no longer holds.
    node.labelWidth = -1;
  }
  if (in->mask & TVIF_IMAGE) node.image = in->iImage;
  if (in->mask & TVIF_SELECTEDIMAGE) node.selectedImage = in->iSelectedImage;
  if (in->mask & TVIF_PARAM) node.data = in->lParam;
  if (in->mask & TVIF_CHILDREN) node.childrenFlag = in->cChildren != 0 ? 1 : 0;
  // Replaces just the masked bits: state 0x22 with mask 0x20 and new state 0 becomes 0x02.
  if (in->mask & TVIF_STATE) node.state = (node.state & ~in->stateMask) | (in->state & in->stateMask);
  TreeChanged(hwnd, s);
  return TRUE;
}

HTREEITEM NextTreeItem(HWND hwnd, TreeViewState& s, WPARAM code, HTREEITEM item) {
  // The cases below read top and rows directly, and these can lag behind the items while redraw is
  // off.
  UpdateScrollBars(hwnd, s);
  bool valid = s.items.valid(item);
  switch (code) {
    case TVGN_ROOT: return s.items.FirstChild(0);
    case TVGN_NEXT: return valid ? s.items[item].next : 0;
    case TVGN_PREVIOUS: return valid ? s.items[item].previous : 0;
    case TVGN_PARENT: return valid ? s.items[item].parent : 0;
    case TVGN_CHILD:
      if (item == 0 || item == TVI_ROOT) return s.items.FirstChild(0);
      return valid ? s.items[item].first : 0;
    case TVGN_FIRSTVISIBLE: return s.top < int(s.rows.size()) ? s.rows[size_t(s.top)] : 0;
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      int row = RowOf(s, item);
      if (row < 0) return 0;
      // Steps through the rows of open parents, so the answer may lie outside the client area.
      row += code == TVGN_NEXTVISIBLE ? 1 : -1;
      return row >= 0 && row < int(s.rows.size()) ? s.rows[size_t(row)] : 0;
    }
    // The last of all rows, not the last one on screen.
    case TVGN_LASTVISIBLE: return s.rows.empty() ? 0 : s.rows.back();
    case TVGN_DROPHILITE: return s.dropHilite;
    case TVGN_CARET: return s.caret;
    default: return 0;
  }
}

BOOL SelectCaret(HWND hwnd, TreeViewState& s, HTREEITEM item, UINT action) {
  if (item != 0 && !s.items.valid(item)) return FALSE;
  // Selecting the caret again sends no notification; it just scrolls the item back into view.
  if (item == s.caret) {
    if (item != 0) EnsureTreeItemVisible(hwnd, s, item);
    return TRUE;
  }
  HTREEITEM old = s.caret;
  if (NotifyTree(hwnd, TVN_SELCHANGING, action, DescribeItem(s, old), DescribeItem(s, item)) != 0) return FALSE;
  if (!IsWindow(hwnd) || (item != 0 && !s.items.valid(item))) return FALSE;
  // Reads s.caret afresh instead of using old, because the parent may have moved the caret while
  // answering.
  if (s.items.valid(s.caret)) {
    s.items[s.caret].state &= ~TVIS_SELECTED;
    InvalidateTreeItem(hwnd, s, s.caret);
  }
  s.caret = item;
  if (item != 0) {
    s.items[item].state |= TVIS_SELECTED;
    EnsureTreeItemVisible(hwnd, s, item);
    InvalidateTreeItem(hwnd, s, item);
  }
  NotifyTree(hwnd, TVN_SELCHANGED, action, DescribeItem(s, old), DescribeItem(s, item));
  return TRUE;
}

void SetDropHilite(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  if (s.items.valid(s.dropHilite)) {
    s.items[s.dropHilite].state &= ~TVIS_DROPHILITED;
    InvalidateTreeItem(hwnd, s, s.dropHilite);
  }
  // An invalid handle clears the highlight, as 0 does.
  s.dropHilite = s.items.valid(item) ? item : 0;
  if (s.dropHilite != 0) {
    s.items[item].state |= TVIS_DROPHILITED;
    InvalidateTreeItem(hwnd, s, item);
  }
}

BOOL ExpandTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item, WPARAM code, bool byUser) {
  if (!s.items.valid(item) || !s.items.ShowsChildren(item)) return FALSE;
  bool open = (s.items[item].state & TVIS_EXPANDED) != 0;
  WPARAM action = code & TVE_ACTIONMASK;
  bool wanted = action == TVE_TOGGLE ? !open : action == TVE_EXPAND;
  // Without an action bit there is nothing to do, and wanted would wrongly read as a wish to
  // close.
  if (action == 0) return FALSE;
  // Already in the wanted state: TRUE if open, FALSE if closed, and the parent is not told.
  if (wanted == open) return wanted ? TRUE : FALSE;
  bool tell = byUser || !(s.items[item].state & TVIS_EXPANDEDONCE);
  UINT what = UINT(wanted ? TVE_EXPAND : TVE_COLLAPSE);
  if (tell && NotifyTree(hwnd, TVN_ITEMEXPANDING, what, TVITEMA{}, DescribeItem(s, item)) != 0) return FALSE;
  if (!IsWindow(hwnd) || !s.items.valid(item)) return FALSE;
  // Taken after the notification, in which the parent may have inserted children and so changed
  // the item storage.
  TreeNode& node = s.items[item];
  if (wanted) node.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else node.state &= ~TVIS_EXPANDED;
  if (wanted && KeepRowsAfterExpand(hwnd, s, item)) TreeScrolled(hwnd, s);
  else TreeChanged(hwnd, s);
  // A caret under the closed item would have no row, so it moves up to the item itself.
  if (!wanted && s.items.IsAncestor(item, s.caret)) SelectCaret(hwnd, s, item, TVC_UNKNOWN);
  if (tell && IsWindow(hwnd) && s.items.valid(item)) {
    NotifyTree(hwnd, TVN_ITEMEXPANDED, what, TVITEMA{}, DescribeItem(s, item));
  }
  return TRUE;
}

BOOL EnsureTreeItemVisible(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  if (!s.items.valid(item)) return FALSE;
  // Open the parents from the top down, as a person would.
  std::vector<HTREEITEM> closed;
  // Gathers the closed parents from the inside out; for an item in C in B in A the list is C, B,
  // A, and the reverse walk opens A first.
  for (HTREEITEM above = s.items[item].parent; above != 0; above = s.items[above].parent) {
    if (!(s.items[above].state & TVIS_EXPANDED)) closed.push_back(above);
  }
  for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
    // Opening can notify the parent, which may delete a handle still on the list or refuse; a
    // refusal leaves the item without a row, and the result is FALSE.
    if (s.items.valid(*it)) ExpandTreeItem(hwnd, s, *it, TVE_EXPAND, false);
  }
  if (!IsWindow(hwnd)) return FALSE;
  int row = RowOf(s, item);
  if (row < 0) return FALSE;
  int page = WholeRows(hwnd, s);
  // Scrolls as little as needed: with top 0 and 10 whole rows, row 12 makes the top 3, so rows 3
  // to 12 show.
  if (row < s.top) ScrollTreeTo(hwnd, s, row);
  else if (row >= s.top + page) ScrollTreeTo(hwnd, s, row - page + 1);
  return TRUE;
}

void ScrollTreeTo(HWND hwnd, TreeViewState& s, int row) {
  if (s.edit != 0) EndLabelEdit(hwnd, s, false);
  // May be out of range here; UpdateScrollBars brings it back within the rows.
  s.top = row;
  TreeScrolled(hwnd, s);
}
