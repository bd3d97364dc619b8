#include "data/store/library_frame.h"

#include <cstring>

#include "data/server/mail_log.h"
#include "data/server/net_client.h"
#include "data/settings/instance_guard.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/debug_log.h"
#include "data/store/file_error.h"
#include "data/store/left_open_files.h"
#include "data/store/library_state.h"
#include "data/store/sjis_bytes.h"
#include "platform/base/handle_table.h"
#include "platform/base/modules.h"
#include "platform/base/thread_local_storage.h"

namespace {

// Constant-initialised, so that it is ready before the load-time attach runs.
constinit LibraryState State;

const char* Outcome(BOOL ok) { return ok ? "成功" : "失敗"; }

const char* ProgramFile(int kind) {
  return kind == 1 ? "VrnAlrm.exe" : kind == 2 ? "VrnSrvr.exe" : "Vornap.exe";
}

// The part of a path before its last separator that is a character of its own.
void CutAtLastSeparator(char* path) {
  for (int at = static_cast<int>(std::strlen(path)) - 1; at >= 1; --at) {
    if (IsSbcsCharAt(path, '\\', at) || IsSbcsCharAt(path, '/', at)) {
      path[at] = '\0';
      return;
    }
  }
}

void ResetLibraryState() {
  State.startMark = kStarted;
  State.ownerWindow = 0;
  State.dataFileName[0] = State.exchangeFileName[0] = State.workingFolder[0] = '\0';
  State.extension1[0] = State.extension2[0] = '\0';
  State.serverSkipMode = 0;
  std::strcpy(State.dataFileExtension, ".VR4");
  State.deferredMessageMode = kNoDeferredMessageMode;
  State.operationMark = kNoOperation;
  State.backupMode = 0;
  State.fastSaveMode = 1;
  InitializeCriticalSection(&State.libraryLock);
  State.libraryLockReady = true;
}

// What an earlier start left behind when InitDBFile runs again without TerminateDBFile.
void ReleaseEarlierStart() {
  if (State.instanceMutex != 0) CloseHandle(State.instanceMutex);
  State.instanceMutex = 0;
  if (State.libraryLockReady) DeleteCriticalSection(&State.libraryLock);
  State.libraryLockReady = false;
}

// Unlocks and frees the preference records of a kind, if held.
void ReleasePrefs(PrefsKind kind) {
  UnlockPrefs(kind);
  FreePrefs(kind);
}

// The library is loaded and unloaded with the process that links it.
__attribute__((constructor)) void AttachProcess() {
  DllMain(ModuleOfAddress(reinterpret_cast<const void*>(&AttachProcess)), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void DetachProcess() { DllMain(State.module, DLL_PROCESS_DETACH, nullptr); }

}  // namespace

LibraryState& Library() { return State; }

const char* ModuleFolder() { return State.moduleFolder; }

BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    State.module = module;
    GetModuleFileNameA(module, State.moduleFolder, sizeof State.moduleFolder);
    CutAtLastSeparator(State.moduleFolder);
    GetIniFileKey(State.iniName, State.keyPath);
    State.threadSlot = TlsAlloc();
  } else if (reason == DLL_PROCESS_DETACH) {
    TlsFree(State.threadSlot);
  }
  return TRUE;
}

BOOL InitDBFile(int16_t kind) {
  ClearFileError();
  State.programKind = kind;

  if (ReadDebugMode() != kDebugOff) {
    char path[MAX_PATH];
    DebugLogPath(kind, path, sizeof path);
    OpenDebugLog(path);
    DebugPrintf("[InitDBFile]: Start Type = %s ", ProgramFile(kind));
  }

  if (State.startMark == kStarted) ReleaseEarlierStart();
  ResetLibraryState();
  InitMailLog();

  BOOL result = TRUE;
  State.instanceMutex = CheckSeveralActivation(kind);
  if (State.instanceMutex == 0) {
    State.startMark = kStartRefused;
    TerminateDBFile();
    State.startMark = kNotStarted;
    result = FALSE;
  } else if (kind == 1 || kind == 2) {
    State.backupMode = 0;
    State.fastSaveMode = 1;
  } else {
    // Follow the application preferences.
    State.backupMode = -1;
    State.fastSaveMode = -1;
  }
  if (result) {
    if (kind == 2) InitNetworkServerMode();
    else if (!InitNetworkClient(State.module, kind == 1 ? kMailClient : kDataClient)) result = FALSE;
  }
  // The alarm program leaves the repair of left-over opens to the main and server programs.
  if (result && kind != 1) CheckLeftOpenFiles();

  DebugPrintf("[InitDBFile]: Exit sts=%s code=%d", Outcome(result), GetFileError());
  return result;
}

BOOL TerminateDBFile() {
  DebugPrintf("[TerminateDBFile]: Start");
  ClearFileError();
  if (State.startMark == kNotStarted) return TRUE;

  BOOL result = TRUE;
  ReleasePrefs(kAppPrefs);
  ReleasePrefs(kDataPrefs);
  ReleasePrefs(kAlermPrefs);
  if (State.startMark == kStarted) {
    int network = IsClientNetMode() ? TermNetworkClient() : TermNetworkServerMode();
    if (network != 0 && network != 1) result = FALSE;
  }

  if (State.instanceMutex != 0) CloseHandle(State.instanceMutex);
  State.instanceMutex = 0;
  if (State.libraryLockReady) DeleteCriticalSection(&State.libraryLock);
  State.libraryLockReady = false;
  // A second end finds nothing to end.
  if (State.startMark == kStarted) State.startMark = kNotStarted;

  DebugPrintf("[TerminateDBFile]: Exit  result=%s code=%d", Outcome(result), GetFileError());
  CloseDebugLog();
  return result;
}
