// One memo hung into or taken out of a folder: its neighbours and owner linked both ways at
// every place, the undo step kept, a place of another owner (whole keys compared) refused, and
// a write that fails at any step takes back every record, the new memo written before it too.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_relink.h"
#include "memo/tests/records/memo_file.h"
#include "testsupport/write_faults.h"

namespace {

class MemoRelinkTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    folder_ = NewMemo(1, RecKey{}, "箱", true);
    a_ = NewMemo(1, folder_, "a");
    b_ = NewMemo(1, folder_, "b");
    c_ = NewMemo(1, folder_, "c");
  }
  // A memo of the folder, not in its chain yet.
  MemoRecord Unlinked(const char* title) {
    MemoRecord memo = MemoRecord::New();
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, 1, nullptr, nullptr));
    memo.SetLink(0, key);
    memo.chain().division = 1;
    memo.chain().flag = kMemoLevelMemo;
    std::strcpy(memo.chain().title, title);
    memo.SetLink(offsetof(MemoChain, owner), folder_);
    return memo;
  }
  // The folder's children in chain order, by title, then from the last back to the first.
  std::string Chain(const RecKey& folder) {
    std::string forward, backward;
    int guard = 0;
    for (RecKey at = MemoRecord::ReadHead(folder).Link(offsetof(MemoChain, firstChild)); HasKey(at) && ++guard < 20;) {
      MemoRecord memo = MemoRecord::ReadHead(at);
      EXPECT_TRUE(SameKey(memo.Link(offsetof(MemoChain, owner)), folder)) << memo.chain().title;
      forward += std::string(memo.chain().title) + " ";
      at = memo.Link(offsetof(MemoChain, next));
    }
    for (RecKey at = MemoRecord::ReadHead(folder).Link(offsetof(MemoChain, lastChild)); HasKey(at) && ++guard < 40;) {
      MemoRecord memo = MemoRecord::ReadHead(at);
      backward = std::string(memo.chain().title) + " " + backward;
      at = memo.Link(offsetof(MemoChain, previous));
    }
    EXPECT_EQ(forward, backward) << "the chain read back from its end";
    return forward;
  }

  RecKey folder_, a_, b_, c_;
};

TEST_F(MemoRelinkTest, ANewMemoIsHungAtEveryPlaceLinkedBothWays) {
  struct Case {
    const char* name;
    MemoPlace place;
    const char* chain;
  } cases[] = {
      {"first", MemoPlace::First(), "n a b c "},
      {"last", MemoPlace::Last(), "a b c n "},
      {"after the middle one", MemoPlace::After(RecKey{}), "a b n c "},
      {"before the first", MemoPlace::Before(RecKey{}), "n a b c "},
      {"before the last", MemoPlace::Before(RecKey{}), "a b n c "},
  };
  cases[2].place.sibling = b_;
  cases[3].place.sibling = a_;
  cases[4].place.sibling = c_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoRecord memo = Unlinked("n");
    // Links it had (a copy of another memo) mean nothing at its new place.
    memo.SetLink(offsetof(MemoChain, firstChild), a_);
    memo.SetLink(offsetof(MemoChain, lastChild), a_);
    RecordChangeSet changes;
    ASSERT_EQ(memo.Add(changes), kRecordDone);
    MemoRelinkUndo undo;
    ASSERT_EQ(RelinkMemo(changes, memo, MemoRelinkMode::kInsert, c.place, &undo), kRecordDone);
    changes.Commit();
    EXPECT_EQ(Chain(folder_), c.chain);
    EXPECT_EQ(Link(memo.key(), offsetof(MemoChain, firstChild)), 0u);
    EXPECT_EQ(Link(memo.key(), offsetof(MemoChain, previous)), memo.Link(offsetof(MemoChain, previous)).word[1]);
    EXPECT_EQ(undo.mode, 1);
    EXPECT_TRUE(SameKey(undo.memo.key(), memo.key()));
    // Taken out again, the folder is as it was.
    ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kCut, MemoPlace::Last(), &undo), kRecordDone);
    EXPECT_EQ(Chain(folder_), "a b c ");
    EXPECT_EQ(undo.mode, 3);
    ASSERT_EQ(DeleteDBRecord(kMemoType, &memo.chain().key), kRecordDone);
  }
}

