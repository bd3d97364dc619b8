// Divisions added with their records, and the data of a division removed from the data file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/division_data.h"
#include "data/store/division_table.h"
#include "data/store/find_records.h"
#include "data/store/memo_links.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/table_data.h"
#include "data/store/tests/record_api_fixture.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"

namespace {

// The memo at this key is the root, whose links hold the ends of the chain of top-level memos.
const RecKey kRootKey{};

class DivisionRecords : public RecordApiTest {
 protected:
  // The check mode is a setting of the library, not of the preferences, so a test that stops early
  // would hand it on to the next one.
  void TearDown() override {
    SetDivisionCheckMode(0);
    RecordApiTest::TearDown();
  }

  // Gives a copy, so changes to it do not reach the preferences; AddServerEntry puts a changed
  // list back as a new block. Without a list the result is empty.
  std::vector<DivisionInf> Entries() {
    std::vector<DivisionInf> entries(prefs_->divisionCount);
    if (prefs_->divisions == 0) return {};
    memcpy(entries.data(), GlobalLock(prefs_->divisions), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs_->divisions);
    return entries;
  }

  // An entry of a server division and, unless `withRecord` is false, its division record, as
  // the synchronisation adds them.
  void AddServerEntry(DWORD key, const char* name, DWORD server, bool withRecord = true) {
    std::vector<DivisionInf> entries = Entries();
    DivisionInf entry{};
    if (withRecord) {
      DivisionRecord record{};
      // The key has the form a server gives: division 7 of server 2 gets 0x02000107. The 0x100
      // keeps these serials apart from the 0x02000040 that a test below uses for a record of its
      // own.
      record.key = RecKey{{0, (server << 24) | (0x100 + key)}};
      strcpy(record.name, name);
      record.serverNumber = server;
      ASSERT_EQ(WriteDBRecord(1051, &record, sizeof record), 1);
      // An entry added without a record skips this and keeps a zero record key.
      memcpy(entry.recordKey, &record.key, sizeof record.key);
    }
    entry.key = key;
    strcpy(entry.name, name);
    entry.serverNumber = server;
    entry.onServer = 1;
    entries.push_back(entry);
    // The old block can go because its entries are already in the vector. The handle and the count
    // have to change together, since readers take the length from the count.
    if (prefs_->divisions != 0) GlobalFree(prefs_->divisions);
    prefs_->divisions = GlobalAlloc(GHND, entries.size() * sizeof(DivisionInf));
    memcpy(GlobalLock(prefs_->divisions), entries.data(), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs_->divisions);
    prefs_->divisionCount = static_cast<uint16_t>(entries.size());
    // Keeps the next new division from getting a key already in the list: after server entry 3,
    // the next one added is 4.
    if (prefs_->divisionKeyCounter < static_cast<int32_t>(key)) prefs_->divisionKeyCounter = key;
  }

  static Bytes DivisionRecordOf(const DivisionInf& entry) {
    RecKey key;
    memcpy(&key, entry.recordKey, sizeof key);
    return TakeBlock(ReadDBRecord(kDivisionType, &key));
  }

  // Writes a record of a type in a division; its key.
  RecKey WriteIn(int type, int division) {
    // The division field lies at a different offset from type to type, so it comes from the record
    // header table. Type 11 is given its size of 2468 bytes explicitly. The key is made first and
    // then put at the start of the record.
    const RecordHeaderOffsets* header = FindRecordHeader(type);
    Bytes record = NewRecord(type, 0, type == 11 ? 2468 : 0);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(static_cast<int16_t>(type), &key, division, nullptr, nullptr));
    PutAt(record, 0, key);
    PutAt(record, header->division, int32_t{division});
    EXPECT_EQ(
        WriteDBRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())),
        1)
        << type;
    return key;
  }

  static bool Exists(int type, const RecKey& key) {
    return !TakeBlock(ReadDBRecord(static_cast<int16_t>(type), &key)).empty();
  }
};

TEST_F(DivisionRecords, BuiltInNamesNeedNoListAndNewNamesCountOnFromThree) {
  EXPECT_EQ(GetDivisionKey("会社"), 2);
  EXPECT_EQ(GetDivisionKey("個人"), 1);
  // An empty name gives 0 and adds nothing, as the count on the next line shows.
  EXPECT_EQ(GetDivisionKey(""), 0);
  EXPECT_EQ(+prefs_->divisionCount, 0);
  EXPECT_EQ(GetDivisionKey("営業部"), 3);
  EXPECT_EQ(GetDivisionKey("開発部"), 4);
  // A name already in the list gives its old key; two entries, not three, follow from the three
  // calls.
  EXPECT_EQ(GetDivisionKey("営業部"), 3);
  std::vector<DivisionInf> entries = Entries();
  ASSERT_EQ(entries.size(), 2u);
  Bytes record = DivisionRecordOf(entries[1]);
  ASSERT_EQ(record.size(), sizeof(DivisionRecord));
  // The name starts at byte 10, after the 8-byte key and a 16-bit field that is 0 here.
  EXPECT_STREQ(reinterpret_cast<const char*>(&record[10]), "開発部");
  EXPECT_EQ(GetAt<uint16_t>(record, 8), 0);
  char name[32];
  ASSERT_EQ(GetDivisionName(4, name), 1);
  EXPECT_STREQ(name, "開発部");
}

