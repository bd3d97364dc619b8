#include "data/store/server_login.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/server/login_state.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/server/server_accounts.h"
#include "data/server/server_lists.h"
#include "data/server/server_record_calls.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_data.h"
#include "data/store/server_sync.h"
#include "data/store/user_id_file.h"
#include "platform/base/global_memory.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kAutomaticAttempts = 5;
constexpr int kThreadFailed = -7;
constexpr DWORD kCancelWaitMs = 3000;
constexpr size_t kLoginPacketSize = 68;
constexpr size_t kLoginReplySize = 14;

#pragma pack(push, 1)
struct LoginPacket {
  uint16_t kind;  // 0x0201
  char loginName[64];
  uint16_t tail;  // 4
};
#pragma pack(pop)
static_assert(sizeof(LoginPacket) == kLoginPacketSize);

struct LoginJob {
  bool ownThread;
};

void EnableOwner(BOOL enable) {
  HWND owner = Library().ownerWindow;
  if (owner != 0 && IsWindow(owner)) EnableWindow(owner, enable);
}

int32_t ServerSyncTimeOfCurrent() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->servers == 0) return 0;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  int32_t time = 0;
  for (size_t i = 0; i < count; ++i)
    if (entries[i].number == static_cast<DWORD>(GetCurrentServerID())) time = entries[i].lastSync;
  GlobalUnlock(prefs->servers);
  return time;
}

// The end of a log-in that did not succeed after the client accepted it: the connection is
// dropped and the login undone, so that the server keeps no half-open log-in, and a server that
// was never synchronised leaves no divisions behind.
void Undo(HANDLE connection, const LoginState& login, bool removeDivisions) {
  int error = 0;
  if (connection != 0) Net().CloseConnectServer(connection, 0, &error);
  int server = GetCurrentServerID();
  bool neverSynchronised = ServerSyncTimeOfCurrent() == 0;
  LogoutSession(login.loginName.c_str(), login.password.c_str(), login.server.c_str(), false);
  if (removeDivisions && neverSynchronised && server != 0) RemoveServerDivisions(server);
}

// The exchange after the client accepted the log-in: the follow-up packet and the reply,
// the server's number in the data file, the user lists and the first synchronisation. 0, the
// error, or kCancelled.
int ContinueLogin(HANDLE connection, const LoginState& login) {
  int error = 0;
  LoginPacket packet{0x0201, {}, 4};
  std::strncpy(packet.loginName, login.loginName.c_str(), sizeof packet.loginName - 1);
  int result = Net().SendtoServer(connection, &packet, sizeof packet, 0, &error);
  if (result != 0) return result;
  HGLOBAL reply = 0;
  int size = 0;
  result = Net().RecvfromServer(connection, &reply, &size, &error);
  if (result != 0) return result;
  int version = 0;
  if (reply != 0 && size >= static_cast<int>(kLoginReplySize)) {
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(reply));
    int32_t first, user;
    uint16_t word;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&user, bytes + 4, 4);
    std::memcpy(&word, bytes + 12, 2);
    SetCurrentUserID(user);
    version = first == 0 ? word : 0;
    GlobalUnlock(reply);
  }
  if (reply != 0) GlobalFree(reply);
  SetServerFormatVersion(version);
  // A server of the previous record layout would get records it cannot read, and send ones
  // this library cannot convert.
  if (IsPreviousLayoutServer()) return kPreviousLayoutServer;
  SetCurrentServerID(AddServerEntry(login.server.c_str()));
  if (ServerFormatVersion() >= 1) {
    HGLOBAL first = 0, second = 0;
    if (ReadUserLists(connection, &first, &second) == 0 && first != 0 && second != 0) MergeUserIDList(first, second);
  }
  SyncErrorLog log;
  SyncRun run;
  run.connection = connection;
  run.log = &log;
  for (;;) {
    int status = 0;
    SyncStep step = ReadSyncData(run, &status);
    if (step == SyncStep::kFailed) return status;
    if (step == SyncStep::kStopped) return kCancelled;
    if (step == SyncStep::kEnded) {
      if (status != 0) return status;
      FinishSyncStream(run);
      break;
    }
  }
  log.ShowAndWait();
  return 0;
}

