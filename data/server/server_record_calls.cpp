#include "data/server/server_record_calls.h"

#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/record_types.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/server/server_display_name.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kServerCommand = 0x300;
constexpr int kServerBusy = -36;
constexpr int kConnectTries = 500;
constexpr size_t kPacketHead = 24;
constexpr size_t kAnswerSize = 16;

#pragma pack(push, 1)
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

int32_t ServerSyncTime(int server) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->servers == 0) return 0;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return 0;
  SIZE_T room = GlobalSize(prefs->servers) / sizeof(ServerInf);
  int32_t time = 0;
  for (SIZE_T i = 0; i < prefs->serverCount && i < room; ++i)
    if (entries[i].number == static_cast<DWORD>(server)) time = entries[i].lastSync;
  GlobalUnlock(prefs->servers);
  return time;
}

// One answer block of at least 16 bytes, copied out and freed; false on a client error.
bool ReceiveAnswer(HANDLE connection, BYTE answer[kAnswerSize], int* error) {
  HGLOBAL data = 0;
  int length = 0;
  void* reply = nullptr;
  *error = Net().RecvfromServer(connection, &data, &length, &reply);
  if (*error != 0) return false;
  bool whole = data != 0 && length >= static_cast<int>(kAnswerSize) &&
               GlobalSize(data) >= kAnswerSize;
  if (whole) std::memcpy(answer, GlobalLock(data), kAnswerSize);
  if (data != 0) {
    GlobalUnlock(data);
    GlobalFree(data);
  }
  if (!whole) *error = -1;
  return whole;
}

int32_t Dword(const BYTE* bytes, size_t at) {
  int32_t value;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

// Sends one packet and reads both answers; on success the second answer is in `result`.
bool Exchange(DWORD operation, int16_t type, const void* body, int length, int32_t updateTime,
              BYTE result[kAnswerSize]) {
  int server = GetCurrentServerID();
  if (server == 0 || body == nullptr || length < 0) return false;
  bool inTask = IsServerTask(1) != 0;
  WritePacketHead head{static_cast<uint16_t>(inTask ? 260 : 4), static_cast<uint16_t>(type),
                       static_cast<uint32_t>(length), operation, updateTime,
                       ServerSyncTime(server), GetCurrentUserID()};
  std::vector<BYTE> packet(kPacketHead + length + 1, 0);
  std::memcpy(packet.data(), &head, sizeof head);
  std::memcpy(packet.data() + kPacketHead, body, length);

  ServerTask task = CurrentServerTask();
  HANDLE connection = 0;
  void* reply = nullptr;
  bool ownConnection = !(inTask && task.state == 2);
  if (!ownConnection) {
    connection = task.connection;
  } else {
    const char* name = GetServerDisplayName(server);
    int error = kServerBusy;
    for (int i = 0; i < kConnectTries && error == kServerBusy; ++i)
      error = Net().ConnectServer("", "", "", name != nullptr ? name : "", kServerCommand,
                                  &connection, &reply, GetDialUpMode());
    if (error != 0) return false;
    if (inTask) SetServerTaskConnection(connection);
  }
  int error = Net().SendtoServer(connection, packet.data(), static_cast<int>(packet.size()), 0,
                                 &reply);
  BYTE first[kAnswerSize];
  bool ok = error == 0 && ReceiveAnswer(connection, first, &error) && Dword(first, 12) == 0 &&
            ReceiveAnswer(connection, result, &error) && Dword(result, 12) == 0;
  if (!ok) {
    if (inTask) ResetServerTask();
    Net().CloseConnectServer(connection, 0, &reply);
    return false;
  }
  if (!inTask) Net().CloseConnectServer(connection, 0, &reply);
  return true;
}

int Send(DWORD operation, int16_t type, void* record, int length) {
  int32_t updateTime = operation == kServerWrite ? 0 : ReadRecordUpdateTime(type, record);
  BYTE answer[kAnswerSize];
  if (!Exchange(operation, type, record, length, updateTime, answer)) return 0;
  StoreRecordUpdateTime(type, record, Dword(answer, 0));
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  key.word[0] = static_cast<DWORD>(Dword(answer, 4));
  if (!IsTableRecordType(type)) key.word[1] = static_cast<DWORD>(Dword(answer, 8));
  std::memcpy(record, &key, sizeof key);
  PutRecordKeyServer(type, record, static_cast<DWORD>(GetCurrentServerID()));
  return 1;
}

}  // namespace

int WriteServerRecord(int16_t type, void* record, int length, void*) {
  return Send(kServerWrite, type, record, length);
}

int RewriteServerRecord(int16_t type, void* record, int length, void*) {
  return Send(kServerRewrite, type, record, length);
}

int DeleteServerRecord(int16_t type, const RecKey* key, void*) {
  BYTE answer[kAnswerSize];
  return key != nullptr && Exchange(kServerDelete, type, key, sizeof *key, 0, answer) ? 1 : 0;
}
