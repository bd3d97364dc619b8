// The full load through the memo chain: the tree in chain order, a cut chain leaves memos out
// until the recovery hangs them last under their owner with their links both ways, a chain
// that points back stops without repeating, division roots are made, renamed and kept when
// their division is no longer listed, and keys are told apart by both words.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_chain_recovery.h"
#include "memo/records/visited_keys.h"
#include "memo/tests/records/memo_file.h"
#include "util/memo/memo_tree.h"

namespace {

constexpr int32_t kGroup = 7;

class MemoChainLoadTest : public MemoFileTest {
 protected:
  // The tree as "title:depth" in pre-order, the top left out.
  static std::string Shape(const MemoLoadTree& tree) {
    std::string text;
    for (const MemoLoadTree::Placed& placed : tree.PreOrder())
      if (placed.index != MemoLoadTree::kTop) text += tree.item(placed.index).title + ":" + std::to_string(placed.depth) + " ";
    return text;
  }
  static MemoDivisions Builtin() { return {{1, "個人", true}, {2, "会社", true}}; }
  static std::string Titles(const std::vector<std::string>& roots) {
    std::string text;
    for (const std::string& root : roots) text += root + " ";
    return text;
  }
  void SetUp() override {
    MemoFileTest::SetUp();
    personalTitle_ = MemoRecord::ReadHead(personal_).chain().title;
    companyTitle_ = MemoRecord::ReadHead(company_).chain().title;
  }
  std::string personalTitle_, companyTitle_;
};

TEST_F(MemoChainLoadTest, TheTreeFollowsTheChain) {
  RecKey a = NewMemo(1, RecKey{}, "a", true);
  NewMemo(1, a, "b");
  NewMemo(1, a, "c");
  NewMemo(2, RecKey{}, "d");
  MemoLoadTree tree;
  VisitedKeys visited;
  ASSERT_TRUE(LoadMemoChain(Builtin(), tree, visited));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 a:2 b:3 c:3 " + companyTitle_ + ":1 d:2 ");
}

TEST_F(MemoChainLoadTest, ACutChainIsMissingUntilTheRecoveryHangsItLast) {
  RecKey a = NewMemo(1, RecKey{}, "a"), b = NewMemo(1, RecKey{}, "b"), c = NewMemo(1, RecKey{}, "c");
  RecKey d = NewMemo(1, b, "d");
  // a no longer leads to b: b (with d below it) and c are cut off.
  Damage(a, offsetof(MemoChain, next), RecKey{});
  MemoLoadTree tree;
  VisitedKeys visited;
  ASSERT_TRUE(LoadMemoChain(Builtin(), tree, visited));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 a:2 " + companyTitle_ + ":1 ");
  // b and c, and d below b, which the load did not reach either.
  EXPECT_EQ(RecoverMemoChain(visited), 3);
  ASSERT_TRUE(LoadMemoData(Builtin(), false, tree));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 a:2 b:2 d:3 c:2 " + companyTitle_ + ":1 ");
  // Both ways: each points at its neighbours and the root's last child is the last one.
  EXPECT_EQ(Links(a), LinksOf(personal_.word[1], 0, b.word[1], 0, 0));
  EXPECT_EQ(Links(b), LinksOf(personal_.word[1], a.word[1], c.word[1], d.word[1], d.word[1]));
  EXPECT_EQ(Links(c), LinksOf(personal_.word[1], b.word[1], 0, 0, 0));
  EXPECT_EQ(Link(personal_, offsetof(MemoChain, lastChild)), c.word[1]);
  // Nothing is left to recover.
  VisitedKeys again;
  ASSERT_TRUE(LoadMemoChain(Builtin(), tree, again));
  EXPECT_EQ(RecoverMemoChain(again), 0);
}

TEST_F(MemoChainLoadTest, AChainThatPointsBackStopsWithoutRepeating) {
  RecKey a = NewMemo(1, RecKey{}, "a", true), b = NewMemo(1, a, "b"), c = NewMemo(1, a, "c");
  Damage(c, offsetof(MemoChain, next), b);
  Damage(b, offsetof(MemoChain, firstChild), a);
  MemoLoadTree tree;
  VisitedKeys visited;
  ASSERT_TRUE(LoadMemoChain(Builtin(), tree, visited));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 a:2 b:3 c:3 " + companyTitle_ + ":1 ");
  EXPECT_EQ(RecoverMemoChain(visited), 0);
}

TEST_F(MemoChainLoadTest, RootsAreMadeRenamedAndKeptWhenTheirDivisionIsNoLongerListed) {
  MemoDivisions divisions = Builtin();
  divisions.push_back({kGroup, "営業部", true});
  MemoLoadTree tree;
  ASSERT_TRUE(LoadMemoData(divisions, false, tree));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 " + companyTitle_ + ":1 営業部:1 ");
  int root = tree.item(MemoLoadTree::kTop).children.back();
  RecKey group = tree.item(root).key;
  RecKey memo = NewMemo(kGroup, group, "週報");
  EXPECT_EQ(Link(RecKey{}, offsetof(MemoChain, previous)), group.word[1]) << "the top's last root";
  divisions.back().name = "営業一部";
  ASSERT_TRUE(LoadMemoData(divisions, false, tree));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 " + companyTitle_ + ":1 営業一部:1 週報:2 ");
  // The group left the list: its root and memo stay, for the folder tree to leave unshown.
  ASSERT_TRUE(LoadMemoData(Builtin(), false, tree));
  EXPECT_EQ(Shape(tree), personalTitle_ + ":1 " + companyTitle_ + ":1 営業一部:1 週報:2 ");
  EXPECT_FALSE(MemoRecord::ReadHead(group).empty());
  EXPECT_EQ(Links(memo), LinksOf(group.word[1], 0, 0, 0, 0));
}

TEST_F(MemoChainLoadTest, KeysAreTheSameOnlyWhenBothWordsAre) {
  VisitedKeys visited;
  EXPECT_FALSE(visited.Mark(RecKey{{0, 0x01000000}})) << "a key word of a server part only is no key";
  EXPECT_TRUE(visited.Seen(RecKey{{0, 0x01000000}}));
  EXPECT_TRUE(visited.Mark(RecKey{{5, 0}})) << "a memo the server numbered";
  EXPECT_TRUE(visited.Mark(RecKey{{0, 9}}));
  EXPECT_TRUE(visited.Mark(RecKey{{1, 9}})) << "the same second word, another first";
  EXPECT_FALSE(visited.Mark(RecKey{{1, 9}}));
  MemoLoadTree tree;
  tree.SetTop(MemoRecord::ReadHead(RecKey{}).chain());
  MemoRecord memo = MemoRecord::New();
  memo.SetLink(0, RecKey{{0, 9}});
  int first = tree.Add(MemoLoadTree::kTop, memo.chain());
  memo.SetLink(0, RecKey{{1, 9}});
  int second = tree.Add(MemoLoadTree::kTop, memo.chain());
  ASSERT_NE(second, MemoLoadTree::kNone);
  EXPECT_EQ(tree.Find(RecKey{{0, 9}}), first);
  EXPECT_EQ(tree.Find(RecKey{{1, 9}}), second);
}

}  // namespace
