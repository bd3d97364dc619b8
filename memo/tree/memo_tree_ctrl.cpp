/*
 * Turns memo record heads into tree items and answers for them later: keys, titles, kinds, marks
 * and drag lists. Each insertion appends an entry to m_entries and stores its index in the item's
 * data, and lookups by item go back through that data, so the entries must keep their positions
 * while items exist. An item's picture doubles as its state: whether it is a memo, an open folder
 * or a closed one is read from the image index. Marks are the tree view's own selected bits,
 * gathered by walking the items in display order. Selections and expansions made by the program
 * run under quiet flags, which are put back afterwards.
 */
#include "memo/tree/memo_tree_ctrl.h"

#include <cstring>

#include "data/store/pda_marks.h"
#include "memo/records/memo_record.h"
#include "memo/tree/memo_tree_messages.h"
#include "platform/base/mbstring.h"
#include "memo/tree/memo_tree_walk.h"

namespace {

// Item data is the entry's index plus one, so that 0 (what the tree gives for no item) names
// no entry.
LPARAM DataOf(size_t index) { return LPARAM(index + 1); }

}  // namespace

CMemoTreeCtrl::~CMemoTreeCtrl() = default;

BOOL CMemoTreeCtrl::CreateImageList() {
  // The list is built once; a later call finds the handle and only attaches it again. Pictures are
  // 16 pixels wide and white is the transparent colour.
  if (m_images.GetSafeHandle() == 0 && !m_images.Create(kMemoTreeBitmap, 16, 0, RGB(255, 255, 255))) return FALSE;
  SetImageList(&m_images, TVSIL_NORMAL);
  return TRUE;
}

// The pointer goes into a vector, so it holds only until the next insertion or reset; take what is
// needed from it before adding items.
const MemoTreeItemEntry* CMemoTreeCtrl::GetItemEntry(HTREEITEM item) const {
  if (item == 0) return nullptr;
  DWORD_PTR data = GetItemData(item);
  if (data == 0 || data > m_entries.size()) return nullptr;
  return &m_entries[data - 1];
}

MemoTreeItemEntry* CMemoTreeCtrl::GetItemEntry(HTREEITEM item) {
  return const_cast<MemoTreeItemEntry*>(static_cast<const CMemoTreeCtrl*>(this)->GetItemEntry(item));
}

HTREEITEM CMemoTreeCtrl::InsertMemoItem(const MemoChain& head, HTREEITEM parent, HTREEITEM after) {
  return Insert(head, parent, after, true);
}

HTREEITEM CMemoTreeCtrl::AppendMemoItem(const MemoChain& head, HTREEITEM parent) {
  return Insert(head, parent, TVI_LAST, false);
}

HTREEITEM CMemoTreeCtrl::Insert(const MemoChain& head, HTREEITEM parent, HTREEITEM after, bool show) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&head);
  MemoTreeItemEntry entry;
  // The key is the head's leading bytes; the secret, closed, picture and device mark flags are
  // likewise read at fixed byte offsets, so this depends on the record's layout.
  std::memcpy(&entry.key, bytes, sizeof entry.key);
  entry.division = head.division;
  entry.kind = head.kind;
  entry.secret = bytes[kMemoSecretAt] == 1;
  int image = kTextMemoImage;
  // The root's pseudo head gets the open picture whatever its closed byte says.
  if (head.kind != 0)
    image = bytes[kMemoClosedAt] == 1 && head.kind != kTopFolderByte ? kClosedFolderImage : kOpenFolderImage;
  else if (bytes[kMemoPictureAt] == 1)
    image = kPictureMemoImage;
  // The shown text: the title, after the device mark of a memo that has one.
  uint8_t mark = bytes[kMemoDeviceMarkAt];
  // Folders get no mark, and a lookup that yields 0 leaves the title without a prefix.
  entry.mark = head.kind == 0 && mark != 0 ? GetPDAMark(mark) : 0;
  std::string text;
  if (entry.mark != 0) text = std::string("[") + entry.mark + "]";
  // The title's length is bounded by its array, so a title that fills it with no terminating zero
  // is not read past the end.
  if (head.kind == kTopFolderByte)
    text += kRootTitle;
  else
    text.append(head.title, strnlen(head.title, sizeof head.title));
  // The entry goes in before the item because the item's data is made from its position: the first
  // entry has index 0 and gives data 1. If the tree refuses the item, the entry is taken off
  // again, so no index is left without an item.
  m_entries.push_back(entry);
  // Opened as TVM_EXPAND would have opened it: later openings by the program are not told.
  UINT opened = !show && image == kOpenFolderImage ? TVIS_EXPANDED | TVIS_EXPANDEDONCE : 0;
  HTREEITEM item = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE, text.c_str(), image,
                              image, opened, TVIS_EXPANDED | TVIS_EXPANDEDONCE, DataOf(m_entries.size() - 1), parent,
                              after);
  if (item == 0) {
    m_entries.pop_back();
    return 0;
  }
  if (!show) return item;
  // The new item already hangs below the parent here, so the expansion has a child to show. The
  // opening is done quietly and the parent window is then told once, explicitly.
  if (head.kind != kTopFolderByte && parent != 0 && parent != TVI_ROOT && GetItemKind(parent) == kClosedFolderImage) {
    SetItemImage(parent, kOpenFolderImage);
    ExpandQuietly(parent, TVE_EXPAND);
    TellParent(WM_MEMOTREE_FOLDERSTATE, kOpenFolderImage);
  }
  EnsureVisible(item);
  return item;
}

