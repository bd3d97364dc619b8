#include "data/server/net_client.h"

#include <atomic>
#include <cstring>
#include <string>

#include "data/core/library_state.h"
#include "data/server/net_state.h"
#include "data/server/server_searches.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/registry_roots.h"
#include "platform/base/files.h"
#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"

namespace {

// How long the client is kept for a search that still runs in it.
constexpr DWORD kSearchWaitMs = 30000;

NetProcs StandByProcs();

// Every slot answers from the start, also before the network part has started.
NetProcs Procs = StandByProcs();
HMODULE Client = 0;
bool Enabled = false;
bool ClientMode = false;
std::atomic<bool> StandByShown{false};

void ShowStandBy() {
  if (StandByShown.exchange(true)) return;
  MessageBeep(MB_ICONWARNING);
  MessageBoxA(0, "DLLﾌｧｲﾙの読み込みに失敗しました。再ｲﾝｽﾄｰﾙしてください。", "情報",
              MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

template <class... A>
int StandBy(A...) {
  ShowStandBy();
  return 1;
}

template <class... A>
void SetStandBy(int (*&slot)(A...)) {
  slot = &StandBy<A...>;
}

template <class... A>
void Bind(HMODULE module, const char* name, int (*&slot)(A...)) {
  FARPROC found = GetProcAddress(module, name);
  if (found != nullptr) slot = reinterpret_cast<int (*)(A...)>(found);
}

#define VRN_NET_PROCS(X)                         \
  X(InitClient, "Vrnetfile_InitClient")          \
  X(ShutdownClient, "Vrnetfile_ShutdownClient")  \
  X(Login, "Vrnetfile_Login")                    \
  X(Logout, "Vrnetfile_Logout")                  \
  X(LogoutForce, "Vrnetfile_LogoutForce")        \
  X(GetServerName, "Vrnetfile_GetServerName")    \
  X(ConnectServer, "Vrnetfile_ConnectServer")    \
  X(SendtoServer, "Vrnetfile_SendtoServer")      \
  X(RecvfromServer, "Vrnetfile_RecvfromServer")  \
  X(CloseConnectServer, "Vrnetfile_CloseConnectServer") \
  X(GetReceiverInfo, "Vrmail_GetReceiverInfo")   \
  X(SyncServer, "Vrnetfile_SyncServer")          \
  X(SetBroadcastAddress, "Vrnetfile_SetBroadcastAddress") \
  X(GetBroadcastAddress, "Vrnetfile_GetBroadcastAddress") \
  X(EnumProtocol, "Vrnetfile_EnumProtocol")      \
  X(RecvReplyfromServer, "Vrnetfile_RecvReplyfromServer") \
  X(SecureMail, "Vrmail_SecureMail")

void AllStandBy(NetProcs& procs) {
#define VRN_STAND_BY(member, name) SetStandBy(procs.member);
  VRN_NET_PROCS(VRN_STAND_BY)
#undef VRN_STAND_BY
}

NetProcs StandByProcs() {
  NetProcs procs;
  AllStandBy(procs);
  return procs;
}

void BindAll(HMODULE module, NetProcs& procs) {
#define VRN_BIND(member, name) Bind(module, name, procs.member);
  VRN_NET_PROCS(VRN_BIND)
#undef VRN_BIND
}

// The client's code of a protocol selection: 1 TCP/IP, 2 IPX/SPX, 4 NetBIOS, 0 none.
int ProtocolCode(int selection) {
  switch (selection) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 0;
  }
}

std::string ModuleLibraryPath(const char* file) {
  std::string path = ModuleFolder();
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '\\';
  return path + file;
}

const char* ClientLibrary() { return Library().programKind == 2 ? "netserv" : "netsess"; }

}  // namespace

const NetProcs& Net() { return Procs; }

bool FileExists(const char* path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool NetLibraryFileExists(const char* path) {
  LibraryCandidates candidates = LibraryFileCandidates(path);
  for (int i = 0; i < candidates.count; ++i)
    if (std::strchr(candidates.paths[i], '/') != nullptr && FileExists(SystemPath(candidates.paths[i]).c_str()))
      return true;
  return false;
}

int ProtocolSelection() {
  if (IsAlarmProgram()) {
    // The alarm program keeps its protocol and dial-up flag in the alarm preferences.
    const auto* alarm = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
    return alarm == nullptr ? kNoProtocol : static_cast<uint16_t>(alarm->protocol);
  }
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return app == nullptr ? kNoProtocol : static_cast<uint16_t>(app->protocol);
}

int GetDialUpMode() {
  if (IsAlarmProgram()) {
    const auto* alarm = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
    return alarm == nullptr ? 0 : alarm->dialUp;
  }
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return app == nullptr ? 0 : app->dialUp;
}

int IsAlarmProgram() { return Library().programKind == 1 ? 1 : 0; }

int InitNetworkClient(HMODULE, int kind) {
  // A start without an end before it leaves no client behind.
  if (Client != 0) {
    WaitForSearches(kSearchWaitMs);
    FreeLibrary(Client);
  }
  ClientMode = true;
  Enabled = false;
  Client = 0;
  ResetServerAccessState();
  AllStandBy(Procs);
  int protocol = ProtocolCode(ProtocolSelection());
  if (protocol == 0) return 1;

  // The client is code the library runs with the user's rights: it is taken from the
  // library's own folder only, never from a search path that others can reach.
  std::string name = ModuleLibraryPath("netsess.dll");
  if (!NetLibraryFileExists(name.c_str())) {
    // No client: the program runs without a network.
    Procs.InitClient(kind, PrefsRegistryRoot(), protocol);
    return 1;
  }
  Client = LoadLibraryA(name.c_str());
  if (Client == 0) return 0;
  BindAll(Client, Procs);
  if (Procs.InitClient(kind, PrefsRegistryRoot(), protocol) != 0) {
    MessageBeep(MB_ICONWARNING);
    MessageBoxA(0,
                "ﾈｯﾄﾜｰｸが正しくｲﾝｽﾄｰﾙされていないため、ﾈｯﾄﾜｰｸ機能は使用できません。\n"
                "ｺﾝﾄﾛｰﾙﾊﾟﾈﾙのﾈｯﾄﾜｰｸの設定を確認してください。",
                "情報", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    AllStandBy(Procs);
    return 1;
  }
  Enabled = true;
  return 1;
}

int InitNetworkServerMode() {
  ClientMode = false;
  Enabled = false;
  ResetServerAccessState();
  AllStandBy(Procs);
  return 1;
}

int TermNetworkClient() {
  // A search still runs inside the client until its time-out: the client stays until it ends.
  WaitForSearches(kSearchWaitMs);
  int result = 1;
  if (Enabled) {
    int shutdown = 0;
    result = Procs.ShutdownClient(0, &shutdown);
  }
  if (Client != 0) FreeLibrary(Client);
  Client = 0;
  Enabled = false;
  AllStandBy(Procs);
  return result;
}

int TermNetworkServerMode() { return 1; }

void ForgetStandByNotice() { StandByShown = false; }

BOOL IsNetworkEnable() { return Enabled ? TRUE : FALSE; }

int IsClientNetMode() { return ClientMode ? 1 : 0; }

HMODULE LoadNetLibrary() {
  // From the library's own folder only, as the client at start-up.
  HMODULE module = LoadLibraryA(ModuleLibraryPath((std::string(ClientLibrary()) + ".dll").c_str()).c_str());
  if (module == 0) module = LoadLibraryA(ModuleLibraryPath("netsess.dll").c_str());
  return module;
}

BOOL IsEnableProtocol(int index) {
  if (index < 0 || index > 2) return FALSE;
  HMODULE module = LoadNetLibrary();
  if (module == 0) return FALSE;
  auto enumerate = reinterpret_cast<int (*)(int*)>(GetProcAddress(module, "Vrnetfile_EnumProtocol"));
  int mask = 0;
  BOOL result = FALSE;
  if (enumerate != nullptr && enumerate(&mask) == 0 && mask >= 1 && mask <= 7) result = (mask >> index) & 1;
  FreeLibrary(module);
  return result;
}

namespace {

// Runs one address procedure of a freshly loaded library, initialising it first when the
// network is not up: its result, or -85.
template <class Call>
int WithNetLibrary(const char* procedure, int protocol, Call call) {
  HMODULE module = LoadNetLibrary();
  if (module == 0) return kNetLibraryError;
  int result = kNetLibraryError;
  FARPROC found = GetProcAddress(module, procedure);
  auto init = reinterpret_cast<int (*)(int, const char*, int)>(GetProcAddress(module, "Vrnetfile_InitClient"));
  bool ready = found != nullptr;
  if (ready && !Enabled)
    ready = init != nullptr && init(IsAlarmProgram() ? kMailClient : kDataClient, PrefsRegistryRoot(), protocol) == 0;
  if (ready) result = call(found);
  FreeLibrary(module);
  return result;
}

}  // namespace

int SetBroadcastAddress(int protocol, const char* addresses, int count) {
  return WithNetLibrary("Vrnetfile_SetBroadcastAddress", protocol, [&](FARPROC found) {
    return reinterpret_cast<int (*)(int, const char*, int)>(found)(protocol, addresses, count);
  });
}

int GetBroadcastAddress(int protocol, char** addresses, int* count) {
  return WithNetLibrary("Vrnetfile_GetBroadcastAddress", protocol, [&](FARPROC found) {
    return reinterpret_cast<int (*)(int, char**, int*)>(found)(protocol, addresses, count);
  });
}
