#include "data/store/loading_guard.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

namespace {

constexpr int kWaits = 240;
constexpr DWORD kWait = 500;

int WorkMode(int kind) { return kind == kExchangeFileKind ? 1 : kWorkDataFile; }

void WorkingRecordFile(int type, int kind, char* rec) {
  GetEngineFileNames(type, nullptr, nullptr, rec, nullptr, TRUE, WorkMode(kind));
}

const char* Outcome(HANDLE result) {
  return result == 0 ? "Temp作成済" : result == kLoadingGuardFailed ? "Mutexｴﾗｰ" : "Temp未作成";
}

}  // namespace

BOOL TypeWorkFilesExist(int type, int kind) {
  char rec[MAX_PATH];
  WorkingRecordFile(type, kind, rec);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(rec, &found);
  if (search == INVALID_HANDLE_VALUE) return FALSE;
  FindClose(search);
  return TRUE;
}

HANDLE CheckTempLoading(int type, int kind) {
  char rec[MAX_PATH];
  WorkingRecordFile(type, kind, rec);
  char name[MAX_PATH + 8] = "Load-";
  GetFileNamePart(rec, name + 5);

  HANDLE result = kLoadingGuardFailed;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  bool owned = false;
  for (int wait = 0; mutex != 0 && wait < kWaits && !owned; ++wait) {
    DWORD answer = WaitForSingleObject(mutex, kWait);
    // A builder that died leaves the mutex abandoned: the next caller owns it at once.
    owned = answer == WAIT_OBJECT_0 || answer == WAIT_ABANDONED;
    if (answer == WAIT_FAILED) break;
  }
  if (TypeWorkFilesExist(type, kind)) {
    if (owned) ReleaseMutex(mutex);
    if (mutex != 0) CloseHandle(mutex);
    result = 0;
  } else if (mutex != 0 && owned) {
    result = mutex;
  } else if (mutex != 0) {
    CloseHandle(mutex);
  }
  DebugPrintf(" <CheckTempLoading> result=%s Name=%s Mutex=%x Error=%d ", Outcome(result), name,
              static_cast<unsigned>(result), static_cast<int>(GetLastError()));
  return result;
}