// The entry's mark is changed together with the text, since GetItemTitle strips a prefix only when
// the two agree. With mark character P the title "Plan" is shown as "[P]Plan". The title must not
// be null.
void CMemoTreeCtrl::SetItemTitle(HTREEITEM item, uint8_t mark, bool heading, const char* title) {
  std::string text;
  char c = (!heading && mark != 0) ? GetPDAMark(mark) : 0;
  if (c != 0) text = std::string("[") + c + "]";
  if (MemoTreeItemEntry* entry = GetItemEntry(item)) entry->mark = c;
  text += title;
  SetItemText(item, text.c_str());
}

std::string CMemoTreeCtrl::GetItemTitle(HTREEITEM item) const {
  if (item == 0) return {};
  if (item == GetRootItem()) return kRootTitle;
  std::string text = static_cast<const char*>(GetItemText(item));
  // The mark the title was shown with, whatever the title itself begins with.
  const MemoTreeItemEntry* entry = GetItemEntry(item);
  // A memo without a mark whose own title is "[A] list" comes back whole, because its entry's mark
  // is 0; "[P]Plan" with entry mark P comes back as "Plan".
  if (entry != nullptr && entry->mark != 0 && text.size() >= 3 && text[0] == '[' && text[1] == entry->mark &&
      text[2] == ']')
    return text.substr(3);
  return text;
}

int CMemoTreeCtrl::GetItemKind(HTREEITEM item) const {
  int image = kNoImage, selected = kNoImage;
  if (item == 0 || !GetItemImage(item, image, selected)) return kNoImage;
  return image;
}

RecKey CMemoTreeCtrl::GetItemKey(HTREEITEM item) const {
  const MemoTreeItemEntry* entry = GetItemEntry(item);
  return entry != nullptr ? entry->key : RecKey{};
}

int32_t CMemoTreeCtrl::GetItemDivision(HTREEITEM item) const {
  const MemoTreeItemEntry* entry = GetItemEntry(item);
  return entry != nullptr ? entry->division : 0;
}

RecKey CMemoTreeCtrl::GetKeyAt(size_t index) const { return index < m_entries.size() ? m_entries[index].key : RecKey{}; }

// Takes the zero-based indexes that CollectSelectedKeys writes, not the item data. The whole text
// must be a number: "12" gives entry 12, while "12x", an empty text or an index past the entries
// gives an empty key.
RecKey CMemoTreeCtrl::KeyFromText(size_t at, const std::vector<std::string>& list) const {
  if (at >= list.size()) return {};
  char* end = nullptr;
  unsigned long index = std::strtoul(list[at].c_str(), &end, 10);
  if (end == list[at].c_str() || *end != 0) return {};
  return GetKeyAt(index);
}

void CMemoTreeCtrl::LinkItem(HTREEITEM item, HTREEITEM loadItem) {
  if (MemoTreeItemEntry* entry = GetItemEntry(item)) entry->linked = loadItem;
}

HTREEITEM CMemoTreeCtrl::FindItem(const RecKey& key) const {
  // Depth first with an explicit stack of next items: a tree of thousands stays off the call stack.
  std::vector<HTREEITEM> pending{GetRootItem()};
  while (!pending.empty()) {
    HTREEITEM item = pending.back();
    pending.pop_back();
    if (item == 0) continue;
    if (const MemoTreeItemEntry* entry = GetItemEntry(item); entry != nullptr && SameKey(entry->key, key)) return item;
    // The sibling is pushed first so that the child is popped first, which keeps the search depth
    // first. Missing neighbours are pushed as 0 and skipped above. If two items share a key, the
    // upper one is found.
    pending.push_back(GetNextSiblingItem(item));
    pending.push_back(GetChildItem(item));
  }
  return 0;
}

