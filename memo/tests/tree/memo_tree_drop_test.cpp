// Dragged memos and folders: every refusal leaves the records and the tree as they were (a
// table of them), a stored move moves the records and both trees and tells the memo view, a
// folder takes its memos into another division, a drop with memos of a server not connected
// moves none of them,
// a write that fails at any step takes the whole move back, and a real mouse drag gets there.
#include <gtest/gtest.h>

#include "memo/records/memo_chain_load.h"
#include "memo/tests/tree/memo_tree_fixture.h"
#include "memo/tree/memo_tree_messages.h"
#include "platform/base/message_box.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/module_messages.h"

namespace {

constexpr const char* kBadPlace = "移動先の指定が不正です。";
constexpr const char* kOtherServer = "接続されていないVRNｻｰﾊﾞの\nﾃﾞｰﾀは移動はできません。";
constexpr const char* kOtherServerTarget = "接続されていないVRNｻｰﾊﾞへの\nﾃﾞｰﾀ挿入はできません。";
constexpr int32_t kLocalGroup = 7;
constexpr int32_t kServerGroup = 9;
constexpr int32_t kOtherServerGroup = 11;

class MemoTreeDropTest : public MemoTreeTest {
 protected:
  void SetUp() override {
    MemoTreeTest::SetUp();
    ListGroupDivision(kLocalGroup, 0, "ﾛｰｶﾙ");
    ListGroupDivision(kServerGroup, 1, "共有");
    ListGroupDivision(kOtherServerGroup, 2, "他社");
    divisions_.push_back({kLocalGroup, "ﾛｰｶﾙ", true});
    divisions_.push_back({kServerGroup, "共有", true});
    divisions_.push_back({kOtherServerGroup, "他社", true});
    Reload();  // the groups' roots are made
    local_ = NewMemo(kLocalGroup, host_->tree.GetItemKey(Root(kLocalGroup)), "ﾛｰｶﾙﾒﾓ");
    shared_ = NewMemo(kServerGroup, host_->tree.GetItemKey(Root(kServerGroup)), "共有ﾒﾓ");
    foreign_ = NewMemo(kOtherServerGroup, host_->tree.GetItemKey(Root(kOtherServerGroup)), "他社ﾒﾓ");
    Reload();
  }
  // Marks the memos, starts their drag and drops it.
  bool Drop(const std::vector<RecKey>& dragged, HTREEITEM target, MemoDropMode mode, bool overTrash = false) {
    MarkOnly(dragged);
    CMemoTreeCtrl& tree = host_->tree;
    if (!tree.BeginDragOf(tree.GetSelectedItem())) return false;
    return tree.DropOn(target, mode, overTrash);
  }

