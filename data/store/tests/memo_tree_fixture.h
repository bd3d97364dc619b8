// The memo tree of a new data file and a model of how it should stand, for the tests of the
// calls that change it: memos written, moved and deleted through the model, and a check that
// every chain in the store is the model's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/memo_links.h"
#include "data/store/record_read.h"
#include "data/store/tests/record_api_fixture.h"

// Records are named by the second word of their key (local keys have 0 in the first); the
// root is 0.
using Id = DWORD;
constexpr Id kRoot = 0;
// A division without a title memo of its own.
constexpr int32_t kUntitledDivision = 3;

inline RecKey KeyOf(Id id) { return RecKey{{0, id}}; }
inline Id LinkIn(const Bytes& record, int offset) { return GetAt<RecKey>(record, offset).word[1]; }

// The tree as it should be: the children of every record in order, and the parent of each.
struct TreeModel {
  std::map<Id, std::vector<Id>> children;
  std::map<Id, Id> parent;

  void Insert(Id key, Id owner, size_t place) {
    std::vector<Id>& list = children[owner];
    list.insert(list.begin() + static_cast<ptrdiff_t>(place), key);
    parent[key] = owner;
    children[key];
  }
  // The record `from` replaced by `to` at its place, with its children.
  void Rename(Id from, Id to) {
    Id owner = parent[from];
    std::vector<Id>& list = children[owner];
    *std::find(list.begin(), list.end(), from) = to;
    parent.erase(from);
    parent[to] = owner;
    children[to] = children[from];
    children.erase(from);
    for (Id child : children[to]) parent[child] = to;
  }
  void Remove(Id key) {
    std::vector<Id>& list = children[parent[key]];
    list.erase(std::find(list.begin(), list.end(), key));
    parent.erase(key);
  }
  bool IsWithin(Id key, Id ancestor) const {
    for (Id at = key;; at = parent.at(at)) {
      if (at == ancestor) return true;
      if (!parent.count(at)) return false;
    }
  }
};

class MemoTreeTest : public RecordApiTest {
 protected:
  void SetUp() override {
    RecordApiTest::SetUp();
    Bytes root = Read(kRoot);
    ASSERT_FALSE(root.empty());
    // The root holds the owners of the two built-in divisions.
    for (Id at = LinkIn(root, kMemoNextLink); at != 0; at = LinkIn(Read(at), kMemoNextLink)) {
      model_.Insert(at, kRoot, model_.children[kRoot].size());
      owners_.push_back(at);
      ASSERT_LE(owners_.size(), 2u);
    }
    ASSERT_EQ(owners_.size(), 2u);
  }

  static Bytes Read(Id id) {
    RecKey key = KeyOf(id);
    return TakeBlock(ReadDBRecord(kMemoType, &key));
  }

  static Id NewKey() {
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, 1, nullptr, nullptr));
    EXPECT_EQ(key.word[0], 0u);
    return key.word[1];
  }

  // A new memo under `owner` at `place` among its children, written with its links; with
  // `appendMark` placed by the previous link -1 (only for the end). A record under the root is
  // the title of a division that has none yet.
  Id Write(Id owner, size_t place, bool appendMark = false) {
    const std::vector<Id> list = model_.children[owner];
    Bytes memo = NewRecord(kMemoType, NewKey(), kMemoMinimumSize + 20);
    PutAt(memo, 10, int32_t{owner == kRoot ? kUntitledDivision : 1});
    PutAt(memo, kMemoOwnerLink, KeyOf(owner));
    if (appendMark) {
      PutAt(memo, kMemoPreviousLink, KeyOf(0xFFFFFFFF));
    } else {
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
    Bytes memo = Read(key);
    ASSERT_FALSE(memo.empty());
    model_.Remove(key);
    const std::vector<Id> list = model_.children[owner];
    PutAt(memo, kMemoOwnerLink, KeyOf(owner));
    PutAt(memo, kMemoPreviousLink, KeyOf(place > 0 ? list[place - 1] : 0));
    PutAt(memo, kMemoNextLink, KeyOf(place < list.size() ? list[place] : 0));
    EXPECT_EQ(RewriteMemoRecord(memo.data(), static_cast<DWORD>(memo.size())), 1);
    model_.Insert(key, owner, place);
  }

  void Delete(Id id) {
    RecKey key = KeyOf(id);
    EXPECT_EQ(DeleteMemoRecord(&key), 1);
    model_.Remove(id);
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
