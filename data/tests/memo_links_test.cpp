/*
 * Checks that the memo calls keep the links between memo records right by making each change
 * twice, once in the store and once in a model of the tree held in memory. The fixture first reads
 * the two built-in owners into the model. Its write, move and delete helpers take the neighbours'
 * keys from the model, call the store, and keep the model in step. The comparison then reads the
 * stored chains back from the model's list of owners, so a change made past the helpers would show
 * up as a mismatch.
 */
#include "data/store/memo_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/tests/record_api_fixture.h"

namespace {

// Records are named by the second word of their key (local keys have 0 in the first); the
// root is 0.
using Id = DWORD;
constexpr Id kRoot = 0;

RecKey KeyOf(Id id) { return RecKey{{0, id}}; }
// Keeps only the second word of the key. Offset 0 gives the record's own id.
Id LinkIn(const Bytes& record, int offset) { return GetAt<RecKey>(record, offset).word[1]; }

// The tree as it should be: the children of every record in order, and the parent of each.
struct TreeModel {
  std::map<Id, std::vector<Id>> children;
  std::map<Id, Id> parent;

  void Insert(Id key, Id owner, size_t place) {
    std::vector<Id>& list = children[owner];
    list.insert(list.begin() + static_cast<ptrdiff_t>(place), key);
    parent[key] = owner;
    // Makes an empty list for a new key, so that records without children are checked too. A moved
    // memo keeps the list it already has.
    children[key];
  }
  // Leaves the children of `key` in place, since a move carries them along. The key must be in its
  // owner's list: erasing the end iterator is undefined.
  void Remove(Id key) {
    std::vector<Id>& list = children[parent[key]];
    list.erase(std::find(list.begin(), list.end(), key));
    parent.erase(key);
  }
  // A record counts as within itself. The walk ends at the root, which has no parent entry.
  bool IsWithin(Id key, Id ancestor) const {
    for (Id at = key;; at = parent.at(at)) {
      if (at == ancestor) return true;
      if (!parent.count(at)) return false;
    }
  }
};

class MemoLinks : public RecordApiTest {
 protected:
  void SetUp() override {
    RecordApiTest::SetUp();
    Bytes root = Read(kRoot);
    ASSERT_FALSE(root.empty());
    // The root holds the owners of the two built-in divisions.
    for (Id at = LinkIn(root, kMemoNextLink); at != 0; at = LinkIn(Read(at), kMemoNextLink)) {
      // The root's children start at its next link, not at a first-child link, and go on by the
      // next links of the owners.
      model_.Insert(at, kRoot, model_.children[kRoot].size());
      owners_.push_back(at);
      // Also ends the loop if the chain runs in a circle.
      ASSERT_LE(owners_.size(), 2u);
    }
    ASSERT_EQ(owners_.size(), 2u);
  }

  static Bytes Read(Id id) {
    RecKey key = KeyOf(id);
    return TakeBlock(ReadDBRecord(kMemoRecordType, &key));
  }

