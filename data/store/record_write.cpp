#include "data/store/record_write.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/server/record_server_keys.h"
#include "data/server/server_lists.h"
#include "data/server/server_record_calls.h"
#include "data/server/shared_key_counters.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/call_frame.h"
#include "data/store/container_layout.h"
#include "data/store/data_type_state.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/deletion_records.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/memo_links.h"
#include "data/store/memo_neighbours.h"
#include "data/store/memo_owner.h"
#include "data/store/open_data_type.h"
#include "data/store/pda_marks.h"
#include "data/store/rec_key_helpers.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_dump.h"
#include "data/store/record_fields.h"
#include "data/store/record_helpers.h"
#include "data/store/record_move.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/server_questions.h"
#include "data/store/update_times.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"

namespace {

constexpr int kDataFileKind = 1;
constexpr size_t kMemoHeadBytes = 207;
constexpr size_t kMemoUpdateTimeOffset = 62;
constexpr size_t kMemoOwnerOffset = 50;
constexpr size_t kMemoDivisionOffset = 10;
constexpr size_t kMemoTitleOffset = 70;
constexpr size_t kMemoTitleBytes = 136;
constexpr size_t kDivisionServerOffset = 80;
constexpr size_t kTodoPersonOffset = 60;
constexpr int32_t kErrorServerConflict = -1500;
constexpr int32_t kErrorDuplicateKey = -110;
constexpr UINT kWriteErrorMessage = 101;

// Remembered answers of the not-connected questions: the write's, and the rewrite's for
// server data staying with its server, moving to a local division, local data moving to one.
int WriteAnswer = IDYES;
int RewriteStayAnswer = IDYES;
int RewriteToLocalAnswer = IDYES;
int RewriteToServerAnswer = IDYES;

bool HasPdaState(int type) { return (type >= 1 && type <= 4) || type == 11 || type == 21; }

RecKey KeyOf(const void* record) {
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  return key;
}

// A remembered answer, or the question. Links are always changed locally.
int AnswerLocalOnly(int type, int server, bool quiet, int& remembered) {
  int answer = remembered;
  if (type == kLinkType)
    answer = IDYES;
  else if (type != 12 && type != 13 && !quiet)
    answer = AskLocalOnly(server, false);
  remembered = answer;
  return answer;
}

// The update time and user of a record of local data, at the places the type table gives; the
// type's update time follows, for the synchronisation with a server.
void StampUpdate(int type, void* record) {
  SetRecordUpdateTime(type, record, 1);
  const RecordHeaderOffsets* header = FindRecordHeader(type);
  if (header == nullptr || header->updateUser == kNoField) return;
  int32_t user = GetCurrentUserID();
  std::memcpy(static_cast<BYTE*>(record) + header->updateUser, &user, sizeof user);
}

// Whether a deletion record names data of a server (its deleted key has a server number).
bool IsServerDeletion(int type, const void* record) {
  if (type != kDeleteInfoType) return false;
  DeleteInfo info;
  std::memcpy(&info, record, sizeof info);
  RecKey deleted = info.deletedKey;
  return GetRecKeyServer(info.deletedType, &deleted) != 0;
}

// Removes a pending deletion of the record's key; the file error of the caller stays.
void RemovePendingDeletion(int type, const void* record) {
  if (type == kDeleteInfoType) return;
  int32_t error = GetFileError();
  RecKey key = KeyOf(record);
  RecKey pending;
  if (FindPendingDeletion(type, &key, &pending)) {
    int mode = SetMessageEnable(kMessageSilent);
    DeleteDBRecord(kDeleteInfoType, &pending);
    SetMessageEnable(mode);
  }
  ReplaceFileError(error);
}

// The PDA state of a written or rewritten record; a link changes both linked records. False
// when a mark could not be stored; the marks already stored are the caller's to take back.
bool StampPda(SynchroStamps& stamps, int type, const void* record, int16_t state) {
  if (HasPdaState(type)) return stamps.Set(record, static_cast<int16_t>(type), state);
  if (type != kLinkType) return true;
  const auto* bytes = static_cast<const BYTE*>(record);
  for (size_t at : {size_t{8}, size_t{18}}) {
    int16_t linked;
    std::memcpy(&linked, bytes + at, sizeof linked);
    if (!stamps.Set(bytes + at + 2, linked, kSynchroChanged)) return false;
  }
  return true;
}

// Keeps the part of a large record that the store's stub replaces in the record, to put it back.
class StubSave {
 public:
  void Save(int type, const void* record) {
    offset_ = type == kMemoType ? kMemoStubOffset : kPictureStubOffset;
    std::memcpy(bytes_, static_cast<const BYTE*>(record) + offset_, sizeof bytes_);
    saved_ = true;
  }
  void Restore(void* record) const {
    if (saved_) std::memcpy(static_cast<BYTE*>(record) + offset_, bytes_, sizeof bytes_);
  }

