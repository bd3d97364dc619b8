#include "data/store/record_delete.h"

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
#include "data/engine/records.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/server/record_server_keys.h"
#include "data/server/server_record_calls.h"
#include "data/store/call_frame.h"
#include "data/store/data_type_state.h"
#include "data/store/delete_dialog.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/deletion_records.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/open_data_type.h"
#include "data/store/pda_marks.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_fields.h"
#include "data/store/record_helpers.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/record_write.h"
#include "data/store/server_questions.h"
#include "data/store/table_data.h"
#include "data/store/update_times.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"

namespace {

constexpr int kDataFileKind = 1;
constexpr DWORD kLinkRecordSize = 296;
constexpr int kUnknownDivision = -1;
constexpr int kBuiltInDivision = 1;
constexpr int32_t kErrorServerConflict = -1500;
constexpr int32_t kErrorNotFound = -404;
constexpr UINT kDeleteErrorMessage = 102;
// Message mode 3 takes the remembered answers of the delete dialog.
constexpr int kMessageRemembered = 3;

int NotConnectedAnswer = IDYES;
int DialogAnswer = kDeleteOnServer;

bool HasPdaState(int type) { return (type >= 1 && type <= 4) || type == 11 || type == 21; }

const char* Outcome(int result) { return result == kDeleteFailed ? "失敗" : "成功"; }

int Exit(int result, const char* note) {
  DebugPrintf("[DeleteDBRecord] Exit result=%s(%d) code=%d%s%s", Outcome(result), result,
              GetFileError(), note != nullptr ? " " : "", note != nullptr ? note : "");
  return result;
}

// How the deletion is recorded: for data of a server that could not be reached, whatever
// its key; otherwise only for data that never came from a server.
enum class Record { kLocalOnly, kAlways };

// The link record of a link deletion, kept so that both ends can be marked changed.
std::vector<BYTE> ReadLink(const RecKey* key) {
  std::vector<BYTE> link;
  HGLOBAL block = ReadRecordInternal(kLinkType, key);
  if (block == 0) return link;
  SIZE_T size = GlobalSize(block);
  link.assign(kLinkRecordSize, 0);
  std::memcpy(link.data(), GlobalLock(block), size < kLinkRecordSize ? size : kLinkRecordSize);
  GlobalUnlock(block);
  GlobalFree(block);
  return link;
}

// 0 when the deletion is recorded or nothing is to be recorded.
int RecordDeletion(Record how, int type, const RecKey* key, int division, WrittenDeleteInfo* note) {
  return how == Record::kAlways ? AddDeleteInfo(type, key, division, note)
                                : AddLocalDeleteInfo(type, key, division, note);
}

// The delete dialog's answer, or the one the situation gives without it.
int DialogAnswerFor(int type, const RecKey* key, bool quiet) {
  int answer;
  int mode = GetMessageEnable();
  if (type == 12 || type == 13)
    answer = DialogAnswer;
  else if (GetRecKeyServer(type, key) == 0)
    answer = kDeleteLocalOnly;
  else if (mode == 0)
    answer = kDeleteOnServer;
  else if (mode == kMessageRemembered)
    answer = DialogAnswer;
  else if (quiet)
    answer = kDeleteAllOnServer;
  else
    answer = ShowDeleteDialog(type, key);
  DialogAnswer = answer;
  return answer;
}

}  // namespace

