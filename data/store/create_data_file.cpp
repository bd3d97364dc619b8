#include "data/store/create_data_file.h"

#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/store/container_io.h"
#include "data/store/data_type_state.h"
#include "data/store/kept_type_files.h"
#include "data/store/initial_records.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/progress_position.h"
#include "data/store/temp_prefix.h"
#include "data/store/type_key_descriptions.h"
#include "data/store/user_id_file.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

namespace {

constexpr int32_t kErrorDiskFull = 112;
constexpr int32_t kErrorNoEnginePath = -606;

bool RemoveFile(const std::string& path) {
  return DeleteFileA(path.c_str()) || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

// Builds the logical file with its keys and initial records under `base`.
bool BuildType(const RecordTypeAttr& attr, const char* base, int kind) {
  if (IsamBuild(base, attr.fixedSize, static_cast<WORD>(attr.variable)) != 0) {
    SetFileError(IsamErrorCode());
    return false;
  }
  for (int k = 0; k < attr.keyCount; ++k) {
    KeyDescription key;
    SHORT number = 0;
    if (!GetTypeKeyDescription(attr.type, k, &key) || IsamDefineKey(base, key, &number) != 0) {
      SetFileError(IsamErrorCode());
      return false;
    }
  }
  return WriteInitialRecordsAt(attr.type, base, kind) == 1;
}

// Moves the staged files to their working names, the record file last.
bool CommitType(const std::string& staging, const std::string& base) {
  const char* extensions[] = {".par", ".idx", ".vix", ".rec"};
  for (const char* extension : extensions) {
    std::string from = staging + extension;
    if (GetFileAttributesA(from.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    if (!MoveFileExA(from.c_str(), (base + extension).c_str(), MOVEFILE_REPLACE_EXISTING)) {
      SetFileError(static_cast<int32_t>(GetLastError()));
      DeleteEngineFiles(base.c_str());
      return false;
    }
  }
  return true;
}

bool EnoughFreeSpace() {
  char folder[MAX_PATH] = {};
  if (GetTempPathA(MAX_PATH, folder) == 0) return true;
  ULARGE_INTEGER free{};
  if (!GetDiskFreeSpaceExA(folder, &free, nullptr, nullptr)) return true;
  return free.QuadPart >= kNewFileFreeSpace;
}

}  // namespace

bool DeleteEngineFiles(const char* base) {
  bool gone = true;
  for (const char* extension : {".rec", ".par", ".idx", ".vix"})
    gone = RemoveFile(std::string(base) + extension) && gone;
  return gone;
}

int CreateDataFile(int type, int kind) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  int index = GetFileTypeIndex(type);
  if (attr == nullptr || index < 0 || index >= kStoredTypeCount) return 0;
  if (!EnsureTempPrefix(kind)) return 0;

  HANDLE guard = CheckTempLoading(type, kind);
  if (guard == 0) return 1;

  char working[MAX_PATH];
  GetWorkFolder(type, working, TRUE, WorkModeOfKind(kind));
  std::string base = working;
  // Same folder and length as the working name, never the name of another type.
  std::string staging = base;
  staging.back() = '~';
  DeleteEngineFiles(staging.c_str());

  // The new files take the working names: files kept open over the old ones must go.
  if (kind == kDataFileKind) CloseKeptTypeFile(type);
  bool built = BuildType(*attr, staging.c_str(), kind) && CommitType(staging, base);
  if (!built) DeleteEngineFiles(staging.c_str());
  if (built) {
    DataTypeState* state = GetDataTypeState(type, SelectorOfKind(kind));
    state->state = 0;
    state->workingCopy = 1;
  }
  if (guard != kLoadingGuardFailed) {
    ReleaseMutex(guard);
    CloseHandle(guard);
  }
  return built ? 1 : 0;
}

int StartNewFile(int kind, HWND progress, int start, int end) {
  ProgressRange steps(progress, start, end);
  steps.Start();
  if (!EnoughFreeSpace()) {
    SetFileError(kErrorDiskFull);
    return 0;
  }
  if (!WorkingNamesFit()) {
    SetFileError(kErrorWorkingNameTooLong);
    return 0;
  }
  if (!EnsureTempPrefix(kind)) return 0;
  int selector = SelectorOfKind(kind);
  for (int i = 0; i < kStoredTypeCount; ++i) {
    DataTypeState* state = GetDataTypeState(RecordTypeAttrTable[i].type, selector);
    state->state = -1;
    if (state->type == 21 && !CreateDataFile(state->type, kind)) return 0;
    state->workingCopy = 1;
  }
  steps.At(1, 4);
  if (!CreateBitmapIndex(kind) || !CreateBitmapFile(kind) || !CreateUserIDFile(kind)) return 0;
  steps.Finish();
  return 1;
}

int BuildTypeFiles(int type, const char* path, int kind, HWND progress, int start, int end) {
  ProgressRange steps(progress, start, end);
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr) return 0;
  char base[MAX_PATH];
  if (kind == kDataFileKind || kind == kExchangeFileKind) {
    GetWorkFolder(type, base, TRUE, WorkModeOfKind(kind));
  } else {
    char word[16];
    if (path == nullptr || path[0] == '\0') {
      SetFileError(kErrorNoEnginePath);
      return 0;
    }
    if (!GetTypeBaseName(type, word) || std::strlen(path) + std::strlen(word) >= MAX_PATH) return 0;
    std::strcpy(base, path);
    std::strcat(base, word);
  }
  steps.At(1, 5);
  // The initial records go into the files just built, whatever the kind.
  if (!BuildType(*attr, base, kind)) {
    DeleteEngineFiles(base);
    return 0;
  }
  DataTypeState* state = GetDataTypeState(type, SelectorOfKind(kind));
  state->workingCopy = 1;
  state->state = 0;
  steps.Finish();
  return 1;
}

int BuildAllTypeFiles(const char* path, HWND progress, int start, int end) {
  ProgressRange steps(progress, start, end);
  if (!EnoughFreeSpace()) {
    SetFileError(kErrorDiskFull);
    return 0;
  }
  steps.At(1, kStoredTypeCount);
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    char base[MAX_PATH];
    MakeTypeFilePath(path, attr->type, base);
    if (!BuildType(*attr, base, 0)) {
      DeleteEngineFiles(base);
      return 0;
    }
  }
  steps.Finish();
  return 1;
}