  static Id NewKey() {
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoRecordType, &key, 1, nullptr, nullptr));
    // An Id carries the second word alone, so a key with anything in the first could not be
    // rebuilt by KeyOf.
    EXPECT_EQ(key.word[0], 0u);
    return key.word[1];
  }

  // A new memo under `owner` at `place` among its children, written with its links; with
  // `appendMark` placed by the previous link -1 (only for the end).
  Id Write(Id owner, size_t place, bool appendMark = false) {
    const std::vector<Id> list = model_.children[owner];
    Bytes memo = NewRecord(kMemoRecordType, NewKey(), kMemoMinimumSize + 20);
    PutAt(memo, 10, int32_t{1});
    PutAt(memo, kMemoOwnerLink, KeyOf(owner));
    if (appendMark) {
      PutAt(memo, kMemoPreviousLink, KeyOf(0xFFFFFFFF));
    } else {
      // With children 5 and 8 and place 1, the previous link is 5 and the next link 8. At either
      // end the missing neighbour's link is not written.
      if (place > 0) PutAt(memo, kMemoPreviousLink, KeyOf(list[place - 1]));
      if (place < list.size()) PutAt(memo, kMemoNextLink, KeyOf(list[place]));
    }
    EXPECT_EQ(WriteMemoRecord(memo.data(), static_cast<DWORD>(memo.size())), 1);
    Id key = LinkIn(memo, 0);
    model_.Insert(key, owner, place);
    return key;
  }

  // Moves a memo to `place` among the children of `owner` (counted without the memo).
  void Move(Id key, Id owner, size_t place) {
    // Starts from the stored record, so that the fields a move does not set, such as the child
    // links, go back as they were.
    Bytes memo = Read(key);
    ASSERT_FALSE(memo.empty());
    // Must come before the neighbours are looked up. With children a, b, c, moving a to place 1
    // leaves b, c and gives the links b and c; otherwise a could become its own neighbour.
    model_.Remove(key);
    const std::vector<Id> list = model_.children[owner];
    PutAt(memo, kMemoOwnerLink, KeyOf(owner));
    // Zeros are written out here, as the record read back still holds the links of its old place.
    PutAt(memo, kMemoPreviousLink, KeyOf(place > 0 ? list[place - 1] : 0));
    PutAt(memo, kMemoNextLink, KeyOf(place < list.size() ? list[place] : 0));
    EXPECT_EQ(RewriteMemoRecord(memo.data(), static_cast<DWORD>(memo.size())), 1);
    model_.Insert(key, owner, place);
  }

  void Delete(Id id) {
    RecKey key = KeyOf(id);
    EXPECT_EQ(DeleteMemoRecord(&key), 1);
    model_.Remove(id);
    // Without this the comparison would try to read the deleted record. The memo must have no
    // children, or they would stay in the model under a missing parent.
    model_.children.erase(id);
  }

  // Every record's chain of children, walked from its first link by the next links, is the
  // model's, with previous links back, owner links up and the last link at the end.
  void ExpectTreeAsModelled() {
    for (const auto& [owner, list] : model_.children) {
      Bytes record = Read(owner);
      ASSERT_FALSE(record.empty()) << owner;
      bool isRoot = owner == kRoot;
      Id first = LinkIn(record, isRoot ? kMemoNextLink : kMemoFirstChildLink);
      Id last = LinkIn(record, isRoot ? kMemoPreviousLink : kMemoLastChildLink);
      std::vector<Id> walked;
      Id previous = 0;
      // Stops one step past the expected length: with two children expected at most three are
      // read, so a circular chain ends as a mismatch.
      for (Id at = first; at != 0 && walked.size() <= list.size();) {
        Bytes child = Read(at);
        ASSERT_FALSE(child.empty()) << "lost " << at;
        EXPECT_EQ(LinkIn(child, kMemoPreviousLink), previous) << at;
        EXPECT_EQ(LinkIn(child, kMemoOwnerLink), owner) << at;
        walked.push_back(at);
        previous = at;
        at = LinkIn(child, kMemoNextLink);
      }
      ASSERT_EQ(walked, list) << "children of " << owner;
      EXPECT_EQ(last, list.empty() ? 0u : list.back()) << owner;
    }
  }

  TreeModel model_;
  std::vector<Id> owners_;
};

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
  // The children are now a, c under the first owner and d, b under the second. The next move makes
  // them a and c, d, b.
  Move(b, owners_[1], 1);
  EXPECT_EQ(LinkIn(Read(a), kMemoNextLink), c);
  EXPECT_EQ(LinkIn(Read(c), kMemoPreviousLink), a);
  EXPECT_EQ(LinkIn(Read(d), kMemoNextLink), b);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoLastChildLink), b);
  Move(c, owners_[1], 0);  // the old owner's last child changes too
  EXPECT_EQ(LinkIn(Read(owners_[0]), kMemoLastChildLink), a);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, AnOnlyChildMovesToAnotherOwnerThoughItsSiblingLinksStayEmpty) {
  Id memo = Write(owners_[0], 0);
  // Both sibling links are 0 before and after, so the owner link alone tells that the memo has
  // moved.
  Move(memo, owners_[1], 0);
  EXPECT_EQ(LinkIn(Read(owners_[0]), kMemoFirstChildLink), 0u);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoFirstChildLink), memo);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, AnOwnerAppendedToTheRootFollowsTheLastOwner) {
  Id owner = Write(kRoot, 2, true);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoNextLink), owner);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoPreviousLink), owner);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoNextLink), owners_[0]);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, ShortRecordsAndUnissuedKeysAreRefusedWithoutTouchingTheStore) {
  DWORD before = GetDBRecCount(kMemoRecordType, 0);
  // The key is issued and the owner exists, so the length is what gets this memo refused.
  Bytes shortMemo = NewRecord(kMemoRecordType, NewKey(), 206);
  PutAt(shortMemo, kMemoOwnerLink, KeyOf(owners_[0]));
  EXPECT_EQ(WriteMemoRecord(shortMemo.data(), 206), 0);
  EXPECT_EQ(RewriteMemoRecord(shortMemo.data(), 206), 0);
  Bytes unissued = NewRecord(kMemoRecordType, 0, kMemoMinimumSize);
  EXPECT_EQ(WriteMemoRecord(unissued.data(), kMemoMinimumSize), 0);
  EXPECT_EQ(WriteMemoRecord(nullptr, kMemoMinimumSize), 0);
  RecKey none{};
  EXPECT_EQ(DeleteMemoRecord(&none), 0);
  EXPECT_EQ(DeleteMemoRecord(nullptr), 0);
  EXPECT_EQ(GetDBRecCount(kMemoRecordType, 0), before);
  ExpectTreeAsModelled();
}

TEST_F(MemoLinks, RandomWritesMovesAndDeletesKeepEveryChainWhole) {
  for (unsigned seed : {1u, 2u}) {
    std::mt19937 random(seed);
    std::vector<Id> memos;
    auto pick = [&](size_t count) {
      // The upper bound is inclusive, so `count` must be at least 1.
      return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    for (int step = 0; step < 30; ++step) {
      // Below four memos only writing can be picked, so moves and deletes have something to work
      // on.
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
        // Leaves out the memo itself and everything below it, as moving it there would cut the
        // branch off in a circle.
        for (Id other : memos)
          if (!model_.IsWithin(other, memo)) parents.push_back(other);
        Id owner = parents[pick(parents.size())];
        size_t count = model_.children[owner].size();
        // The place is counted without the memo: as one of three children it can go to places 0 to
        // 2.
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
      // The assertion above stops on fatal failures only; this catches the EXPECT ones as well.
      if (HasFailure()) return;
    }
    // Goes round until parents have lost their children and can be deleted in turn, so the next
    // seed starts with two empty owners.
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
