// The memo pad's folder tree: one item per memo record under the root "目次", the division
// roots as its children, folders and memos below them. Beside the tree view it keeps several
// marked items, drags them to another place (or onto the main program's trash can) with the
// moves that cannot be stored refused before anything changes, keeps folder pictures in step
// with their open state, shows a context menu with a server memo's last updater, and finds
// items by key and by title.
#pragma once

#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "memo/tree/memo_tree_images.h"
#include "platform/afx/afx.h"
#include "util/memo/memo_record.h"

class MemoLoadTree;

// What an item's parameter points to (by index): appended, never removed while the tree lives;
// a moved item keeps its entry, so that a key held by the caller stays right.
struct MemoTreeItemEntry {
  RecKey key;
  int32_t division = 0;
  HTREEITEM linked = 0;  // the load tree's item this one mirrors (0: none)
  uint8_t kind = 0;      // the head's folder byte: non-zero for folders and roots
  char mark = 0;         // the device mark shown before a memo's title, 0 none
  bool secret = false;
};

// One marked item as a drag takes it.
struct MemoDragEntry {
  uint8_t folder = 0;      // 0 memo, 1 folder
  uint8_t imageGroup = 0;  // 0 text memo, 1 picture memo, 2 folder
  std::string title;       // left empty by CollectSelection
  int32_t division = 0;
  RecKey parent;  // the key of its parent item
  RecKey key;
  bool flag = true;  // cleared for an open folder whose subtree marks itself
  HTREEITEM item = 0;
};
using MemoDragList = std::vector<MemoDragEntry>;

// Where a drop puts the dragged items against the target.
enum MemoDropMode : int { kDropInto = 0, kDropAfter = 1, kDropBefore = 2 };

class CMemoTreeCtrl : public CTreeCtrl {
 public:
  static constexpr const char* kRootTitle = "目次";
  static constexpr uint8_t kTopFolderByte = 9;  // the folder byte of the root's pseudo head

  CMemoTreeCtrl() = default;
  ~CMemoTreeCtrl() override;

  // Builds the item pictures (bitmap 133) and gives them to the tree.
  BOOL CreateImageList();
  // Inserts an item for a memo head under `parent` after `after` (TVI_LAST, TVI_FIRST or a
  // child), with its entry, picture and title, and makes it visible. Unless it is the root's
  // pseudo head (folder byte 9), a closed parent folder opens and the parent window hears it
  // (0x66, wParam 3). 0 when the tree refuses the item.
  HTREEITEM InsertMemoItem(const MemoChain& head, HTREEITEM parent, HTREEITEM after);
  // The same as last child, for a fill: not scrolled into view, the parent left as it is, and
  // a folder that is not closed open from the start (its children then join the shown rows
  // as they come, instead of the rows being laid out again at each opening).
  HTREEITEM AppendMemoItem(const MemoChain& head, HTREEITEM parent);
  // Sets the shown text: the title, after "[c]" when a memo carries device mark c.
  void SetItemTitle(HTREEITEM item, uint8_t mark, bool heading, const char* title);
  // The title without a device mark; "目次" for the root.
  std::string GetItemTitle(HTREEITEM item) const;
  // The item's picture (MemoTreeImage); kNoImage for no item.
  int GetItemKind(HTREEITEM item) const;
  void SetItemImage(HTREEITEM item, int image) { CTreeCtrl::SetItemImage(item, image, image); }

  RecKey GetItemKey(HTREEITEM item) const;
  int32_t GetItemDivision(HTREEITEM item) const;
  // The entry of an item (null for none), by item or by its index.
  const MemoTreeItemEntry* GetItemEntry(HTREEITEM item) const;
  MemoTreeItemEntry* GetItemEntry(HTREEITEM item);
  RecKey GetKeyAt(size_t index) const;
  // The key of the entry whose decimal index stands at `at` of a selection list.
  RecKey KeyFromText(size_t at, const std::vector<std::string>& list) const;
  // Links an item to the load tree's item it mirrors.
  void LinkItem(HTREEITEM item, HTREEITEM loadItem);

  // The item of the key (keys compared whole), searched depth first from the root; 0 for none.
  HTREEITEM FindItem(const RecKey& key) const;
  // The root item and its children (the division roots).
  BOOL IsRootLevel(HTREEITEM item) const;
  HTREEITEM GetLastDescendant(HTREEITEM item) const;
  // Makes the item the caret and scrolls it into view, without asking the parent (it asked).
  void SelectAndShow(HTREEITEM item);
  void SelectQuietly(HTREEITEM item);
  // Opens or closes an item without telling the parent (a fill, a move: the caller knows).
  void ExpandQuietly(HTREEITEM item, UINT code);
  // Every item less the root and the division roots.
  int GetMemoItemCount() const;
  // Deletes every item and forgets the entries.
  void ResetItems();

