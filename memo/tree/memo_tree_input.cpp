// The folder tree's mouse, keyboard and focus: the marks, the caret the parent may refuse,
// folders opened and closed, and the keys that become the memo pad's commands.
#include "memo/tree/memo_tree_ctrl.h"
#include "memo/tree/memo_tree_messages.h"
#include "memo/tree/memo_tree_walk.h"

BEGIN_MESSAGE_MAP(CMemoTreeCtrl, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
  ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
  ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_KILLFOCUS()
  ON_WM_SETFOCUS()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_TIMER()
  ON_WM_RBUTTONDOWN()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CMemoTreeCtrl::OnSelChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  // While m_quietCaret is set, the caret moves without the parent being asked, and m_caretRefused
  // keeps its value.
  if (m_quietCaret) return;
  const auto* view = reinterpret_cast<const NMTREEVIEW*>(header);
  HTREEITEM now = view->itemNew.hItem;
  HTREEITEM old = view->itemOld.hItem;
  if (TellParent(WM_MEMOTREE_CARETCHANGE, WPARAM(now), LPARAM(old)) == 1) return;
  // The parent keeps the memo it shows (a save it could not make, a lock it holds).
  m_caretRefused = true;
  SelectQuietly(old);
}

// SelectItem sends TVN_SELCHANGED before it returns, so OnSelChanged has already set
// m_caretRefused when the last line reads it. The flag must therefore be cleared before the call.
// False means the parent refused the move; choosing the item that is already the caret sends no
// notice and answers true.
bool CMemoTreeCtrl::MoveCaret(HTREEITEM item, bool keepMarks) {
  // The tree view takes the selected state from the caret it leaves: the marks keep it.
  HTREEITEM old = GetSelectedItem();
  bool oldMarked = old != 0 && IsMarked(old);
  m_caretRefused = false;
  SelectItem(item);
  // After a refusal the old item is the caret again, so its mark is not touched here.
  if (keepMarks && old != 0 && old != GetSelectedItem()) Mark(old, oldMarked);
  return !m_caretRefused;
}

// Marks and caret are settled before Default() gives the tree control its own turn with the click,
// which is where it watches for a drag and sends NM_CLICK. m_collapsePending carries the undecided
// case over to OnClick.
void CMemoTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  bool shift = (flags & MK_SHIFT) != 0;
  bool ctrl = (flags & MK_CONTROL) != 0;
  HTREEITEM caret = GetSelectedItem();
  if (!shift) {
    m_anchor = 0;
  } else if (m_anchor == 0 || GetItemEntry(m_anchor) == nullptr) {
    // The caret is taken as it stood before this click moves it, so a run of Shift clicks keeps
    // extending from one fixed item. An anchor whose entry is gone is replaced in the same way.
    m_anchor = caret;
  }
  m_collapsePending = false;
  m_caretRefused = false;
  UINT where = 0;
  HTREEITEM hit = HitTest(point, &where);
  // A click on an expand button, the indent or empty space leaves the marks and the caret to the
  // tree control.
  if (hit == 0 || !(where & TVHT_ONITEM)) {
    Default();
    return;
  }
  if (shift) {
    // Shift alone replaces the marks with the range; Ctrl+Shift keeps them and adds to them.
    if (!ctrl) UnmarkAll();
    if (MoveCaret(hit, ctrl)) MarkRange(m_anchor != 0 ? m_anchor : hit, hit);
  } else if (ctrl) {
    if (IsMarked(hit)) {
      Mark(hit, false);
      // Returning without Default() keeps the tree control from making the item just unmarked its
      // caret.
      TellParent(WM_MEMOTREE_MARKS);
      return;
    }
    if (MoveCaret(hit, true)) Mark(hit, true);
  } else {
    std::vector<HTREEITEM> marked = MarkedItems();
    if (marked.size() > 1 && IsMarked(hit)) {
      // The marks stay for a drag; a release without one leaves the hit item alone.
      m_collapsePending = true;
      MoveCaret(hit, true);
    } else {
      UnmarkAll();
      MoveCaret(hit);
    }
  }
  // Default() is left out after a refusal, because it would select the hit item and ask the parent
  // again. The focus it would have set is taken here.
  if (m_caretRefused) {
    SetFocus();
    if (hit != GetSelectedItem()) Mark(hit, false);
    m_collapsePending = false;
    TellParent(WM_MEMOTREE_MARKS);
    return;
  }
  TellParent(WM_MEMOTREE_MARKS);
  Default();
}

