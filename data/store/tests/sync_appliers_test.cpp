// A received memo is counted as stored only when the links that put it into the memo chain were
// stored too; a deletion the server passes on removes the local copy of its record, a memo's
// with the chain closed over its place.
#include "data/store/sync_appliers.h"

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/deletion_records.h"
#include "data/store/memo_links.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/tests/client_role_fixture.h"
#include "data/store/tests/record_api_fixture.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"

namespace {

using SyncAppliersTest = ClientRole<RecordApiTest>;

Bytes Read(int type, const RecKey& key) { return TakeBlock(ReadDBRecord(static_cast<int16_t>(type), &key)); }

TEST_F(SyncAppliersTest, ATopLevelMemoIsAppliedOnlyWithItsLinkFromTheAnchor) {
  struct Case {
    const char* name;
    bool anchorRefused;
  };
  DWORD serial = 40;
  for (Case c : {Case{"stored", false}, Case{"anchor refused", true}}) {
    // The anchor of the memo chain, with no top-level memo yet.
    Bytes anchor = NewRecord(kMemoType, 0, kMemoMinimumSize);
    if (Read(kMemoType, RecKey{{0, 0}}).empty()) {
      ASSERT_EQ(WriteDBRecord(kMemoType + kLocalOnlyType, anchor.data(), static_cast<DWORD>(anchor.size())), kRecordDone);
    } else {
      ASSERT_EQ(RewriteDBRecord(kMemoType + kLocalOnlyType, anchor.data(), static_cast<DWORD>(anchor.size())), kRecordDone);
    }
    const Bytes anchorBefore = Read(kMemoType, RecKey{{0, 0}});
    ++serial;
    const RecKey key{{MakeRecKeyWord(serial, 5), MakeRecKeyWord(serial, 5)}};
    Bytes memo = NewRecord(kMemoType, 0, kMemoMinimumSize + 10);
    PutAt(memo, 0, key);
    PutAt<int32_t>(memo, 10, 7);
    if (c.anchorRefused) FailNthFileCall(FileOperation::Write, "memo4", 1, ERROR_DISK_FULL);
    bool applied = ApplySyncRecord(kMemoType, memo.data(), memo.size(), kSyncAllData, -1);
    ResetFileFaults();
    EXPECT_EQ(applied, !c.anchorRefused) << c.name;
    // The memo itself is kept either way.
    EXPECT_EQ(Read(kMemoType, key).size(), memo.size()) << c.name;
    Bytes anchorAfter = Read(kMemoType, RecKey{{0, 0}});
    if (c.anchorRefused) {
      EXPECT_EQ(anchorAfter, anchorBefore) << c.name;
    } else {
      EXPECT_EQ(GetAt<RecKey>(anchorAfter, kMemoPreviousLink).word[1], key.word[1]) << c.name;
      EXPECT_EQ(GetAt<RecKey>(anchorAfter, kMemoNextLink).word[1], key.word[1]) << c.name;
    }
  }
}

TEST_F(SyncAppliersTest, ADeletionFromTheServerRemovesTheLocalCopyOnly) {
  const RecKey key{{MakeRecKeyWord(8, 5), MakeRecKeyWord(8, 5)}};
  Bytes schedule = NewRecord(kScheduleType, 0);
  PutAt(schedule, 0, key);
  ASSERT_EQ(WriteDBRecord(kScheduleType + kLocalOnlyType, schedule.data(), static_cast<DWORD>(schedule.size())), kRecordDone);
  ASSERT_FALSE(Read(kScheduleType, key).empty());
  DeleteInfo info{};
  info.key = RecKey{{MakeRecKeyWord(30, 5), 0}};
  info.deletedType = kScheduleType;
  info.deletedKey = key;
  EXPECT_TRUE(ApplySyncRecord(kDeleteInfoType, &info, sizeof info, kSyncAllData, -1));
  EXPECT_TRUE(Read(kScheduleType, key).empty());
  // Nothing went back to the server, nothing was asked, and no deletion is left to pass on.
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_TRUE(responder_.asked().empty());
  RecKey pending;
  EXPECT_FALSE(FindPendingDeletion(kScheduleType, &key, &pending));
}

TEST_F(SyncAppliersTest, AMemoDeletionFromTheServerRemovesTheLocalMemoAndClosesTheChain) {
  // The anchor of the memo chain, with no top-level memo yet.
  Bytes anchor = NewRecord(kMemoType, 0, kMemoMinimumSize);
  auto store = Read(kMemoType, RecKey{{0, 0}}).empty() ? WriteDBRecord : RewriteDBRecord;
  ASSERT_EQ(store(kMemoType + kLocalOnlyType, anchor.data(), static_cast<DWORD>(anchor.size())), kRecordDone);
  // Two top-level memos received from the server, chained after the anchor in that order.
  const RecKey first{{MakeRecKeyWord(61, 5), MakeRecKeyWord(61, 5)}};
  const RecKey second{{MakeRecKeyWord(62, 5), MakeRecKeyWord(62, 5)}};
  for (const RecKey& key : {first, second}) {
    Bytes memo = NewRecord(kMemoType, 0, kMemoMinimumSize + 10);
    PutAt(memo, 0, key);
    PutAt<int32_t>(memo, 10, 7);
    ASSERT_TRUE(ApplySyncRecord(kMemoType, memo.data(), memo.size(), kSyncAllData, -1));
  }
  ASSERT_EQ(GetAt<RecKey>(Read(kMemoType, RecKey{{0, 0}}), kMemoNextLink).word[1], first.word[1]);

  DeleteInfo info{};
  info.key = RecKey{{MakeRecKeyWord(31, 5), 0}};
  info.deletedType = kMemoType;
  info.deletedKey = first;
  EXPECT_TRUE(ApplySyncRecord(kDeleteInfoType, &info, sizeof info, kSyncAllData, -1));
  EXPECT_TRUE(Read(kMemoType, first).empty());
  // The second memo is now the first and last of the top level.
  Bytes anchorAfter = Read(kMemoType, RecKey{{0, 0}});
  EXPECT_EQ(GetAt<RecKey>(anchorAfter, kMemoNextLink).word[1], second.word[1]);
  EXPECT_EQ(GetAt<RecKey>(anchorAfter, kMemoPreviousLink).word[1], second.word[1]);
  Bytes kept = Read(kMemoType, second);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(GetAt<RecKey>(kept, kMemoPreviousLink).word[1], 0u);
  // Nothing went back to the server, nothing was asked, and no deletion is left to pass on.
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_TRUE(responder_.asked().empty());
  RecKey pending;
  EXPECT_FALSE(FindPendingDeletion(kMemoType, &first, &pending));
}

}  // namespace