void LoginWorker(void* argument) {
  LoginJob* job = static_cast<LoginJob*>(argument);
  LoginState login = CurrentLogin();
  // The password is never logged.
  DebugPrintf("[LoginServer]: Start Thread %s User=%s Server=%s", job->ownThread ? "手動" : "自動",
              login.loginName.c_str(), login.server.c_str());
  ReportStatus(kLoginStarted);
  SetLoginRunning(true);
  HANDLE connection = 0;
  int error = 0;
  int result = 1;
  int attempts = job->ownThread ? 1 : kAutomaticAttempts;
  for (int attempt = 0; attempt < attempts && result != 0; ++attempt) {
    if (!job->ownThread) ReportStatus(kLoginAttempt);
    result = Net().Login(login.loginName.c_str(), login.password.c_str(), login.server.c_str(), login.timeout, &error,
                         GetDialUpMode(), &connection);
  }
  if (result == 0 && !IsAlarmProgram()) {
    if (TakeCancel()) {
      Undo(connection, login, false);
      result = kCancelled;
    } else {
      result = ContinueLogin(connection, login);
      if (result != 0) {
        Undo(connection, login, true);
      } else {
        result = Net().CloseConnectServer(connection, 1, &error);
        if (result != 0) {
          Undo(0, login, true);
        } else if (TakeCancel()) {
          Undo(0, login, true);
          result = kCancelled;
        }
      }
    }
  }
  if (result != 0 && result != kCancelled) ReportStatus(result);
  ReportStatus(result == 0 ? kLoginDone : kLoginEnded);
  SetLoginRunning(false);
  EnableOwner(TRUE);
  if (result == kCancelled) DebugPrintf("[LoginServer]: Exit Thread sts=%s", "ｷｬﾝｾﾙ");
  else DebugPrintf("[LoginServer]: Exit Thread sts=%d", result);
  bool ownThread = job->ownThread;
  delete job;
  if (!ownThread) EndNetWorker(2);
}

}  // namespace

int LoginServer(int timeoutSeconds, const char* user, const char* password, const char* server,
                ServerStatusCallback callback, void* context) {
  LoginJob* job = new (std::nothrow) LoginJob{context != nullptr};
  if (job == nullptr) return -1;
  EnableOwner(FALSE);
  SetSynchronizing(1);
  LoginState login;
  login.loginName = LoginNameOf(user);
  login.password = Encoded(password);
  login.server = server != nullptr ? server : "";
  login.timeout = timeoutSeconds;
  login.callback = callback;
  login.context = context;
  StoreLogin(login);
  SetSyncNote(0);
  ClearCancel();
  uintptr_t started = job->ownThread ? _beginthread(LoginWorker, 0, job) : StartNetThread(LoginWorker, 0, job);
  int result;
  if (started == 0 || started == static_cast<uintptr_t>(-1)) {
    delete job;
    ReportStatus(kLoginStarted);
    ReportStatus(kThreadFailed);
    ReportStatus(kLoginEnded);
    EnableOwner(TRUE);
    result = -1;
  } else {
    result = static_cast<int>(started);
  }
  SetSynchronizing(0);
  return result;
}

