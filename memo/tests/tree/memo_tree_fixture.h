// A data file of memos shown in a folder tree inside a recording host window: personal's root
// holds the folders 受信箱 (a1, a2, a3) and 保管箱 (b1) and the memo 予定; company's root
// the folder 議事録.
#pragma once

#include <memory>
#include <string>

#include "memo/tests/records/memo_file.h"
#include "memo/tests/tree/memo_tree_host.h"
#include "memo/tree/memo_tree_fill.h"

class MemoTreeTest : public MemoFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the tree again from the records (the reload of the division display).
  void Reload();
  HTREEITEM Item(const RecKey& key) const { return host_->tree.FindItem(key); }
  // The folder tree's root of a division, 0 when it shows none.
  HTREEITEM Root(int32_t division) const;
  // The folder tree as text: each item's title with its children in brackets.
  std::string Shape() const;
  static std::string ShapeOf(const CMemoTreeCtrl& tree);
  // Marks exactly these items, the first of them the caret.
  void MarkOnly(const std::vector<RecKey>& keys);
  CPoint LabelCentre(HTREEITEM item) const;

  MemoDivisions divisions_{{1, "個人", true}, {2, "会社", true}};
  MemoShowRule rule_;
  std::unique_ptr<MemoTreeHost> host_;
  MemoTreeLoad load_;
  RecKey inbox_, archive_, minutes_, a1_, a2_, a3_, b1_, plan_;
};
