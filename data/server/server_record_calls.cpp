/*
 * Carries one record operation to the group server and brings the result back into the caller's
 * record. The public calls differ only in the operation they pass to Send, which checks the
 * record, picks the update time and reports the status; Exchange builds the packet, obtains a
 * connection and reads two answers. Inside a server-access task the connection and the keep-alive
 * counter outlive the call, otherwise both belong to it alone. The record is changed only after
 * the whole exchange has succeeded.
 */
#include "data/server/server_record_calls.h"

#include <cstring>
#include <new>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/login_state.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"

namespace {

constexpr int kServerBusy = -36;
constexpr int kConnectTries = 500;
constexpr DWORD kConnectPauseMs = 100;
constexpr size_t kPacketHead = 24;
constexpr size_t kAnswerSize = 16;
constexpr int kKeepAliveEvery = 10;
constexpr int32_t kKeepAliveValue = 6;
constexpr int kUserListStatusSize = 4;

constexpr int kRecordStarted = 601;
constexpr int kRecordDone = 600;
constexpr int kRecordRefused = -1001;
constexpr int kPacketFailed = -1002;

#pragma pack(push, 1)
// Copied byte for byte to the front of the packet, so field order, widths and packing are the wire
// layout. A new field would move the body, which starts at byte 24.
struct WritePacketHead {
  uint16_t kind;  // 260 inside a server-access task, else 4
  uint16_t type;
  uint32_t length;
  uint32_t operation;
  int32_t updateTime;
  int32_t syncTime;
  int32_t user;
};
#pragma pack(pop)
static_assert(sizeof(WritePacketHead) == kPacketHead);

int32_t Dword(const BYTE* bytes, size_t at) {
  int32_t value;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

int32_t ServerSyncTime(int server) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->servers == 0) return 0;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return 0;
  SIZE_T room = GlobalSize(prefs->servers) / sizeof(ServerInf);
  int32_t time = 0;
  // Stops at the smaller of the stored count and the entries the block has room for. The search
  // does not end at a match, so the last entry with the number decides.
  for (SIZE_T i = 0; i < prefs->serverCount && i < room; ++i)
    if (entries[i].number == static_cast<DWORD>(server)) time = entries[i].lastSync;
  GlobalUnlock(prefs->servers);
  return time;
}

// The synchronisation time of a division, found by its key or by its number on the server.
int32_t DivisionSyncTime(int division) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0 || division <= 2) return 0;
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return 0;
  SIZE_T room = GlobalSize(prefs->divisions) / sizeof(DivisionInf);
  int32_t time = 0;
  // A new local division has serverKey equal to its own key and serverNumber 0; the serverNumber
  // test keeps such an entry from being matched as a server division.
  for (SIZE_T i = 0; i < prefs->divisionCount && i < room; ++i)
    if (entries[i].key == static_cast<DWORD>(division) ||
        (entries[i].serverNumber != 0 && entries[i].serverKey == static_cast<DWORD>(division)))
      time = entries[i].syncTime;
  GlobalUnlock(prefs->divisions);
  return time;
}

// The division key lies at a different offset per record type. Types not named here give 0, for
// which DivisionSyncTime returns 0.
int RecordDivision(int type, const void* record) {
  int offset = type == 1 || type == 2 || type == 3 || type == 11 || type == 21 ? 10 : type == 4 ? 12 : type == 5 ? 14 : -1;
  return offset < 0 ? 0 : Dword(static_cast<const BYTE*>(record), static_cast<size_t>(offset));
}

// One answer block of at least 16 bytes, copied out and freed; false on a client error or a
// block too short to be an answer.
bool ReceiveAnswer(HANDLE connection, BYTE answer[kAnswerSize], int* error) {
  HGLOBAL data = 0;
  int length = 0, socketError = 0;
  *error = Net().RecvfromServer(connection, &data, &length, &socketError);
  if (*error != 0) return false;
  // Both the reported length and the real block size must cover 16 bytes, since either one alone
  // could let the copy read past the data.
  bool whole = data != 0 && length >= static_cast<int>(kAnswerSize) && GlobalSize(data) >= kAnswerSize;
  if (whole) std::memcpy(answer, GlobalLock(data), kAnswerSize);
  if (data != 0) {
    GlobalUnlock(data);
    GlobalFree(data);
  }
  if (!whole) *error = -1;
  return whole;
}

struct Outcome {
  int error = 0;  // what goes to the callback
  BYTE answer[kAnswerSize] = {};
};