  // The marked items in display order as decimal entry indexes (and, when asked, a copy).
  void CollectSelectedKeys(std::vector<std::string>* list, std::vector<std::string>* copy = nullptr);
  // The drag list of the marked items in display order, division roots left out.
  void CollectSelection(MemoDragList* list);
  // The items outside the root level whose title contains `text` (all for an empty text);
  // memos only unless `folders`.
  void FindItemsByTitle(MemoDragList* list, const char* text, bool folders) const;
  // While the tree lacks the focus: selects `item` and moves the drop highlight to it.
  void SetDropHilite(HTREEITEM item);
  // Marks every item from `a` to `b` in display order, both included.
  void MarkRange(HTREEITEM a, HTREEITEM b);
  bool IsMarked(HTREEITEM item) const { return (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0; }
  void Mark(HTREEITEM item, bool marked);
  void UnmarkAll();
  // Every marked item in display order.
  std::vector<HTREEITEM> MarkedItems() const;

  // The owner's switches: a marked closed folder takes its whole subtree into a drag; a double
  // click on a memo opens it in its own window (command 117) instead of changing its title.
  bool m_subtreeMarking = false;
  bool m_doubleClickEdits = false;
  // Set while the delete command runs for memos dropped on the trash can.
  bool m_deleteByDrop = false;

  // The load tree that moves follow (the records' model, and the hidden control mirroring
  // it); without a model no drop is stored and none is made.
  void SetLoadTree(MemoLoadTree* model, CMemoTreeCtrl* loadCtrl) {
    m_model = model;
    m_loadCtrl = loadCtrl;
  }
  // The main program's frame (trash can, group confirmations) and the window the context
  // menu's command goes to; both default to the tree's top-level window.
  void SetFrameWindow(HWND frame) { m_frame = frame; }
  void SetCommandWindow(HWND window) { m_commandWindow = window; }
  // The pairs (old item, new item) of the last drop.
  const std::vector<std::pair<HTREEITEM, HTREEITEM>>& MovedPairs() const { return m_movedPairs; }

  // The drop of the dragged items on `target`, as a release of the mouse there makes it, with
  // every refusal; true when the items moved. Exposed so that callers can drop without a mouse.
  bool DropOn(HTREEITEM target, MemoDropMode mode, bool overTrash);
  // Whether the dragged items may go there (the place differs for each and lies outside them).
  bool CanDropOn(HTREEITEM target, MemoDropMode mode) const;
  // Starts a drag of the marked items (the caret's when none is marked), as the tree view's
  // drag notice does; false when the caret is at the root level.
  bool BeginDragOf(HTREEITEM item);

 protected:
  void OnSelChanged(NMHDR* header, LRESULT* result);
  void OnBeginDrag(NMHDR* header, LRESULT* result);
  void OnItemExpanded(NMHDR* header, LRESULT* result);
  void OnClick(NMHDR* header, LRESULT* result);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnChar(UINT key, UINT repeat, UINT flags);
  void OnKillFocus(CWnd* next);
  void OnSetFocus(CWnd* previous);
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  friend class MemoTreeDrop;

  HTREEITEM Insert(const MemoChain& head, HTREEITEM parent, HTREEITEM after, bool show);
  HWND Frame() const;
  HWND CommandWindow() const;
  LRESULT TellParent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendCommand(UINT command) const;
  // Makes `item` the caret through the tree view, asking the parent; false when it refused.
  // The old caret keeps its mark when `keepMarks`.
  bool MoveCaret(HTREEITEM item, bool keepMarks = false);
  void ShowContextMenu(CPoint point);
  void DrawDragRect();
  void StopDragTimer();
  void EndDrag();
  // Moves the item with its subtree under `parent` after `after` as copies with the same
  // entries (given `division`), recording the pairs; the new item.
  HTREEITEM MoveItems(HTREEITEM item, HTREEITEM parent, HTREEITEM after, int32_t division,
                      std::vector<std::pair<HTREEITEM, HTREEITEM>>* pairs);
  void ShowMarksAsDropHighlight(bool asDrop);

  CImageList m_images;
  std::vector<MemoTreeItemEntry> m_entries;
  HTREEITEM m_anchor = 0;
  bool m_collapsePending = false;  // a plain press on a marked item: the marks go on release
  bool m_caretRefused = false;
  bool m_quietCaret = false;       // a caret change the parent does not hear of
  bool m_quietExpand = false;      // an opening the tree's own handler already tells
  MemoLoadTree* m_model = nullptr;
  CMemoTreeCtrl* m_loadCtrl = nullptr;
  HWND m_frame = 0;
  HWND m_commandWindow = 0;

  // The drag under way.
  bool m_dragging = false;
  MemoDragList m_dragList;
  CRect m_dragRect;
  CPoint m_lastPoint;
  int m_scroll = 0;  // -1 up, 1 down, 0 none
  std::vector<std::pair<HTREEITEM, HTREEITEM>> m_movedPairs;
  std::vector<HTREEITEM> m_dropShown;  // marks shown as drop highlight while unfocused
};
