// Filling the memo pad's two tree controls from the memo records: the hidden load tree, which
// holds every memo the load found and from which the tree-order record is built, and the
// folder tree the user sees, which mirrors it less what the division display hides. The
// records' own model (MemoLoadTree) is the source of both.
#pragma once

#include <cstdint>
#include <vector>

#include "memo/records/memo_divisions.h"
#include "memo/records/memo_load_tree.h"
#include "memo/records/memo_tree_open.h"
#include "memo/records/memo_tree_order.h"
#include "memo/tree/memo_tree_ctrl.h"

// The division display: which divisions the folder tree shows, and secret memos or not.
struct MemoShowRule {
  // The data-file preferences' memo division flags.
  static constexpr uint16_t kPersonal = 0x0001;
  static constexpr uint16_t kCompany = 0x0010;
  static constexpr uint16_t kGroups = 0x0100;
  static constexpr uint16_t kShops = 0x1000;

  uint16_t flags = kPersonal | kCompany | kGroups | kShops;
  bool secret = true;
  const MemoDivisions* divisions = nullptr;  // a group is shown when listed and selected

  bool ShowsDivision(int32_t division) const;
  bool Shows(const MemoTreeItem& item) const { return ShowsDivision(item.division) && (secret || !item.secret); }
};

// The head an item of the load tree stands for, as InsertMemoItem takes it (the top as the
// root's pseudo head, folder byte 9).
MemoChain HeadOf(const MemoTreeItem& item, bool top);

// Fills `loadCtrl` (when given) with every item of `tree`, and `folderTree` with those `rule`
// shows (all without a rule) and not below a hidden one, each linked to its load item. Closed
// folders end closed, all others open; the root is selected without a notice. False when a
// control refuses an item (both are then emptied).
bool CopyTreeToView(const MemoLoadTree& tree, CMemoTreeCtrl* loadCtrl, CMemoTreeCtrl& folderTree,
                    const MemoShowRule* rule);

// The tree-order record of a tree control: its root and everything below it in pre-order with
// their depths, closed folders' items included. Empty for an empty tree.
std::vector<BYTE> BuildMemoTreeRecord(const CMemoTreeCtrl& tree);

// Opens every folder of the tree (its pictures follow).
void ExpandAllFolders(CMemoTreeCtrl& tree);

// What one opening of the memo pad works on: the records' model, the hidden load tree
// (m_pLoadTree), the folder tree, the kept order and the host's progress bar.
struct MemoTreeLoad {
  MemoLoadTree model;
  CMemoTreeCtrl* loadTree = nullptr;
  CMemoTreeCtrl* folderTree = nullptr;
  KeptTreeOrder kept;
  HWND progress = 0;  // the host's progress bar; its label is the window before it
  MemoTreeOpening opening;
};

// The reload after a change of the division display or a file command: from the tree-order
// record when it is sound, else through the chain (a full load with progress), and with
// `recover` the chain recovery and a full load after it. Both controls are filled, the drops
// of the folder tree follow the model, and the order is written when it changed. False when
// no tree could be opened (no top memo), with both controls empty.
bool ReloadMemoTree(MemoTreeLoad& load, const MemoDivisions& divisions, const MemoShowRule& rule, bool recover);

// Writes the order of the load tree when it differs from the kept one; true when it is stored.
bool SaveMemoTreeOrder(MemoTreeLoad& load);