BOOL CMemoTreeCtrl::IsRootLevel(HTREEITEM item) const {
  if (item == 0) return FALSE;
  HTREEITEM root = GetRootItem();
  return item == root || GetParentItem(item) == root;
}

// Goes to the last child at each level until an item has none. For a folder with children A and B,
// where B holds C, it steps to A, B, then C. An item without children is returned itself.
HTREEITEM CMemoTreeCtrl::GetLastDescendant(HTREEITEM item) const {
  for (HTREEITEM child = GetChildItem(item); child != 0; child = GetChildItem(item)) {
    item = child;
    for (HTREEITEM next = GetNextSiblingItem(item); next != 0; next = GetNextSiblingItem(item)) item = next;
  }
  return item;
}

void CMemoTreeCtrl::SelectAndShow(HTREEITEM item) {
  SelectQuietly(item);
  EnsureVisible(item);
}

// The previous flag is restored rather than cleared, so a call nested inside another quiet stretch
// does not end it early.
void CMemoTreeCtrl::ExpandQuietly(HTREEITEM item, UINT code) {
  bool quiet = m_quietExpand;
  m_quietExpand = true;
  Expand(item, code);
  m_quietExpand = quiet;
}

void CMemoTreeCtrl::SelectQuietly(HTREEITEM item) {
  bool quiet = m_quietCaret;
  m_quietCaret = true;
  SelectItem(item);
  m_quietCaret = quiet;
}


int CMemoTreeCtrl::GetMemoItemCount() const {
  int count = 0;
  for (HTREEITEM item = GetRootItem(); item != 0; item = NextInOrder(*this, item))
    if (!IsRootLevel(item)) ++count;
  return count;
}

// The items go before the entries, as their data index into them. The anchor and the highlighted
// items are handles of deleted items afterwards and must be dropped too. Indexes start again at 0,
// so selection lists collected earlier no longer apply.
void CMemoTreeCtrl::ResetItems() {
  DeleteAllItems();
  m_entries.clear();
  m_anchor = 0;
  m_dropShown.clear();
}