int DeleteDBRecord(int16_t given, const RecKey* key) {
  DebugPrintf("[DeleteDBRecord]: Start Type=%s, Key=%d", GetRecName(given),
              key != nullptr ? static_cast<int>(key->word[1]) : 0);
  bool localOnly = given > kLocalOnlyType;
  int type = localOnly ? given - kLocalOnlyType : given;
  RecordCallFrame frame(kDeleteOperation);
  if (key == nullptr) return Exit(kDeleteFailed, nullptr);
  // Read inside this call's frame, so that the read does not put back a deferred message mode.
  std::vector<BYTE> link;
  if (type == kLinkType) link = ReadLink(key);

  bool client = IsClientNetMode() != 0;
  NetFlagHold netFlag;
  int result = kDeleted;
  Record how = Record::kLocalOnly;
  int division = kUnknownDivision;
  bool stampTypeTime = true;

  if (client) {
    int server = GetRecordServer(type, key);
    if (IsSkippedFor(server)) return Exit(kDeleted, "成功 ｽｷｯﾌﾟした");
    bool quiet = IsQuietFor(server);
    if (!localOnly && server != 0) {
      if (!netFlag.Take()) {
        if (!quiet) ShowServerBusy();
        return Exit(kDeleteFailed, "処理ｷｬﾝｾﾙ ｻｰﾊﾞｰと通信中");
      }
      if (server != GetCurrentServerID()) {
        int answer = NotConnectedAnswer;
        if (type == kLinkType)
          answer = IDYES;
        else if (type != 12 && type != 13 && GetMessageEnable() != kMessageRemembered)
          answer = quiet ? 0 : AskLocalOnly(server, true);
        NotConnectedAnswer = answer;
        if (answer == IDNO) {
          ReplaceFileError(0);
          return Exit(kDeleteCancelled, nullptr);
        }
        result = kDeletedLocally;
        how = GetRecKeyServer(type, key) != 0 ? Record::kAlways : Record::kLocalOnly;
        netFlag.Release();
        stampTypeTime = false;
      } else {
        int answer = DialogAnswerFor(type, key, quiet);
        if (answer == kDeleteCancel) {
          ReplaceFileError(0);
          return Exit(kDeleteCancelled, nullptr);
        }
        if (answer == kDeleteLocalOnly) {
          result = kDeletedLocally;
          netFlag.Release();
        } else {
          if (answer == kDeleteAllOnServer) {
            // The following deletes of the selection ask nothing until another record call
            // puts the mode back.
            int previous = SetMessageEnable(0);
            if (Library().deferredMessageMode == kNoDeferredMessageMode)
              Library().deferredMessageMode = previous;
            result = kDeletedForSelection;
          }
          bool table = IsTableRecordType(type) != 0;
          HGLOBAL stored = table ? ReadTableData(static_cast<int16_t>(type),
                                                 key->word[0] != 0 ? key->word[0] : key->word[1])
                                 : ReadRecordInternal(type, key);
          if (stored == 0 && table) {
            ReplaceFileError(kErrorNotFound);
            return Exit(kDeleteFailed, "失敗 該当ﾚｺｰﾄﾞなし");
          }
          if (stored == 0) {
            RecKey serverKey = *key;
            SetRecordKeyServer(type, &serverKey, 0);
            int sent = DeleteServerRecord(static_cast<int16_t>(type), &serverKey, nullptr);
            return Exit(sent ? result : kDeleteFailed, "ｻｰﾊﾞｰ更新のみ ﾛｰｶﾙ該当なし");
          }
          std::vector<BYTE> copy(GlobalSize(stored));
          std::memcpy(copy.data(), GlobalLock(stored), copy.size());
          GlobalUnlock(stored);
          GlobalFree(stored);
          if (copy.size() < sizeof(RecKey)) copy.resize(sizeof(RecKey));
          if (!table) division = GetDivisionOf(type, copy.data());
          ChangeRecordServerKeys(type, copy.data(), static_cast<DWORD>(server), 0, TRUE);
          TranslateRecordDivision(type, copy.data(), 1);
          RecKey serverKey;
          std::memcpy(&serverKey, copy.data(), sizeof serverKey);
          if (!DeleteServerRecord(static_cast<int16_t>(type), &serverKey, nullptr)) {
            return Exit(kDeleteFailed, "失敗 ｻｰﾊﾞｰ更新");
          }
        }
      }
    }
  } else if (!IsTableRecordType(type)) {
    division = GetStoredRecordDivision(type, key);
    if (division < 0) {
      ReplaceFileError(kErrorServerConflict);
      return Exit(kDeleteFailed, "失敗 既に更新済み");
    }
  }
  if (stampTypeTime && GetRecKeyServer(type, key) == 0)
    SetFileUpdateTime(type, static_cast<int32_t>(ClockSeconds()));

  if (IsTableRecordType(type)) {
    WrittenDeleteInfo note;
    if (AddLocalDeleteInfo(type, key, 0, &note) != 0) return Exit(kDeleteFailed, nullptr);
    DebugPrintf("[DeleteDBRecord]: Exit result=%s(%d) %s", Outcome(result), result, "ﾃｰﾌﾞﾙﾃﾞｰﾀ");
    return result;
  }
  if (division == kUnknownDivision) {
    division = GetStoredRecordDivision(type, key);
    if (division < 0) division = kBuiltInDivision;
  }
  int32_t saved = GetFileError();
  // The marks and the deletion information go first: a deletion they cannot follow is
  // refused, and they are taken back when the deletion itself fails.
  SynchroStamps stamps;
  bool stamped = true;
  if (HasPdaState(type)) {
    RecKey deletedKey = *key;
    stamped = stamps.Set(&deletedKey, static_cast<int16_t>(type), kSynchroDeleted);
  }
  if (stamped && link.size() >= kLinkRecordSize) {
    for (size_t at : {size_t{8}, size_t{18}}) {
      int16_t linked;
      std::memcpy(&linked, link.data() + at, sizeof linked);
      if (stamped) stamped = stamps.Update(link.data() + at + 2, linked, kSynchroChanged);
    }
  }
  WrittenDeleteInfo note;
  bool recorded = stamped && RecordDeletion(how, type, key, division, &note) == 0;
  bool deleted = recorded && DeleteStoredRecord(type, key);
  if (deleted) {
    ReplaceFileError(saved);
  } else {
    int32_t code = GetFileError();
    TakeBackDeleteInfo(note);
    stamps.TakeBack();
    // A mark or a deletion record that could not be stored has told the user already.
    if (code != 0 && recorded)
      ShowRecordIoError(type, kDeleteErrorMessage, static_cast<int>(key->word[1]), code);
    RecKey pending;
    if (!client && type != kDeleteInfoType && code == kErrorNotFound &&
        FindPendingDeletion(type, key, &pending))
      ReplaceFileError(kErrorServerConflict);
    result = kDeleteFailed;
  }
  return Exit(result, nullptr);
}

bool DeleteStoredRecord(int type, const RecKey* key) {
  if (!OpenDataType(type, kDataFileKind)) return false;
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  bool ok = false;
  if (state == nullptr || state->engineSlot == kTypeNotOpen) {
    SetFileError(kIsamBadSlot);
  } else if (LocateRecord(type, state->engineSlot, key, 1, kDataFileTable)) {
    // A record that stays keeps its part: a delete that fails puts the entry back.
    std::optional<LargeObjectHold> hold;
    if (type == kMemoType || type == kPictureType) {
      hold.emplace(kDataFileKind);
      DeleteBitmapData(kDataFileKind, type, key);
    }
    if (IsamDelete(state->engineSlot) == 0) {
      ok = true;
      SetFileDirty(static_cast<int16_t>(type), TRUE);
    } else {
      SetFileError(IsamErrorCode());
      if (hold) hold->Restore();
      // A delete refused before it began keeps the record locked; others must get it at once.
      ReleaseLocatedRecord(state->engineSlot);
    }
  }
  ReleaseDataType(type, kDataFileKind);
  return ok;
}
