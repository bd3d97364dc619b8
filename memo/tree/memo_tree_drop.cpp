// Dragging the marked items to another place of the folder tree or onto the main program's
// trash can. Every refusal is decided before any record changes: a place that would not move
// an item, a group the frame does not confirm, a server that is not connected, memos of a
// server's group and of local data in one drop (refused as a whole), a record that cannot be
// read. The records are then moved in one run of changes, whole or not at all, and only a
// stored move moves the items.
#include <algorithm>
#include <cstdio>
#include <map>

#include "data/core/file_error.h"
#include "data/server/record_keys.h"
#include "data/store/division_table.h"
#include "memo/records/memo_load_tree.h"
#include "memo/records/memo_moves.h"
#include "memo/records/memo_record.h"
#include "memo/records/record_read_mode.h"
#include "memo/tree/memo_drop_cursors.h"
#include "memo/tree/memo_tree_ctrl.h"
#include "memo/tree/memo_tree_messages.h"
#include "util/module_messages.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 50;
// Marks the shop division, which lies above 2 but is no group.
constexpr int32_t kShopDivision = 0xFFFFFF;

// Divisions 0, 1 and 2, negative values and the shop division are not groups, so 3 is the first
// that can be.
bool IsGroupDivision(int32_t division) { return division > 2 && division != kShopDivision; }

// A group division whose server is not the one connected.
bool OnOtherServer(int32_t division) {
  if (!IsGroupDivision(division)) return false;
  int server = GetServerkeyFromDivision(division);
  // A server key of 0 counts as no other server, so such a group passes.
  return server != 0 && server != GetCurrentServerID();
}

void Warn(HWND owner, const char* text, const char* caption, UINT icon) {
  ::MessageBoxA(owner, text, caption, MB_OK | icon);
}

bool IsFolderKind(int kind) { return kind == kClosedFolderImage || kind == kOpenFolderImage; }

}  // namespace

// DrawFocusRect inverts pixels, so a second call with the same rectangle erases the first. Callers
// therefore pair the calls: once before the rectangle moves or the tree scrolls, once after. An
// unpaired call leaves a ghost frame behind.
void CMemoTreeCtrl::DrawDragRect() {
  if (m_dragRect.IsRectEmpty()) return;
  HDC dc = ::GetDC(m_hWnd);
  ::DrawFocusRect(dc, &m_dragRect);
  ::ReleaseDC(m_hWnd, dc);
}

// A nonzero m_scroll doubles as the sign that the timer runs, so a second call does nothing.
void CMemoTreeCtrl::StopDragTimer() {
  if (m_scroll != 0 && m_hWnd != 0) KillTimer(kScrollTimer);
  m_scroll = 0;
}

void CMemoTreeCtrl::OnBeginDrag(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* view = reinterpret_cast<const NMTREEVIEW*>(header);
  if (!BeginDragOf(view->itemNew.hItem)) return;
  // BeginDragOf has set m_lastPoint to the middle of the item; the real grip point replaces it
  // here, or the first mouse move would make the rectangle jump.
  m_lastPoint = CPoint(view->ptDrag.x, view->ptDrag.y);
}

// Needs a caret below the root level that was not refused. On success the mouse is captured and
// the rectangle is on screen, so each true answer has to be followed by EndDrag.
bool CMemoTreeCtrl::BeginDragOf(HTREEITEM item) {
  HTREEITEM caret = GetSelectedItem();
  if (caret == 0 || IsRootLevel(caret) || m_caretRefused || item == 0) return false;
  m_collapsePending = false;
  CRect rect;
  if (!GetItemRect(item, &rect, TRUE)) rect.SetRectEmpty();
  m_dragRect = rect;
  m_lastPoint = rect.CenterPoint();
  // An unmarked item joins the marks before CollectSelection gathers them, so the item under the
  // mouse is part of the drag as well.
  if (!IsMarked(item)) Mark(item, true);
  CollectSelection(&m_dragList);
  if (m_dragList.empty()) return false;
  // DropOn appends the old and new handles of moved items to this list, so pairs of an earlier
  // drag have to go first.
  m_movedPairs.clear();
  m_dragging = true;
  SetCapture();
  DrawDragRect();
  return true;
}

