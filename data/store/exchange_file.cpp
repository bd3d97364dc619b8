#include "data/store/exchange_file.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/create_data_file.h"
#include "data/store/data_file_ops.h"
#include "data/store/data_type_state.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_file.h"
#include "data/store/open_data_type.h"
#include "data/store/open_file_table.h"
#include "data/store/save_data_file.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

int Direction = kNoExchange;

const char* DirectionName(int direction) {
  if (direction == kExchangeImport) return "IMPORT";
  if (direction == kExchangeExport) return "EXPORT";
  return "不明";
}

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

// What opening the exchange file must not change for the data file: the application's default
// division of new entries, which new default preferences and a loaded header both set, and
// whether the data file's working files are shared with another process.
class DataFileSettings {
 public:
  DataFileSettings()
      : app_(static_cast<AppPrefs*>(GetAppPrefsPtr())),
        defaultDivision_(app_ != nullptr ? app_->defaultDivision : 0),
        shared_(Library().sharedOpenResult) {}
  void PutBack() const {
    if (app_ != nullptr) app_->defaultDivision = defaultDivision_;
    Library().sharedOpenResult = shared_;
  }

 private:
  AppPrefs* app_;
  int32_t defaultDivision_;
  int32_t shared_;
};

// Frees the exchange preferences and the exchange file's header block, each with its lists.
void FreeExchangeBlocks() {
  if (HGLOBAL prefs = GetIEPortPrefs(); prefs != 0) {
    FreeDataPrefsHandles(static_cast<DataPrefs*>(GlobalLock(prefs)));
    GlobalUnlock(prefs);
    GlobalFree(prefs);
    SetIEPortPrefs(0);
  }
  FreeHeaderBlock(Library().exchangeFileHeader);
  Library().exchangeFileHeader = 0;
}

void ForgetExchangeFile() {
  LibraryState& library = Library();
  library.exchangeFileName[0] = '\0';
  std::memset(library.extension2, 0, sizeof library.extension2);
  Direction = kNoExchange;
}

// Unpacks (import) or prepares (export) the whole exchange file with new preferences.
bool OpenWholeFile(const char* path, int direction) {
  LibraryState& library = Library();
  DataFileSettings settings;
  HGLOBAL block = AllocDefaultDataPrefs();
  settings.PutBack();
  void* prefs = block != 0 ? GlobalLock(block) : nullptr;
  if (prefs == nullptr) {
    if (block != 0) GlobalFree(block);
    return false;
  }
  SetIEPortPrefs(block);
  bool opened;
  if (direction == kExchangeImport) {
    opened = OpenTypes(path, kExchangeFileKind, prefs, 0, 0, 0) == 1;
  } else {
    opened = StartNewFile(kExchangeFileKind, 0, 0, 0) == 1;
    library.keepMark = 0;
    opened = opened && OpenTypes(nullptr, kExchangeFileKind, prefs, 0, 0, 0) == 1;
  }
  settings.PutBack();
  GlobalUnlock(block);
  if (opened) return true;
  // Nothing of the exchange file stays: working files, its open and its blocks.
  int32_t error = GetFileError();
  library.keepMark = 0;
  // What cannot be removed now goes with the next start-up sweep; the open's error stands.
  if (!CloseAllTypes(kExchangeFileKind, FALSE, 0, 0, 0))
    DebugPrintf(" <OpenIEPortFile> 作業ﾌｧｲﾙ削除失敗 code=%d", GetFileError());
  CheckCloseFile(direction == kExchangeImport ? path : "");
  FreeExchangeBlocks();
  ForgetExchangeFile();
  ReplaceFileError(error);
  return false;
}

}  // namespace

int GetIEPortDirection() { return Direction; }

BOOL OpenIEPortFile(int16_t type, const char* path, int16_t direction) {
  DebugPrintf("[OpenIEPortFile]: Start FileType=%s, FileName=%s, Type=%s", GetRecName(type),
              path != nullptr ? path : "NULL", DirectionName(direction));
  ClearFileError();
  char full[MAX_PATH] = {};
  NormaliseDataFilePath(path, full);
  bool opened;
  if (type != kAllTypes) {
    opened = Direction != kNoExchange && OpenDataType(type, kExchangeFileKind) == 1;
    if (Direction == kNoExchange) SetFileError(kErrorTypeNotAvailable);
  } else if (direction != kExchangeImport && direction != kExchangeExport) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    opened = false;
  } else if (Direction != kNoExchange) {
    // A second open would take the working files of the one that is open.
    SetFileError(static_cast<int32_t>(ERROR_BUSY));
    opened = false;
  } else {
    Library().keepMark = 0;
    opened = OpenWholeFile(full, direction);
    if (opened) {
      CopyTextCut(Library().exchangeFileName, full, sizeof Library().exchangeFileName);
      Direction = direction;
    }
  }
  if (opened) {
    DebugPrintf("[OpenIEPortFile]: Exit result=%s", Outcome(true));
  } else {
    DebugPrintf("[OpenIEPortFile]: Exit result=%s code=%d", Outcome(false), GetFileError());
  }
  return opened ? TRUE : FALSE;
}

BOOL CloseIEPortFile(int16_t type) {
  DebugPrintf("[CloseIEPortFile]: Start FileType=%s", GetRecName(type));
  ClearFileError();
  LibraryState& library = Library();
  library.keepMark = 0;
  bool result = false;
  if (type != kAllTypes) {
    ReleaseDataType(type, kExchangeFileKind);
  } else if (Direction != kNoExchange) {
    char path[MAX_PATH];
    CopyTextCut(path, library.exchangeFileName, sizeof path);
    HGLOBAL prefs = GetIEPortPrefs();
    if (Direction == kExchangeExport && prefs != 0) {
      // The new file is entered as "新規" until it is written under its name; a failed write
      // leaves it so, and that entry goes with the close.
      library.exchangeFileName[0] = '\0';
      result = StoreDBFile(path, GlobalLock(prefs), kExchangeFileKind, 0, 0, 0) == 1;
      GlobalUnlock(prefs);
      // The save keeps the working files for the close to remove.
      library.keepMark = 0;
    }
    int32_t storeError = GetFileError();
    int16_t keep = CheckCloseFile(library.exchangeFileName);
    if (!CloseAllTypes(kExchangeFileKind, keep != 0 ? TRUE : FALSE, 0, 0, 0)) {
      result = false;
      // The exchange file is forgotten all the same: working files that stay go with the next
      // start-up sweep, and the next exchange file starts from types of its own.
      ResetDataTypeTable(kExchangeFileTable);
    }
    // Why the write failed outlasts what closing the types may clear.
    if (storeError != 0) ReplaceFileError(storeError);
    FreeExchangeBlocks();
    ForgetExchangeFile();
  }
  DebugPrintf("[CloseIEPortFile]: Exit result=%s code=%d", Outcome(result), GetFileError());
  return result ? TRUE : FALSE;
}
