#include "data/store/record_write.h"

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/deletion_records.h"
#include "data/store/pda_marks.h"
#include "data/store/rec_key_helpers.h"
#include "data/store/tests/client_role_fixture.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/tests/record_api_fixture.h"
#include "data/store/update_times.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/scripted_responder.h"

namespace {

// Byte offsets into a schedule record. The division offset is also used for to-do records (type
// 3), which keep that field in the same place.
constexpr int kScheduleTime = 74;
constexpr int kScheduleUser = 78;
constexpr int kScheduleDivision = 10;

Bytes Read(int type, DWORD word0, DWORD word1) {
  RecKey key{{word0, word1}};
  return TakeBlock(ReadDBRecord(static_cast<int16_t>(type), &key));
}

// Without a stored record of full size the result is all zeros, which reads as no slot in use.
PdaInfoRecord ReadPdaInfo() {
  PdaInfoRecord info{};
  Bytes bytes = Read(kPdaInfoType, 0, 0);
  if (bytes.size() >= sizeof info) std::memcpy(&info, bytes.data(), sizeof info);
  return info;
}

// Marks slots as in use by giving them a nonzero type: slots 0 and 2 get 3 and 5. The information
// record must be there already, because this rewrites it; the rest of it goes back unchanged.
void UsePdaSlots(std::initializer_list<int> slots) {
  PdaInfoRecord info = ReadPdaInfo();
  for (int slot : slots) info.slots[slot].pdaType = static_cast<BYTE>(slot + 3);
  ASSERT_EQ(RewriteDBRecord(kPdaInfoType, &info, sizeof info), kRecordDone) << GetFileError();
}

// The synchronisation record of a data record, empty when it has none.
Bytes Synchro(int type, DWORD serial) { return Read(kSynchroType, type, serial); }

// Reads the 16-bit value at the start of a slot. The bytes must be a whole synchronisation record,
// so a test that may find none checks the size or emptiness first.
int16_t SlotState(const Bytes& synchro, int slot) {
  return GetAt<int16_t>(synchro, offsetof(SynchroRecord, slots) + slot * sizeof(SynchroSlot));
}

// Runs each test as user 17, the number the stamp checks expect. The user number outlives a test,
// hence the reset in TearDown.
class RecordWriteTest : public RecordApiTest {
 protected:
  void SetUp() override {
    RecordApiTest::SetUp();
    SetCurrentUserID(17);
  }
  void TearDown() override {
    SetCurrentUserID(0);
    RecordApiTest::TearDown();
  }
};

TEST_F(RecordWriteTest, AWriteIssuesTheKeyStampsTimeAndUserAndMarksTheTypeDirty) {
  // Type 99 speaks for the types as a group: clearing it gives a clean start, and below it turns
  // true along with type 1 while type 11 stays false.
  SetFileDirty(99, FALSE);
  // A serial of 0 asks the write to issue a key, which it puts into this buffer.
  Bytes record = NewRecord(1, 0);
  PutAt<int32_t>(record, kScheduleDivision, 3);
  // The clock is held still so that the time stamp can be compared exactly.
  FixedClock now(1798372800);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone)
      << GetFileError();
  DWORD serial = GetAt<RecKey>(record, 0).word[1];
  EXPECT_NE(serial, 0u);
  EXPECT_EQ(GetAt<int32_t>(record, kScheduleTime), 1798372800);
  EXPECT_EQ(GetAt<int32_t>(record, kScheduleUser), 17);
  EXPECT_EQ(Read(1, 0, serial), record);
  EXPECT_TRUE(GetFileDirty(1));
  EXPECT_TRUE(GetFileDirty(99));
  EXPECT_FALSE(GetFileDirty(11));
  // A second write of the same key is refused and changes nothing stored.
  Bytes again = record;
  PutAt<int32_t>(again, kScheduleDivision, 4);
  // The buffer now carries the key issued above, so this write is a duplicate rather than a
  // request for a new key.
  EXPECT_EQ(WriteDBRecord(1, again.data(), static_cast<DWORD>(again.size())), kRecordFailed);
  EXPECT_EQ(GetAt<int32_t>(Read(1, 0, serial), kScheduleDivision), 3);
}

// The type's update time in the data-file preferences follows every write and rewrite of local
// data, with the user who made it, so that a synchronisation sees the change.
TEST_F(RecordWriteTest, WritesAndRewritesMoveTheTypesUpdateTime) {
  ASSERT_EQ(GetFileUpdateTime(kScheduleType), 0);
  Bytes record = NewRecord(kScheduleType, 0);
  ASSERT_EQ(WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), kRecordDone)
      << GetFileError();
  int32_t written = GetAt<int32_t>(record, kScheduleTime);
  EXPECT_NE(written, 0);
  EXPECT_EQ(GetFileUpdateTime(kScheduleType), written);
  EXPECT_EQ(GetFileUpdateUser(kScheduleType), 17);
  EXPECT_EQ(GetFileUpdateTime(kTodoType), 0);

  // The rewrite's stamp (a later time, or the same within one second).
  PutAt<int32_t>(record, kScheduleTime, 0);
  ASSERT_EQ(RewriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), kRecordDone)
      << GetFileError();
  EXPECT_GE(GetAt<int32_t>(record, kScheduleTime), written);
  EXPECT_EQ(GetFileUpdateTime(kScheduleType), GetAt<int32_t>(record, kScheduleTime));
}

// The stamp of a record and of its type: a type without an update-time field gets nothing, in
// the record or in the preferences.
TEST_F(RecordWriteTest, SetRecordUpdateTimeStampsTheRecordAndWithItsFlagTheType) {
  Bytes record = NewRecord(kScheduleType, 1);
  // The last argument decides how far the stamp goes: 0 changes just the record, 1 also moves the
  // update time of the type.
  EXPECT_EQ(SetRecordUpdateTime(kScheduleType, record.data(), 0), 1);
  EXPECT_NE(GetAt<int32_t>(record, kScheduleTime), 0);
  EXPECT_EQ(GetFileUpdateTime(kScheduleType), 0);
  EXPECT_EQ(SetRecordUpdateTime(kScheduleType, record.data(), 1), 1);
  EXPECT_EQ(GetFileUpdateTime(kScheduleType), GetAt<int32_t>(record, kScheduleTime));
  Bytes info = NewRecord(kPdaInfoType, 0);
  Bytes untouched = info;
  EXPECT_EQ(SetRecordUpdateTime(kPdaInfoType, info.data(), 1), 0);
  EXPECT_EQ(info, untouched);
  EXPECT_EQ(GetFileUpdateTime(kPdaInfoType), 0);
  EXPECT_EQ(SetRecordUpdateTime(kScheduleType, nullptr, 0), 0);
}