 private:
  BYTE bytes_[kStubSize] = {};
  DWORD offset_ = 0;
  bool saved_ = false;
};

// Puts a large record's body into the store; the length the engine is to store, 0 on failure.
DWORD StoreLargeBody(int type, void* record, DWORD size, StubSave& save) {
  if (!IsLargeObjectRecord(type, size)) return size;
  save.Save(type, record);
  if (WriteBitmapData(kDataFileKind, type, record, size) == 0) return 0;
  return LargeObjectStoredLength(type);
}

void AfterStore(int type, void* record) {
  SetFileDirty(static_cast<int16_t>(type), TRUE);
  if (type == kTodoType)
    AddToDoPersonName(static_cast<const char*>(record) + kTodoPersonOffset);
}

int IssueLocalKey(int type, void* record) {
  auto* key = static_cast<RecKey*>(record);
  if (!IsNewRecKey(key) || key->word[0] != 0 || GetRecKeyServer(type, key) != 0) return 1;
  // The root memo keeps the key 0, 0 while no memo was numbered, by any program on the file.
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  int counter = RecKeyCounterOffset(type);
  if (type == kMemoType && prefs != nullptr && counter >= 0) {
    if (!RaiseToSharedKeyCounters(prefs)) return 0;
    int32_t issued;
    std::memcpy(&issued, reinterpret_cast<const BYTE*>(prefs) + counter, sizeof issued);
    if (issued == 0) return 1;
  }
  return MakeNewRecKey(static_cast<int16_t>(type), key, GetDivisionOf(type, record), nullptr,
                       nullptr)
             ? 1
             : 0;
}

// Sends a record of the current server, keeping a memo's head; 1 sent, 0 refused, -1 the
// keys could not be converted (the record is then only stored locally).
int SendToCurrentServer(int type, void* record, DWORD size, int server, bool rewrite) {
  BYTE head[kMemoHeadBytes];
  if (type == kMemoType) std::memcpy(head, record, sizeof head);
  // A refused record goes back to the caller as it came.
  std::vector<BYTE> before(static_cast<BYTE*>(record), static_cast<BYTE*>(record) + size);
  if (!ChangeRecordServerKeys(type, record, static_cast<DWORD>(server), 0, TRUE)) {
    std::memcpy(record, before.data(), size);
    return -1;
  }
  PutRecordKeyServer(type, record, 0);
  SetRecordUpdateUser(type, record);
  TranslateRecordDivision(type, record, 1);
  ClearLocalChangeMark(type, record);
  int sent = rewrite ? RewriteServerRecord(static_cast<int16_t>(type), record,
                                           static_cast<int>(size), nullptr)
                     : WriteServerRecord(static_cast<int16_t>(type), record,
                                         static_cast<int>(size), nullptr);
  TranslateRecordDivision(type, record, 0);
  if (!sent) {
    std::memcpy(record, before.data(), size);
    DebugPrintf(" <%s> ｻｰﾊﾞｰ更新に失敗", rewrite ? "RewriteDBRecord" : "WriteDBRecord");
    return 0;
  }
  ChangeRecordServerKeys(type, record, 0, static_cast<DWORD>(server), TRUE);
  if (type == kMemoType) {
    // The server's key and update time stay; the rest of the head is the caller's.
    BYTE* bytes = static_cast<BYTE*>(record);
    std::memcpy(bytes + sizeof(RecKey), head + sizeof(RecKey),
                kMemoUpdateTimeOffset - sizeof(RecKey));
    std::memcpy(bytes + kMemoUpdateTimeOffset + 4, head + kMemoUpdateTimeOffset + 4,
                kMemoHeadBytes - kMemoUpdateTimeOffset - 4);
    ClearLocalChangeMark(type, record);
  }
  PutRecordKeyServer(type, record, static_cast<DWORD>(server));
  return 1;
}

HGLOBAL ReadSource(int type, const void* record) {
  RecKey source = GetSourceKey(type, record);
  if (GetRecordKeySerial(type, &source) == 0) return 0;
  return ReadRecordInternal(type, &source);
}

void CarryFromSource(int type, void* record) {
  HGLOBAL source = ReadSource(type, record);
  if (source == 0) return;
  CarryLocalFields(type, record, GlobalLock(source), GlobalSize(source));
  GlobalUnlock(source);
  GlobalFree(source);
}

// The server role's check of a record made from another: the source must still be free; it is
// then marked as taken over. False with file error -1500 when another client took it.
bool TakeOverSource(int type, void* record) {
  RecKey source = GetSourceKey(type, record);
  RecKey own = KeyOf(record);
  // A record that names itself as its source (as every stored one does) was made from none.
  if (SourceKeyOffset(type) < 0 || GetRecordKeySerial(type, &source) == 0 ||
      IsSameRecKey(&source, &own))
    return true;
  HGLOBAL block = ReadRecordInternal(type, &source);
  if (block == 0) {
    ReplaceFileError(kErrorServerConflict);
    return false;
  }
  SIZE_T size = GlobalSize(block);
  if (!IsWholeRecord(type, size)) {
    GlobalFree(block);
    ReplaceFileError(kContainerDamaged);
    return false;
  }
  BYTE* stored = static_cast<BYTE*>(GlobalLock(block));
  RecKey storedSource = GetSourceKey(type, stored);
  bool free = storedSource.word[0] != 0xFFFFFFFFu;
  // A source that could not be marked taken could be taken over a second time.
  bool marked = true;
  if (free) {
    CarryLocalFields(type, record, stored, size);
    if (storedSource.word[0] == 0) {
      storedSource.word[0] = 0xFFFFFFFFu;
      SetSourceKey(type, stored, storedSource);
      marked = RewriteDBRecord(static_cast<int16_t>(type), stored, static_cast<DWORD>(size)) ==
               kRecordDone;
    }
  }
  GlobalUnlock(block);
  GlobalFree(block);
  if (!free) ReplaceFileError(kErrorServerConflict);
  return free && marked;
}

int StoreWrite(int type, void* record, DWORD size, bool stamp) {
  const DataTypeState* state = nullptr;
  if (!OpenDataType(type, kDataFileKind)) return kRecordFailed;
  state = GetDataTypeState(type, kDataFileTable);
  int result = kRecordFailed;
  StubSave save;
  if (state == nullptr || state->engineSlot == kTypeNotOpen) {
    SetFileError(kIsamBadSlot);
  } else {
    RecKey key = KeyOf(record);
    if (stamp && Library().keepStamps == 0 && GetRecKeyServer(type, &key) == 0 && !IsServerDeletion(type, record))
      StampUpdate(type, record);
    // A record the engine refuses (its key is stored already) leaves the store as it was: the
    // large-object step met the stored record's entry under that key and rewrote it.
    std::optional<LargeObjectHold> hold;
    if (IsLargeObjectRecord(type, size)) hold.emplace(kDataFileKind);
    DWORD stored = StoreLargeBody(type, record, size, save);
    LONG position = 0;
    if (stored != 0 &&
        WriteEngineRecord(type, kDataFileTable, state->engineSlot, record, stored, &position)) {
      AfterStore(type, record);
      result = kRecordDone;
    }
    if (result != kRecordDone && hold) hold->Restore();
  }
  ReleaseDataType(type, kDataFileKind);
  // The caller's record keeps its whole body: the stub is only what the engine stores.
  save.Restore(record);
  if (result != kRecordDone) {
    int32_t code = GetFileError();
    if (code != 0 && code != kErrorDuplicateKey)
      ShowRecordIoError(type, kWriteErrorMessage, static_cast<int>(KeyOf(record).word[0]), code);
  }
  return result;
}

int ExitWrite(int result, int type, const void* record, const char* note) {
  RecKey key = record != nullptr ? KeyOf(record) : RecKey{{0, 0}};
  DebugPrintf("[WriteDBRecord]: Exit result=%s code=%d RecKey=%08x Time=%d%s%s",
              result == kRecordDone ? "成功" : "失敗", GetFileError(), key.word[1],
              record != nullptr ? ReadRecordUpdateTime(type, record) : 0, note != nullptr ? " " : "",
              note != nullptr ? note : "");
  return result;
}

// A top-level memo (owner without a local key) whose stored version has the same division,
// flags, child and owner keys, title and text: it needs neither the server nor a question.
bool IsUnchangedTopMemo(int type, const void* record, DWORD size) {
  if (type != kMemoType || size < kMemoHeadBytes) return false;
  const auto* bytes = static_cast<const BYTE*>(record);
  DWORD owner;
  std::memcpy(&owner, bytes + kMemoOwnerOffset + 4, sizeof owner);
  if (owner != 0) return false;
  RecKey key = KeyOf(record);
  HGLOBAL block = ReadRecordInternal(type, &key);
  if (block == 0) return false;
  SIZE_T storedSize = GlobalSize(block);
  const auto* stored = static_cast<const BYTE*>(GlobalLock(block));
  bool same = storedSize == size && stored[8] == bytes[8] &&
              std::memcmp(stored + 10, bytes + 10, 4) == 0 &&
              std::memcmp(stored + 14, bytes + 14, 3) == 0 &&
              std::memcmp(stored + 34, bytes + 34, 24) == 0 && stored[58] == bytes[58] &&
              stored[59] == bytes[59] && std::memcmp(stored + 70, bytes + 70, 136) == 0 &&
              std::memcmp(stored + kMemoStubOffset, bytes + kMemoStubOffset,
                          size - kMemoStubOffset) == 0;
  GlobalUnlock(block);
  GlobalFree(block);
  return same;
}

// Carries the local fields of the stored version of the record into it.
bool CarryFromStored(int type, void* record) {
  RecKey key = KeyOf(record);
  HGLOBAL block = ReadRecordInternal(type, &key);
  if (block == 0) return false;
  CarryLocalFields(type, record, GlobalLock(block), GlobalSize(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return true;
}

int StoreRewrite(int type, void* record, DWORD size, int divisionServer, bool serverRole) {
  if (!OpenDataType(type, kDataFileKind)) return kRecordFailed;
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  int result = kRecordFailed;
  StubSave save;
  RecKey key = KeyOf(record);
  if (state == nullptr || state->engineSlot == kTypeNotOpen) {
    SetFileError(kIsamBadSlot);
  } else if (LocateRecord(type, state->engineSlot, &key, 1, kDataFileTable)) {
    RecKey source = GetSourceKey(type, record);
    bool takenOver = SourceKeyOffset(type) >= 0 && source.word[0] == 0xFFFFFFFFu;
    if (GetRecKeyServer(type, &key) == 0 && !takenOver && Library().keepStamps == 0 &&
        (ReadRecordUpdateTime(type, record) != 0 || divisionServer == 0 || serverRole))
      StampUpdate(type, record);
    DWORD stored = size;
    // The stored record keeps naming its part: a rewrite that fails puts the part back.
    std::optional<LargeObjectHold> hold;
    if (type == kMemoType || type == kPictureType) {
      hold.emplace(kDataFileKind);
      if (IsLargeObjectRecord(type, size)) save.Save(type, record);
      stored = WriteBitmapData(kDataFileKind, type, record, size) == 0 ? 0
               : IsLargeObjectRecord(type, size)                       ? LargeObjectStoredLength(type)
                                                                       : size;
    }
    LONG position = 0;
    if (stored != 0 &&
        RewriteEngineRecord(type, kDataFileTable, state->engineSlot, record, stored, &position)) {
      AfterStore(type, record);
      result = kRecordDone;
    }
    if (result != kRecordDone && hold) hold->Restore();
    // A failed large-object store leaves the record locked; others must get it at once.
    if (result != kRecordDone) ReleaseLocatedRecord(state->engineSlot);
  }
  ReleaseDataType(type, kDataFileKind);
  save.Restore(record);
  if (result != kRecordDone) {
    int32_t code = GetFileError();
    if (code != 0) ShowRecordIoError(type, kWriteErrorMessage, static_cast<int>(key.word[0]), code);
  }
  return result;
}

int ExitRewrite(int result, int type, const void* record, const char* note) {
  DebugPrintf("[RewriteDBRecord]: Exit result=%s code=%d Time=%d%s%s",
              result == kRecordDone ? "成功" : "失敗", GetFileError(),
              record != nullptr ? ReadRecordUpdateTime(type, record) : 0, note != nullptr ? " " : "",
              note != nullptr ? note : "");
  return result;
}

// Where a memo written in the server program goes.
enum class MemoPlace { AsGiven, TitleExists, TopLevel };

// A memo without an owner is a group title: the division's title, when there is one, goes back
// to the caller in place of the record; else the record is to end the top level, and its
// sibling links are set for that place.
MemoPlace PlaceServerMemo(void* record, DWORD size) {
  if (size < kMemoHeadBytes) return MemoPlace::AsGiven;
  auto* bytes = static_cast<BYTE*>(record);
  auto* key = static_cast<RecKey*>(record);
  int32_t division;
  std::memcpy(&division, bytes + kMemoDivisionOffset, sizeof division);
  if (!IsEmptyMemoLink(MemoLinkAt(record, kMemoOwnerOffset))) {
    if (IsNewRecKey(key)) MakeNewRecKey(kMemoType, key, division, nullptr, nullptr);
    return MemoPlace::AsGiven;
  }
  // The root itself keeps the key 0, 0 and has no place in its own chain.
  if (IsEmptyMemoLink(*key)) return MemoPlace::AsGiven;
  char title[kMemoTitleBytes + 1] = {};
  std::memcpy(title, bytes + kMemoTitleOffset, kMemoTitleBytes);
  if (HGLOBAL found = ReadMemoOwner(kDataFileKind, title, static_cast<DWORD>(division), FALSE)) {
    std::memcpy(record, GlobalLock(found), std::min<SIZE_T>(size, GlobalSize(found)));
    GlobalUnlock(found);
    GlobalFree(found);
    return MemoPlace::TitleExists;
  }
  StoredMemo root(RecKey{{0, 0}});
  if (!root.IsRead()) return MemoPlace::AsGiven;
  PutMemoLink(record, kMemoNextLink, RecKey{{0, 0}});
  PutMemoLink(record, kMemoPreviousLink, root.Link(kMemoPreviousLink));
  return MemoPlace::TopLevel;
}

// Links a stored group title in after the former last one. Done only once the title is stored,
// so that a failed write leaves no link to a record that is not there. False when a link could
// not be written; the root's links are then put back.
bool LinkTopLevelMemo(const void* record) {
  const RecKey root{{0, 0}};
  RecKey key = MemoLinkAt(record, 0);
  RecKey formerLast = MemoLinkAt(record, kMemoPreviousLink);
  OwnerChange change;
  change.last = key;
  // An empty top level starts at the new title, or it could never be found.
  if (IsEmptyMemoLink(formerLast)) change.first = key;
  if (!ApplyOwnerChange(root, change)) return false;
  if (IsEmptyMemoLink(formerLast) || SetNeighbourLink(formerLast, kMemoNextLink, key)) return true;
  OwnerChange back;
  back.last = formerLast;
  ApplyOwnerChange(root, back);
  return false;
}

// Marks a record changed locally while its server is not reachable.
void KeepLocally(int type, void* record) {
  ClearRecordUpdateTime(type, record);
  SetLocalChangeMark(type, record);
}

}  // namespace

int WriteDBRecord(int16_t given, void* record, DWORD size) {
  DebugPrintf("[WriteDBRecord]: Start Type=%s, Key=%08X", GetRecName(given),
              record != nullptr ? KeyOf(record).word[1] : 0);
  Debug_RecDump(given, record, "");
  RecordCallFrame frame(kWriteOperation);
  if (frame.IsTopLevel()) PutBackDeferredMessageMode();
  bool localOnly = given > kLocalOnlyType;
  int type = localOnly ? given - kLocalOnlyType : given;
  // Every header field lies within a type's least length, so a shorter buffer is refused.
  if (record == nullptr || !IsWholeRecord(type, size)) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    return ExitWrite(kRecordFailed, type, nullptr, nullptr);
  }
  NetFlagHold netFlag;
  bool keyIssued = false;
  DivisionListMark divisionMark;
  MemoPlace memoPlace = MemoPlace::AsGiven;
  if (IsClientNetMode()) {
    int server = static_cast<int>(GetRecKeyServer(type, record));
    if (IsSkippedFor(server)) return ExitWrite(kRecordDone, type, record, "成功 ｽｷｯﾌﾟした");
    bool quiet = IsQuietFor(server);
    if (!localOnly && server != 0) {
      if (!netFlag.Take()) {
        if (!quiet) ShowServerBusy();
        return ExitWrite(kRecordFailed, type, record, nullptr);
      }
      if (server != GetCurrentServerID()) {
        if (AnswerLocalOnly(type, server, quiet, WriteAnswer) == IDNO) {
          return ExitWrite(kRecordCancelled, type, record, nullptr);
        }
        // No local key can be issued for a table entry (the store keeps no counter for tables,
        // their owners number them), and its key is only its first 4 bytes, its name follows:
        // it goes back as it came.
        if (IsTableRecordType(type)) return ExitWrite(kRecordFailed, type, record, nullptr);
        ClearRecordUpdateTime(type, record);
        static_cast<RecKey*>(record)->word[0] = 0;
        static_cast<RecKey*>(record)->word[1] = 0;
        if (!MakeNewRecKey(static_cast<int16_t>(type), static_cast<RecKey*>(record), 0, nullptr,
                           nullptr)) {
          return ExitWrite(kRecordFailed, type, record, nullptr);
        }
        keyIssued = true;
        SetLocalChangeMark(type, record);
      } else {
        int at = SourceKeyOffset(type);
        if (at >= 0) {
          RecKey source = GetSourceKey(type, record);
          if (GetRecKeyServer(type, &source) == 0 && GetRecordKeySerial(type, &source) != 0)
            SetSourceKey(type, record, RecKey{{0, 0}});
        }
        if (SendToCurrentServer(type, record, size, server, false) == 0) {
          return ExitWrite(kRecordFailed, type, record, nullptr);
        }
      }
    } else {
      if (localOnly) {
        TranslateRecordDivision(type, record, 0);
        RecKey source = GetSourceKey(type, record);
        if (SourceKeyOffset(type) >= 0 && GetRecordKeySerial(type, &source) != 0) {
          CarryFromSource(type, record);
          ClearLocalChangeMark(type, record);
        }
      }
      if (!IssueLocalKey(type, record)) return ExitWrite(kRecordFailed, type, record, nullptr);
    }
  } else {
    if (!IssueLocalKey(type, record)) return ExitWrite(kRecordFailed, type, record, nullptr);
    if (!TakeOverSource(type, record))
      return ExitWrite(kRecordFailed, type, record, "失敗 既に更新済み");
    if (type == kDivisionType && size >= kDivisionServerOffset + 4) {
      std::memset(static_cast<BYTE*>(record) + kDivisionServerOffset, 0, 4);
      divisionMark = MarkDivisionList();
      MakeDivisionKey(record);
    }
    if (type == kMemoType) {
      memoPlace = PlaceServerMemo(record, size);
      if (memoPlace == MemoPlace::TitleExists)
        return ExitWrite(kRecordDone, type, record, "成功 ﾒﾓのｸﾞﾙｰﾌﾟ見出し");
    }
  }
  if (!keyIssued && SourceKeyOffset(type) >= 0) {
    RecKey source = GetSourceKey(type, record);
    if (GetRecordKeySerial(type, &source) == 0) SetSourceKey(type, record, KeyOf(record));
  }
  RemovePendingDeletion(type, record);
  if (IsTableRecordType(type)) {
    return ExitWrite(kRecordDone, type, record, "成功 ﾃｰﾌﾞﾙﾃﾞｰﾀ");
  }
  // The marks go first: a record they cannot follow is not stored, and they are taken back
  // when the record is not stored.
  SynchroStamps stamps;
  int result = StampPda(stamps, type, record, kSynchroNew)
                   ? StoreWrite(type, record, size, !keyIssued)
                   : kRecordFailed;
  if (result != kRecordDone) {
    stamps.TakeBack();
    // A division entry made for a record that was not stored would name nothing.
    DropDivisionEntriesSince(divisionMark);
  }
  if (result == kRecordDone && memoPlace == MemoPlace::TopLevel && !LinkTopLevelMemo(record)) {
    // A title outside the top level's chain could never be found: it is not kept.
    int32_t code = GetFileError();
    RecKey key = KeyOf(record);
    DeleteDBRecord(kMemoType, &key);
    SetFileError(code);
    result = kRecordFailed;
  }
  netFlag.Release();
  return ExitWrite(result, type, record, nullptr);
}

int RewriteDBRecord(int16_t given, void* record, DWORD size) {
  DebugPrintf("[RewriteDBRecord]: Start Type=%s, Key=%08X", GetRecName(given),
              record != nullptr ? KeyOf(record).word[1] : 0);
  Debug_RecDump(given, record, "");
  RecordCallFrame frame(kRewriteOperation);
  if (frame.IsTopLevel()) PutBackDeferredMessageMode();
  bool localOnly = given > kLocalOnlyType;
  int type = localOnly ? given - kLocalOnlyType : given;
  // Every header field lies within a type's least length, so a shorter buffer is refused.
  if (record == nullptr || !IsWholeRecord(type, size)) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    return ExitRewrite(kRecordFailed, type, nullptr, nullptr);
  }
  NetFlagHold netFlag;
  int divisionServer = 0;
  bool serverRole = !IsClientNetMode();
  RecKey key = KeyOf(record);
  if (!serverRole) {
    int server = GetRecordServer(type, &key);
    int division = GetDivisionOf(type, record);
    bool hasDivision = division != 0;
    divisionServer = hasDivision ? GetServerkeyFromDivision(division) : server;
    if (IsSkippedFor(server)) return ExitRewrite(kRecordDone, type, record, "成功 ｽｷｯﾌﾟした");
    bool quiet = IsQuietFor(server);
    int current = GetCurrentServerID();
    if (localOnly) {
      if (GetRecordKeySerial(type, &key) != 0) CarryFromStored(type, record);
      ClearLocalChangeMark(type, record);
    } else {
      if (server != 0) {
        if (!netFlag.Take()) {
          if (!quiet) ShowServerBusy();
          return ExitRewrite(kRecordFailed, type, record, nullptr);
        }
      }
      if (server != 0 && divisionServer == server) {
        if (!IsUnchangedTopMemo(type, record, size)) {
          if (server == current) {
            if (SendToCurrentServer(type, record, size, server, true) == 0) {
              return ExitRewrite(kRecordFailed, type, record, nullptr);
            }
          } else {
            if (AnswerLocalOnly(type, server, quiet, RewriteStayAnswer) == IDNO) {
              return ExitRewrite(kRecordCancelled, type, record, nullptr);
            }
            KeepLocally(type, record);
          }
        }
      } else if (server != 0 && divisionServer == 0) {
        if (server != current &&
            AnswerLocalOnly(type, server, quiet, RewriteToLocalAnswer) == IDNO) {
          return ExitRewrite(kRecordCancelled, type, record, nullptr);
        }
        if (GetRecordKeySerial(type, &key) != 0) {
          netFlag.Release();
          int moved = MoveRecordToDivision(type, record, size, division);
          if (moved != kNothingToMove)
            return ExitRewrite(moved == kMoved ? kRecordDone : kRecordFailed, type, record, nullptr);
        }
      } else if (server != 0) {
        if (!quiet) {
          ShowOtherServer();
          return ExitRewrite(kRecordCancelled, type, record, nullptr);
        }
        KeepLocally(type, record);
      } else if (divisionServer != 0) {
        if (divisionServer == current) {
          netFlag.Release();
          int moved = MoveRecordToDivision(type, record, size, division);
          if (moved != kNothingToMove)
            return ExitRewrite(moved == kMoved ? kRecordDone : kRecordFailed, type, record, nullptr);
        } else {
          if (AnswerLocalOnly(type, divisionServer, IsQuietFor(divisionServer),
                              RewriteToServerAnswer) == IDNO) {
            return ExitRewrite(kRecordCancelled, type, record, nullptr);
          }
          KeepLocally(type, record);
        }
      }
    }
  } else if (!IsTableRecordType(type)) {
    HGLOBAL stored = ReadRecordInternal(type, &key);
    if (stored == 0) {
      ReplaceFileError(kErrorServerConflict);
      return ExitRewrite(kRecordFailed, type, record, "失敗 既に更新済み");
    }
    if (GetRecordKeySerial(type, &key) != 0)
      CarryLocalFields(type, record, GlobalLock(stored), GlobalSize(stored));
    GlobalUnlock(stored);
    GlobalFree(stored);
    if (type == kDivisionType && size >= kDivisionServerOffset + 4)
      std::memset(static_cast<BYTE*>(record) + kDivisionServerOffset, 0, 4);
  }
  if (IsTableRecordType(type)) {
    return ExitRewrite(kRecordDone, type, record, "成功 ﾃｰﾌﾞﾙﾃﾞｰﾀ");
  }
  SynchroStamps stamps;
  int result = !HasPdaState(type) || StampPda(stamps, type, record, kSynchroChanged)
                   ? StoreRewrite(type, record, size, divisionServer, serverRole)
                   : kRecordFailed;
  if (result != kRecordDone) stamps.TakeBack();
  netFlag.Release();
  return ExitRewrite(result, type, record, nullptr);
}
