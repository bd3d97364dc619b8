/*
 * Turns the record model into the items of one or two tree controls, and a control back into a
 * tree-order record. ReloadMemoTree loads the model and hands it to CopyTreeToView, which fills
 * the load tree first, because the folder tree's items are linked to its handles. Both fills run
 * in pre-order, so a parent's handle is known before its children need it. Only after a successful
 * copy does the folder tree receive the model and the load tree, and SaveMemoTreeOrder then takes
 * the order from the load tree, where nothing is hidden.
 */
#include "memo/tree/memo_tree_fill.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_record.h"
#include "memo/tree/memo_tree_walk.h"
#include "util/records/memo_tree_block.h"

namespace {

constexpr int32_t kShopDivision = 0xFFFFFF;
constexpr uint16_t kDivisionZeroFlags = 0x0111;

}  // namespace

bool MemoShowRule::ShowsDivision(int32_t division) const {
  switch (division) {
    case 0:
      // An exact comparison, not a bit test: division 0 shows with no flag set or with exactly
      // personal, company and groups. Adding shops gives 0x1111, which hides it.
      return flags == 0 || flags == kDivisionZeroFlags;
    case 1:
      return (flags & kPersonal) != 0;
    case 2:
      return (flags & kCompany) != 0;
    case kShopDivision:
      return (flags & kShops) != 0;
    default: {
      if ((flags & kGroups) == 0) return false;
      // Without a list of divisions no group is shown, even with the group flag set.
      const MemoDivision* listed = divisions != nullptr ? FindMemoDivision(*divisions, division) : nullptr;
      return listed != nullptr && listed->selected;
    }
  }
}

MemoChain HeadOf(const MemoTreeItem& item, bool top) {
  MemoChain head;
  // Clears the whole head first, so bytes not set below are zero and the title, copied to one byte
  // less than its field, stays terminated.
  std::memset(&head, 0, sizeof head);
  std::memcpy(&head.key, &item.key, sizeof item.key);
  head.division = item.division;
  head.kind = top ? CMemoTreeCtrl::kTopFolderByte : item.kind;
  head.flag = item.level;
  BYTE* bytes = reinterpret_cast<BYTE*>(&head);
  bytes[kMemoClosedAt] = item.closed ? 1 : 0;
  bytes[kMemoSecretAt] = item.secret ? 1 : 0;
  bytes[kMemoPictureAt] = top ? 3 : item.picture ? 1 : 0;
  bytes[kMemoDeviceMarkAt] = item.deviceMark;
  std::strncpy(head.title, top ? CMemoTreeCtrl::kRootTitle : item.title.c_str(), sizeof head.title - 1);
  return head;
}