TEST_F(RecordWriteTest, ABufferShorterThanItsTypeIsRefusedUnread) {
  for (int type : {1, 3, 11, 21}) {
    Bytes record = NewRecord(type, 0, type == 11 ? 2468 : 0);
    ASSERT_EQ(WriteDBRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())),
              kRecordDone)
        << type << " " << GetFileError();
    DWORD serial = GetAt<RecKey>(record, 0).word[1];
    Bytes stored = Read(type, 0, serial);
    // Exactly as long as the caller says, so that any read past it is caught.
    DWORD shorter = FindRecordTypeAttr(type)->fixedSize - 1;
    Bytes cut(record.begin(), record.begin() + shorter);
    // The cut record still has its real key here, so the rewrite would find its target; what stops
    // it is the length alone.
    EXPECT_EQ(RewriteDBRecord(static_cast<int16_t>(type), cut.data(), shorter), kRecordFailed) << type;
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER)) << type;
    EXPECT_EQ(Read(type, 0, serial), stored) << type;
    // The key is zeroed before the write. With the old key left in, the write could fail as a
    // duplicate, and the test would not show the length being refused.
    PutAt(cut, 0, RecKey{});
    EXPECT_EQ(WriteDBRecord(static_cast<int16_t>(type), cut.data(), shorter), kRecordFailed) << type;
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER)) << type;
  }
}

TEST_F(RecordWriteTest, ARewriteStampsTheStoredRecordAndFailsForAMissingOne) {
  Bytes record = NewRecord(1, 0);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  DWORD serial = GetAt<RecKey>(record, 0).word[1];
  // A time of 5 and a user of 0 are planted, so the values read back must come from the stamp of
  // the rewrite.
  PutAt<int32_t>(record, kScheduleTime, 5);
  PutAt<int32_t>(record, kScheduleUser, 0);
  SetCurrentUserID(23);
  ASSERT_EQ(RewriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  Bytes stored = Read(1, 0, serial);
  EXPECT_GT(GetAt<int32_t>(stored, kScheduleTime), 5);
  EXPECT_EQ(GetAt<int32_t>(stored, kScheduleUser), 23);
  Bytes missing = NewRecord(1, serial + 50);
  EXPECT_EQ(RewriteDBRecord(1, missing.data(), static_cast<DWORD>(missing.size())), kRecordFailed);
  EXPECT_NE(GetFileError(), 0);
}

TEST_F(RecordWriteTest, ALongMemoIsStoredApartAndComesBackWhole) {
  Bytes memo = NewRecord(21, 0, 40000);
  PutAt<int32_t>(memo, 10, 3);
  for (size_t i = 206; i < memo.size(); ++i) memo[i] = static_cast<uint8_t>('A' + i % 26);
  ASSERT_EQ(WriteDBRecord(21, memo.data(), static_cast<DWORD>(memo.size())), kRecordDone)
      << GetFileError();
  DWORD serial = GetAt<RecKey>(memo, 0).word[1];
  EXPECT_EQ(Read(21, 0, serial), memo);
  // Byte 30,000 lies far beyond the part kept in the engine record, so this change shows up only
  // if the rewrite replaces the body stored apart.
  memo[30000] = 'z';
  ASSERT_EQ(RewriteDBRecord(21, memo.data(), static_cast<DWORD>(memo.size())), kRecordDone);
  EXPECT_EQ(Read(21, 0, serial), memo);
}

// A write refused because its key is stored already, and a rewrite or delete whose engine step
// fails: the stored picture keeps its own bytes, also once the store is compacted.
TEST_F(RecordWriteTest, AFailedRecordCallLeavesTheStoredPictureAsItWas) {
  ScriptedResponder responder;
  // Long enough that the body is kept apart. The variants of 1,000 bytes less and more stay above
  // the threshold too, so they replace one body with another of a different length.
  const DWORD stored = kPictureStoreThreshold + 4000;
  struct Case {
    const char* call;
    DWORD length;  // of the record the call is given
  };
  const Case cases[] = {{"write", stored},          {"write", stored - 1000},   {"write", stored + 1000},
                        {"rewrite", stored},        {"rewrite", stored - 1000}, {"rewrite", stored + 1000},
                        {"rewrite", 100},           {"delete", 0}};
  for (const Case& c : cases) {
    const std::string call = c.call;
    SCOPED_TRACE(call + " " + std::to_string(c.length));
    Bytes picture = NewRecord(kPictureType, 0, stored);
    std::fill(picture.begin() + kPictureStubOffset, picture.end(), 'a');
    ASSERT_EQ(WriteDBRecord(kPictureType, picture.data(), stored), kRecordDone) << GetFileError();
    RecKey key = GetAt<RecKey>(picture, 0);
    // The length 100 is raised to the fixed size of the type where that is larger, giving a record
    // as short as the type allows. The delete case never uses this buffer's content.
    Bytes other = NewRecord(kPictureType, 0, std::max<DWORD>(c.length, FindRecordTypeAttr(kPictureType)->fixedSize));
    PutAt(other, 0, key);
    std::fill(other.begin() + kPictureStubOffset, other.end(), 'b');
    const DWORD size = static_cast<DWORD>(other.size());
    int result;
    if (call == "write") {
      result = WriteDBRecord(kPictureType, other.data(), size);
      EXPECT_EQ(GetFileError(), -110);
    } else {
      // Makes one write to the picture files fail. The fault is lifted right after the call,
      // before the reads and the cleanup that need working files.
      FailNthFileCall(FileOperation::Write, "pict4", 1, ERROR_DISK_FULL);
      result = call == "rewrite" ? RewriteDBRecord(kPictureType, other.data(), size) : DeleteDBRecord(kPictureType, &key);
      ResetFileFaults();
    }
    EXPECT_EQ(result, call == "delete" ? kDeleteFailed : kRecordFailed);
    EXPECT_TRUE(Read(kPictureType, key.word[0], key.word[1]) == picture);
    // The picture is read before and after this step. A body given up too early might still be
    // readable the first time and be lost here.
    ASSERT_EQ(WriteBitmapIndexFile(kDataFileKind), 1) << GetFileError();
    EXPECT_TRUE(Read(kPictureType, key.word[0], key.word[1]) == picture);
    // Clears the record away so that the next case starts without it.
    DeleteDBRecord(kPictureType, &key);
  }
}

TEST_F(RecordWriteTest, ADeletionOfLocalDataIsRecordedUntilTheKeyIsWrittenAgain) {
  Bytes record = NewRecord(1, 0);
  // Division 3 is an ordinary one; deleting from a built-in division such as 2 leaves no deletion
  // information, as the next test shows.
  PutAt<int32_t>(record, kScheduleDivision, 3);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  RecKey key = GetAt<RecKey>(record, 0);
  ASSERT_EQ(DeleteDBRecord(1, &key), kDeleted) << GetFileError();
  EXPECT_TRUE(Read(1, key.word[0], key.word[1]).empty());
  RecKey pending;
  // The search also hands back the key of the deletion record itself, with which the record is
  // then read directly.
  ASSERT_TRUE(FindPendingDeletion(1, &key, &pending));
  Bytes info = Read(kDeleteInfoType, pending.word[0], pending.word[1]);
  ASSERT_EQ(info.size(), sizeof(DeleteInfo));
  EXPECT_EQ(GetAt<int16_t>(info, offsetof(DeleteInfo, deletedType)), 1);
  EXPECT_EQ(GetAt<RecKey>(info, offsetof(DeleteInfo, deletedKey)).word[1], key.word[1]);
  EXPECT_EQ(GetAt<int32_t>(info, offsetof(DeleteInfo, division)), 3);
  EXPECT_NE(GetAt<int32_t>(info, offsetof(DeleteInfo, updateTime)), 0);
  EXPECT_EQ(GetAt<int32_t>(info, offsetof(DeleteInfo, updateUser)), 17);

  // The buffer still holds the deleted key. Writing it again must withdraw the deletion, or a
  // record that exists would be listed as deleted.
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone)
      << GetFileError();
  EXPECT_FALSE(FindPendingDeletion(1, &key, &pending));
  EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
}

