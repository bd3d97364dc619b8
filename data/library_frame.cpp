#include "data/library_frame.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/sjis_bytes.h"
#include "data/engine/logical_file.h"
#include "data/engine/record_file.h"
#include "data/server/mail_log.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/data_prefs.h"
#include "data/settings/debug_mode.h"
#include "data/settings/instance_guard.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/compact_types.h"
#include "data/store/data_type_state.h"
#include "data/store/debug_log_dialog.h"
#include "data/store/left_open_files.h"
#include "data/store/save_modes.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/modules.h"
#include "platform/base/thread_local_storage.h"

namespace {

const char* Outcome(BOOL ok) { return ok ? "成功" : "失敗"; }

constexpr const char kAlarmPrefsName[] = "alarm.ini";

// The internal line of one step of the start or end: its name, outcome and the file error.
void LogStep(const char* step, BOOL ok) {
  DebugPrintf(" <%s> %s code=%d", step, Outcome(ok), GetFileError());
}

// Reads a preference record into the library and locks it; false (nothing held) on failure.
bool HoldPrefs(PrefsKind kind, HGLOBAL block) {
  if (block == 0) return false;
  AdoptPrefs(kind, block);
  if (LockPrefs(kind)) return true;
  SetFileError(static_cast<int32_t>(GetLastError()));
  FreePrefs(kind);
  return false;
}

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
  Library().startMark = kStarted;
  Library().ownerWindow = 0;
  Library().dataFileName[0] = Library().exchangeFileName[0] = Library().workingFolder[0] = '\0';
  Library().extension1[0] = Library().extension2[0] = '\0';
  Library().serverSkipMode = 0;
  std::strcpy(Library().dataFileExtension, ".VR4");
  Library().deferredMessageMode = kNoDeferredMessageMode;
  Library().operationMark = kNoOperation;
  SetBackupMode(0);
  SetFastSaveMode(1);
  InitializeCriticalSection(&Library().libraryLock);
  Library().libraryLockReady = true;
}

// Unlocks and frees the preference records of a kind, if held.
void ReleasePrefs(PrefsKind kind) {
  UnlockPrefs(kind);
  FreePrefs(kind);
}

// What an earlier start left behind when InitDBFile runs again without TerminateDBFile.
void ReleaseEarlierStart() {
  for (PrefsKind kind : {kAppPrefs, kDataPrefs, kAlermPrefs}) ReleasePrefs(kind);
  if (Library().instanceMutex != 0) CloseHandle(Library().instanceMutex);
  Library().instanceMutex = 0;
  if (Library().libraryLockReady) DeleteCriticalSection(&Library().libraryLock);
  Library().libraryLockReady = false;
}

// The library is loaded and unloaded with the process that links it.
__attribute__((constructor)) void AttachProcess() {
  DllMain(ModuleOfAddress(reinterpret_cast<const void*>(&AttachProcess)), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void DetachProcess() { DllMain(Library().module, DLL_PROCESS_DETACH, nullptr); }

}  // namespace

BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Library().module = module;
    GetModuleFileNameA(module, Library().moduleFolder, sizeof Library().moduleFolder);
    CutAtLastSeparator(Library().moduleFolder);
    GetIniFileKey(Library().iniName, Library().keyPath);
    Library().threadSlot = TlsAlloc();
  } else if (reason == DLL_PROCESS_DETACH) {
    TlsFree(Library().threadSlot);
  }
  return TRUE;
}