BOOL LogoutServer(const char* user, const char* password, const char* server, void* context) {
  LoginState login = CurrentLogin();
  auto report = [&](int code) {
    if (login.callback != nullptr) login.callback(code, context);
  };
  report(kLogoutStarted);
  // The user is the login name without the data file's stamp in the main program.
  std::string expected = LoginNameOf(user);
  bool matches = expected == login.loginName && server != nullptr && login.server == server &&
                 (password == nullptr || Encoded(password) == login.password);
  if (!matches) {
    report(kLogoutRefused);
    report(kLogoutEnded);
    return FALSE;
  }
  DebugPrintf("[LogoutServer]: Start User=%s Server=%s", login.loginName.c_str(), login.server.c_str());
  BOOL loggedOut = LogoutSession(login.loginName.c_str(), login.password.c_str(), login.server.c_str(), true);
  DebugPrintf("[LogoutServer]: Exit sts=%d", loggedOut);
  report(loggedOut ? kLogoutDone : kLogoutEnded);
  return TRUE;
}

int CancelNetworkFunc(uintptr_t, int) {
  // A worker stops by itself when asked; one that has ended leaves a log-in to undo.
  if (!CurrentLogin().loginRunning) {
    if (GetCurrentServerID() != 0) {
      LoginState login = CurrentLogin();
      LogoutSession(login.loginName.c_str(), login.password.c_str(), login.server.c_str(), false);
    }
  } else {
    RequestCancel();
    SetSyncNote(1);
  }
  Sleep(kCancelWaitMs);
  return 1;
}

HGLOBAL ReadServerRecord(int16_t type, const RecKey* key, void* context) {
  if (key == nullptr) return 0;
  DebugPrintf("[ReadServerRecord]: Start Thread FileType=%d Key=%08x-%08x", type, key->word[0], key->word[1]);
  HANDLE connection = 0;
  int error = 0;
  int result = ConnectToCurrentServer(&connection);
  HGLOBAL copy = 0;
  if (result == 0) {
    std::vector<BYTE> request(32, 0);
    uint16_t words[4] = {3, 1, 10, static_cast<uint16_t>(type)};
    std::memcpy(request.data(), words, sizeof words);
    std::memcpy(request.data() + 8, key, sizeof *key);
    int32_t user = GetCurrentUserID();
    std::memcpy(request.data() + 16, &user, sizeof user);
    result = Net().SendtoServer(connection, request.data(), static_cast<int>(request.size()), 0, &error);
    if (result == 0 && ServerFormatVersion() >= 1) {
      HGLOBAL first = 0, second = 0;
      if (ReadUserLists(connection, &first, &second) == 0 && first != 0 && second != 0) MergeUserIDList(first, second);
    }
    int keepAlive = 0;
    HGLOBAL answer = 0;
    int size = 0;
    if (result == 0) result = Net().RecvfromServer(connection, &answer, &size, &error);
    bool follows = false;
    if (result == 0 && answer != 0 && size >= 14) {
      int32_t flag;
      std::memcpy(&flag, static_cast<const BYTE*>(GlobalLock(answer)) + 10, sizeof flag);
      GlobalUnlock(answer);
      follows = flag != 0;
    }
    if (answer != 0) GlobalFree(answer);
    if (result == 0 && follows) {
      result = KeepAliveExchange(connection, &keepAlive);
      HGLOBAL record = 0;
      if (result == 0) result = Net().RecvfromServer(connection, &record, &size, &error);
      if (result == 0) result = KeepAliveExchange(connection, &keepAlive);
      if (result == 0 && record != 0 && size > 0) {
        copy = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
        if (copy != 0) {
          std::memcpy(GlobalLock(copy), GlobalLock(record), static_cast<size_t>(size));
          GlobalUnlock(copy);
          GlobalUnlock(record);
        }
      }
      if (record != 0) GlobalFree(record);
    }
    int closed = Net().CloseConnectServer(connection, result == 0 ? 1 : 0, &error);
    if (result == 0 && closed != 0) {
      result = closed;
      if (copy != 0) copy = GlobalFree(copy);
    }
  }
  if (result != 0) ReportStatusWith(result, context);
  DebugPrintf("[ReadServerRecord]: Exit Thread sts=%d", result);
  return copy;
}