  RecKey local_, shared_, foreign_;
};

TEST_F(MemoTreeDropTest, RefusedDropsChangeNothing) {
  enum Outcome { kMessage, kSilent, kTrash };
  struct Case {
    const char* name;
    std::vector<RecKey> dragged;
    RecKey target;  // {0, 0}: no target
    MemoDropMode mode;
    bool overTrash;
    Outcome outcome;
    const char* text;
  };
  const Case cases[] = {
      {"right after its previous sibling", {a2_}, a1_, kDropAfter, false, kMessage, kBadPlace},
      {"right before its next sibling", {a2_}, a3_, kDropBefore, false, kMessage, kBadPlace},
      {"onto its own folder as last child", {a3_}, inbox_, kDropAfter, false, kMessage, kBadPlace},
      {"a folder into its own subtree", {inbox_}, a1_, kDropAfter, false, kMessage, kBadPlace},
      {"a folder onto itself", {inbox_, b1_}, inbox_, kDropAfter, false, kMessage, kBadPlace},
      {"onto the root", {a1_}, RecKey{}, kDropAfter, false, kMessage, kBadPlace},
      {"nowhere", {a1_}, RecKey{{0, 0}}, kDropAfter, false, kMessage, kBadPlace},
      {"onto the trash can", {a1_, b1_}, RecKey{{0, 0}}, kDropAfter, true, kTrash, nullptr},
      {"into a group not confirmed", {a1_}, local_, kDropAfter, false, kSilent, nullptr},
      {"into another server's group", {local_}, foreign_, kDropAfter, false, kMessage, kOtherServerTarget},
      {"from another server's group", {foreign_}, a1_, kDropAfter, false, kMessage, kOtherServer},
      {"server and local memos together", {a2_, shared_}, local_, kDropAfter, false, kMessage, kOtherServer},
  };
  auto records = AllMemos();
  std::string shape = Shape();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_->confirmAnswer = std::string(c.name) == "into a group not confirmed" ? 0 : 1;
    host_->notices.clear();
    ScriptedResponder responder;
    HTREEITEM target = 0;
    if (std::string(c.name) == "onto the root") {
      target = host_->tree.GetRootItem();
    } else if (HasKey(c.target)) {
      target = Item(c.target);
    }
    EXPECT_FALSE(Drop(c.dragged, target, c.mode, c.overTrash));
    if (c.outcome == kMessage) {
      ASSERT_EQ(responder.asked().size(), 1u);
      EXPECT_EQ(responder.asked()[0].text, c.text);
    } else {
      EXPECT_TRUE(responder.asked().empty());
    }
    // Only a drop on the trash asks for the delete command, with the drop flag set meanwhile.
    auto deletes = host_->Of(WM_COMMAND, kMemoDeleteCommand);
    EXPECT_EQ(deletes.size(), c.outcome == kTrash ? 1u : 0u);
    if (!deletes.empty()) {
      EXPECT_TRUE(deletes[0].deleteByDrop);
    }
    EXPECT_FALSE(host_->tree.m_deleteByDrop);
    EXPECT_EQ(host_->Count(WM_MEMOTREE_DROPPED), 0);
    EXPECT_EQ(AllMemos(), records);
    EXPECT_EQ(Shape(), shape);
  }
  // A group the frame confirms is asked once per drop.
  host_->confirmAnswer = 0;
  host_->notices.clear();
  Drop({a1_}, Item(local_), kDropAfter);
  EXPECT_EQ(host_->Count(WM_MAIN_CONFIRMGROUP), 1);
  EXPECT_EQ(host_->Of(WM_MAIN_CONFIRMGROUP)[0].wParam, WPARAM(kLocalGroup));
}

TEST_F(MemoTreeDropTest, AStoredMoveMovesRecordsAndBothTrees) {
  ScriptedResponder responder;
  ASSERT_TRUE(Drop({a1_, a3_}, Item(b1_), kDropAfter));
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(Shape(), "目次(個人(受信箱(買い物) 保管箱(旅行 打ち合わせ 電話番号) 予定) 会社(議事録) ﾛｰｶﾙ(ﾛｰｶﾙﾒﾓ) 共有(共有ﾒﾓ) 他社(他社ﾒﾓ))");
  EXPECT_EQ(ShapeOf(host_->loadTree), Shape());
  EXPECT_EQ(Links(a1_), LinksOf(archive_.word[1], b1_.word[1], a3_.word[1], 0, 0));
  EXPECT_EQ(Links(a3_), LinksOf(archive_.word[1], a1_.word[1], 0, 0, 0));
  EXPECT_EQ(Link(inbox_, offsetof(MemoChain, firstChild)), a2_.word[1]);
  // The memo view hears of it with the last moved item, which is the caret.
  auto dropped = host_->Of(WM_MEMOTREE_DROPPED);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(HTREEITEM(dropped[0].lParam), Item(a3_));
  EXPECT_EQ(host_->tree.GetSelectedItem(), Item(a3_));
  EXPECT_EQ(host_->tree.MovedPairs().size(), 2u);
  // A moved item keeps its entry and its link to the load tree.
  const MemoTreeItemEntry* entry = host_->tree.GetItemEntry(Item(a1_));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(SameKey(host_->loadTree.GetItemKey(entry->linked), a1_));
  // Before a memo, and into a division root from its upper half.
  ASSERT_TRUE(Drop({a2_}, Item(b1_), kDropBefore));
  ASSERT_TRUE(Drop({plan_}, Item(personal_), kDropBefore));
  EXPECT_EQ(Shape(), "目次(個人(受信箱 保管箱(買い物 旅行 打ち合わせ 電話番号) 予定) 会社(議事録) ﾛｰｶﾙ(ﾛｰｶﾙﾒﾓ) 共有(共有ﾒﾓ) 他社(他社ﾒﾓ))");
  // What the trees show is what the chain says.
  MemoTreeLoad fresh;
  MemoTreeHost other;
  fresh.loadTree = &other.loadTree;
  fresh.folderTree = &other.tree;
  MemoLoadTree chain;
  ASSERT_TRUE(LoadMemoData(divisions_, false, chain));
  ASSERT_TRUE(CopyTreeToView(chain, &other.loadTree, other.tree, &rule_));
  EXPECT_EQ(ShapeOf(other.tree), Shape());
}

