// Memos moved between folders: the chain and the load tree follow, every dragged memo is
// checked before anything is written, a write that fails at any step of the move leaves every
// memo record as it was, and memos of a server's group and of local data are not moved
// together.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_moves.h"
#include "memo/tests/records/memo_file.h"
#include "testsupport/write_faults.h"
#include "util/record_change_set.h"

namespace {

class MemoMovesTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    from_ = NewMemo(1, RecKey{}, "受信箱", true);
    to_ = NewMemo(1, RecKey{}, "保管箱", true);
    a_ = NewMemo(1, from_, "a");
    b_ = NewMemo(1, from_, "b");
    c_ = NewMemo(1, from_, "c");
    kept_ = NewMemo(1, to_, "kept");
    ASSERT_TRUE(LoadMemoData({}, false, tree_));
  }
  std::string ChildrenOf(const RecKey& folder) const {
    std::string text;
    for (int child : tree_.item(tree_.Find(folder)).children) text += tree_.item(child).title + " ";
    return text;
  }

  RecKey from_, to_, a_, b_, c_, kept_;
  MemoLoadTree tree_;
};

TEST_F(MemoMovesTest, MovedMemosFollowTheirPlaceInChainAndTree) {
  ASSERT_EQ(MoveMemos({a_, c_}, to_, kept_, tree_), MemoMoveResult::kMoved);
  EXPECT_EQ(ChildrenOf(from_), "b ");
  EXPECT_EQ(ChildrenOf(to_), "kept a c ");
  EXPECT_EQ(Links(b_), LinksOf(from_.word[1], 0, 0, 0, 0));
  EXPECT_EQ(Links(from_), LinksOf(personal_.word[1], 0, to_.word[1], b_.word[1], b_.word[1]));
  EXPECT_EQ(Links(kept_), LinksOf(to_.word[1], 0, a_.word[1], 0, 0));
  EXPECT_EQ(Links(a_), LinksOf(to_.word[1], kept_.word[1], c_.word[1], 0, 0));
  EXPECT_EQ(Links(c_), LinksOf(to_.word[1], a_.word[1], 0, 0, 0));
  EXPECT_EQ(Link(to_, offsetof(MemoChain, lastChild)), c_.word[1]);
  // A memo put first, before what was there.
  ASSERT_EQ(MoveMemos({b_}, to_, RecKey{}, tree_), MemoMoveResult::kMoved);
  EXPECT_EQ(ChildrenOf(to_), "b kept a c ");
  EXPECT_EQ(Links(from_), LinksOf(personal_.word[1], 0, to_.word[1], 0, 0));
  EXPECT_EQ(Links(kept_), LinksOf(to_.word[1], b_.word[1], a_.word[1], 0, 0));
  // What the chain says is what a full load finds.
  MemoLoadTree loaded;
  ASSERT_TRUE(LoadMemoData({}, false, loaded));
  EXPECT_EQ(loaded.size(), tree_.size());
}

TEST_F(MemoMovesTest, EveryDraggedMemoIsCheckedBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    std::vector<RecKey> memos;
    RecKey folder;
    MemoMoveResult result;
  } cases[] = {
      {"a memo that is gone", {a_, RecKey{{0, 0x7FFFF0}}}, to_, MemoMoveResult::kUnreadable},
      {"into itself", {a_, to_}, to_, MemoMoveResult::kNotMovable},
      {"under its own child", {from_}, a_, MemoMoveResult::kNotMovable},
      {"a division's root", {a_, personal_}, to_, MemoMoveResult::kNotMovable},
      {"the top", {a_}, RecKey{}, MemoMoveResult::kUnreadable},
  };
  auto before = AllMemos();
  for (const Case& c : cases) {
    EXPECT_EQ(MoveMemos(c.memos, c.folder, RecKey{}, tree_), c.result) << c.name;
    EXPECT_EQ(AllMemos(), before) << c.name;
  }
}

TEST_F(MemoMovesTest, ServerAndLocalMemosAreNotMovedTogether) {
  constexpr int32_t kShared = 9;
  // A memo of the server's group, as a synchronisation leaves it in the file.
  MemoRecord shared = MemoRecord::Read(b_);
  shared.chain().division = kShared;
  ASSERT_EQ(shared.RewriteHead(), kRecordDone);
  ListGroupDivision(kShared, 1);
  auto before = AllMemos();
  EXPECT_EQ(MoveMemos({a_, b_}, to_, RecKey{}, tree_), MemoMoveResult::kServerAndLocal);
  EXPECT_EQ(MoveMemos({b_}, to_, RecKey{}, tree_), MemoMoveResult::kServerAndLocal);
  EXPECT_EQ(AllMemos(), before);
  EXPECT_EQ(ChildrenOf(from_), "a b c ");
}

TEST_F(MemoMovesTest, AFailedWriteAtAnyStepLeavesEveryMemoAsItWas) {
  auto before = AllMemos();
  std::string shape = ChildrenOf(from_) + "/" + ChildrenOf(to_);
  int failing = 1;
  for (;; ++failing) {
    MemoMoveResult result;
    bool fired;
    {
      FailingWrite fault({"memo4"}, failing);
      result = MoveMemos({a_, c_}, to_, kept_, tree_);
      fired = fault.Fired();
    }
    if (!fired) {
      EXPECT_EQ(result, MemoMoveResult::kMoved);
      break;
    }
    EXPECT_EQ(result, MemoMoveResult::kNotStored) << failing;
    EXPECT_EQ(AllMemos(), before) << failing;
    EXPECT_EQ(ChildrenOf(from_) + "/" + ChildrenOf(to_), shape) << failing;
  }
  EXPECT_GT(failing, 3);
  EXPECT_EQ(ChildrenOf(to_), "kept a c ");
}

}  // namespace