TEST_F(MemoRelinkTest, AMemoTakenOutClosesTheGapAndKeepsWhereItWasForTheUndo) {
  struct Case {
    const char* name;
    RecKey* memo;
    const char* chain;
    RecKey* after;  // null: it was first
  } cases[] = {
      {"first", &a_, "b c ", nullptr},
      {"middle", &b_, "a c ", &a_},
      {"last", &c_, "a b ", &b_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto before = AllMemos();
    MemoRecord memo = MemoRecord::ReadHead(*c.memo);
    MemoRelinkUndo undo;
    ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kUnlink, {}, &undo), kRecordDone);
    EXPECT_EQ(Chain(folder_), c.chain);
    EXPECT_EQ(undo.mode, 4);
    EXPECT_EQ(undo.afterFlag, c.after != nullptr ? 1 : -1);
    if (c.after != nullptr) {
      EXPECT_TRUE(SameKey(undo.after, *c.after));
    }
    EXPECT_EQ(undo.owner.bytes(), before[PackedKey(folder_)]);
    // The memo itself is not written: it is deleted or hung again next.
    EXPECT_EQ(AllMemos()[PackedKey(*c.memo)], before[PackedKey(*c.memo)]);
    // Hung again where it was, with the children it has.
    MemoPlace place = c.after != nullptr ? MemoPlace::After(*c.after) : MemoPlace::First();
    ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kInsertKeepingChildren, place, &undo), kRecordDone);
    EXPECT_EQ(Chain(folder_), "a b c ");
    EXPECT_TRUE(SameKey(undo.lastInserted, *c.memo));
  }
  // The only child of a folder: the folder ends empty.
  RecKey lone = NewMemo(1, RecKey{}, "一つ", true), only = NewMemo(1, lone, "only");
  MemoRecord memo = MemoRecord::ReadHead(only);
  ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kUnlink, {}), kRecordDone);
  EXPECT_EQ(Links(lone), LinksOf(personal_.word[1], folder_.word[1], 0, 0, 0));
}

TEST_F(MemoRelinkTest, AFolderHungWithItsChildrenKeepsThem) {
  RecKey sub = NewMemo(1, folder_, "sub", true), inner = NewMemo(1, sub, "inner");
  MemoRecord memo = MemoRecord::ReadHead(sub);
  ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kUnlink, {}), kRecordDone);
  memo = MemoRecord::ReadHead(sub);
  ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kInsertKeepingChildren, MemoPlace::Before(b_)), kRecordDone);
  EXPECT_EQ(Chain(folder_), "a sub b c ");
  EXPECT_EQ(Chain(sub), "inner ");
  EXPECT_EQ(Links(inner), LinksOf(sub.word[1], 0, 0, 0, 0));
  // The full load finds every memo where the chain says.
  MemoLoadTree tree;
  ASSERT_TRUE(LoadMemoData({}, false, tree));
  EXPECT_EQ(tree.item(tree.Find(inner)).parent, tree.Find(sub));
}

