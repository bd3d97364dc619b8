// Memos through the plain record calls: group titles written in the server program, and memos
// moved to another division under a new key.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/net_client.h"
#include "data/store/record_move.h"
#include "data/store/record_write.h"
#include "data/store/tests/memo_tree_fixture.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kDivisionAt = 10;
constexpr int kUpdateTimeAt = 62;
constexpr int kTitleAt = 70;

class MemoTreeRecords : public MemoTreeTest {
 protected:
  void TearDown() override {
    ResetFileFaults();
    MemoTreeTest::TearDown();
  }

  // A group title as a client sends it: no key, no owner, a title text and a tail.
  static Bytes Title(int32_t division, const char* text) {
    Bytes title = NewRecord(kMemoType, 0, kMemoMinimumSize + 30);
    PutAt(title, kDivisionAt, division);
    std::memcpy(title.data() + kTitleAt, text, std::strlen(text) + 1);
    for (size_t i = kMemoMinimumSize; i < title.size(); ++i) title[i] = 'x';
    return title;
  }

  static int WriteTitle(Bytes& title) {
    return WriteDBRecord(kMemoType, title.data(), static_cast<DWORD>(title.size()));
  }

  // Every memo of the model as stored now.
  std::map<Id, Bytes> Snapshot() {
    std::map<Id, Bytes> stored;
    for (const auto& entry : model_.children) stored[entry.first] = Read(entry.first);
    return stored;
  }

  // Every write to the memo files fails from now on, as on a full disk.
  static void FillTheDisk() {
    for (int part = 0; part < 4; ++part)
      AddFileFault({FileOperation::Write, WorkingName(kMemoType, part), 1, true,
                    ERROR_DISK_FULL, 0});
  }

  bool IsMemoRecordFile(const std::string& path) const { return path == memoRecords_; }

  // A memo as the move gets it: without an update time (as data coming from elsewhere), so
  // that a move between local divisions is not refused.
  static Bytes ForMove(Id id) {
    Bytes memo = Read(id);
    PutAt(memo, kUpdateTimeAt, int32_t{0});
    return memo;
  }

  static int Move(Bytes& memo, int division) {
    return MoveRecordToDivision(kMemoType, memo.data(), static_cast<DWORD>(memo.size()),
                                division);
  }

  // Three memos under the first owner, the middle one with two children and a grandchild.
  void BuildFamily() {
    a_ = Write(owners_[0], 0);
    b_ = Write(owners_[0], 1);
    c_ = Write(owners_[0], 2);
    b1_ = Write(b_, 0);
    b2_ = Write(b_, 1);
    b11_ = Write(b1_, 0);
    memoRecords_ = WorkingName(kMemoType, 2);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled());
  }

  Id a_ = 0, b_ = 0, c_ = 0, b1_ = 0, b2_ = 0, b11_ = 0;
  std::string memoRecords_;  // the memo file's records, without its indexes
};

TEST_F(MemoTreeRecords, TheTitleOfADivisionThatHasOneComesBackInPlaceOfTheRecord) {
  ASSERT_FALSE(IsClientNetMode());
  Bytes owner = Read(owners_[1]);
  DWORD memos = GetDBRecCount(kMemoType, 0);
  Bytes title = Title(GetAt<int32_t>(owner, kDivisionAt), "別の見出し");
  ASSERT_EQ(WriteTitle(title), kRecordDone);
  EXPECT_EQ(Bytes(title.begin(), title.begin() + owner.size()), owner);
  // Only as much as the caller gave room for was copied.
  ASSERT_EQ(owner.size(), kMemoMinimumSize);
  EXPECT_EQ(std::string(title.begin() + kMemoMinimumSize, title.end()), std::string(30, 'x'));
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos);
  ExpectTreeAsModelled();
}

TEST_F(MemoTreeRecords, TheTitleOfADivisionWithoutOneEndsTheTopLevel) {
  Bytes first = Title(kUntitledDivision, "営業部");
  ASSERT_EQ(WriteTitle(first), kRecordDone) << GetFileError();
  Id key = LinkIn(first, 0);
  ASSERT_NE(key, 0u);
  EXPECT_EQ(LinkIn(first, kMemoNextLink), kRoot);
  EXPECT_EQ(LinkIn(first, kMemoPreviousLink), owners_[1]);
  EXPECT_EQ(Read(key), first);
  EXPECT_EQ(LinkIn(Read(owners_[1]), kMemoNextLink), key);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoPreviousLink), key);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoNextLink), owners_[0]);
  model_.Insert(key, kRoot, 2);

  Bytes second = Title(kUntitledDivision + 1, "開発部");
  ASSERT_EQ(WriteTitle(second), kRecordDone);
  model_.Insert(LinkIn(second, 0), kRoot, 3);
  ExpectTreeAsModelled();
  // The division has its title now: a second one is the first one.
  Bytes again = Title(kUntitledDivision, "営業部");
  ASSERT_EQ(WriteTitle(again), kRecordDone);
  EXPECT_EQ(LinkIn(again, 0), key);
  ExpectTreeAsModelled();
}