namespace {

// Inserts every shown item in pre-order; the items that end closed, in insertion order.
bool Fill(const MemoLoadTree& tree, CMemoTreeCtrl& ctrl, const MemoShowRule* rule, CMemoTreeCtrl* linkFrom,
          std::vector<HTREEITEM>* loadItems, std::vector<HTREEITEM>* closed) {
  std::vector<MemoLoadTree::Placed> order = tree.PreOrder();
  // The control's item of each model item; 0 where it is hidden (with what lies below).
  std::vector<HTREEITEM> byIndex;
  for (const MemoLoadTree::Placed& placed : order) {
    const MemoTreeItem& item = tree.item(placed.index);
    // Pre-order does not follow the index order, so the table grows to the highest index met so
    // far and gaps stay 0.
    if (size_t(placed.index) >= byIndex.size()) byIndex.resize(size_t(placed.index) + 1, 0);
    bool top = placed.index == MemoLoadTree::kTop;
    HTREEITEM parent = top ? TVI_ROOT : byIndex[size_t(item.parent)];
    // A skipped item leaves its slot at 0, which skips its children in turn. If folder 4 is
    // hidden, memo 7 below it finds byIndex[4] == 0 and is left out whatever the rule says of it.
    if (parent == 0) continue;
    if (!top && rule != nullptr && !rule->Shows(item)) continue;
    HTREEITEM added = ctrl.AppendMemoItem(HeadOf(item, top), parent);
    if (added == 0) return false;
    byIndex[size_t(placed.index)] = added;
    // `loadItems` has two roles: with `linkFrom` it supplies the handles to link to, without it
    // the function fills it at the end.
    if (linkFrom != nullptr && loadItems != nullptr && size_t(placed.index) < loadItems->size())
      ctrl.LinkItem(added, (*loadItems)[size_t(placed.index)]);
    if (!top && item.kind != 0 && item.closed) closed->push_back(added);
  }
  if (loadItems != nullptr && linkFrom == nullptr) *loadItems = std::move(byIndex);
  return true;
}

void Finish(CMemoTreeCtrl& ctrl, const std::vector<HTREEITEM>& closed) {
  // Everything is opened first, which also sets the open picture on folders with children, so the
  // closed ones get their picture back only afterwards. The reverse run collapses inner folders
  // before outer ones.
  ExpandAllFolders(ctrl);
  for (auto item = closed.rbegin(); item != closed.rend(); ++item) {
    ctrl.SetItemImage(*item, kClosedFolderImage);
    ctrl.ExpandQuietly(*item, TVE_COLLAPSE);
  }
  ctrl.SelectQuietly(ctrl.GetRootItem());
}

}  // namespace

void ExpandAllFolders(CMemoTreeCtrl& tree) {
  for (HTREEITEM item = tree.GetRootItem(); item != 0; item = NextInOrder(tree, item)) {
    // A folder without children has nothing to expand and keeps its picture.
    if (tree.GetChildItem(item) == 0) continue;
    int kind = tree.GetItemKind(item);
    if (kind == kClosedFolderImage) tree.SetItemImage(item, kOpenFolderImage);
    tree.ExpandQuietly(item, TVE_EXPAND);
  }
}

bool CopyTreeToView(const MemoLoadTree& tree, CMemoTreeCtrl* loadCtrl, CMemoTreeCtrl& folderTree,
                    const MemoShowRule* rule) {
  if (tree.empty()) return false;
  std::vector<HTREEITEM> loadItems;
  std::vector<HTREEITEM> closed;
  bool filled = true;
  if (loadCtrl != nullptr) {
    loadCtrl->SetRedraw(FALSE);
    loadCtrl->ResetItems();
    // No rule here: the load tree takes all items, so each item shown in the folder tree has one
    // to link to.
    filled = Fill(tree, *loadCtrl, nullptr, nullptr, &loadItems, &closed);
    if (filled) Finish(*loadCtrl, closed);
    loadCtrl->SetRedraw(TRUE);
  }
  folderTree.SetRedraw(FALSE);
  folderTree.ResetItems();
  // The handles gathered so far belong to the load tree and mean nothing in the folder tree.
  closed.clear();
  if (filled) filled = Fill(tree, folderTree, rule, loadCtrl, loadCtrl != nullptr ? &loadItems : nullptr, &closed);
  if (filled) Finish(folderTree, closed);
  folderTree.SetRedraw(TRUE);
  if (!filled) {
    folderTree.ResetItems();
    if (loadCtrl != nullptr) loadCtrl->ResetItems();
    return false;
  }
  folderTree.Invalidate();
  return true;
}

std::vector<BYTE> BuildMemoTreeRecord(const CMemoTreeCtrl& tree) {
  HTREEITEM root = tree.GetRootItem();
  if (root == 0) return {};
  std::vector<MemoTreeEntry> entries;
  entries.reserve(tree.GetCount());
  // Pre-order by the walk of the Part: down to a first child, on to a sibling, else up.
  int32_t depth = 0;
  HTREEITEM item = root;
  while (item != 0) {
    entries.push_back({tree.GetItemKey(item), depth});
    if (HTREEITEM child = tree.GetChildItem(item)) {
      item = child;
      ++depth;
      continue;
    }
    // Climbs until a sibling turns up. For root, F, M inside F, then N next to F, the step after M
    // goes up to F at depth 1 and on to N, giving depths 0, 1, 2, 1. At depth 0 it stops without
    // looking for siblings of the root.
    while (item != 0 && depth > 0) {
      if (HTREEITEM next = tree.GetNextSiblingItem(item)) {
        item = next;
        break;
      }
      item = tree.GetParentItem(item);
      --depth;
    }
    if (depth == 0) break;
  }
  return MakeMemoTreeBlock(entries);
}