// Sends one packet and reads both answers. The caller's record is only read.
Outcome Exchange(DWORD operation, int16_t type, const void* body, int length, int32_t updateTime) {
  Outcome outcome;
  int server = GetCurrentServerID();
  bool inTask = IsServerTask(1) != 0;
  std::vector<BYTE> packet;
  try {
    // Head, body and one zero byte: a 100-byte record makes a packet of 125 bytes, while the
    // head's length field says 100.
    packet.assign(kPacketHead + static_cast<size_t>(length) + 1, 0);
  } catch (const std::bad_alloc&) {
    outcome.error = kPacketFailed;
    return outcome;
  }
  WritePacketHead head{static_cast<uint16_t>(inTask ? 260 : 4), static_cast<uint16_t>(type),
                       static_cast<uint32_t>(length), operation, updateTime, ServerSyncTime(server),
                       GetCurrentUserID()};
  std::memcpy(packet.data(), &head, sizeof head);
  std::memcpy(packet.data() + kPacketHead, body, static_cast<size_t>(length));

  ServerTask task = CurrentServerTask();
  HANDLE connection = 0;
  int keepAlive = 0;
  int* counter = &keepAlive;
  // State 2 means that the task already holds a connection, which is used again. Otherwise one is
  // opened and, inside a task, handed to it for the following calls.
  if (inTask && task.state == 2) {
    connection = task.connection;
  } else {
    outcome.error = ConnectToCurrentServer(&connection);
    if (outcome.error != 0) return outcome;
    if (inTask) SetServerTaskConnection(connection);
  }
  // The task's counter runs on across calls. The local one only gets to 1, so a connection opened
  // for a single call never reaches the tenth exchange that sends a keep-alive.
  if (inTask) counter = ServerTaskKeepAlive();
  int error = 0;
  outcome.error = Net().SendtoServer(connection, packet.data(), static_cast<int>(packet.size()), 0, &error);
  BYTE first[kAnswerSize];
  // Bytes 12 to 15 of an answer are its status, and non-zero is an error. The second answer is
  // read only when the first was received with status 0.
  if (outcome.error == 0 && ReceiveAnswer(connection, first, &outcome.error) && Dword(first, 12) != 0)
    outcome.error = Dword(first, 12);
  if (outcome.error == 0 && ReceiveAnswer(connection, outcome.answer, &outcome.error) && Dword(outcome.answer, 12) != 0)
    outcome.error = Dword(outcome.answer, 12);
  if (outcome.error == 0) outcome.error = KeepAliveExchange(connection, counter);
  // After an error the connection is closed even when it belongs to a task, so the task is reset
  // as well and does not keep a closed handle.
  if (outcome.error != 0) {
    ResetServerTask();
    Net().CloseConnectServer(connection, 0, &error);
    return outcome;
  }
  if (!inTask) {
    int closed = Net().CloseConnectServer(connection, 0, &error);
    if (closed != 0) outcome.error = closed;
  }
  return outcome;
}

const char* OperationName(DWORD operation) {
  return operation == kServerRewrite ? "*Rewrite*" : operation == kServerDelete ? "*Delete*" : "*Write*";
}

// The write worker of one operation: 1 when the server accepted it.
int Send(DWORD operation, int16_t type, void* record, int length, void* context) {
  if (record == nullptr || length < 0) return 0;
  DebugPrintf(" <WriteServerRecordThread> Start Thread %s FileType=%s Key=%08x", OperationName(operation),
              GetRecName(type), static_cast<const DWORD*>(record)[IsTableRecordType(type) ? 0 : 1]);
  // Sent before the record is checked, so a refused record also reports 601 first and then -1001.
  ReportStatusWith(kRecordStarted, context);
  int result = 0;
  // A delete passes only a key, and CanSendRecord reads fields behind the key, so the check must
  // be skipped for it.
  if (operation != kServerDelete && !CanSendRecord(type, record)) {
    ReportStatusWith(kRecordRefused, context);
  } else {
    int32_t updateTime = operation == kServerWrite || operation == kServerDelete ? 0 : ReadRecordUpdateTime(type, record);
    // A rewrite of a record without an update time sends its division's synchronisation time: a
    // type 5 record with key 7 at offset 14 sends the syncTime of division 7.
    if (operation == kServerRewrite && updateTime == 0) updateTime = DivisionSyncTime(RecordDivision(type, record));
    Outcome outcome = Exchange(operation, type, record, length, updateTime);
    if (outcome.error != 0) {
      ReportStatusWith(outcome.error, context);
    } else {
      if (operation == kServerWrite || operation == kServerRewrite) {
        StoreRecordUpdateTime(type, record, Dword(outcome.answer, 0));
        RecKey key;
        std::memcpy(&key, record, sizeof key);
        // The second answer holds the update time at 0 and the key words at 4 and 8.
        key.word[0] = static_cast<DWORD>(Dword(outcome.answer, 4));
        if (!IsTableRecordType(type)) key.word[1] = static_cast<DWORD>(Dword(outcome.answer, 8));
        // A table record's key is one word. The bytes after it are left alone, because writing the
        // full key would put back more than the key.
        std::memcpy(record, &key, IsTableRecordType(type) ? sizeof key.word[0] : sizeof key);
        // Must follow the copy above, which would otherwise overwrite the server number put into
        // the key.
        PutRecordKeyServer(type, record, static_cast<DWORD>(GetCurrentServerID()));
      }
      ReportStatusWith(kRecordDone, context);
      result = 1;
    }
  }
  DebugPrintf(" <WriteServerRecordThread> Exit Thread sts=%d", result);
  return result;
}

