/*
 * Builds a known set of memos in two divisions and shows it in a folder tree whose content tests
 * read back as text. SetUp stores the records, then gives the load the host's two trees and the
 * division rule, and fills the trees last, through Reload. ShapeOf flattens a tree into one line
 * to compare, while Root and MarkOnly reach single items of the folder tree.
 */
#include "memo/tests/tree/memo_tree_fixture.h"

#include "memo/tree/memo_tree_walk.h"

void MemoTreeTest::SetUp() {
  MemoFileTest::SetUp();
  inbox_ = NewMemo(1, RecKey{}, "受信箱", true);
  archive_ = NewMemo(1, RecKey{}, "保管箱", true);
  plan_ = NewMemo(1, RecKey{}, "予定");
  a1_ = NewMemo(1, inbox_, "打ち合わせ");
  a2_ = NewMemo(1, inbox_, "買い物");
  a3_ = NewMemo(1, inbox_, "電話番号");
  b1_ = NewMemo(1, archive_, "旅行");
  minutes_ = NewMemo(2, RecKey{}, "議事録", true);
  rule_.divisions = &divisions_;
  host_ = std::make_unique<MemoTreeHost>();
  // The load keeps plain pointers into the host, so the host has to exist before a fill and
  // outlive the last one.
  load_.loadTree = &host_->loadTree;
  load_.folderTree = &host_->tree;
  Reload();
}

void MemoTreeTest::TearDown() {
  host_.reset();
  MemoFileTest::TearDown();
}

void MemoTreeTest::Reload() {
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  // Notices from the fill itself are dropped, so a test counts just what its own steps cause.
  host_->notices.clear();
}

std::string MemoTreeTest::ShapeOf(const CMemoTreeCtrl& tree) {
  std::string text;
  // Pre-order with brackets around each item's children.
  struct Walk {
    static void Of(const CMemoTreeCtrl& tree, HTREEITEM item, std::string& text) {
      for (; item != 0; item = tree.GetNextSiblingItem(item)) {
        // No blank goes first or right after a bracket: a top with two children reads "目次(個人 会社)".
        if (!text.empty() && text.back() != '(') text += " ";
        text += tree.GetItemTitle(item);
        if (HTREEITEM child = tree.GetChildItem(item)) {
          text += "(";
          Of(tree, child, text);
          text += ")";
        }
      }
    }
  };
  Walk::Of(tree, tree.GetRootItem(), text);
  return text;
}

HTREEITEM MemoTreeTest::Root(int32_t division) const {
  const CMemoTreeCtrl& tree = host_->tree;
  for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item != 0; item = tree.GetNextSiblingItem(item))
    if (tree.GetItemDivision(item) == division) return item;
  return 0;
}

std::string MemoTreeTest::Shape() const { return ShapeOf(host_->tree); }

void MemoTreeTest::MarkOnly(const std::vector<RecKey>& keys) {
  CMemoTreeCtrl& tree = host_->tree;
  tree.UnmarkAll();
  bool first = true;
  for (const RecKey& key : keys) {
    HTREEITEM item = Item(key);
    ASSERT_NE(item, 0u);
    if (first) tree.SelectQuietly(item);
    first = false;
    tree.Mark(item, true);
  }
}

CPoint MemoTreeTest::LabelCentre(HTREEITEM item) const {
  CRect r;
  EXPECT_TRUE(host_->tree.GetItemRect(item, &r, TRUE));
  return r.CenterPoint();
}
