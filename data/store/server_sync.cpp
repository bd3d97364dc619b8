#include "data/store/server_sync.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/core/net_errors.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/core/window_services.h"
#include "data/server/data_message_box.h"
#include "data/server/login_state.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/server/record_server_keys.h"
#include "data/server/server_record_calls.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/update_times.h"
#include "data/store/user_id_file.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kSkippedType = -1003;
constexpr int kPacketReceive = -22;
constexpr int kNoMemory = -45;
constexpr int kSyncStarted = 101;
constexpr int kSyncDone = 100;
constexpr size_t kStreamHeaderSize = 18;
constexpr size_t kServerRecordSize = 54;
constexpr size_t kServerRecordTimeOffset = 46;
// More blocks of one type than a data file holds records: a header announcing them is damaged,
// and reading its blocks would never end.
constexpr uint32_t kMostSyncBlocks = 1u << 20;

#pragma pack(push, 1)
struct StreamHeader {
  int32_t time;
  uint16_t type;
  uint32_t blocks;
  int32_t recordsPerBlock;
  int32_t status;
};
struct SyncRequestHead {
  uint16_t kind;     // 3
  uint16_t form;     // 2: by update time
  uint16_t length;   // 8n + 18
  int32_t time;      // 0 for a full import
  uint16_t holidayMerge;
  uint16_t syncKind;
  uint16_t reserved;
  int32_t user;
  uint32_t divisions;
};
#pragma pack(pop)
static_assert(sizeof(StreamHeader) == kStreamHeaderSize);
static_assert(sizeof(SyncRequestHead) == 24);

std::mutex NoteLock;
int NoteNumber = 0;
std::string NotePath;

DWORD KeyWordOne(const void* record, size_t length) {
  if (record == nullptr || length < 8) return 0xFFFFFFFFu;
  DWORD word;
  std::memcpy(&word, static_cast<const BYTE*>(record) + 4, sizeof word);
  return word;
}

void PumpMessages() {
  const WindowServices* windows = InstalledWindowServices();
  if (windows != nullptr && windows->pumpMessages != nullptr) windows->pumpMessages();
}

ServerInf* CurrentServerEntry(DataPrefs* prefs) {
  if (prefs == nullptr || prefs->servers == 0) return nullptr;
  auto* entries = static_cast<ServerInf*>(GlobalLock(prefs->servers));
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  for (size_t i = 0; i < count; ++i)
    if (entries[i].number == static_cast<DWORD>(GetCurrentServerID()) && entries[i].number != 0) return &entries[i];
  GlobalUnlock(prefs->servers);
  return nullptr;
}

void StoreServerSyncTime(int32_t time) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ServerInf* entry = CurrentServerEntry(prefs);
  if (entry == nullptr) return;
  entry->lastSync = time;
  RecKey key;
  std::memcpy(&key, entry->recordKey, sizeof key);
  GlobalUnlock(prefs->servers);
  HGLOBAL record = ReadDBRecord(kServerType, &key);
  if (record == 0) return;
  if (GlobalSize(record) >= kServerRecordSize) {
    auto* bytes = static_cast<BYTE*>(GlobalLock(record));
    std::memcpy(bytes + kServerRecordTimeOffset, &time, sizeof time);
    RewriteDBRecord(static_cast<int16_t>(kServerType + kLocalOnlyType), bytes, kServerRecordSize);
    GlobalUnlock(record);
  }
  GlobalFree(record);
}

// The entry of a received record's division (its number on the server) among the current
// server's divisions.
void SetDivisionTime(int serverDivision, int32_t time) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0) return;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
  for (size_t i = 0; i < count; ++i)
    if (entries[i].onServer == 1 && entries[i].serverNumber == static_cast<DWORD>(GetCurrentServerID()) &&
        entries[i].serverKey == static_cast<DWORD>(serverDivision))
      entries[i].syncTime = time;
  GlobalUnlock(prefs->divisions);
}

bool IsTypeOfKind(int type, int kind) { return kind == kSyncAllData || type == kHolidayType; }

// One data block of a type: stored by its type's rule; false when it could not be.
bool ApplyBlock(SyncRun& run, const StreamHeader& header, BYTE* data, size_t length) {
  int type = header.type;
  if (IsTableRecordType(type)) return ApplySyncTable(type, data, length, header.recordsPerBlock);
  if (!IsTypeOfKind(type, run.kind)) return true;
  ChangeRecordServerKeys(type, data, 0, static_cast<DWORD>(GetCurrentServerID()), TRUE);
  return ApplySyncRecord(type, data, length, run.kind, run.holidayMode);
}

struct SyncJob {
  BOOL full;
  int kind;
  int holidayMode;
  void* context;
};

void EnableOwner(BOOL enable) {
  HWND owner = Library().ownerWindow;
  if (owner != 0 && IsWindow(owner)) EnableWindow(owner, enable);
}