TEST_F(MemoTreeRecords, TheFirstTitleOfAnEmptyTopLevelIsTheRootsFirstAndLast) {
  for (Id owner : owners_) Delete(owner);
  Bytes title = Title(kUntitledDivision, "営業部");
  ASSERT_EQ(WriteTitle(title), kRecordDone);
  Id key = LinkIn(title, 0);
  EXPECT_EQ(LinkIn(title, kMemoPreviousLink), 0u);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoNextLink), key);
  EXPECT_EQ(LinkIn(Read(kRoot), kMemoPreviousLink), key);
  model_.Insert(key, kRoot, 0);
  ExpectTreeAsModelled();
}

TEST_F(MemoTreeRecords, ATitleThatCannotBeStoredLeavesNoLinkToIt) {
  std::map<Id, Bytes> before = Snapshot();
  DWORD memos = GetDBRecCount(kMemoType, 0);
  FillTheDisk();
  Bytes title = Title(kUntitledDivision, "営業部");
  EXPECT_NE(WriteTitle(title), kRecordDone);
  ResetFileFaults();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos);
  ExpectTreeAsModelled();
}

// Whichever single write of a new title or its links fails, the title is either stored and
// linked in at the end of the top level, or not there at all.
TEST_F(MemoTreeRecords, ATitleWhoseLinksCannotBeWrittenIsNotKept) {
  memoRecords_ = WorkingName(kMemoType, 2);
  const DWORD memos = GetDBRecCount(kMemoType, 0);
  int nth = 1;
  for (;; ++nth) {
    ASSERT_LT(nth, 50) << "the title never got through";
    Bytes title = Title(kUntitledDivision, "営業部");
    int writes = 0;
    SetFileFaultHook([&, nth](const FileCall& call) {
      FileFault fault;
      if (call.operation == FileOperation::Write && IsMemoRecordFile(call.path) && ++writes == nth)
        fault.error = ERROR_DISK_FULL;
      return fault;
    });
    const int result = WriteTitle(title);
    ResetFileFaults();
    if (result == kRecordDone) {
      model_.Insert(LinkIn(title, 0), kRoot, 2);
      ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled()) << "write " << nth;
      break;
    }
    EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos) << "write " << nth;
    ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled()) << "write " << nth;
    ASSERT_FALSE(HasFailure()) << "write " << nth;
  }
  EXPECT_GT(nth, 3) << "the title, the root and the former last title are each written";
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos + 1);
}

TEST_F(MemoTreeRecords, AMovedMemoKeepsItsPlaceAndItsChildren) {
  ASSERT_NO_FATAL_FAILURE(BuildFamily());
  DWORD memos = GetDBRecCount(kMemoType, 0);
  // The middle one first, then the first and the last of the owner's chain.
  for (Id* memo : {&b_, &a_, &c_}) {
    Bytes record = ForMove(*memo);
    ASSERT_EQ(Move(record, 4), kMoved) << *memo;
    Id moved = LinkIn(record, 0);
    EXPECT_NE(moved, *memo);
    EXPECT_TRUE(Read(*memo).empty());
    Bytes stored = Read(moved);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(GetAt<int32_t>(stored, kDivisionAt), 4);
    for (int link : {kMemoNextLink, kMemoPreviousLink, kMemoFirstChildLink, kMemoLastChildLink,
                     kMemoOwnerLink})
      EXPECT_EQ(LinkIn(record, link), LinkIn(stored, link)) << link;
    model_.Rename(*memo, moved);
    *memo = moved;
    ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled()) << *memo;
  }
  EXPECT_EQ(model_.parent[b11_], b1_);
  EXPECT_EQ(model_.children[b_], (std::vector<Id>{b1_, b2_}));
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos);
}

TEST_F(MemoTreeRecords, AMoveWhoseWriteFailsLeavesTheMemoAndTheTreeAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(BuildFamily());
  std::map<Id, Bytes> before = Snapshot();
  Bytes record = ForMove(b_);
  Bytes given = record;
  FillTheDisk();
  EXPECT_EQ(Move(record, 4), kMoveFailed);
  ResetFileFaults();
  EXPECT_EQ(record, given);
  EXPECT_EQ(Snapshot(), before);
  ExpectTreeAsModelled();
}

// Whichever single write of a memo record fails during the move, the memo is either moved whole
// or still where it was with its children: never lost, never in two places.
TEST_F(MemoTreeRecords, AMoveThatFailsAtAnyWriteLeavesTheTreeWhole) {
  ASSERT_NO_FATAL_FAILURE(BuildFamily());
  int nth = 1;
  for (;; ++nth) {
    ASSERT_LT(nth, 200) << "the move never got through";
    Bytes record = ForMove(b_);
    int writes = 0;
    SetFileFaultHook([&, nth](const FileCall& call) {
      FileFault fault;
      if (call.operation == FileOperation::Write && IsMemoRecordFile(call.path) && ++writes == nth)
        fault.error = ERROR_DISK_FULL;
      return fault;
    });
    int result = Move(record, 4);
    ResetFileFaults();
    if (result == kMoved) {
      model_.Rename(b_, LinkIn(record, 0));
      b_ = LinkIn(record, 0);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectTreeAsModelled()) << "write " << nth;
    ASSERT_FALSE(HasFailure()) << "write " << nth;
    if (result == kMoved) break;
  }
  EXPECT_GT(nth, 1) << "no write was failed";
  EXPECT_EQ(model_.children[b_], (std::vector<Id>{b1_, b2_}));
}

}  // namespace
