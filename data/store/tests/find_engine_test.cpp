#include "data/store/find_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/window_services.h"
#include "data/engine/isam_errors.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/division_table.h"
#include "data/store/initial_records.h"
#include "data/store/memo_owner.h"
#include "data/store/pda_marks.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/tests/find_fixture.h"

namespace {

FindBytes Address(DWORD serial, int32_t division) {
  FindBytes record = NewRecord(11, serial);
  PutAt<int32_t>(record, 10, division);
  return record;
}

FindBytes Memo(DWORD serial, DWORD next, DWORD child, DWORD parent) {
  FindBytes memo = NewRecord(21, serial);
  PutAt<int32_t>(memo, 10, 5);
  PutAt<DWORD>(memo, 22, next);
  PutAt<DWORD>(memo, 38, child);
  PutAt<DWORD>(memo, 54, parent);
  return memo;
}

// A to-do of today's date key in a class, due today with no times; class 1 has no due date
// (a to-do without a due date is what the class-1 pass of today takes).
FindBytes TodayTodo(DWORD serial, int16_t cls) {
  FindBytes todo = NewRecord(3, serial);
  PutAt<int16_t>(todo, 22, cls);
  PutToday(todo, 24);
  PutToday(todo, 30);
  PutToday(todo, 36);
  if (cls == 1) PutAt<uint16_t>(todo, 36, 0xFFFF);
  for (int at = 42; at < 50; at += 2) PutAt<uint16_t>(todo, at, 0xFFFF);
  return todo;
}

std::vector<WPARAM> Positions;
LRESULT RecordPosition(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == 0x402) Positions.push_back(wParam);
  return 0;
}
const WindowServices kProgressOnly = {nullptr, nullptr, nullptr, nullptr, RecordPosition};

using FindEngine = FindTest;

TEST_F(FindEngine, AHitListOfThreeAddressesIsSizedByItsHits) {
  for (DWORD serial = 1; serial <= 20; ++serial) Write(11, Address(serial, serial <= 3 ? 4 : 6));
  DivisionList list({4});
  FindBytes argument(8, 0);
  PutAt<HGLOBAL>(argument, 0, list.handle());
  int16_t count = 0;
  HGLOBAL hits = FindDBRecord(11, DVSN_FND, argument.data(), &count, 0, 0, 0);
  ASSERT_NE(hits, 0u) << GetFileError();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(GlobalSize(hits), 7404u);
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(hits));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SerialOf(bytes + 2468 * i), static_cast<DWORD>(i + 1));
  GlobalUnlock(hits);
  GlobalFree(hits);
}

TEST_F(FindEngine, AHitListReportsItsProgressAfterEachHit) {
  for (DWORD serial = 1; serial <= 4; ++serial) Write(51, NewRecord(51, serial));
  SetWindowServices(&kProgressOnly);
  Positions.clear();
  int16_t count = 0;
  HGLOBAL hits = FindDBRecord(51, ALLF_FND, nullptr, &count, 7, 100, 500);
  SetWindowServices(nullptr);
  ASSERT_NE(hits, 0u);
  GlobalFree(hits);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Positions, (std::vector<WPARAM>{100, 100, 200, 300, 400, 500, 500}));
}

TEST_F(FindEngine, UpdateTimeFromAndToZero) {
  for (auto [serial, time] : std::vector<std::pair<DWORD, int32_t>>{{1, 0}, {2, 100}, {3, 250}, {4, 99}}) {
    FindBytes record = NewRecord(61, serial);
    PutAt<int32_t>(record, 46, time);
    Write(61, record);
  }
  FindBytes argument(12, 0);
  PutAt<int32_t>(argument, 0, 100);
  EXPECT_EQ(FindSerials(61, UPDT_FND, argument.data()), (std::vector<DWORD>{2, 3}));
  PutAt<int32_t>(argument, 0, 0);
  EXPECT_EQ(FindSerials(61, UPDT_FND, argument.data()), (std::vector<DWORD>{1}));
}