TEST_F(DivisionRecords, InCheckModeServerNamesAreKeptApart) {
  AddServerEntry(3, "営業", 2);
  SetDivisionCheckMode(1);
  // The name belongs to server 2's entry 3. In check mode that entry does not answer for it, so a
  // local division 4 is added under the marked name.
  int local = GetDivisionKey("営業");
  EXPECT_EQ(local, 4);
  char name[32];
  ASSERT_EQ(GetDivisionName(local, name), 1);
  EXPECT_STREQ(name, "@営業");
  EXPECT_EQ(GetDivisionKey("営業"), 4);  // found again by the marked name
  // Adding directly does not use the mark: the name is taken on a server, so it gets a number
  // instead. Entry and record must carry the same changed name.
  int added = AddDivisionInf("営業", FALSE);
  ASSERT_EQ(GetDivisionName(added, name), 1);
  EXPECT_STREQ(name, "営業1");
  EXPECT_STREQ(reinterpret_cast<const char*>(&DivisionRecordOf(Entries().back())[10]), "営業1");
  SetDivisionCheckMode(0);
  // With the mode off, the plain name leads to the server's entry 3 again.
  EXPECT_EQ(GetDivisionKey("営業"), 3);
}

TEST_F(DivisionRecords, AnEntryCopiesTheRecordItWasAddedWith) {
  int key = AddDivisionInf("総務部", FALSE);
  ASSERT_EQ(key, 3);
  std::vector<DivisionInf> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(+entries[0].key, 3u);
  EXPECT_EQ(+entries[0].serverNumber, 0u);
  EXPECT_EQ(+entries[0].onServer, 0);
  Bytes record = DivisionRecordOf(entries[0]);
  ASSERT_FALSE(record.empty());
  // The entry's record key is the link to its division record, so it must equal the key stored in
  // the record's first 8 bytes.
  EXPECT_EQ(memcmp(record.data(), entries[0].recordKey, 8), 0);
  EXPECT_EQ(+prefs_->divisionKeyCounter, 3);
}

TEST_F(DivisionRecords, ADivisionWhoseRecordCannotBeWrittenIsNotAdded) {
  ASSERT_EQ(GetDivisionKey("営業部"), 3);
  // The fault is set on all four working files of the type, so the test does not depend on which
  // of them is written first.
  for (int part = 0; part < 4; ++part)
    AddFileFault({FileOperation::Write, WorkingName(kDivisionType, part), 1, true,
                  ERROR_DISK_FULL, 0});
  EXPECT_EQ(AddDivisionInf("開発部", FALSE), 0);
  EXPECT_NE(GetFileError(), 0);
  // An unknown name makes this call try to add the division too, and it fails the same way.
  EXPECT_EQ(GetDivisionKey("開発部"), 0);
  ResetFileFaults();
  EXPECT_EQ(+prefs_->divisionCount, 1);
  // The counter stays at 3, so the failed attempts have used up no division key.
  EXPECT_EQ(+prefs_->divisionKeyCounter, 3);
  char name[32];
  EXPECT_EQ(GetDivisionName(3, name), 1);
  EXPECT_STREQ(name, "営業部");
}

TEST_F(DivisionRecords, DeletingADivisionsDataLeavesOtherDivisionsAlone) {
  int gone = GetDivisionKey("営業部");
  int kept = GetDivisionKey("開発部");
  std::vector<std::pair<int, RecKey>> goneRecords, keptRecords;
  // Two records of each type go into the division to be deleted, so a deletion that stopped after
  // the first hit would show. The one in the other division catches a deletion that ignores the
  // division.
  for (int type : {1, 2, 3, 5, 11}) {
    goneRecords.push_back({type, WriteIn(type, gone)});
    goneRecords.push_back({type, WriteIn(type, gone)});
    keptRecords.push_back({type, WriteIn(type, kept)});
  }
  ASSERT_EQ(DeleteDivisionData(gone), 1);
  for (const auto& [type, key] : goneRecords) EXPECT_FALSE(Exists(type, key)) << type;
  for (const auto& [type, key] : keptRecords) EXPECT_TRUE(Exists(type, key)) << type;
}