// Only the selected bit is in the mask, so the caret and the item's other states stay as they are.
void CMemoTreeCtrl::Mark(HTREEITEM item, bool marked) {
  if (item != 0) SetItemState(item, marked ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

// The result is a snapshot, which lets callers change marks while looping over it.
std::vector<HTREEITEM> CMemoTreeCtrl::MarkedItems() const {
  std::vector<HTREEITEM> marked;
  for (HTREEITEM item = GetRootItem(); item != 0; item = NextInOrder(*this, item))
    if (IsMarked(item)) marked.push_back(item);
  return marked;
}

void CMemoTreeCtrl::UnmarkAll() {
  for (HTREEITEM item : MarkedItems()) Mark(item, false);
}

// The first end met starts the range and the second closes it, so a and b may come in either
// order; when they are equal, one item is marked. Both must belong to this tree: with only one
// met, the marks would run to the last item.
void CMemoTreeCtrl::MarkRange(HTREEITEM a, HTREEITEM b) {
  if (a == 0 || b == 0) return;
  bool inside = false;
  for (HTREEITEM item = GetRootItem(); item != 0; item = NextInOrder(*this, item)) {
    bool end = item == a || item == b;
    if (inside || end) Mark(item, true);
    if (!end) continue;
    if (inside || a == b) break;
    inside = true;
  }
}

// Unlike CollectSelection, this keeps the root and the division roots when they are marked.
void CMemoTreeCtrl::CollectSelectedKeys(std::vector<std::string>* list, std::vector<std::string>* copy) {
  list->clear();
  for (HTREEITEM item : MarkedItems()) {
    DWORD_PTR data = GetItemData(item);
    if (data != 0) list->push_back(std::to_string(data - 1));
  }
  if (copy != nullptr) *copy = *list;
}

namespace {

// Open and closed folders both fall into image group 2. An item without an entry gets division 0
// and an empty key.
MemoDragEntry DragEntryOf(const CMemoTreeCtrl& tree, HTREEITEM item) {
  MemoDragEntry entry;
  const MemoTreeItemEntry* data = tree.GetItemEntry(item);
  int kind = tree.GetItemKind(item);
  bool folder = kind == kClosedFolderImage || kind == kOpenFolderImage;
  entry.folder = folder ? 1 : 0;
  entry.imageGroup = folder ? 2 : uint8_t(kind == kPictureMemoImage ? 1 : 0);
  entry.division = data != nullptr ? data->division : 0;
  entry.parent = tree.GetItemKey(tree.GetParentItem(item));
  entry.key = data != nullptr ? data->key : RecKey{};
  entry.item = item;
  return entry;
}

}  // namespace

void CMemoTreeCtrl::CollectSelection(MemoDragList* list) {
  list->clear();
  if (m_subtreeMarking) {
    // A marked closed folder brings its hidden subtree along; an open one's children are
    // marked or not as the user left them.
    for (HTREEITEM item : MarkedItems()) {
      if (GetItemKind(item) != kClosedFolderImage) continue;
      HTREEITEM last = GetLastDescendant(item);
      // The walk ends at the item following the last descendant, or at the end of the tree. For a
      // closed folder F holding A and B, followed by G, it marks F, A and B and stops at G.
      for (HTREEITEM inner = item; inner != 0 && inner != NextInOrder(*this, last); inner = NextInOrder(*this, inner))
        Mark(inner, true);
    }
  }
  HTREEITEM root = GetRootItem();
  // The marks are gathered anew because the step above may have added some.
  for (HTREEITEM item : MarkedItems()) {
    if (item == root || GetParentItem(item) == root) continue;
    MemoDragEntry entry = DragEntryOf(*this, item);
    // An open folder inside a marked closed one also has its flag cleared; its children are in the
    // list through their own marks.
    if (m_subtreeMarking && GetItemKind(item) == kOpenFolderImage) entry.flag = false;
    list->push_back(entry);
  }
}

void CMemoTreeCtrl::FindItemsByTitle(MemoDragList* list, const char* text, bool folders) const {
  list->clear();
  for (HTREEITEM item = GetRootItem(); item != 0; item = NextInOrder(*this, item)) {
    if (IsRootLevel(item)) continue;
    int kind = GetItemKind(item);
    if (!folders && (kind == kClosedFolderImage || kind == kOpenFolderImage)) continue;
    std::string title = GetItemTitle(item);
    // A null or empty text matches everything. The search goes by multibyte characters, so a match
    // cannot begin in the second byte of a Japanese character. The title comes without its device
    // mark, which is therefore not searched.
    if (text != nullptr && *text != 0 &&
        _mbsstr(reinterpret_cast<const unsigned char*>(title.c_str()), reinterpret_cast<const unsigned char*>(text)) ==
            nullptr)
      continue;
    list->push_back(DragEntryOf(*this, item));
  }
}

// Passing 0 takes away both the highlight and the selection. The selection is made quietly, so
// passing over items during a drag does not make the parent open them.
void CMemoTreeCtrl::SetDropHilite(HTREEITEM item) {
  if (m_hWnd != 0 && ::GetFocus() == m_hWnd) return;
  for (HTREEITEM shown : m_dropShown) SetItemState(shown, 0, TVIS_DROPHILITED);
  m_dropShown.clear();
  SelectQuietly(item);
  if (item != 0) {
    SetItemState(item, TVIS_DROPHILITED, TVIS_DROPHILITED);
    m_dropShown.push_back(item);
  }
}

void CMemoTreeCtrl::ShowMarksAsDropHighlight(bool asDrop) {
  // Without the focus the marks would show grey like any unfocused selection: the drop
  // highlight keeps them as visible as they were.
  for (HTREEITEM shown : m_dropShown) SetItemState(shown, 0, TVIS_DROPHILITED);
  // The list records exactly which items carry the highlight, so it is emptied with them and
  // refilled from the current marks; clearing therefore works even if the marks changed in
  // between.
  m_dropShown.clear();
  if (!asDrop) return;
  for (HTREEITEM item : MarkedItems()) {
    SetItemState(item, TVIS_DROPHILITED, TVIS_DROPHILITED);
    m_dropShown.push_back(item);
  }
}

HWND CMemoTreeCtrl::Frame() const { return m_frame != 0 ? m_frame : ::GetAncestor(m_hWnd, GA_ROOT); }

HWND CMemoTreeCtrl::CommandWindow() const {
  return m_commandWindow != 0 ? m_commandWindow : ::GetAncestor(m_hWnd, GA_ROOT);
}

// The message is sent, not posted, so the parent has handled it by the time this returns and its
// answer can be used. Without a window or a parent the answer is 0.
LRESULT CMemoTreeCtrl::TellParent(UINT message, WPARAM wParam, LPARAM lParam) const {
  HWND parent = m_hWnd != 0 ? ::GetParent(m_hWnd) : 0;
  return parent != 0 ? ::SendMessageA(parent, message, wParam, lParam) : 0;
}

// The command goes to the tree's direct parent, not to CommandWindow.
void CMemoTreeCtrl::SendCommand(UINT command) const {
  TellParent(WM_COMMAND, MAKEWPARAM(command, 0), LPARAM(m_hWnd));
}