TEST_F(FindEngine, TheMemoWalkVisitsTheTreeDepthFirstAndPassesParentsOnTheWayUp) {
  Write(21, Memo(101, 102, 103, 0));  // A: next sibling B, first child C
  Write(21, Memo(102, 0, 0, 0));      // B
  Write(21, Memo(103, 0, 0, 101));    // C, under A
  MemoWalk().nextKey = RecKey{{0, 101}};
  std::vector<DWORD> visited;
  for (int call = 0; call < 3; ++call) {
    int16_t count = 0;
    HGLOBAL memo = FindDBRecord(21, MEMO_FND, nullptr, &count, 0, 0, 0);
    if (memo == 0) break;
    EXPECT_EQ(GlobalSize(memo), 207u);
    visited.push_back(SerialOf(static_cast<const uint8_t*>(GlobalLock(memo))));
    GlobalUnlock(memo);
    GlobalFree(memo);
  }
  EXPECT_EQ(visited, (std::vector<DWORD>{101, 103, 102}));
}

TEST_F(FindEngine, TodaysTodosComeClassByClass) {
  Write(3, TodayTodo(1, 2));
  Write(3, TodayTodo(2, 1));
  Write(3, TodayTodo(3, 0));
  Write(3, TodayTodo(4, 1));
  FindBytes argument(14, 0);
  PutToday(argument, 0);
  EXPECT_EQ(FindSerials(3, DATE_FND, argument.data()), (std::vector<DWORD>{3, 2, 4, 1}));
  EXPECT_EQ(TodoPasses().pass, 0);
}