void SyncWorker(void* argument) {
  SyncJob* job = static_cast<SyncJob*>(argument);
  EnableOwner(FALSE);
  SetSynchronizing(1);
  DebugPrintf("[SyncDBFile]: Start Thead %s%s", job->context != nullptr ? "自動" : "手動",
              job->full ? "全取込" : "ｼﾝｸﾛﾅｲｽﾞ");
  LoginState login = CurrentLogin();
  auto report = [&](int code) {
    if (login.callback != nullptr) login.callback(code, job->context);
  };
  report(kSyncStarted);
  SetLoginRunning(false);
  SyncErrorLog log;
  SyncRun run;
  run.log = &log;
  run.kind = job->kind;
  run.holidayMode = job->holidayMode;
  int status = ConnectToCurrentServer(&run.connection);
  if (status == 0) {
    std::vector<BYTE> request = MakeSyncRequest(job->full != FALSE, job->kind);
    int error = 0;
    status = request.empty() ? kNoMemory
                             : Net().SendtoServer(run.connection, request.data(), static_cast<int>(request.size()), 0, &error);
  }
  if (status == 0 && ServerFormatVersion() >= 1) {
    HGLOBAL first = 0, second = 0;
    if (ReadUserLists(run.connection, &first, &second) == 0 && first != 0 && second != 0)
      MergeUserIDList(first, second);
  }
  bool ended = false;
  while (status == 0 && !ended) {
    switch (ReadSyncData(run, &status)) {
      case SyncStep::kMore:
      case SyncStep::kSkipped: break;
      case SyncStep::kEnded:
        ended = true;
        if (status == 0) FinishSyncStream(run);
        break;
      case SyncStep::kStopped:
        status = 0;
        ended = true;
        break;
      case SyncStep::kFailed: ended = true; break;
    }
  }
  if (ended && status == 0) {
    // Every line is shown: a log of one line is as much an error as one of many.
    if (log.lines() > 1) log.Append("以上です\r\n");
    log.ShowAndWait();
    status = kSyncDone;
  }
  int error = 0;
  if (run.connection != 0) Net().CloseConnectServer(run.connection, 0, &error);
  if (!CurrentLogin().loginRunning) report(status);
  ClearNetFlag();
  EnableOwner(TRUE);
  SetSynchronizing(0);
  DebugPrintf("[SyncDBFile]: Exit Thead sts=%d Error=%d", status, log.lines());
  delete job;
  EndNetWorker(2);
}

int StartSync(BOOL full, int kind, int holidayMode, void* context, const char* busyText, bool askWhenBusy) {
  if (!SetNetFlag()) {
    if (askWhenBusy) DataMessageBox(Library().ownerWindow, busyText, "ｴﾗｰ", MB_OK, MB_ICONWARNING);
    return 0;
  }
  SyncJob* job = new (std::nothrow) SyncJob{full, kind, holidayMode, context};
  if (job == nullptr) {
    ClearNetFlag();
    return -1;
  }
  PumpMessages();
  SetSyncNote(0);
  return static_cast<int>(StartNetThread(SyncWorker, 0, job));
}

}  // namespace

int SetSyncNote(int number) {
  std::lock_guard<std::mutex> hold(NoteLock);
  int previous = NoteNumber;
  NoteNumber = number;
  NotePath = Library().dataFileName;
  return previous;
}

bool IsSyncStopped() {
  std::lock_guard<std::mutex> hold(NoteLock);
  return NoteNumber != 0 || NotePath != Library().dataFileName;
}

std::vector<BYTE> MakeSyncRequest(bool full, int kind) {
  std::vector<std::pair<uint32_t, int32_t>> divisions;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs != nullptr && prefs->divisions != 0) {
    auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
    size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
    for (size_t i = 0; i < count; ++i) {
      const DivisionInf& entry = entries[i];
      if (entry.onServer == 0 || entry.key <= 2 || entry.serverNumber != static_cast<DWORD>(GetCurrentServerID()))
        continue;
      RecKey key;
      std::memcpy(&key, entry.recordKey, sizeof key);
      int32_t time = entry.syncTime;
      divisions.push_back({GetRecordKeySerial(kDivisionType, &key), time});
    }
    GlobalUnlock(prefs->divisions);
  }
  uint16_t merge = 0;
  if (ServerInf* server = CurrentServerEntry(prefs)) {
    merge = server->holidayMerge;
    GlobalUnlock(prefs->servers);
  }
  std::vector<BYTE> packet;
  try {
    packet.assign(sizeof(SyncRequestHead) + 8 * divisions.size() + 8, 0);
  } catch (const std::bad_alloc&) {
    return {};
  }
  SyncRequestHead head{3, 2, static_cast<uint16_t>(8 * divisions.size() + 18),
                       full ? 0 : static_cast<int32_t>(ClockSeconds()), merge, static_cast<uint16_t>(kind), 0,
                       GetCurrentUserID(), static_cast<uint32_t>(divisions.size())};
  std::memcpy(packet.data(), &head, sizeof head);
  for (size_t i = 0; i < divisions.size(); ++i) {
    std::memcpy(packet.data() + sizeof head + 8 * i, &divisions[i].first, 4);
    std::memcpy(packet.data() + sizeof head + 8 * i + 4, &divisions[i].second, 4);
  }
  // The request is 32 + 8n bytes: the last 8 stay zero.
  return packet;
}