bool HasServerNumber(const void* record, size_t at) {
  RecKey key;
  std::memcpy(&key, static_cast<const BYTE*>(record) + at, sizeof key);
  // The second key word counts only when the first is 0.
  return GetRecKeyServerPart(key.word[0] != 0 ? key.word[0] : key.word[1]) != 0;
}

}  // namespace

bool CanSendRecord(int type, const void* record) {
  const auto* bytes = static_cast<const BYTE*>(record);
  switch (type) {
    case kHolidayType: {
      uint16_t kind;
      std::memcpy(&kind, bytes + 8, sizeof kind);
      return kind != 0;
    }
    case kSoundType:
    case kHistoryType:
    case kPictureType:
    case kJointNamesType:
      return !HasServerNumber(record, 8);
    // A link holds two keys, at 10 and 20; a server number in either one is enough to refuse it.
    case kLinkType:
      return !HasServerNumber(record, 10) && !HasServerNumber(record, 20);
    default:
      return true;
  }
}

int ConnectToCurrentServer(HANDLE* connection) {
  LoginState login = CurrentLogin();
  int error = 0;
  int result = kServerBusy;
  // Starting from the busy code lets the first try run at once. Any other result, success or
  // error, ends the loop; 500 busy tries include 499 pauses, about 50 seconds besides the connects
  // themselves.
  for (int i = 0; i < kConnectTries && result == kServerBusy; ++i) {
    if (i > 0) Sleep(kConnectPauseMs);
    result = Net().ConnectServer(login.loginName.c_str(), login.password.c_str(), "", login.server.c_str(),
                                 kDataTransferCommand, connection, &error, GetDialUpMode());
  }
  return result;
}

int KeepAliveExchange(HANDLE connection, int* counter) {
  // Counts before testing: a counter of 9 becomes 10 and sends the block, while 10 becomes 11 and
  // returns 0 without any traffic.
  if (++*counter % kKeepAliveEvery != 0) return 0;
  int32_t block = kKeepAliveValue;
  int error = 0;
  return Net().SyncServer(connection, &block, sizeof block, &error);
}

int ReadUserLists(HANDLE connection, HGLOBAL* firstList, HGLOBAL* secondList) {
  *firstList = *secondList = 0;
  int error = 0, size = 0;
  HGLOBAL block = 0;
  int result = Net().RecvfromServer(connection, &block, &size, &error);
  if (result != 0) return result;
  if (size == kUserListStatusSize) {
    // Read as signed, so a first byte of 0xFF gives -1.
    int status = static_cast<signed char>(static_cast<const char*>(GlobalLock(block))[0]);
    GlobalUnlock(block);
    GlobalFree(block);
    return status;
  }
  *secondList = block;
  result = Net().RecvfromServer(connection, firstList, &size, &error);
  if (result != 0) {
    // The second list arrived first and is already held here, so it is freed and its handle
    // cleared before the error goes back.
    GlobalFree(*secondList);
    *secondList = 0;
  }
  return result;
}

int WriteServerRecord(int16_t type, void* record, int length, void* context) {
  return Send(kServerWrite, type, record, length, context);
}

int RewriteServerRecord(int16_t type, void* record, int length, void* context) {
  return Send(kServerRewrite, type, record, length, context);
}

int DeleteServerRecord(int16_t type, const RecKey* key, void* context) {
  if (key == nullptr) return 0;
  // Send takes a writable record, so it gets a copy and the caller's key stays const.
  RecKey copy = *key;
  return Send(kServerDelete, type, &copy, sizeof copy, context);
}

int LockServerRecord(int16_t type, void* record, int length, void* context) {
  return Send(kServerLock, type, record, length, context);
}

int UnlockServerRecord(int16_t type, void* record, int length, void* context) {
  return Send(kServerUnlock, type, record, length, context);
}