TEST_F(FindEngine, NextAfterTheLastHitEndsTheSearch) {
  Write(1, NewRecord(1, 1));
  int16_t count = 0;
  HGLOBAL first = FindDBRecord(1, RKEY_FND, nullptr, &count, 0, 0, 0);
  ASSERT_NE(first, 0u);
  GlobalFree(first);
  EXPECT_EQ(FindDBRecord(1, NEXT_FND, nullptr, &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(FindDBRecord(1, NEXT_FND, nullptr, &count, 0, 0, 0), 0u);
  EXPECT_EQ(GetFileError(), kRecNoCurrent);
}

TEST_F(FindEngine, ASearchGoesOnAfterTheTypeWasClosedBetweenCalls) {
  for (DWORD serial = 1; serial <= 3; ++serial) Write(1, NewRecord(1, serial));
  int16_t count = 0;
  HGLOBAL hit = FindDBRecord(1, RKEY_FND, nullptr, &count, 0, 0, 0);
  ASSERT_NE(hit, 0u);
  GlobalFree(hit);
  ASSERT_EQ(ReleaseDataType(1, 1), 1);
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->findState, 2);
  std::vector<DWORD> rest;
  while ((hit = FindDBRecord(1, NEXT_FND, nullptr, &count, 0, 0, 0)) != 0) {
    rest.push_back(SerialOf(static_cast<const uint8_t*>(GlobalLock(hit))));
    GlobalUnlock(hit);
    GlobalFree(hit);
    ReleaseDataType(1, 1);
  }
  EXPECT_EQ(rest, (std::vector<DWORD>{2, 3}));
}

TEST_F(FindEngine, NextOnAHitListTypeFindsNothing) {
  Write(51, NewRecord(51, 1));
  int16_t count = 0;
  HGLOBAL hits = FindDBRecord(51, ALLF_FND, nullptr, &count, 0, 0, 0);
  ASSERT_NE(hits, 0u);
  GlobalFree(hits);
  EXPECT_EQ(FindDBRecord(51, NEXT_FND, nullptr, &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
}

TEST_F(FindEngine, APairOutsideTheTableIsRefused) {
  Write(7, NewRecord(7, 1));
  int16_t count = 5;
  EXPECT_EQ(FindDBRecord(7, DVSN_FND, nullptr, &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(IsFindTypeAllowed(7, DVSN_FND), 0);
  EXPECT_EQ(IsFindTypeAllowed(7, NEXT_FND), 1);
  EXPECT_EQ(GetFindKeyName(7, DVSN_FND, nullptr), nullptr);
  EXPECT_STREQ(GetFindKeyName(6, DATE_FND, nullptr), "RecType+RecDate");
}

TEST_F(FindEngine, TheLocalOnlyFormOfATypeFindsLikeTheTypeAndLeavesTheServerAlone) {
  Write(7, NewRecord(7, 1));
  int current = GetCurrentServerID();
  EXPECT_EQ(FindSerials(1007, RKEY_FND, nullptr), (std::vector<DWORD>{1}));
  EXPECT_FALSE(IsNetFlag());
  EXPECT_EQ(GetCurrentServerID(), current);
}

TEST_F(FindEngine, FindInfoGivesTheFirstHitsKeyLengthAndPosition) {
  FindBytes schedule = NewRecord(1, 4);
  schedule.resize(120, 'x');
  Write(1, schedule);
  RecordInfo info{};
  ASSERT_TRUE(FindDBRecordInfo(1, RKEY_FND, nullptr, &info));
  EXPECT_EQ(+info.type, 1);
  EXPECT_EQ(+info.key.word[1], 4u);
  EXPECT_EQ(+info.length, 120);
  EXPECT_NE(+info.position, 0);
  ASSERT_FALSE(FindDBRecordInfo(2, RKEY_FND, nullptr, &info));
  EXPECT_EQ(+info.type, 2);
  EXPECT_EQ(+info.length, 0);
}

// A find argument that holds a division list at 0.
FindBytes ListArgument(const DivisionList& list) {
  FindBytes argument;
  PutAt<HGLOBAL>(argument, 0, list.handle());
  return argument;
}

MemoOwnerRecord TakeOwner(HGLOBAL block) {
  MemoOwnerRecord owner{};
  if (block == 0) return owner;
  std::memcpy(&owner, GlobalLock(block), sizeof owner);
  GlobalUnlock(block);
  GlobalFree(block);
  return owner;
}

TEST_F(FindEngine, TheOwnerFindAnswersAnExistingOwnerWithoutMakingAnother) {
  MemoOwnerRecord existing = TakeOwner(ReadMemoOwner(1, "個人", kPersonalDivision, TRUE));
  ASSERT_NE(existing.key.word[1], 0u);
  DWORD memos = GetDBRecCount(21, 0);
  DivisionList personal({kPersonalDivision, kCompanyDivision});
  FindBytes argument = ListArgument(personal);

  int16_t count = 0;
  MemoOwnerRecord found = TakeOwner(FindDBRecord(21, OWNR_FND, argument.data(), &count, 0, 0, 0));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(+found.key.word[1], +existing.key.word[1]);
  EXPECT_EQ(+found.division, static_cast<DWORD>(kPersonalDivision));
  RecordInfo info{};
  ASSERT_TRUE(FindDBRecordInfo(21, OWNR_FND, argument.data(), &info));
  EXPECT_EQ(+info.type, 21);
  EXPECT_EQ(+info.key.word[1], +existing.key.word[1]);
  EXPECT_EQ(+info.length, static_cast<int32_t>(kMemoRecordSize));
  EXPECT_NE(+info.position, 0);
  EXPECT_EQ(GetDBRecCount(21, 0), memos);
}

TEST_F(FindEngine, TheOwnerFindMakesAMissingOwnerTitledWithTheDivisionName) {
  DivisionInf sales{};
  sales.key = 3;
  std::strcpy(sales.name, "営業");
  prefs_->divisions = GlobalAlloc(GHND, sizeof sales);
  std::memcpy(GlobalLock(prefs_->divisions), &sales, sizeof sales);
  GlobalUnlock(prefs_->divisions);
  prefs_->divisionCount = 1;
  DWORD memos = GetDBRecCount(21, 0);
  DivisionList listed({3, kPersonalDivision});
  FindBytes argument = ListArgument(listed);
  int16_t count = 0;
  MemoOwnerRecord made = TakeOwner(FindDBRecord(21, OWNR_FND, argument.data(), &count, 0, 0, 0));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(+made.division, 3u);
  EXPECT_EQ(+made.owner, 1);
  EXPECT_STREQ(made.title, "営業");
  EXPECT_EQ(GetDBRecCount(21, 0), memos + 1);

  // A division without a name, and no list at all, have no owner and make none.
  DivisionList unknown({77});
  FindBytes none = ListArgument(unknown);
  EXPECT_EQ(FindDBRecord(21, OWNR_FND, none.data(), &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
  FindBytes noList;
  PutAt<HGLOBAL>(noList, 0, 0);
  RecordInfo info{};
  EXPECT_FALSE(FindDBRecordInfo(21, OWNR_FND, noList.data(), &info));
  EXPECT_EQ(GetDBRecCount(21, 0), memos + 1);
}

// Gives PDA type 5 the slot 2 in the PDA information record.
void GivePdaTypeASlot() {
  RecKey key{};
  HGLOBAL block = ReadDBRecord(kPdaInfoType, &key);
  ASSERT_NE(block, 0u) << GetFileError();
  PdaInfoRecord info;
  std::memcpy(&info, GlobalLock(block), sizeof info);
  GlobalUnlock(block);
  GlobalFree(block);
  info.slots[2].pdaType = 5;
  ASSERT_EQ(RewriteDBRecord(kPdaInfoType, &info, sizeof info), kRecordDone) << GetFileError();
}

FindBytes SyncArgument(int16_t pdaType, DWORD start, DWORD end) {
  FindBytes argument;
  PutAt<int16_t>(argument, 0, pdaType);
  PutAt<DWORD>(argument, 2, start);
  PutAt<DWORD>(argument, 6, end);
  return argument;
}

TEST_F(FindEngine, TheSyncFindRunsOnTheKeyOfThePdaSlot) {
  GivePdaTypeASlot();
  Write(kSynchroType, NewRecord(kSynchroType, 3));
  FindBytes valid = SyncArgument(5, 1, 9);
  EXPECT_STREQ(GetFindKeyName(kSynchroType, SYNC_FND, valid.data()), "SyncKey+SyncFlag3");
  EXPECT_TRUE(SyncFindRuns(valid.data()));
  // The type defines no such key: the find runs and the engine does not know the key.
  int16_t count = 5;
  EXPECT_EQ(FindDBRecord(kSynchroType, SYNC_FND, valid.data(), &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(GetFileError(), kIsamKeyNameNotFound);
  RecordInfo info{};
  EXPECT_FALSE(FindDBRecordInfo(kSynchroType, SYNC_FND, valid.data(), &info));
  EXPECT_EQ(GetFileError(), kIsamKeyNameNotFound);
  // An equal start and end key is a range too.
  EXPECT_TRUE(SyncFindRuns(SyncArgument(5, 4, 4).data()));
}

TEST_F(FindEngine, TheSyncFindIsNotRunForAPdaTypeWithoutSlotOrAnEndBelowTheStart) {
  GivePdaTypeASlot();
  Write(kSynchroType, NewRecord(kSynchroType, 3));
  for (const FindBytes& argument : {SyncArgument(6, 1, 9), SyncArgument(5, 9, 1)}) {
    int16_t count = 5;
    EXPECT_EQ(FindDBRecord(kSynchroType, SYNC_FND, argument.data(), &count, 0, 0, 0), 0u);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(GetFileError(), 0);
    EXPECT_FALSE(SyncFindRuns(argument.data()));
    RecordInfo info{};
    EXPECT_FALSE(FindDBRecordInfo(kSynchroType, SYNC_FND, argument.data(), &info));
    EXPECT_EQ(GetFileError(), 0);
  }
  EXPECT_EQ(GetFindKeyName(kSynchroType, SYNC_FND, SyncArgument(6, 1, 9).data()), nullptr);
  EXPECT_EQ(GetFindKeyName(kSynchroType, SYNC_FND, nullptr), nullptr);
}

TEST_F(FindEngine, PicturesChangedInTheListedDivisionsGoByTheirAddresses) {
  Write(11, Address(1, 5));
  Write(11, Address(2, 6));
  for (DWORD serial : {1u, 2u, 3u}) {
    FindBytes picture = NewRecord(13, 10 + serial);
    PutAt<DWORD>(picture, 12, serial);  // the address key; address 3 does not exist
    Write(13, picture);
  }
  DivisionList fifth({5});
  FindBytes argument;
  PutAt<int32_t>(argument, 0, 0);
  PutAt<int32_t>(argument, 4, 0);
  PutAt<HGLOBAL>(argument, 8, fifth.handle());
  EXPECT_EQ(FindSerials(13, UPDT_FND, argument.data()), (std::vector<DWORD>{11, 13}));
}

}  // namespace