TEST_F(MemoRelinkTest, APlaceOfAnotherOwnerIsRefusedWithNothingWritten) {
  RecKey other = NewMemo(1, RecKey{}, "他", true), stranger = NewMemo(1, other, "stranger");
  // A sibling whose owner link has the folder's serial under a server's number: another key.
  RecKey look = NewMemo(1, folder_, "look");
  MemoRecord near = MemoRecord::Read(look);
  RecKey alike = folder_;
  alike.word[0] = MakeRecKeyWord(alike.word[0] + 5, 1);
  ASSERT_FALSE(SameKey(alike, folder_));
  near.SetLink(offsetof(MemoChain, owner), alike);
  ASSERT_EQ(near.Rewrite(), kRecordDone);
  auto before = AllMemos();
  for (const RecKey& sibling : {stranger, look, RecKey{{0, 0x7FFFF0}}}) {
    MemoRecord memo = MemoRecord::ReadHead(b_);
    ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kUnlink, {}), kRecordDone);
    before = AllMemos();
    EXPECT_EQ(RelinkMemo(memo, MemoRelinkMode::kInsertKeepingChildren, MemoPlace::After(sibling)), kRecordFailed);
    EXPECT_EQ(AllMemos(), before);
    ASSERT_EQ(RelinkMemo(memo, MemoRelinkMode::kInsertKeepingChildren, MemoPlace::After(a_)), kRecordDone);
  }
  EXPECT_EQ(Chain(other), "stranger ");
  // An owner that cannot be read.
  MemoRecord lost = Unlinked("lost");
  lost.SetLink(offsetof(MemoChain, owner), RecKey{{0, 0x7FFFF1}});
  EXPECT_EQ(RelinkMemo(lost, MemoRelinkMode::kInsert, MemoPlace::Last()), kRecordFailed);
}

TEST_F(MemoRelinkTest, AWriteThatFailsAtAnyStepTakesBackEveryRecordAndTheNewMemo) {
  const auto before = AllMemos();
  int failing = 1;
  for (;; ++failing) {
    int result = kRecordFailed;
    bool fired = false;
    MemoRecord memo = Unlinked("new");
    {
      FailingWrite fault({"memo4"}, failing);
      RecordChangeSet changes;
      result = memo.Add(changes);
      if (result == kRecordDone) result = RelinkMemo(changes, memo, MemoRelinkMode::kInsert, MemoPlace::After(a_));
      if (result == kRecordDone) changes.Commit();
      fired = fault.Fired();
    }
    if (!fired) {
      EXPECT_EQ(result, kRecordDone);
      break;
    }
    EXPECT_NE(result, kRecordDone) << failing;
    EXPECT_EQ(AllMemos(), before) << failing;
    EXPECT_EQ(Chain(folder_), "a b c ") << failing;
  }
  EXPECT_GT(failing, 3) << "the memo, its neighbours and its folder were each written";
  EXPECT_EQ(Chain(folder_), "a new b c ");
  // Taking out fails whole as well.
  const auto linked = AllMemos();
  for (int nth = 1; nth < 4; ++nth) {
    FailingWrite fault({"memo4"}, nth);
    MemoRecord memo = MemoRecord::ReadHead(b_);
    EXPECT_EQ(RelinkMemo(memo, MemoRelinkMode::kUnlink, {}), kRecordFailed) << nth;
    EXPECT_TRUE(fault.Fired());
    EXPECT_EQ(AllMemos(), linked) << nth;
  }
}

TEST_F(MemoRelinkTest, ADivisionRootHungAmongTheRootsKeepsTheTopsEnds) {
  // The top memo keeps its first and last roots in its sibling links.
  MemoRecord shop = MemoRecord::New();
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKey(kMemoType, &key, 0xFFFFFF, nullptr, nullptr));
  shop.SetLink(0, key);
  shop.chain().division = 0xFFFFFF;
  shop.chain().kind = kRootFolderKind;
  std::strcpy(shop.chain().title, "店");
  RecordChangeSet changes;
  ASSERT_EQ(shop.Add(changes), kRecordDone);
  ASSERT_EQ(RelinkMemo(changes, shop, MemoRelinkMode::kInsert, MemoPlace::Last()), kRecordDone);
  changes.Commit();
  MemoRecord top = MemoRecord::ReadHead(RecKey{});
  EXPECT_EQ(top.Link(offsetof(MemoChain, next)).word[1], personal_.word[1]);
  EXPECT_EQ(top.Link(offsetof(MemoChain, previous)).word[1], key.word[1]);
  EXPECT_EQ(top.Link(offsetof(MemoChain, firstChild)).word[1], 0u);
  EXPECT_EQ(Link(key, offsetof(MemoChain, previous)), company_.word[1]);
  EXPECT_EQ(Link(company_, offsetof(MemoChain, next)), key.word[1]);
}

}  // namespace