SyncStep ReadSyncData(SyncRun& run, int* status) {
  *status = 0;
  if (IsSyncStopped()) return SyncStep::kStopped;
  HGLOBAL block = 0;
  int size = 0, error = 0;
  *status = Net().RecvfromServer(run.connection, &block, &size, &error);
  if (*status != 0) return SyncStep::kFailed;
  StreamHeader header{};
  bool whole = block != 0 && size >= static_cast<int>(sizeof header);
  if (whole) std::memcpy(&header, GlobalLock(block), sizeof header);
  if (block != 0) {
    GlobalUnlock(block);
    GlobalFree(block);
  }
  if (!whole) {
    *status = kPacketReceive;
    return SyncStep::kFailed;
  }
  if (header.status == kSkippedType) return SyncStep::kSkipped;
  run.streamTime = header.time;
  if (header.type == 0) {
    // The stream's end carries 0 or an error of the protocol; any other number would reach the
    // caller as a progress code.
    const int32_t ended = header.status;
    *status = ended == 0 || net_error::IsServerStatus(ended) ? ended : kPacketReceive;
    return SyncStep::kEnded;
  }
  if (header.blocks > kMostSyncBlocks) {
    *status = net_error::kServerStateReceive;
    return SyncStep::kFailed;
  }
  *status = KeepAliveExchange(run.connection, &run.keepAlive);
  if (*status != 0) return SyncStep::kFailed;
  DebugPrintf(" <ReadSyncData> FileType=%s Num=%u ", GetRecName(header.type), header.blocks);
  for (uint32_t i = 0; i < header.blocks; ++i) {
    PumpMessages();
    HGLOBAL data = 0;
    int length = 0;
    int received = Net().RecvfromServer(run.connection, &data, &length, &error);
    DebugPrintf(" <ReadSyncData> %03u) RecvData:%08x RecvDataSize:%d sts:%d Error:%d", i + 1, data, length, received,
                error);
    if (received != 0) {
      // The stream is broken here: what follows could not be told apart from a header.
      *status = received;
      return SyncStep::kFailed;
    }
    BYTE* bytes = data != 0 ? static_cast<BYTE*>(GlobalLock(data)) : nullptr;
    bool applied = true;
    if (length > 0) {
      // The block is the server's word for its size: nothing reads it before it is checked.
      applied = IsSyncBlockOfType(header.type, static_cast<size_t>(length), header.recordsPerBlock);
      if (applied && IsTypeOfKind(header.type, run.kind)) {
        run.typeTimes[header.type] = header.time;
        int division = GetRecordDivision(header.type, bytes);
        if (division > 2) run.divisionTimes[division] = header.time;
      }
      if (applied) applied = ApplyBlock(run, header, bytes, static_cast<size_t>(length));
      if (!applied) run.log->Append(SyncWriteFailedLine(header.type, KeyWordOne(bytes, static_cast<size_t>(length))));
    }
    if (data != 0) {
      GlobalUnlock(data);
      GlobalFree(data);
    }
    int alive = KeepAliveExchange(run.connection, &run.keepAlive);
    if (alive != 0) {
      run.log->Append(SyncReadFailedLine(header.type, 0xFFFFFFFFu, alive));
      return SyncStep::kMore;
    }
    if (IsSyncStopped()) return SyncStep::kStopped;
  }
  return SyncStep::kMore;
}

void FinishSyncStream(const SyncRun& run) {
  StoreServerSyncTime(run.streamTime);
  for (const auto& [type, time] : run.typeTimes) SetSrvrUpdateTime(type, time);
  for (const auto& [division, time] : run.divisionTimes) SetDivisionTime(division, time);
}

int SyncDBFile(BOOL full, void* context, BOOL silent) {
  return StartSync(full, kSyncAllData, -1, context,
                   "サーバーと通信中のためシンクロナイズを行うことはできません。\nサーバーとの通信終了後、再度実行してください。",
                   silent == FALSE);
}

int ReadServerHoriData(int holidayMode, void* context) {
  return StartSync(TRUE, kSyncHolidaysOnly, holidayMode, context,
                   "ｻｰﾊﾞｰと通信中のため休日ﾃﾞｰﾀの取り込みを行うことはできません。\nｻｰﾊﾞｰとの通信終了後、再度実行してください。",
                   true);
}