namespace {

// The host's progress bar over a full load: its label says what loads, and it moves by one
// per hundredth of the memo records.
class LoadProgress {
 public:
  explicit LoadProgress(HWND bar) : bar_(bar) {
    if (bar_ == 0) return;
    DWORD records = GetDBRecCount(kMemoType, 0);
    // 250 records give a step of 2; fewer than 200 give 1, so the step is never 0.
    perStep_ = records / 100 > 0 ? records / 100 : 1;
  }
  // Shown when a load through the chain starts.
  void Start() {
    // Later calls do nothing, so Step can call this each time and the label changes only once
    // loading really begins.
    if (bar_ == 0 || started_) return;
    started_ = true;
    ::SendMessageA(bar_, PBM_SETPOS, 0, 0);
    if (HWND label = ::GetWindow(bar_, GW_HWNDPREV)) ::SetWindowTextA(label, "ﾒﾓ帳ﾃﾞｰﾀを読み込み中...");
  }
  void Step() {
    if (bar_ == 0) return;
    Start();
    if (++count_ < perStep_) return;
    count_ = 0;
    ::SendMessageA(bar_, PBM_DELTAPOS, 1, 0);
  }
  void Done() {
    // Fills the bar whatever the steps added up to, as the division by 100 rounds down.
    if (bar_ != 0) ::SendMessageA(bar_, PBM_SETPOS, 100, 0);
  }

 private:
  HWND bar_;
  DWORD perStep_ = 1;
  DWORD count_ = 0;
  bool started_ = false;
};

}  // namespace

bool ReloadMemoTree(MemoTreeLoad& load, const MemoDivisions& divisions, const MemoShowRule& rule, bool recover) {
  if (load.folderTree == nullptr) return false;
  LoadProgress progress(load.progress);
  auto step = [&progress] { progress.Step(); };
  bool opened;
  load.opening = MemoTreeOpening();
  if (recover) {
    progress.Start();
    opened = LoadMemoData(divisions, true, load.model, step);
  } else {
    opened = OpenMemoTree(divisions, load.model, load.kept, &load.opening, step);
  }
  bool copied = opened && CopyTreeToView(load.model, load.loadTree, *load.folderTree, &rule);
  // Tried once, and only for a tree that came from the order record; a tree from the chain that
  // the controls refuse is a failure.
  if (opened && !copied && load.opening.fromOrder) {
    // The order gave a tree the controls would not take: the chain rebuilds it.
    progress.Start();
    load.opening = MemoTreeOpening();
    opened = LoadMemoData(divisions, false, load.model, step);
    copied = opened && CopyTreeToView(load.model, load.loadTree, *load.folderTree, &rule);
  }
  progress.Done();
  if (!copied) {
    load.folderTree->ResetItems();
    if (load.loadTree != nullptr) load.loadTree->ResetItems();
    return false;
  }
  load.folderTree->SetLoadTree(&load.model, load.loadTree);
  // The result is not passed on: the trees are filled by now, so the reload counts as done even if
  // the order could not be written.
  SaveMemoTreeOrder(load);
  return true;
}

bool SaveMemoTreeOrder(MemoTreeLoad& load) {
  std::vector<BYTE> record =
      load.loadTree != nullptr ? BuildMemoTreeRecord(*load.loadTree) : BuildMemoTreeRecord(load.model);
  return SaveTreeOrderRecord(std::move(record), load.kept, true);
}