TEST_F(MemoTreeDropTest, AFolderTakesItsMemosIntoAnotherDivision) {
  ASSERT_TRUE(Drop({inbox_}, Item(minutes_), kDropBefore));
  EXPECT_EQ(Shape(), "目次(個人(保管箱(旅行) 予定) 会社(受信箱(打ち合わせ 買い物 電話番号) 議事録) ﾛｰｶﾙ(ﾛｰｶﾙﾒﾓ) 共有(共有ﾒﾓ) 他社(他社ﾒﾓ))");
  for (const RecKey& key : {inbox_, a1_, a2_, a3_}) {
    int32_t stored = MemoRecord::ReadHead(key).chain().division;
    EXPECT_EQ(stored, 2) << key.word[1];
    EXPECT_EQ(host_->tree.GetItemDivision(Item(key)), 2);
    EXPECT_EQ(load_.model.item(load_.model.Find(key)).division, 2);
  }
  EXPECT_EQ(host_->tree.MovedPairs().size(), 4u);
}

TEST_F(MemoTreeDropTest, AWriteThatFailsTakesBackTheWholeMove) {
  auto records = AllMemos();
  std::string shape = Shape();
  int failing = 1;
  for (;; ++failing) {
    bool moved, fired;
    ScriptedResponder responder;
    {
      FailingWrite fault({"memo4"}, failing);
      moved = Drop({a1_, a3_}, Item(b1_), kDropAfter);
      fired = fault.Fired();
    }
    if (!fired) {
      EXPECT_TRUE(moved);
      break;
    }
    EXPECT_FALSE(moved) << failing;
    // The data library tells of its failed write; nothing claims the move was made.
    ASSERT_EQ(responder.asked().size(), 1u) << failing;
    EXPECT_EQ(responder.asked()[0].caption, "エラー");
    EXPECT_EQ(AllMemos(), records) << failing;
    EXPECT_EQ(Shape(), shape) << failing;
    EXPECT_EQ(ShapeOf(host_->loadTree), shape) << failing;
  }
  EXPECT_GT(failing, 3);
}

TEST_F(MemoTreeDropTest, TheMouseDragsAMemoIntoAFolder) {
  CMemoTreeCtrl& tree = host_->tree;
  tree.UpdateWindow();
  PumpMessages();
  CPoint from = LabelCentre(Item(plan_));
  ClickAsUser(tree.m_hWnd, from.x, from.y);
  PumpMessages();
  ASSERT_EQ(tree.GetSelectedItem(), Item(plan_));
  CRect folder;
  ASSERT_TRUE(tree.GetItemRect(Item(archive_), &folder, TRUE));
  CPoint into(folder.CenterPoint().x, folder.bottom - 2);  // its lower half: into it
  host_->notices.clear();
  DragAsUser(tree.m_hWnd, from, into);
  PumpMessages();
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 買い物 電話番号) 保管箱(旅行 予定)) 会社(議事録) ﾛｰｶﾙ(ﾛｰｶﾙﾒﾓ) 共有(共有ﾒﾓ) 他社(他社ﾒﾓ))");
  EXPECT_EQ(Link(archive_, offsetof(MemoChain, lastChild)), plan_.word[1]);
  // The frame was asked at the drop whether the trash can lies under the pointer.
  ASSERT_GE(host_->Count(WM_MAIN_TRASHHITTEST), 1);
  EXPECT_EQ(host_->Of(WM_MAIN_TRASHHITTEST).back().wParam, 0u);
  EXPECT_EQ(host_->Count(WM_MEMOTREE_DROPPED), 1);
  EXPECT_EQ(GetCapture(), 0u);
}

}  // namespace
