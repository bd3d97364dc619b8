/*
 * Checks the calls that write, move and delete memos by the links they leave in the stored
 * records. Each change goes through the fixture's Write, Move or Delete, which sends the record to
 * the store and makes the same change in model_. ExpectTreeAsModelled then walks the stored chains
 * against that model, so a store change made past the helpers would fail the next check. Some
 * tests read single links first, to name the one that went wrong.
 */
#include "data/store/memo_links.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/tests/memo_tree_fixture.h"

namespace {

class MemoLinks : public MemoTreeTest {};

TEST_F(MemoLinks, TheFirstMemoAppendedUnderAnOwnerIsItsFirstAndLastChild) {
  Id memo = Write(owners_[0], 0, true);
  Bytes owner = Read(owners_[0]);
  EXPECT_EQ(LinkIn(owner, kMemoFirstChildLink), memo);
  EXPECT_EQ(LinkIn(owner, kMemoLastChildLink), memo);
  Id second = Write(owners_[0], 1, true);
  EXPECT_EQ(LinkIn(Read(memo), kMemoNextLink), second);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, DeletingTheOnlyChildEmptiesTheOwnersLinks) {
  Id memo = Write(owners_[1], 0);
  Delete(memo);
  Bytes owner = Read(owners_[1]);
  EXPECT_EQ(LinkIn(owner, kMemoFirstChildLink), 0u);
  EXPECT_EQ(LinkIn(owner, kMemoLastChildLink), 0u);
  EXPECT_TRUE(Read(memo).empty());
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, MovingToTheEndOfAnotherOwnerRelinksBothPlaces) {
  Id a = Write(owners_[0], 0);
  Id b = Write(owners_[0], 1);
  Id c = Write(owners_[0], 2);
  Id d = Write(owners_[1], 0);
  Move(b, owners_[1], 1);
  EXPECT_EQ(LinkIn(Read(a), kMemoNextLink), c);
  EXPECT_EQ(LinkIn(Read(c), kMemoPreviousLink), a);
  EXPECT_EQ(LinkIn(Read(d), kMemoNextLink), b);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoLastChildLink), b);
  Move(c, owners_[1], 0);  // the old owner's last child changes too
  EXPECT_EQ(LinkIn(Read(owners_[0]), kMemoLastChildLink), a);
  ExpectTreeAsModelled();
}

// Its previous and next links are 0 both before and after the move, so the owner link is the only
// link in the record that differs.
TEST_F(MemoLinks, AnOnlyChildMovesToAnotherOwnerThoughItsSiblingLinksStayEmpty) {
  Id memo = Write(owners_[0], 0);
  Move(memo, owners_[1], 0);
  EXPECT_EQ(LinkIn(Read(owners_[0]), kMemoFirstChildLink), 0u);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoFirstChildLink), memo);
  ExpectTreeAsModelled();
}

// The root keeps its first child in its next link and its last child in its previous link. An
// append must therefore change the root's previous link and leave its next link at owners_[0].
TEST_F(MemoLinks, AnOwnerAppendedToTheRootFollowsTheLastOwner) {
  Id owner = Write(kRoot, 2, true);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoNextLink), owner);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoPreviousLink), owner);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoNextLink), owners_[0]);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, ShortRecordsAndUnissuedKeysAreRefusedWithoutTouchingTheStore) {
  DWORD before = GetDBRecCount(kMemoType, 0);
  Bytes shortMemo = NewRecord(kMemoType, NewKey(), 206);
  // Key and owner are both good here, which leaves the size of 206 as the reason for the refusal.
  PutAt(shortMemo, kMemoOwnerLink, KeyOf(owners_[0]));
  EXPECT_EQ(WriteMemoRecord(shortMemo.data(), 206), 0);
  EXPECT_EQ(RewriteMemoRecord(shortMemo.data(), 206), 0);
  Bytes unissued = NewRecord(kMemoType, 0, kMemoMinimumSize);
  EXPECT_EQ(WriteMemoRecord(unissued.data(), kMemoMinimumSize), 0);
  EXPECT_EQ(WriteMemoRecord(nullptr, kMemoMinimumSize), 0);
  RecKey none{};
  EXPECT_EQ(DeleteMemoRecord(&none), 0);
  EXPECT_EQ(DeleteMemoRecord(nullptr), 0);
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), before);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, RandomWritesMovesAndDeletesKeepEveryChainWhole) {
  for (unsigned seed : {1u, 2u}) {
    std::mt19937 random(seed);
    std::vector<Id> memos;
    auto pick = [&](size_t count) {
      return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    for (int step = 0; step < 30; ++step) {
      // With fewer than four memos pick(1) can only give 0, a write, so moves and deletes always
      // have memos to choose from.
      int action = static_cast<int>(pick(memos.size() < 4 ? 1 : 3));
      if (action == 0) {
        std::vector<Id> parents = owners_;
        parents.insert(parents.end(), memos.begin(), memos.end());
        Id owner = parents[pick(parents.size())];
        size_t count = model_.children[owner].size();
        size_t place = pick(count + 1);
        memos.push_back(Write(owner, place, place == count && pick(2) == 0));
      } else if (action == 1) {
        Id memo = memos[pick(memos.size())];
        std::vector<Id> parents = owners_;
        // IsWithin is also true for the memo itself. Moving a memo under itself or a descendant
        // would cut a loop off from the root.
        for (Id other : memos)
          if (!model_.IsWithin(other, memo)) parents.push_back(other);
        Id owner = parents[pick(parents.size())];
        size_t count = model_.children[owner].size();
        // Move counts places without the memo. Among three children of the same owner, two others
        // remain, so the places are 0 to 2.
        if (model_.parent[memo] == owner) --count;
        Move(memo, owner, pick(count + 1));
      } else {
        std::vector<Id> leaves;
        for (Id memo : memos)
          if (model_.children[memo].empty()) leaves.push_back(memo);
        Id memo = leaves[pick(leaves.size())];
        Delete(memo);
        memos.erase(std::find(memos.begin(), memos.end(), memo));
      }
      ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled()) << "seed " << seed << " step " << step;
      // The fixture's EXPECT checks are not fatal, so the line above lets them pass; stopping here
      // keeps the first bad step as the last one reported.
      if (HasFailure()) return;
    }
    // Only childless memos are deleted, so a parent waits for a later pass. After an erase the
    // next memo slides into slot i, which is why i stays. The next seed then starts with the two
    // owners alone.
    while (!memos.empty()) {
      for (size_t i = 0; i < memos.size();) {
        if (!model_.children[memos[i]].empty()) {
          ++i;
          continue;
        }
        Delete(memos[i]);
        memos.erase(memos.begin() + static_cast<ptrdiff_t>(i));
      }
    }
    ExpectTreeAsModelled();
  }
}

}  // namespace