TEST_F(DivisionRecords, ATopLevelMemoOfTheDivisionLeavesTheRootsChain) {
  int gone = GetDivisionKey("営業部");
  // The root's next link names the first top-level memo and its previous link the last one. Both
  // are noted so that the chain can be compared after the deletion.
  Bytes root = TakeBlock(ReadDBRecord(kMemoType, &kRootKey));
  RecKey firstOwner = GetAt<RecKey>(root, kMemoNextLink);
  RecKey lastOwner = GetAt<RecKey>(root, kMemoPreviousLink);
  // An owner for the division at the end of the root's chain, with one memo under it.
  Bytes owner = NewRecord(kMemoType, 0);
  RecKey ownerKey{};
  ASSERT_TRUE(MakeNewRecKey(kMemoType, &ownerKey, gone, nullptr, nullptr));
  PutAt(owner, 0, ownerKey);
  PutAt(owner, 10, int32_t{gone});
  // The new owner names the old last memo as its predecessor. Writing it must also turn the root's
  // previous link to it, which is checked before the deletion.
  PutAt(owner, kMemoPreviousLink, lastOwner);
  ASSERT_EQ(WriteMemoRecord(owner.data(), static_cast<DWORD>(owner.size())), 1);
  Bytes memo = NewRecord(kMemoType, 0);
  RecKey memoKey{};
  ASSERT_TRUE(MakeNewRecKey(kMemoType, &memoKey, gone, nullptr, nullptr));
  PutAt(memo, 0, memoKey);
  PutAt(memo, 10, int32_t{gone});
  // This memo hangs under the owner and is not in the root's chain, so the deletion has to take it
  // as well as the chain's member.
  PutAt(memo, kMemoOwnerLink, ownerKey);
  ASSERT_EQ(WriteMemoRecord(memo.data(), static_cast<DWORD>(memo.size())), 1);
  ASSERT_EQ(
      GetAt<RecKey>(TakeBlock(ReadDBRecord(kMemoType, &kRootKey)), kMemoPreviousLink).word[1],
      ownerKey.word[1]);

  ASSERT_EQ(DeleteDivisionData(gone), 1);
  EXPECT_FALSE(Exists(kMemoType, ownerKey));
  EXPECT_FALSE(Exists(kMemoType, memoKey));
  root = TakeBlock(ReadDBRecord(kMemoType, &kRootKey));
  // With the owner gone, the chain is closed as before: the root names the old first and last
  // memos again.
  EXPECT_EQ(GetAt<RecKey>(root, kMemoNextLink).word[1], firstOwner.word[1]);
  EXPECT_EQ(GetAt<RecKey>(root, kMemoPreviousLink).word[1], lastOwner.word[1]);
  Bytes last = TakeBlock(ReadDBRecord(kMemoType, &lastOwner));
  // The last memo's next link leads back to the root, whose serial is 0, and no longer to the
  // deleted owner.
  EXPECT_EQ(GetAt<RecKey>(last, kMemoNextLink).word[1], 0u);
}

TEST_F(DivisionRecords, RemovingAServersDivisionsTakesTheirRecordsAndEntries) {
  // The list becomes 3 (local), 7 (server 2), 8 (server 3) and 9 (server 2, without a record).
  // Removing server 2 must drop 7 and 9 and keep 3 and 8 in their order.
  int local = GetDivisionKey("営業部");
  AddServerEntry(7, "本社", 2);
  AddServerEntry(8, "支社", 3);
  AddServerEntry(9, "工場", 2, false);  // its record never came
  RecKey localRecord = WriteIn(5, local);
  // Records of a server division, stored locally as the synchronisation does.
  Bytes holiday = NewRecord(5, 0);
  // Server 2 in the top byte and serial 0x40.
  PutAt(holiday, 0, RecKey{{0, 0x02000040}});
  PutAt(holiday, FindRecordHeader(5)->division, int32_t{7});
  // 1005 is type 5 with 1000 added; the record keeps the server key it was given and is read back
  // as type 5.
  ASSERT_EQ(WriteDBRecord(1005, holiday.data(), static_cast<DWORD>(holiday.size())), 1);
  // Index 1 is division 7, behind the local one. Its record key has to be fetched now, because the
  // entry is gone after the removal.
  RecKey divisionRecord;
  memcpy(&divisionRecord, Entries()[1].recordKey, sizeof divisionRecord);
  ASSERT_TRUE(Exists(kDivisionType, divisionRecord));
  ASSERT_EQ(RemoveServerDivisions(2), 1);
  EXPECT_FALSE(Exists(5, RecKey{{0, 0x02000040}}));
  EXPECT_FALSE(Exists(kDivisionType, divisionRecord));
  EXPECT_TRUE(Exists(5, localRecord));
  std::vector<DivisionInf> entries = Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(+entries[0].key, static_cast<DWORD>(local));
  EXPECT_EQ(+entries[1].key, 8u);
}

}  // namespace

namespace {

class TableDeletions : public RecordApiTest {};

// The entry's number is the second word of the key under which the deletion is found. Entry 77 was
// not in table 110, yet its deletion is still recorded; entry 6, which nobody deleted, shows that
// the search does not match just anything.
TEST_F(TableDeletions, DeletingAnEntryLeavesDeletionInformationEvenWhenItWasNotListed) {
  ASSERT_EQ(DeleteTableData(101, 5), 1);
  ASSERT_EQ(DeleteTableData(110, 77), 1);
  RecKey found{};
  const RecKey entry{{0, 5}};
  EXPECT_TRUE(FindPendingDeletion(101, &entry, &found));
  const RecKey missing{{0, 77}};
  EXPECT_TRUE(FindPendingDeletion(110, &missing, &found));
  const RecKey kept{{0, 6}};
  EXPECT_FALSE(FindPendingDeletion(101, &kept, &found));
}

}  // namespace