void CMemoTreeCtrl::OnMouseMove(UINT flags, CPoint point) {
  if (!m_dragging) {
    Default();
    return;
  }
  ::SendMessageA(Frame(), WM_MAIN_TRASHHITTEST, 1, 0);
  // Erases the rectangle at its old place; the call at the end draws it at the new one.
  DrawDragRect();
  UINT where = 0;
  HTREEITEM hit = HitTest(point, &where);
  if (hit != 0 && hit != GetRootItem()) {
    CRect row;
    GetItemRect(hit, &row, FALSE);
    // The row is split at its middle: with a top of 32 and a height of 16, y = 39 means before the
    // item and y = 40 means into a folder or after a memo. OnLButtonUp splits it the same way, so
    // the cursor shows what the drop will do.
    bool upper = point.y < row.top + row.Height() / 2;
    int cursor = upper ? kDropBeforeCursor : (IsFolderKind(GetItemKind(hit)) ? kDropIntoCursor : kDropAfterCursor);
    if (HCURSOR shape = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(cursor))) ::SetCursor(shape);
  }
  CRect client;
  GetClientRect(&client);
  // A rectangle's bottom edge lies just outside it, hence >= there and < at the top.
  int scroll = point.y < client.top ? -1 : point.y >= client.bottom ? 1 : 0;
  // The timer is touched only when the direction changes. Setting it anew on each mouse move would
  // restart its interval, and scrolling would stall while the mouse keeps moving. StopDragTimer
  // clears m_scroll, so the new direction is stored after it.
  if (scroll != m_scroll) {
    StopDragTimer();
    if (scroll != 0) SetTimer(kScrollTimer, kScrollInterval, nullptr);
    m_scroll = scroll;
  }
  m_dragRect.OffsetRect(point.x - m_lastPoint.x, point.y - m_lastPoint.y);
  m_lastPoint = point;
  DrawDragRect();
  (void)flags;
}

void CMemoTreeCtrl::OnTimer(UINT_PTR id) {
  if (id != kScrollTimer || m_scroll == 0) {
    Default();
    return;
  }
  // The rectangle comes off before EnsureVisible can scroll the rows under it; otherwise its
  // pixels would scroll along and the next inverting draw would miss them.
  DrawDragRect();
  HTREEITEM edge = m_scroll < 0 ? GetFirstVisibleItem() : GetLastVisibleItem();
  HTREEITEM next = edge == 0 ? 0 : m_scroll < 0 ? GetPrevVisibleItem(edge) : GetNextVisibleItem(edge);
  if (next != 0) EnsureVisible(next);
  DrawDragRect();
}