namespace {

// The steps of InitDBFile after the library state is reset, in their order. `exitLine` is
// cleared when the start ends without its exit line.
BOOL Start(int kind, bool* exitLine) {
  Library().instanceMutex = CheckSeveralActivation(static_cast<ProgramKind>(kind));
  if (Library().instanceMutex == 0) {
    Library().startMark = kStartRefused;
    TerminateDBFile();
    Library().startMark = kNotStarted;
    return FALSE;
  }

  HGLOBAL app = ReadAppPrefs(Library().iniName, 0);
  LogStep("ReadAppPrefs", app != 0);
  if (app == 0) {
    // The start mark stays set and the instance held until TerminateDBFile.
    *exitLine = false;
    return FALSE;
  }
  if (!HoldPrefs(kAppPrefs, app)) return FALSE;
  if (kind != 1) {
    bool held = HoldPrefs(kDataPrefs, AllocDefaultDataPrefs());
    LogStep("AllocDefaultDataPrefs", held);
    if (!held) {
      ReleasePrefs(kAppPrefs);
      return FALSE;
    }
  } else {
    bool held = HoldPrefs(kAlermPrefs, ReadAlermPrefs(kAlarmPrefsName, 0));
    LogStep("ReadAlermPrefs", held);
    if (!held) {
      ReleasePrefs(kAppPrefs);
      return FALSE;
    }
  }

  BOOL result = TRUE;
  // The server program serves many users at once, one per worker thread.
  SetUserIdPerThread(kind == 2 ? TRUE : FALSE);
  if (kind == 2) {
    BOOL bound = InitNetworkServerMode() != 0;
    LogStep("InitNetworkServerMode", bound);
    if (!bound) return FALSE;
  } else {
    // Without a client the program still starts, with the network off.
    result = InitNetworkClient(Library().module, kind == 1 ? kMailClient : kDataClient) != 0;
    LogStep("InitNetworkClient", result);
  }
  if (kind == 1 || kind == 2) {
    SetBackupMode(0);
    SetFastSaveMode(1);
  } else {
    // Follow the application preferences.
    SetBackupMode(-1);
    SetFastSaveMode(-1);
  }

  if (Library().engineStarted == 0) {
    // Set before the start, so that a start that failed is not tried again in this process.
    Library().engineStarted = 1;
    SHORT version = 0;
    int32_t engineError = IsamInit(&version) != 0 ? IsamErrorCode() : 0;
    if (engineError == 0 && IsamInitTables() != 0) engineError = RecFileResult();
    LogStep("IsamInit", engineError == 0);
    if (engineError != 0) {
      SetFileError(engineError);
      ReleasePrefs(kAppPrefs);
      if (kind == 1) ReleasePrefs(kAlermPrefs);
      return FALSE;
    }
  }

  // No exchange file is open.
  ResetDataTypeTable(kExchangeFileTable);
  InitMailLog();
  // The alarm program leaves the repair of left-over opens, which asks, to the main and server
  // programs and to its own opens; it sweeps only what no entry and no running program holds.
  if (kind != 1)
    LogStep("CheckLeftOpenFiles", CheckLeftOpenFiles() != 0);
  else
    SweepLeftFiles();
  return result;
}

}  // namespace

BOOL InitDBFile(int16_t kind) {
  ClearFileError();
  Library().programKind = kind;
  if (DebugSwitchHeld()) ShowDebugLogDialog(kind);
  if (ReadDebugMode() != kDebugOff) {
    char path[MAX_PATH];
    DebugLogPath(kind, path, sizeof path);
    OpenDebugLog(path);
    DebugPrintf("[InitDBFile]: Start Type = %s ", ProgramFile(kind));
  }

  if (Library().startMark == kStarted) ReleaseEarlierStart();
  ResetLibraryState();

  bool exitLine = true;
  BOOL result = Start(kind, &exitLine);
  if (exitLine) DebugPrintf("[InitDBFile]: Exit sts=%s code=%d", Outcome(result), GetFileError());
  return result;
}

BOOL TerminateDBFile() {
  DebugPrintf("[TerminateDBFile]: Start");
  ClearFileError();
  if (Library().startMark == kNotStarted) return TRUE;

  BOOL result = TRUE;
  const int kind = Library().programKind;
  if (HGLOBAL app = PrefsHandle(kAppPrefs); app != 0) {
    UnlockPrefs(kAppPrefs);
    if (kind != 1 && kind != 2) {
      result = WriteAppPrefs(Library().iniName, app, 0);
      LogStep("WriteAppPrefs", result);
    }
    FreePrefs(kAppPrefs);
  }
  if (PrefsHandle(kDataPrefs) != 0) {
    UnlockPrefs(kDataPrefs);
    FreePrefs(kDataPrefs);
  }
  if (HGLOBAL alarm = PrefsHandle(kAlermPrefs); alarm != 0) {
    UnlockPrefs(kAlermPrefs);
    if (kind == 1) {
      result = WriteAlermPrefs(kAlarmPrefsName, alarm, 0);
      LogStep("WriteAlermPrefs", result);
    }
    FreePrefs(kAlermPrefs);
  }
  if (Library().startMark == kStarted) {
    int network = kind == 2 ? TermNetworkServerMode() : TermNetworkClient();
    // The client's shutdown answers 0, and 1 stands for no client.
    BOOL stopped = network == 0 || network == 1;
    LogStep(kind == 2 ? "TermNetworkServerMode" : "TermNetworkClient", stopped);
    if (!stopped) result = FALSE;
  }

  ForgetCompactTypes();
  if (Library().instanceMutex != 0) CloseHandle(Library().instanceMutex);
  Library().instanceMutex = 0;
  if (Library().libraryLockReady) DeleteCriticalSection(&Library().libraryLock);
  Library().libraryLockReady = false;
  // A second end finds nothing to end.
  if (Library().startMark == kStarted) Library().startMark = kNotStarted;

  DebugPrintf("[TerminateDBFile]: Exit  result=%s code=%d", Outcome(result), GetFileError());
  CloseDebugLog();
  return result;
}