TEST_F(RecordWriteTest, TheBuiltInDivisionsLeaveNoDeletionInformation) {
  Bytes record = NewRecord(1, 0);
  PutAt<int32_t>(record, kScheduleDivision, 2);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  RecKey key = GetAt<RecKey>(record, 0);
  ASSERT_EQ(DeleteDBRecord(1, &key), kDeleted);
  EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
  // The record is gone, so a second delete fails instead of counting as done.
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeleteFailed);
  // The key is free again.
  EXPECT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
}

TEST_F(RecordWriteTest, WritesRewritesAndDeletesMarkTheSlotsInUse) {
  Bytes record = NewRecord(1, 0);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  DWORD first = GetAt<RecKey>(record, 0).word[1];
  EXPECT_TRUE(Synchro(1, first).empty());  // no slot in use: nothing is stamped

  // The slots are taken into use after the first write, so the first record stays unmarked and
  // just the records handled from here on are stamped.
  UsePdaSlots({0, 2});
  Bytes second = NewRecord(1, 0);
  ASSERT_EQ(WriteDBRecord(1, second.data(), static_cast<DWORD>(second.size())), kRecordDone);
  DWORD serial = GetAt<RecKey>(second, 0).word[1];
  Bytes synchro = Synchro(1, serial);
  ASSERT_EQ(synchro.size(), sizeof(SynchroRecord));
  // Slots 0 and 2 must be marked new and the others stay 0, which shows that a mark reaches the
  // slots in use and no other.
  for (int slot = 0; slot < kPdaSlotCount; ++slot)
    EXPECT_EQ(SlotState(synchro, slot), slot == 0 || slot == 2 ? kSynchroNew : 0) << slot;
  EXPECT_EQ(GetAt<int16_t>(synchro, offsetof(SynchroRecord, recordType)), 1);

  ASSERT_EQ(RewriteDBRecord(1, second.data(), static_cast<DWORD>(second.size())), kRecordDone);
  EXPECT_EQ(SlotState(Synchro(1, serial), 2), kSynchroChanged);
  RecKey key = GetAt<RecKey>(second, 0);
  ASSERT_EQ(DeleteDBRecord(1, &key), kDeleted);
  // The synchronisation record outlives its data record and carries the deletion.
  EXPECT_EQ(SlotState(Synchro(1, serial), 0), kSynchroDeleted);
  // A deleted record stays deleted for the marks of a change.
  UpdateSynchroInf(second.data(), 1, 0, kSynchroChanged, 0);
  EXPECT_EQ(SlotState(Synchro(1, serial), 0), kSynchroDeleted);
}

TEST_F(RecordWriteTest, TableTypesAreNotStored) {
  // A category entry keeps its number in the first key word. The write reports success, but
  // nothing becomes dirty, because entries of this type are held in tables and not in record
  // files.
  Bytes category(80, 0);
  PutAt(category, 0, RecKey{{7, 0}});
  EXPECT_EQ(WriteDBRecord(101, category.data(), static_cast<DWORD>(category.size())), kRecordDone);
  EXPECT_FALSE(GetFileDirty(99));
}