void CMemoTreeCtrl::OnClick(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_collapsePending) return;
  m_collapsePending = false;
  HTREEITEM caret = GetSelectedItem();
  // The root loses its mark even when it is the caret.
  for (HTREEITEM item : MarkedItems())
    if (item != caret || item == GetRootItem()) Mark(item, false);
  TellParent(WM_MEMOTREE_MARKS);
}

void CMemoTreeCtrl::OnItemExpanded(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (m_quietExpand) return;
  const auto* view = reinterpret_cast<const NMTREEVIEW*>(header);
  HTREEITEM item = view->itemNew.hItem;
  int kind = GetItemKind(item);
  if ((kind != kClosedFolderImage && kind != kOpenFolderImage) || item == GetRootItem()) return;
  // TVN_ITEMEXPANDED comes after the change, so the state read here is the new one.
  int image = (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) ? kOpenFolderImage : kClosedFolderImage;
  SetItemImage(item, image);
  TellParent(WM_MEMOTREE_FOLDERSTATE, WPARAM(image), LPARAM(item));
}

void CMemoTreeCtrl::OnLButtonDblClk(UINT, CPoint point) {
  UINT where = 0;
  HTREEITEM hit = HitTest(point, &where);
  if (hit == 0 || !(where & TVHT_ONITEM)) {
    // Only a double click that meets no item makes a new memo; one on an item's button or indent
    // does nothing.
    if (hit == 0) SendCommand(kMemoNewCommand);
    return;
  }
  int kind = GetItemKind(hit);
  if (kind == kTextMemoImage || kind == kPictureMemoImage) {
    SendCommand(m_doubleClickEdits ? kMemoEditWindowCommand : kMemoTitleCommand);
    return;
  }
  if (hit == GetRootItem()) return;
  // The new state is the opposite of the picture, not of the tree's expanded state, so a folder
  // with nothing to expand still changes.
  int image = kind == kClosedFolderImage ? kOpenFolderImage : kClosedFolderImage;
  SetItemImage(hit, image);
  ExpandQuietly(hit, image == kOpenFolderImage ? TVE_EXPAND : TVE_COLLAPSE);
  TellParent(WM_MEMOTREE_FOLDERSTATE, WPARAM(image), LPARAM(hit));
}

void CMemoTreeCtrl::OnKeyDown(UINT key, UINT, UINT) {
  switch (key) {
    case VK_TAB:
      TellParent(WM_MEMOTREE_TABSTOP, (GetKeyState(VK_SHIFT) & 0x8000) ? 0 : 1);
      return;
    case VK_RETURN:
      SendCommand(kMemoTitleCommand);
      return;
    case VK_INSERT:
      SendCommand(kMemoNewCommand);
      return;
    case VK_DELETE:
      SendCommand(kMemoDeleteCommand);
      return;
    case VK_PRIOR:
    case VK_NEXT: {
      // The view moves by a page of whole items; the caret stays where it is.
      bool down = key == VK_NEXT;
      if (m_dragging) DrawDragRect();
      HTREEITEM item = down ? GetLastVisibleItem() : GetFirstVisibleItem();
      UINT page = GetVisibleCount();
      // The walk stops early at either end of the tree, and the last item reached is brought into
      // view.
      for (UINT step = 0; item != 0 && step < page; ++step) {
        HTREEITEM next = down ? GetNextVisibleItem(item) : GetPrevVisibleItem(item);
        if (next == 0) break;
        item = next;
      }
      if (item != 0) EnsureVisible(item);
      if (m_dragging) DrawDragRect();
      return;
    }
    default:
      break;
  }
  Default();
}

// Enter, Tab and Escape also arrive as characters (13, 9, 27) after their key-down; dropped here,
// they never reach the tree control's search by typed letters.
void CMemoTreeCtrl::OnChar(UINT key, UINT, UINT) {
  switch (key) {
    case 9: case 13: case 27: case 33: case 34: case 45: case 46:
      return;
    default:
      Default();
  }
}

void CMemoTreeCtrl::OnKillFocus(CWnd*) {
  Default();
  ShowMarksAsDropHighlight(true);
}

void CMemoTreeCtrl::OnSetFocus(CWnd*) {
  ShowMarksAsDropHighlight(false);
  Default();
}

void CMemoTreeCtrl::OnDestroy() {
  StopDragTimer();
  m_entries.clear();
  Default();
  // The tree control does not own its image list, so the list is deleted only after the control
  // has handled its own destruction.
  m_images.DeleteImageList();
}