// Ends only the visible side of the drag; m_dragList stays for DropOn. The rectangle is erased
// before it is emptied, because DrawDragRect skips an empty one, and m_dragging is already false
// when ReleaseCapture sends its capture-changed message.
void CMemoTreeCtrl::EndDrag() {
  StopDragTimer();
  DrawDragRect();
  m_dragRect.SetRectEmpty();
  m_dragging = false;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CMemoTreeCtrl::OnLButtonUp(UINT, CPoint point) {
  if (!m_dragging) {
    Default();
    return;
  }
  bool overTrash = ::SendMessageA(Frame(), WM_MAIN_TRASHHITTEST, 0, 0) != 0;
  EndDrag();
  UINT where = 0;
  HTREEITEM target = HitTest(point, &where);
  // Only before and after are told apart here; MemoTreeDrop::Run turns the mode into kDropInto for
  // folders. With no item under the mouse the target stays 0, which Run refuses unless the drop
  // was over the trash can.
  MemoDropMode mode = kDropAfter;
  if (target != 0) {
    CRect row;
    GetItemRect(target, &row, FALSE);
    if (point.y < row.top + row.Height() / 2) mode = kDropBefore;
  }
  DropOn(target, mode, overTrash);
}

// One dragged item that the place does not suit refuses the whole drop, even when the others could
// move.
bool CMemoTreeCtrl::CanDropOn(HTREEITEM target, MemoDropMode mode) const {
  if (target == 0 || target == GetRootItem()) return false;
  // Climbs from the target to the root: a dragged item found on the way means the drop would put
  // that item into itself or below itself.
  for (HTREEITEM above = target; above != 0; above = GetParentItem(above))
    for (const MemoDragEntry& entry : m_dragList)
      if (entry.item == above) return false;
  for (const MemoDragEntry& entry : m_dragList) {
    HTREEITEM previous = GetPrevSiblingItem(entry.item);
    HTREEITEM next = GetNextSiblingItem(entry.item);
    // These three places leave the item where it is. With siblings A, B, C and B dragged, they are
    // after the memo A and before C; with C dragged, it is the parent, whose last child C already
    // is. A folder as previous sibling is let through, since a drop on its lower half goes into
    // it.
    if (target == previous && !IsFolderKind(GetItemKind(previous)) && mode == kDropAfter) return false;
    if (target == next && mode == kDropBefore) return false;
    if (next == 0 && target == GetParentItem(entry.item) && mode != kDropBefore) return false;
  }
  return true;
}

// The checks and the move of one drop, against the tree it was dragged in.
class MemoTreeDrop {
 public:
  explicit MemoTreeDrop(CMemoTreeCtrl& tree) : tree_(tree) {}

  bool Run(HTREEITEM target, MemoDropMode mode, bool overTrash);

 private:
  bool ConfirmGroups(HTREEITEM target);
  bool CheckServers(HTREEITEM target);
  // Reads the head's division; shows the read failure and answers false when it cannot.
  bool ReadDivision(HTREEITEM item, int32_t* division);
  bool CheckServerAndLocal(HTREEITEM parent);
  void Refuse(const char* text) { Warn(tree_.m_hWnd, text, "エラー", MB_ICONEXCLAMATION); }

  CMemoTreeCtrl& tree_;
};

// OnLButtonUp has already ended the drag; the check serves callers that come here with it still
// running. The list is cleared last because Run, and the delete command it may send, come before
// that.
bool CMemoTreeCtrl::DropOn(HTREEITEM target, MemoDropMode mode, bool overTrash) {
  if (m_dragging) EndDrag();
  MemoTreeDrop drop(*this);
  bool moved = drop.Run(target, mode, overTrash);
  m_dragList.clear();
  return moved;
}

// Collects the distinct divisions, the target's first, so the frame is asked once for each group.
// A target in 5 with items of 5, 7 and 1 asks for 5 and 7, as 1 is no group. The first answer of 0
// ends the drop.
bool MemoTreeDrop::ConfirmGroups(HTREEITEM target) {
  std::vector<int32_t> divisions{tree_.GetItemDivision(target)};
  for (const MemoDragEntry& entry : tree_.m_dragList)
    if (std::find(divisions.begin(), divisions.end(), entry.division) == divisions.end())
      divisions.push_back(entry.division);
  for (int32_t division : divisions)
    if (IsGroupDivision(division) && ::SendMessageA(tree_.Frame(), WM_MAIN_CONFIRMGROUP, WPARAM(division), 0) == 0)
      return false;
  return true;
}

bool MemoTreeDrop::CheckServers(HTREEITEM target) {
  if (OnOtherServer(tree_.GetItemDivision(target))) {
    Warn(tree_.m_hWnd, "接続されていないVRNｻｰﾊﾞへの\nﾃﾞｰﾀ挿入はできません。", "警告", MB_ICONINFORMATION);
    return false;
  }
  for (const MemoDragEntry& entry : tree_.m_dragList) {
    if (OnOtherServer(entry.division)) {
      Warn(tree_.m_hWnd, "接続されていないVRNｻｰﾊﾞの\nﾃﾞｰﾀは移動はできません。", "警告", MB_ICONINFORMATION);
      return false;
    }
  }
  return true;
}

bool MemoTreeDrop::ReadDivision(HTREEITEM item, int32_t* division) {
  RecKey key = tree_.GetItemKey(item);
  MemoRecord head;
  {
    // The inner block ends this scope right after the read, so the message box below does not run
    // under the changed read mode.
    ScopedRecordReadMode headOnly(1);
    head = MemoRecord::ReadHead(key);
  }
  if (head.empty()) {
    char text[160];
    std::snprintf(text, sizeof text, "ﾒﾓ帳ﾃﾞｰﾀの読み込みに失敗しました。(内部ｺｰﾄﾞ=%d RecKey=%d)", int(GetFileError()),
                  int(key.word[1]));
    Warn(tree_.m_hWnd, text, "ﾒﾓ帳", MB_ICONEXCLAMATION);
    return false;
  }
  *division = head.chain().division;
  return true;
}

bool MemoTreeDrop::CheckServerAndLocal(HTREEITEM parent) {
  // The divisions come from the stored records here, not from the values the tree items carry,
  // which the earlier checks used.
  int32_t into = 0;
  if (!ReadDivision(parent, &into)) return false;
  // Every dragged memo is checked before any moves: a drop moves all of them or none.
  for (const MemoDragEntry& entry : tree_.m_dragList) {
    int32_t division = 0;
    if (!ReadDivision(entry.item, &division)) return false;
    // Both answers are reduced to yes or no, so two different nonzero values still count as the
    // same side.
    if ((IsServerDivision(division) != 0) != (IsServerDivision(into) != 0)) {
      Warn(tree_.m_hWnd,
           "VRNｻｰﾊﾞのｸﾞﾙｰﾌﾟからﾛｰｶﾙのｸﾞﾙｰﾌﾟへ、または\r\nﾛｰｶﾙのｸﾞﾙｰﾌﾟからVRNｻｰﾊﾞのｸﾞﾙｰﾌﾟのﾃﾞｰﾀの\r\n移動はできません。",
           "警告", MB_ICONEXCLAMATION);
      return false;
    }
  }
  return true;
}

bool MemoTreeDrop::Run(HTREEITEM target, MemoDropMode mode, bool overTrash) {
  if (tree_.m_dragList.empty()) return false;
  // The trash can counts only when the point gives no valid place in the tree. The answer is false
  // even after the delete command, since no item was moved.
  if (target == 0 || !tree_.CanDropOn(target, mode)) {
    if (overTrash) {
      // The flag is up only during the call, so it reaches just what SendCommand runs before it
      // returns.
      tree_.m_deleteByDrop = true;
      tree_.SendCommand(kMemoDeleteCommand);
      tree_.m_deleteByDrop = false;
    } else {
      Refuse("移動先の指定が不正です。");
    }
    return false;
  }
  if (!ConfirmGroups(target) || !CheckServers(target)) return false;
  // A folder takes the items in, except on its upper half, which means before it. A folder at root
  // level takes them in on both halves, so nothing is dropped beside it.
  if (IsFolderKind(tree_.GetItemKind(target)) && !(mode == kDropBefore && !tree_.IsRootLevel(target)))
    mode = kDropInto;
  // An item whose parent is dragged too goes with it.
  MemoDragList moving;
  // With folder F and its memo M both marked, only F is kept in the list. Moving M by itself as
  // well would pull it out of F and set it next to F.
  for (const MemoDragEntry& entry : tree_.m_dragList) {
    bool carried = false;
    for (HTREEITEM above = tree_.GetParentItem(entry.item); above != 0 && !carried; above = tree_.GetParentItem(above))
      for (const MemoDragEntry& other : tree_.m_dragList) carried = carried || other.item == above;
    if (!carried) moving.push_back(entry);
  }
  HTREEITEM parent = mode == kDropInto ? target : tree_.GetParentItem(target);
  HTREEITEM after = mode == kDropAfter ? target : mode == kDropBefore ? tree_.GetPrevSiblingItem(target) : 0;
  // Into a folder means behind its last child; in an empty one `after` stays 0. That last child
  // may itself be dragged when the drop was on the upper half of a root-level folder, a case
  // CanDropOn lets through.
  if (mode == kDropInto) {
    for (HTREEITEM child = tree_.GetChildItem(target); child != 0; child = tree_.GetNextSiblingItem(child)) after = child;
  }
  // The place is named by an item that stays: a dragged one leaves it.
  auto dragged = [&](HTREEITEM item) {
    return std::any_of(moving.begin(), moving.end(), [&](const MemoDragEntry& e) { return e.item == item; });
  };
  while (after != 0 && dragged(after)) after = tree_.GetPrevSiblingItem(after);
  // CheckServerAndLocal reads m_dragList, so from here on it checks only the items that move by
  // themselves.
  tree_.m_dragList = moving;
  if (!CheckServerAndLocal(parent)) return false;
  if (tree_.m_model == nullptr) return false;

  std::vector<RecKey> keys;
  for (const MemoDragEntry& entry : moving) keys.push_back(entry.key);
  // An empty key goes with `after` being 0: no staying item precedes the place. The controls
  // express the same with TVI_FIRST.
  RecKey afterKey = after != 0 ? tree_.GetItemKey(after) : RecKey{};
  MemoMoveResult result = MoveMemos(keys, tree_.GetItemKey(parent), afterKey, *tree_.m_model);
  switch (result) {
    case MemoMoveResult::kMoved:
      break;
    case MemoMoveResult::kNotMovable:
      Refuse("移動先の指定が不正です。");
      return false;
    case MemoMoveResult::kServerAndLocal:
      CheckServerAndLocal(parent);
      return false;
    case MemoMoveResult::kUnreadable:
      Warn(tree_.m_hWnd, "ﾒﾓの移動を保存できませんでした。\nﾒﾓは元の場所にあります。", "ﾒﾓ帳", MB_ICONEXCLAMATION);
      return false;
    case MemoMoveResult::kNotStored:
      return false;  // the data library told of the write it could not make; nothing moved
  }

  // Stored: the items follow, and the hidden load tree with them.
  int32_t division = tree_.GetItemDivision(parent);
  HTREEITEM place = after != 0 ? after : TVI_FIRST;
  HTREEITEM loadPlace = 0;
  if (tree_.m_loadCtrl != nullptr) {
    const MemoTreeItemEntry* afterEntry = tree_.GetItemEntry(after);
    // The load tree also holds items the folder tree hides. With A, H, B there and H hidden, a
    // drop after A lands between A and H.
    loadPlace = afterEntry != nullptr && afterEntry->linked != 0 ? afterEntry->linked : TVI_FIRST;
  }
  const MemoTreeItemEntry* parentEntry = tree_.GetItemEntry(parent);
  HTREEITEM loadParent = parentEntry != nullptr ? parentEntry->linked : 0;
  tree_.m_quietCaret = true;
  tree_.SetRedraw(FALSE);
  // Maps old load tree handles to new ones, since MoveItems recreates the items it moves.
  std::map<HTREEITEM, HTREEITEM> loadMoved;
  HTREEITEM last = 0;
  for (const MemoDragEntry& entry : moving) {
    const MemoTreeItemEntry* moved = tree_.GetItemEntry(entry.item);
    HTREEITEM linked = moved != nullptr ? moved->linked : 0;
    if (tree_.m_loadCtrl != nullptr && linked != 0 && loadParent != 0) {
      std::vector<std::pair<HTREEITEM, HTREEITEM>> pairs;
      loadPlace = tree_.m_loadCtrl->MoveItems(linked, loadParent, loadPlace, division, &pairs);
      for (const auto& pair : pairs) loadMoved[pair.first] = pair.second;
    }
    last = tree_.MoveItems(entry.item, parent, place, division, &tree_.m_movedPairs);
    // Each moved item becomes the place for the next, which keeps their order: B and C dropped
    // after F give F, B, C.
    place = last;
  }
  // The new folder tree items may still name load items that no longer exist; each such link is
  // exchanged for the handle of the copy.
  for (const auto& pair : tree_.m_movedPairs)
    if (MemoTreeItemEntry* entry = tree_.GetItemEntry(pair.second))
      if (auto found = loadMoved.find(entry->linked); found != loadMoved.end()) entry->linked = found->second;
  if (tree_.GetItemKind(parent) == kClosedFolderImage) tree_.SetItemImage(parent, kOpenFolderImage);
  tree_.ExpandQuietly(parent, TVE_EXPAND);
  // Lowered before SelectItem, so the final selection runs without the flag, unlike the caret
  // changes during the move.
  tree_.m_quietCaret = false;
  tree_.SetRedraw(TRUE);
  tree_.UnmarkAll();
  tree_.SelectItem(last);
  tree_.TellParent(WM_MEMOTREE_DROPPED, 0, LPARAM(last));
  tree_.Mark(last, true);
  tree_.EnsureVisible(last);
  tree_.Invalidate();
  return true;
}

// A tree control cannot give an item a new parent, so the subtree is copied and the old one
// deleted. Handles to the old items are dead afterwards; `pairs` receives old and new handle of
// each copy, and the answer is the copy of `item`.
HTREEITEM CMemoTreeCtrl::MoveItems(HTREEITEM item, HTREEITEM parent, HTREEITEM after, int32_t division,
                                   std::vector<std::pair<HTREEITEM, HTREEITEM>>* pairs) {
  // The caller's value is kept and put back at the end, so a call from MemoTreeDrop::Run does not
  // lower the flag too early.
  bool quiet = m_quietCaret;
  m_quietCaret = true;
  // Copies first, parents before children; the old subtree goes once it is copied whole.
  struct Step {
    HTREEITEM from;
    HTREEITEM parent;
  };
  HTREEITEM top = 0;
  std::vector<Step> pending{{item, parent}};
  std::vector<HTREEITEM> opened;
  while (!pending.empty()) {
    Step step = pending.back();
    pending.pop_back();
    char text[512] = {};
    TVITEMA source{};
    source.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    source.hItem = step.from;
    source.stateMask = TVIS_EXPANDED;
    source.pszText = text;
    source.cchTextMax = sizeof text;
    if (!GetItem(&source)) continue;
    CString full = GetItemText(step.from);
    HTREEITEM copy = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, full, source.iImage,
                                source.iSelectedImage, 0, 0, source.lParam, step.parent,
                                step.from == item ? after : TVI_LAST);
    if (copy == 0) continue;
    if (step.from == item) top = copy;
    if (MemoTreeItemEntry* entry = GetItemEntry(copy)) entry->division = division;
    if (pairs != nullptr) pairs->push_back({step.from, copy});
    // Noted now and expanded later, because a folder cannot expand before its children have been
    // inserted.
    if (source.iImage == kOpenFolderImage) opened.push_back(copy);
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = GetChildItem(step.from); child != 0; child = GetNextSiblingItem(child))
      children.push_back(child);
    // Pushed in reverse because the stack hands out the last one first: children 1, 2, 3 go on as
    // 3, 2, 1 and are copied as 1, 2, 3.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back({*child, copy});
  }
  DeleteItem(item);
  // Parents were noted before their subfolders, so the reverse run opens inner folders first.
  for (auto open = opened.rbegin(); open != opened.rend(); ++open) ExpandQuietly(*open, TVE_EXPAND);
  m_quietCaret = quiet;
  return top;
}