// The client role, with the stand-in network client beside the library.
class ClientWriteTest : public ClientRole<RecordWriteTest> {
 protected:
  // A schedule record of server `server`, stored locally only.
  Bytes StoreServerRecord(DWORD server, DWORD serial) {
    Bytes record = NewRecord(1, 0);
    // Both key words carry the serial together with the server number, so the record counts as
    // data of that server. Adding 1000 to the type on the next line keeps the write away from the
    // network.
    PutAt(record, 0, RecKey{{MakeRecKeyWord(serial, server), MakeRecKeyWord(serial, server)}});
    EXPECT_EQ(WriteDBRecord(1001, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
    return record;
  }
};

TEST_F(ClientWriteTest, ALocalOnlyTypeNeverTouchesTheServer) {
  Bytes record = StoreServerRecord(5, 8);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_FALSE(IsNetFlag());
  EXPECT_TRUE(responder_.asked().empty());
  EXPECT_EQ(Read(1, GetAt<RecKey>(record, 0).word[0], GetAt<RecKey>(record, 0).word[1]), record);
  ASSERT_EQ(RewriteDBRecord(1001, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  RecKey key = GetAt<RecKey>(record, 0);
  EXPECT_EQ(DeleteDBRecord(1001, &key), kDeleted);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_TRUE(responder_.asked().empty());
}

// A failed write or rewrite names the record by the first word of its key, a failed delete
// by the second; the schedule working files refuse their next write.
TEST_F(ClientWriteTest, ARecordErrorNamesTheKeysFirstWordForWritesAndItsSecondForDeletes) {
  Bytes record = NewRecord(kScheduleType, 0);
  // Two different numbers in the key, so the number shown in the message tells which word it was
  // taken from.
  PutAt(record, 0, RecKey{{5, 9}});
  const int16_t type = kScheduleType + kLocalOnlyType;
  const DWORD size = static_cast<DWORD>(record.size());
  struct Case {
    const char* call;
    const char* shown;
  };
  for (Case c : {Case{"write", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの書き込み中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=5,"},
                 Case{"rewrite", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの書き込み中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=5,"},
                 Case{"delete", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの削除中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=9,"}}) {
    const std::string call = c.call;
    // A rewrite or delete needs a stored record to work on, while the write has to start without
    // one. This runs before the fault is set, so the preparation itself succeeds.
    if (call != "write") {
      ASSERT_EQ(WriteDBRecord(type, record.data(), size), kRecordDone);
    }
    RecKey key = GetAt<RecKey>(record, 0);
    // The fault is aimed at the schedule files by name; the first write to them fails and the
    // later ones go through.
    FailNthFileCall(FileOperation::Write, "scjl4", 1, ERROR_DISK_FULL);
    int result = call == "write"     ? WriteDBRecord(type, record.data(), size)
                 : call == "rewrite" ? RewriteDBRecord(type, record.data(), size)
                                     : DeleteDBRecord(type, &key);
    ResetFileFaults();
    EXPECT_EQ(result, call == "delete" ? kDeleteFailed : kRecordFailed) << call;
    ASSERT_FALSE(responder_.asked().empty()) << call;
    // A search that may match only at position 0 is a test for the beginning of the text. The
    // message goes on after the comma, and that part is left open.
    EXPECT_EQ(responder_.asked().back().text.rfind(c.shown, 0), 0u) << call << ": " << responder_.asked().back().text;
    DeleteDBRecord(type, &key);
  }
}

// A change whose PDA mark cannot be stored is refused, and a mark whose change then fails is
// taken back: either way the record and its synchronisation record agree, and the caller hears
// of the failure once.
TEST_F(ClientWriteTest, ARecordAndItsPdaMarkAreStoredTogetherOrNotAtAll) {
  // With slot 1 in use each change has two things to store, the record and its mark. The cases let
  // first one and then the other fail.
  UsePdaSlots({1});
  const int16_t type = kScheduleType + kLocalOnlyType;
  struct Case {
    const char* call;
    const char* failing;  // the working files that refuse their next write
    const char* shown;
    int16_t stateAfterRetry;
  };
  for (Case c : {Case{"write", "synd4", "ｼﾝｸﾛﾃﾞｰﾀの書き込み中にエラー", kSynchroNew},
                 Case{"write", "scjl4", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの書き込み中にエラー", kSynchroNew},
                 Case{"rewrite", "synd4", "ｼﾝｸﾛﾃﾞｰﾀの書き込み中にエラー", kSynchroChanged},
                 Case{"rewrite", "scjl4", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの書き込み中にエラー", kSynchroChanged},
                 Case{"delete", "synd4", "ｼﾝｸﾛﾃﾞｰﾀの書き込み中にエラー", kSynchroDeleted},
                 Case{"delete", "scjl4", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの削除中にエラー", kSynchroDeleted}}) {
    const std::string call = c.call;
    const std::string what = call + " failing on " + c.failing;
    Bytes record = NewRecord(kScheduleType, 0);
    const DWORD size = static_cast<DWORD>(record.size());
    if (call != "write") {
      ASSERT_EQ(WriteDBRecord(type, record.data(), size), kRecordDone) << what;
    }
    // The state before the failing call, empty for a write because nothing is stored yet. After
    // the failure the same state is expected.
    const Bytes stored = call == "write" ? Bytes{} : Read(kScheduleType, 0, GetAt<RecKey>(record, 0).word[1]);
    const Bytes synchro = call == "write" ? Bytes{} : Synchro(kScheduleType, GetAt<RecKey>(record, 0).word[1]);
    // The last byte changes after the stored state was read, so a rewrite that got through in part
    // would show up in the comparison.
    record.back() = 'x';  // a change the rewrite would store
    size_t shownBefore = responder_.asked().size();
    // The key is taken from the buffer on each run, because a write issues it into the buffer. The
    // lambda runs twice, once with the fault set and once without.
    auto run = [&] {
      RecKey key = GetAt<RecKey>(record, 0);
      return call == "write"     ? WriteDBRecord(type, record.data(), size)
             : call == "rewrite" ? RewriteDBRecord(type, record.data(), size)
                                 : DeleteDBRecord(type, &key);
    };
    FailNthFileCall(FileOperation::Write, c.failing, 1, ERROR_DISK_FULL);
    int result = run();
    ResetFileFaults();
    EXPECT_EQ(result, call == "delete" ? kDeleteFailed : kRecordFailed) << what;
    DWORD serial = GetAt<RecKey>(record, 0).word[1];
    // Even the failed write has put an issued key into the buffer; the checks below use it to show
    // that nothing is stored under it.
    ASSERT_NE(serial, 0u) << what;
    EXPECT_EQ(Read(kScheduleType, 0, serial), stored) << what;
    EXPECT_EQ(Synchro(kScheduleType, serial), synchro) << what;
    // One message more than before: the mark and the record fail as one change and are reported
    // once.
    ASSERT_EQ(responder_.asked().size(), shownBefore + 1) << what;
    EXPECT_EQ(responder_.asked().back().text.rfind(c.shown, 0), 0u) << what << ": " << responder_.asked().back().text;
    // Nothing stays locked or half done: the same call succeeds now and marks the record.
    EXPECT_GT(run(), 0) << what;
    EXPECT_EQ(SlotState(Synchro(kScheduleType, serial), 1), c.stateAfterRetry) << what;
    RecKey key = GetAt<RecKey>(record, 0);
    DeleteDBRecord(type, &key);
  }
}

// A deletion of local data that cannot be recorded is not made, and the record of a deletion
// that then fails is taken back: the record and its deletion information never disagree, and
// the caller hears of the failure once.
TEST_F(ClientWriteTest, ADeletionIsMadeOnlyWithItsDeletionInformation) {
  const int16_t type = kScheduleType + kLocalOnlyType;
  struct Case {
    const char* failing;  // the working files that refuse their next write
    const char* shown;
  };
  // In the first case the deletion record cannot be written, so the delete does not happen. In the
  // second it can be written but the delete itself fails, and the deletion record has to go again.
  for (Case c : {Case{"delt4", "削除情報ﾃﾞｰﾀの書き込み中にエラー"}, Case{"scjl4", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀの削除中にエラー"}}) {
    SCOPED_TRACE(c.failing);
    Bytes record = NewRecord(1, 0);
    PutAt<int32_t>(record, kScheduleDivision, 3);
    ASSERT_EQ(WriteDBRecord(type, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
    RecKey key = GetAt<RecKey>(record, 0);
    const Bytes stored = Read(1, key.word[0], key.word[1]);
    size_t shownBefore = responder_.asked().size();
    FailNthFileCall(FileOperation::Write, c.failing, 1, ERROR_DISK_FULL);
    EXPECT_EQ(DeleteDBRecord(type, &key), kDeleteFailed);
    ResetFileFaults();
    EXPECT_EQ(Read(1, key.word[0], key.word[1]), stored);
    RecKey pending;
    EXPECT_FALSE(FindPendingDeletion(1, &key, &pending));
    // The search above looks for this one key; the count also rules out a deletion record left
    // under some other key.
    EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
    ASSERT_EQ(responder_.asked().size(), shownBefore + 1);
    EXPECT_EQ(responder_.asked().back().text.rfind(c.shown, 0), 0u) << responder_.asked().back().text;
    // Nothing stays locked or half done: the delete goes through now, recorded once.
    ASSERT_EQ(DeleteDBRecord(type, &key), kDeleted) << GetFileError();
    EXPECT_TRUE(Read(1, key.word[0], key.word[1]).empty());
    EXPECT_TRUE(FindPendingDeletion(1, &key, &pending));
    EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 1u);
    // Writing the same key again withdraws the deletion information, so the next case starts with
    // a count of 0.
    ASSERT_EQ(WriteDBRecord(type, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  }
}

TEST_F(ClientWriteTest, AWriteForTheCurrentServerTakesTheServersKeyAndTime) {
  StandIn<void (*)(int, int, int, int)>("StandIn_SetServerAnswer")(777, 0x31, 0x32, 0);
  Bytes record = NewRecord(1, 0);
  // Serial 0 with server 5 in the second word asks for a new record on server 5, the one this
  // client is connected to.
  PutAt(record, 0, RecKey{{0, MakeRecKeyWord(0, 5)}});
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone)
      << GetFileError();
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 1);
  const unsigned char* packet = StandIn<const unsigned char* (*)()>("StandIn_Packet")();
  // The packet is a 24-byte head, the 91 bytes of the schedule and one closing byte, 116 in all.
  ASSERT_EQ(StandIn<int (*)()>("StandIn_PacketSize")(), 24 + 91 + 1);
  EXPECT_EQ(packet[2], 1);  // record type
  EXPECT_EQ(packet[8], 0);  // write
  EXPECT_EQ(packet[20], 17);  // the user
  RecKey key = GetAt<RecKey>(record, 0);
  EXPECT_EQ(key.word[0], MakeRecKeyWord(0x31, 5));
  EXPECT_EQ(GetAt<int32_t>(record, kScheduleTime), 777);
  EXPECT_EQ(Read(1, key.word[0], key.word[1]), record);
  // The busy flag must be down again after the exchange, or the next network call would be turned
  // away.
  EXPECT_FALSE(IsNetFlag());
}

TEST_F(ClientWriteTest, ARefusedServerWriteStoresNothing) {
  // The server answers with error -7. The buffer has to stay as it was, without a key or time from
  // an exchange that failed, and nothing may be stored locally.
  StandIn<void (*)(int, int, int, int)>("StandIn_SetServerAnswer")(0, 0, 0, -7);
  Bytes record = NewRecord(1, 0);
  PutAt(record, 0, RecKey{{0, MakeRecKeyWord(0, 5)}});
  Bytes before = record;
  EXPECT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordFailed);
  EXPECT_EQ(record, before);
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  EXPECT_FALSE(IsNetFlag());
}

TEST_F(ClientWriteTest, DataOfAnUnreachableServerIsKeptLocallyWhenTheUserAgrees) {
  // The answers are used up in order: the first write is declined and stores nothing, the second
  // is accepted and stores the record locally.
  responder_.Script({IDNO, IDYES});
  Bytes record = NewRecord(1, 0);
  PutAt(record, 0, RecKey{{0, MakeRecKeyWord(0, 9)}});
  EXPECT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordCancelled);
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  ASSERT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  ASSERT_EQ(responder_.asked().size(), 2u);
  EXPECT_EQ(responder_.asked()[1].caption, "ﾈｯﾄﾜｰｸ");
  RecKey key = GetAt<RecKey>(record, 0);
  // Kept locally, the record loses its server number and gets a local serial. Its time stays 0,
  // because neither the server nor a local stamp filled it in.
  EXPECT_EQ(GetRecKeyServer(1, &key), 0u);
  EXPECT_NE(key.word[1], 0u);
  EXPECT_EQ(GetAt<int32_t>(record, kScheduleTime), 0);
  EXPECT_EQ(record[9], 0x70);
  // The unreachable server is recognised before any connection is tried.
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
}

// The store issues no local key for a table entry (its owner numbers the table): one of an
// unreachable server that the user would keep locally is refused and goes back whole, its name
// right after its 4-byte key included.
TEST_F(ClientWriteTest, ATableEntryOfAnUnreachableServerKeptLocallyKeepsItsNameByteForByte) {
  struct Case {
    int type;
    size_t size;
  } cases[] = {{kScheduleCategoryType, sizeof(CategoryEntry)},
               {kAddressCategoryType, sizeof(ClassNameRecord)},
               {kTelTypeTableType, sizeof(TelTypeItem)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    responder_.Script({IDYES});
    Bytes entry(c.size);
    // Fills the whole entry with letters, so a changed byte anywhere in the name shows up in the
    // comparison.
    for (size_t i = 0; i < entry.size(); ++i) entry[i] = static_cast<uint8_t>(0x41 + i % 26);
    // Overwrites just the first 4 bytes, the key of a table entry. An 8-byte record key put here
    // would run over the first 4 bytes of the name.
    PutAt(entry, 0, MakeRecKeyWord(3, 9));
    const Bytes given = entry;
    // The list of dialogs grows through the whole test, so each round compares with the number it
    // started from.
    size_t asked = responder_.asked().size();
    EXPECT_EQ(WriteDBRecord(static_cast<int16_t>(c.type), entry.data(), static_cast<DWORD>(entry.size())),
              kRecordFailed);
    EXPECT_EQ(responder_.asked().size(), asked + 1);
    EXPECT_EQ(entry, given);
  }
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_FALSE(IsNetFlag());
}

TEST_F(ClientWriteTest, DeletingASelectionAsksOnceAndTheNextReadPutsTheModeBack) {
  Bytes first = StoreServerRecord(5, 1);
  Bytes second = StoreServerRecord(5, 2);
  int mode = GetMessageEnable();
  // A single answer is scripted for two deletes: the first one asks and the second must go through
  // without asking.
  responder_.Script({kDeleteAllOnServer});
  RecKey firstKey = GetAt<RecKey>(first, 0), secondKey = GetAt<RecKey>(second, 0);
  EXPECT_EQ(DeleteDBRecord(1, &firstKey), kDeletedForSelection) << GetFileError();
  // The first delete switches messages off for the rest of the selection and says so by its
  // result. Whoever deletes a selection relies on a later read to switch them on again.
  EXPECT_EQ(GetMessageEnable(), 0);
  EXPECT_EQ(DeleteDBRecord(1, &secondKey), kDeleted);
  EXPECT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ｻｰﾊﾞｰのﾃﾞｰﾀを削除してもよいですか？");
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 2);
  // The record asked for does not exist; calling the read is enough to restore the mode.
  Read(1, 0, 1);
  EXPECT_EQ(GetMessageEnable(), mode);
}

TEST_F(ClientWriteTest, TheDeleteDialogCancelsOrDeletesLocally) {
  Bytes record = StoreServerRecord(5, 3);
  RecKey key = GetAt<RecKey>(record, 0);
  // The first answer leaves the record alone, the second removes the local copy and never contacts
  // the server.
  responder_.Script({kDeleteCancel, kDeleteLocalOnly});
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeleteCancelled);
  EXPECT_EQ(GetDBRecCount(1, 0), 1u);
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeletedLocally);
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  // The server was left out by choice, so no deletion information is kept that would carry the
  // delete there later.
  EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
}

TEST_F(ClientWriteTest, AnUnreachableServersRecordDeletedLocallyLeavesItsDeletion) {
  Bytes record = StoreServerRecord(9, 4);
  // An ordinary division is needed, since deleting from a built-in one would leave nothing to
  // find. The rewrite with type 1001 stores it without the network.
  PutAt<int32_t>(record, kScheduleDivision, 3);
  ASSERT_EQ(RewriteDBRecord(1001, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  RecKey key = GetAt<RecKey>(record, 0);
  // Server 9 cannot be reached, so the question is whether to delete locally; the deletion is then
  // recorded.
  responder_.Script({IDYES});
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeletedLocally);
  RecKey pending;
  EXPECT_TRUE(FindPendingDeletion(1, &key, &pending));
}

}  // namespace

namespace {

TEST_F(RecordWriteTest, TheServerProgramRefusesChangesToRecordsAnotherClientChanged) {
  // In this mode a record that is not there any more counts as changed by another client, so
  // rewrite and delete both give -1500.
  InitNetworkServerMode();
  Bytes missing = NewRecord(1, 40);
  EXPECT_EQ(RewriteDBRecord(1, missing.data(), static_cast<DWORD>(missing.size())), kRecordFailed);
  EXPECT_EQ(GetFileError(), -1500);
  RecKey key{{0, 40}};
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeleteFailed);
  EXPECT_EQ(GetFileError(), -1500);

  // A record made from another takes it over once; a second taker is refused.
  Bytes source = NewRecord(1, 0);
  ASSERT_EQ(WriteDBRecord(1, source.data(), static_cast<DWORD>(source.size())), kRecordDone);
  RecKey sourceKey = GetAt<RecKey>(source, 0);
  for (int taker = 0; taker < 2; ++taker) {
    Bytes made = NewRecord(1, 0);
    // Offset 14 names the record this one is made from; the first word stays 0 as in a local key.
    PutAt(made, 14, RecKey{{0, sourceKey.word[1]}});
    int result = WriteDBRecord(1, made.data(), static_cast<DWORD>(made.size()));
    EXPECT_EQ(result, taker == 0 ? kRecordDone : kRecordFailed) << taker;
  }
  EXPECT_EQ(GetFileError(), -1500);
  // The stored source now has all bits set at offset 14, the sign that it was taken over. The
  // second taker is turned away because of it.
  EXPECT_EQ(GetAt<DWORD>(Read(1, 0, sourceKey.word[1]), 14), 0xFFFFFFFFu);
}

// A record made from another is not stored when the source cannot be marked taken over: a
// second taker would otherwise get it too.
TEST_F(RecordWriteTest, TheServerProgramStoresNoTakerWhenTheSourceCannotBeMarked) {
  InitNetworkServerMode();
  Bytes source = NewRecord(1, 0);
  ASSERT_EQ(WriteDBRecord(1, source.data(), static_cast<DWORD>(source.size())), kRecordDone);
  RecKey sourceKey = GetAt<RecKey>(source, 0);
  Bytes made = NewRecord(1, 0);
  PutAt(made, 14, RecKey{{0, sourceKey.word[1]}});
  // The first write to the schedule files after this point fails. The count of 1 below shows that
  // the new record was not stored, and the source must be unchanged.
  FailNthFileCall(FileOperation::Write, "scjl4", 1, ERROR_DISK_FULL);
  EXPECT_EQ(WriteDBRecord(1, made.data(), static_cast<DWORD>(made.size())), kRecordFailed);
  ResetFileFaults();
  EXPECT_EQ(GetDBRecCount(1, 0), 1u);
  EXPECT_EQ(Read(1, 0, sourceKey.word[1]), source);
  // Once the files take writes again the source is taken over as usual.
  made = NewRecord(1, 0);
  // The record was built anew, so the retry starts from a zero key whatever the failed call left
  // in the buffer.
  PutAt(made, 14, RecKey{{0, sourceKey.word[1]}});
  EXPECT_EQ(WriteDBRecord(1, made.data(), static_cast<DWORD>(made.size())), kRecordDone);
  EXPECT_EQ(GetAt<DWORD>(Read(1, 0, sourceKey.word[1]), 14), 0xFFFFFFFFu);
}

}  // namespace

namespace {

constexpr size_t kLinkSize = 296;

// Lays out a link: own key at 0, owner type at 8, owner key at 10, target type at 18 and target
// key at 20. The own key stays 0, so the write issues one.
Bytes Link(int16_t fromType, const RecKey& from, int16_t toType, const RecKey& to) {
  Bytes link(kLinkSize, 0);
  PutAt(link, 8, fromType);
  PutAt(link, 10, from);
  PutAt(link, 18, toType);
  PutAt(link, 20, to);
  return link;
}

TEST_F(ClientWriteTest, ALocalScheduleMovedIntoADivisionOfTheCurrentServerTakesItsLinksAlong) {
  // Sets up one division, number 3, that belongs to server 5. GHND gives a zero-filled movable
  // block, so the fields not set here are 0, and it is unlocked before the preferences get it.
  HGLOBAL divisions = GlobalAlloc(GHND, sizeof(DivisionInf));
  auto* division = static_cast<DivisionInf*>(GlobalLock(divisions));
  division->key = 3;
  division->recordKey[0] = MakeRecKeyWord(1, 5);
  division->serverNumber = 5;
  division->serverKey = 33;
  GlobalUnlock(divisions);
  prefs_->divisions = divisions;
  prefs_->divisionCount = 1;

  Bytes schedule = NewRecord(1, 0);
  // Division 4 has no entry in the table, so the record starts out as local data.
  PutAt<int32_t>(schedule, kScheduleDivision, 4);
  ASSERT_EQ(WriteDBRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())), kRecordDone);
  Bytes address = NewRecord(11, 0, 2468);
  ASSERT_EQ(WriteDBRecord(11, address.data(), static_cast<DWORD>(address.size())), kRecordDone);
  RecKey oldKey = GetAt<RecKey>(schedule, 0), addressKey = GetAt<RecKey>(address, 0);
  // A connection is stored as two links, one from each side, and the move has to correct both: the
  // owner in one, the target in the other.
  Bytes forward = Link(1, oldKey, 11, addressKey), reverse = Link(11, addressKey, 1, oldKey);
  ASSERT_EQ(WriteDBRecord(31, forward.data(), kLinkSize), kRecordDone) << GetFileError();
  ASSERT_EQ(WriteDBRecord(31, reverse.data(), kLinkSize), kRecordDone) << GetFileError();
  // This link shares the address but names schedule 999. It must come through the move untouched,
  // which rules out re-pointing by the address alone.
  Bytes unrelated = Link(1, RecKey{{0, 999}}, 11, addressKey);
  ASSERT_EQ(WriteDBRecord(31, unrelated.data(), kLinkSize), kRecordDone);

  // Set once the local records are stored; the answer is used by the rewrite below, when division
  // 3 turns the record into data of server 5.
  StandIn<void (*)(int, int, int, int)>("StandIn_SetServerAnswer")(900, 0x51, 0x52, 0);
  PutAt<int32_t>(schedule, kScheduleDivision, 3);
  ASSERT_EQ(RewriteDBRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())), kRecordDone)
      << GetFileError();
  // The rewrite has put the new key into the buffer, which is why the old one was copied before.
  RecKey newKey = GetAt<RecKey>(schedule, 0);
  EXPECT_EQ(GetRecKeyServer(1, &newKey), 5u);
  EXPECT_TRUE(Read(1, oldKey.word[0], oldKey.word[1]).empty());
  EXPECT_EQ(GetAt<int32_t>(Read(1, newKey.word[0], newKey.word[1]), kScheduleDivision), 3);
  // One record in all: the new one is stored and the old one removed, not kept beside it.
  EXPECT_EQ(GetDBRecCount(1, 0), 1u);

  RecKey forwardKey = GetAt<RecKey>(forward, 0), reverseKey = GetAt<RecKey>(reverse, 0);
  RecKey unrelatedKey = GetAt<RecKey>(unrelated, 0);
  Bytes movedForward = Read(31, forwardKey.word[0], forwardKey.word[1]);
  Bytes movedReverse = Read(31, reverseKey.word[0], reverseKey.word[1]);
  ASSERT_EQ(movedForward.size(), kLinkSize);
  ASSERT_EQ(movedReverse.size(), kLinkSize);
  // The moved schedule is the owner at offset 10 of the forward link and the target at offset 20
  // of the reverse one.
  RecKey owner = GetAt<RecKey>(movedForward, 10), target = GetAt<RecKey>(movedReverse, 20);
  EXPECT_TRUE(IsSameRecKey(&owner, &newKey));
  EXPECT_TRUE(IsSameRecKey(&target, &newKey));
  EXPECT_EQ(GetAt<RecKey>(Read(31, unrelatedKey.word[0], unrelatedKey.word[1]), 10).word[1], 999u);
}

// A to-do linked to two schedules, one of which is linked to another to-do too: the move
// re-points the to-do's own pairs and no other.
TEST_F(ClientWriteTest, AMovedToDoCarriesExactlyItsOwnLinks) {
  HGLOBAL divisions = GlobalAlloc(GHND, sizeof(DivisionInf));
  auto* division = static_cast<DivisionInf*>(GlobalLock(divisions));
  division->key = 3;
  division->recordKey[0] = MakeRecKeyWord(1, 5);
  division->serverNumber = 5;
  division->serverKey = 33;
  GlobalUnlock(divisions);
  prefs_->divisions = divisions;
  prefs_->divisionCount = 1;

  // Stores a local record in division 4, which is not in the table, and returns it with its issued
  // key.
  auto write = [](int type) {
    Bytes record = NewRecord(type, 0);
    PutAt<int32_t>(record, kScheduleDivision, 4);
    EXPECT_EQ(WriteDBRecord(int16_t(type), record.data(), static_cast<DWORD>(record.size())), kRecordDone);
    return record;
  };
  Bytes first = write(1), second = write(1), other = write(3), todo = write(3);
  const RecKey firstKey = GetAt<RecKey>(first, 0), secondKey = GetAt<RecKey>(second, 0);
  const RecKey otherKey = GetAt<RecKey>(other, 0), oldKey = GetAt<RecKey>(todo, 0);
  // Three connections of two links each. The first pair joins the other to-do to a schedule that
  // the moved to-do is also linked to, so choosing links by the schedule would take too many.
  std::vector<Bytes> links = {Link(3, otherKey, 1, firstKey), Link(1, firstKey, 3, otherKey),
                              Link(3, oldKey, 1, firstKey),   Link(1, firstKey, 3, oldKey),
                              Link(3, oldKey, 1, secondKey),  Link(1, secondKey, 3, oldKey)};
  // Goes through the links by reference, since each write puts the issued key into its link and
  // the check below reads them back by it.
  for (Bytes& link : links) ASSERT_EQ(WriteDBRecord(31, link.data(), kLinkSize), kRecordDone) << GetFileError();

  StandIn<void (*)(int, int, int, int)>("StandIn_SetServerAnswer")(900, 0x61, 0x62, 0);
  PutAt<int32_t>(todo, kScheduleDivision, 3);
  ASSERT_EQ(RewriteDBRecord(3, todo.data(), static_cast<DWORD>(todo.size())), kRecordDone) << GetFileError();
  const RecKey newKey = GetAt<RecKey>(todo, 0);
  ASSERT_FALSE(IsSameRecKey(&newKey, &oldKey));

  // Each link as "owner type:owner -> target type:target", the records named (keys are
  // numbered per type).
  auto name = [&](int16_t type, const RecKey& key) {
    // Type and key are compared together, because a schedule and a to-do may have the same number.
    struct Named {
      int16_t type;
      const RecKey* key;
      const char* text;
    } const names[] = {{1, &firstKey, "first"}, {1, &secondKey, "second"}, {3, &otherKey, "other"},
                       {3, &oldKey, "old"},     {3, &newKey, "new"}};
    for (const Named& known : names)
      if (known.type == type && IsSameRecKey(&key, known.key)) return std::string(known.text);
    // An unknown key becomes a question mark, so a link pointing at nothing known fails the
    // comparison visibly.
    return std::string("?");
  };
  std::vector<std::string> seen;
  for (const Bytes& link : links) {
    const RecKey key = GetAt<RecKey>(link, 0);
    Bytes stored = Read(31, key.word[0], key.word[1]);
    ASSERT_EQ(stored.size(), kLinkSize);
    const int16_t ownerType = GetAt<int16_t>(stored, 8), targetType = GetAt<int16_t>(stored, 18);
    seen.push_back(std::to_string(ownerType) + ":" + name(ownerType, GetAt<RecKey>(stored, 10)) + " -> " +
                   std::to_string(targetType) + ":" + name(targetType, GetAt<RecKey>(stored, 20)));
  }
  // The expected list follows the order of the links above: the first pair is unchanged, and in
  // the other two pairs the old to-do has become the new one.
  EXPECT_EQ(seen, (std::vector<std::string>{"3:other -> 1:first", "1:first -> 3:other", "3:new -> 1:first",
                                            "1:first -> 3:new", "3:new -> 1:second", "1:second -> 3:new"}));
  // Still six links, so they were changed in place and not copied.
  EXPECT_EQ(GetDBRecCount(31, 0), 6u);
}

TEST_F(ClientWriteTest, AFailedWriteOfTheMovedRecordKeepsTheOldOne) {
  HGLOBAL divisions = GlobalAlloc(GHND, sizeof(DivisionInf));
  auto* division = static_cast<DivisionInf*>(GlobalLock(divisions));
  division->key = 3;
  division->recordKey[0] = MakeRecKeyWord(1, 5);
  division->serverNumber = 5;
  GlobalUnlock(divisions);
  prefs_->divisions = divisions;
  prefs_->divisionCount = 1;
  Bytes schedule = NewRecord(1, 0);
  PutAt<int32_t>(schedule, kScheduleDivision, 4);
  ASSERT_EQ(WriteDBRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())), kRecordDone);
  RecKey oldKey = GetAt<RecKey>(schedule, 0);
  // The server refuses the moved record with -3. The old record must then still be readable, as it
  // is removed only for a move that succeeded.
  StandIn<void (*)(int, int, int, int)>("StandIn_SetServerAnswer")(0, 0, 0, -3);
  PutAt<int32_t>(schedule, kScheduleDivision, 3);
  EXPECT_EQ(RewriteDBRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())), kRecordFailed);
  EXPECT_EQ(Read(1, oldKey.word[0], oldKey.word[1]).size(), schedule.size());
  // The abandoned move leaves no trace of a deletion either.
  EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
}

}  // namespace

namespace {

TEST_F(ClientWriteTest, TheDeleteDialogNamesTheAddressAndOffersNoLocalDeleteForAMemo) {
  Bytes address = NewRecord(11, 0, 2468);
  // The key makes the address data of server 5, so that deleting it brings up the dialog; type
  // 1011 stores it without the network.
  PutAt(address, 0, RecKey{{MakeRecKeyWord(6, 5), MakeRecKeyWord(6, 5)}});
  // Offset 1428 holds the company and offset 60 the name shown in the dialog text. The sizeof of a
  // literal counts its closing zero, so the copied texts are terminated.
  std::memcpy(address.data() + 1428, "山田商事", sizeof "山田商事");
  std::memcpy(address.data() + 60, "山田", sizeof "山田");
  ASSERT_EQ(WriteDBRecord(1011, address.data(), static_cast<DWORD>(address.size())), kRecordDone);
  Bytes memo = NewRecord(21, 0);
  PutAt(memo, 0, RecKey{{MakeRecKeyWord(7, 5), MakeRecKeyWord(7, 5)}});
  ASSERT_EQ(WriteDBRecord(1021, memo.data(), static_cast<DWORD>(memo.size())), kRecordDone);

  // Counted beforehand, so the check at the end does not depend on how many memos there are.
  DWORD memos = GetDBRecCount(21, 0);
  responder_.Script({kDeleteCancel, kDeleteLocalOnly});
  RecKey addressKey = GetAt<RecKey>(address, 0), memoKey = GetAt<RecKey>(memo, 0);
  EXPECT_EQ(DeleteDBRecord(11, &addressKey), kDeleteCancelled);
  // The memo's dialog has no local-only button: such an answer cannot delete anything.
  EXPECT_EQ(DeleteDBRecord(21, &memoKey), kDeleteCancelled);
  ASSERT_EQ(responder_.asked().size(), 2u);
  EXPECT_EQ(responder_.asked()[0].text,
            "次のｻｰﾊﾞｰﾃﾞｰﾀを削除してもよいですか？\r\n会社名：山田商事 氏名：山田");
  // The mask leaves just the button set, so other bits of the dialog type do not disturb the
  // comparison. The address dialog has three buttons, the memo dialog two.
  EXPECT_EQ(responder_.asked()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(responder_.asked()[1].type & MB_TYPEMASK, MB_OKCANCEL);
  EXPECT_EQ(responder_.asked()[1].caption, "ﾈｯﾄﾜｰｸ");
  EXPECT_EQ(GetDBRecCount(21, 0), memos);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
}

TEST_F(ClientWriteTest, AServerRecordMissingLocallyIsDeletedOnTheServerOnly) {
  responder_.Script({kDeleteOnServer});
  // No record is stored under this key. The delete still goes to server 5, which the key names.
  RecKey key{{MakeRecKeyWord(8, 5), MakeRecKeyWord(8, 5)}};
  EXPECT_EQ(DeleteDBRecord(1, &key), kDeleted);
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 1);
  const unsigned char* packet = StandIn<const unsigned char* (*)()>("StandIn_Packet")();
  // A delete sends just the key: 24 bytes of head, 8 of key and one closing byte make 33.
  ASSERT_EQ(StandIn<int (*)()>("StandIn_PacketSize")(), 24 + 8 + 1);
  EXPECT_EQ(packet[8], 2);  // delete
  EXPECT_EQ(GetDBRecCount(kDeleteInfoType, 0), 0u);
}

TEST_F(ClientWriteTest, TheSkipModeLeavesOtherServersDataAlone) {
  // In this mode a write for server 9 reports success but stores nothing and asks nothing.
  SetSeverSkipMode(kSkipOtherServers);
  Bytes record = NewRecord(1, 0);
  PutAt(record, 0, RecKey{{0, MakeRecKeyWord(0, 9)}});
  EXPECT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
  // Here the same write is stored locally, again without a question; the two modes differ in the
  // count, 0 against 1.
  SetSeverSkipMode(kSilenceOtherServers);
  EXPECT_EQ(WriteDBRecord(1, record.data(), static_cast<DWORD>(record.size())), kRecordDone);
  EXPECT_TRUE(responder_.asked().empty());
  EXPECT_EQ(GetDBRecCount(1, 0), 1u);
}

}  // namespace

namespace {

TEST_F(ClientWriteTest, AServerTableEntryThatIsNotHereCannotBeDeleted) {
  responder_.Script({kDeleteOnServer});
  // A table entry has its key in the first word alone, so the second is 0.
  RecKey key{{MakeRecKeyWord(3, 5), 0}};
  EXPECT_EQ(DeleteDBRecord(101, &key), kDeleteFailed);
  EXPECT_EQ(GetFileError(), -404);
  // Unlike a missing schedule record, which is still deleted on the server, a missing table entry
  // ends the call before any connection is made.
  EXPECT_EQ(StandIn<int (*)()>("StandIn_Connects")(), 0);
  EXPECT_FALSE(IsNetFlag());
}

}  // namespace
