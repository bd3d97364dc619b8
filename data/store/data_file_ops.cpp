#include "data/store/data_file_ops.h"

#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/path_helpers.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/engine/logical_file.h"
#include "data/server/data_message_box.h"
#include "data/server/net_state.h"
#include "data/server/shared_key_counters.h"
#include "data/server/shared_server_list.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/container_format.h"
#include "data/store/container_reader.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_file.h"
#include "data/store/open_data_type.h"
#include "data/store/open_file_table.h"
#include "data/store/progress_position.h"
#include "data/store/record_write.h"
#include "data/store/save_data_file.h"
#include "data/store/type_contents.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "platform/base/tick_count.h"

namespace {

constexpr size_t kMaxDataPath = MAX_PATH - 1;
constexpr DWORD kHolderPollWait = 10;
constexpr DWORD kHolderPollLimit = 500;
constexpr char kDefaultExtension[] = ".VR4";
constexpr size_t kMemoUpdateTime = 62;
// The layout mark at the start of the data-file preferences of a file from the previous format.
constexpr int32_t kPreviousFormatMark = 3;

const char* Result(bool done) { return done ? "成功" : "失敗"; }

const char* Shown(const char* path, const char* none) { return path != nullptr && path[0] != '\0' ? path : none; }

// The entry of every file call: no error yet, and a message mode that delete deferred is back.
void EnterFileCall() {
  ClearFileError();
  LibraryState& library = Library();
  if (library.deferredMessageMode != kNoDeferredMessageMode) {
    SetMessageEnable(library.deferredMessageMode);
    library.deferredMessageMode = kNoDeferredMessageMode;
  }
}

bool DataPrefsHeld() { return PrefsHandle(kDataPrefs) != 0 || Library().dataFileHeader != 0; }

// Frees the data-file preferences and a loaded file's header block with them.
void ReleaseDataPrefs() {
  UnlockPrefs(kDataPrefs);
  FreePrefs(kDataPrefs);
  Library().dataFileHeader = 0;
}

// Makes a new default record the data-file preferences; false when it cannot be had.
bool TakeDefaultDataPrefs() {
  HGLOBAL block = AllocDefaultDataPrefs();
  if (block == 0) return false;
  AdoptPrefs(kDataPrefs, block);
  return LockPrefs(kDataPrefs) == 1;
}

char* PrefixOf(int kind) {
  return kind == kExchangeFileKind ? Library().extension2 : Library().extension1;
}

// The kind the open-type and working-file code knows: kind 3 is the data file.
int WorkKind(int kind) { return kind == kKeepTypesOpenKind ? kDataFileKind : kind; }

void Warn(const char* text) {
  DataMessageBox(Library().ownerWindow, text, "ｴﾗｰ", MB_OK, MB_ICONWARNING);
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void Joined(char* dest, const char* base, const char* extension) {
  CopyTextCut(dest, base, MAX_PATH);
  std::strcat(dest, extension);
}

// Unpacks or creates one type of kind 2 or 3 that was never opened.
bool PrepareOneType(int type, int kind) {
  int work = WorkKind(kind);
  DataTypeState* slot = GetDataTypeState(type, SelectorOfKind(work));
  if (slot == nullptr || slot->state != -1 || TypeWorkFilesExist(type, work)) return true;
  HGLOBAL header = work == kExchangeFileKind ? Library().exchangeFileHeader : Library().dataFileHeader;
  if (IsDataTypeEmpty(type, SelectorOfKind(work), header)) return CreateDataFile(type, work) == 1;
  if (header == 0) return false;
  int unpacked = LoadDataFile(type, work, INVALID_HANDLE_VALUE, static_cast<const DataFileHeader*>(GlobalLock(header)));
  GlobalUnlock(header);
  if (unpacked != kTypeUnpacked) return false;
  slot->state = 0;
  return true;
}

// An open that holds every type open until its close: a packed type could not be opened, so
// every type is unpacked or created first.
int OpenEveryTypeAtOnce(const char* path, HWND progress, int start, int end) {
  if (!LoadDBFile(path, kDataFileKind, nullptr, progress, start, start + (end - start) / 2)) return 0;
  // The types are unpacked from the file just loaded.
  CopyTextCut(Library().dataFileName, path, sizeof Library().dataFileName);
  DataTypeState* table = GetDataTypeTable(kDataFileTable);
  bool prepared = true;
  for (int i = 0; i < kStoredTypeCount && prepared; ++i) prepared = PrepareOneType(table[i].type, kKeepTypesOpenKind);
  if (prepared && OpenTypes(nullptr, kDataFileKind, nullptr, progress, start, end) == 1) return 1;
  Library().dataFileName[0] = '\0';
  return 0;
}

int OpenWholeFile(const char* path, int kind, HWND progress, int start, int end) {
  if (kind != kExchangeFileKind && !DataPrefsHeld() && !TakeDefaultDataPrefs()) return 0;
  HGLOBAL exchangePrefs = 0;
  void* prefs = nullptr;
  if (kind == kExchangeFileKind) {
    exchangePrefs = AllocDefaultDataPrefs();
    prefs = exchangePrefs != 0 ? GlobalLock(exchangePrefs) : nullptr;
    if (prefs == nullptr) {
      if (exchangePrefs != 0) GlobalFree(exchangePrefs);
      return 0;
    }
    SetIEPortPrefs(exchangePrefs);
  }
  const char* named = path != nullptr && path[0] != '\0' ? path : nullptr;
  int opened = kind == kKeepTypesOpenKind && named != nullptr ? OpenEveryTypeAtOnce(named, progress, start, end)
                                                              : OpenTypes(named, WorkKind(kind), prefs, progress, start, end);
  int result = opened == 1 ? 1 : GetFileError() == kErrorConversion ? -1 : 0;
  if (result == 1) {
    int32_t mark = 0;
    if (const void* prefs = GetDataPrefsPtr()) std::memcpy(&mark, prefs, sizeof mark);
    if (mark == kPreviousFormatMark) FillMemoUpdateTimes();
  }
  if (kind == kExchangeFileKind) {
    GlobalUnlock(exchangePrefs);
    if (result != 1) {
      FreeDataPrefsHandles(static_cast<DataPrefs*>(GlobalLock(exchangePrefs)));
      GlobalUnlock(exchangePrefs);
      GlobalFree(exchangePrefs);
      SetIEPortPrefs(0);
    }
  }
  return result;
}

}  // namespace

void NormaliseDataFilePath(const char* path, char* dest) {
  dest[0] = '\0';
  if (path == nullptr || path[0] == '\0') return;
  char bare[MAX_PATH + 8], full[MAX_PATH + 8];
  ReplaceFileExt(path, "", bare);
  std::strcat(bare, Library().dataFileExtension);
  if (!GetFullPath(bare, full) || full[0] == '\0') CopyTextCut(full, bare, sizeof full);
  ReplaceFileExt(full, "", bare);
  CopyTextCut(dest, bare, kMaxDataPath + 1);
}

BOOL CreateDBFile(SHORT type, const char* path, HWND progress, int start, int end) {
  DebugPrintf("[CreateDBFile]: Start file=%s", Shown(path, "新規"));
  EnterFileCall();
  char full[MAX_PATH];
  NormaliseDataFilePath(path, full);
  bool done = false;
  if (DataPrefsHeld()) ReleaseDataPrefs();
  if (TakeDefaultDataPrefs()) {
    if (type == kAllTypes && full[0] != '\0')
      done = BuildAllTypeFiles(full, progress, start, end) == 1;
    else if (type == kNewUnnamedFile || full[0] == '\0')
      done = StartNewFile(kDataFileKind, progress, start, end) == 1;
    else
      done = BuildTypeFiles(type, full, 0, progress, start, end) == 1;
  }
  if (!done) CheckCloseFile(full);
  DebugPrintf("[CreateDBFile]: Exit result=%s code=%d", Result(done), GetFileError());
  return done ? TRUE : FALSE;
}

int OpenDBFile(SHORT type, const char* path, SHORT kind, HWND progress, int start, int end) {
  DebugPrintf("[OpenDBFile]: Start file=%s", Shown(path, "なし"));
  EnterFileCall();
  LibraryState& library = Library();
  char full[MAX_PATH];
  NormaliseDataFilePath(path, full);
  library.keepMark = 0;
  int result;
  bool wholeFile = type == kAllTypes || (type == kNewUnnamedFile && full[0] == '\0');
  if (!wholeFile) {
    bool prepared = kind != kExchangeFileKind && kind != kKeepTypesOpenKind ? true : PrepareOneType(type, kind);
    if (kind == kKeepTypesOpenKind) library.openOnDemand = 0;
    result = prepared && OpenTypeFiles(type, full[0] != '\0' ? full : nullptr, WorkKind(kind), progress, start, end)
                 ? 1
                 : 0;
    if (result != 1 && DataPrefsHeld()) ReleaseDataPrefs();
  } else {
    if (kind == kKeepTypesOpenKind) library.openOnDemand = 0;
    result = OpenWholeFile(full, kind, progress, start, end);
  }
  if (result != 1) {
    library.openOnDemand = 1;
    CheckCloseFile(full);
  }
  DebugPrintf("[OpenDBFile]: Exit result=%s code=%d", Result(result == 1), GetFileError());
  return result;
}

BOOL CloseDBFile(SHORT type, SHORT kind, HWND progress, int start, int end) {
  DebugPrintf("[CloseDBFile]: Start FileType=%d %s", type, type == kAllTypes ? "全ﾌｧｲﾙ" : "");
  EnterFileCall();
  LibraryState& library = Library();
  library.keepMark = 0;
  NetFlagHold netFlag;
  if (!netFlag.Take()) {
    Warn("サーバーと通信中のためファイルをクローズできません。\nサーバーとの通信終了後、再度実行してください。");
    DebugPrintf("[CloseDBFile]: Exit result=%s", "失敗 ｻｰﾊﾞｰと通信中");
    return FALSE;
  }
  // The exchange file has preferences of its own: closing it leaves the data file's alone.
  if (kind == kDataFileKind && DataPrefsHeld()) ReleaseDataPrefs();
  int work = WorkKind(kind);
  int result;
  if (type != kAllTypes) {
    if (kind == kKeepTypesOpenKind) {
      library.openOnDemand = 1;
      library.keepMark = 1;
    }
    result = CloseType(type, work, progress, start, end);
  } else {
    const char* name = work == kExchangeFileKind ? library.exchangeFileName : library.dataFileName;
    char closing[MAX_PATH];
    CopyTextCut(closing, name, sizeof closing);
    int keep = CheckCloseFile(closing);
    // The last open of the file takes its working files along, even when it joined another
    // program's: only while others remain is there anyone to wait for.
    if (keep == 1 && library.sharedOpenResult == 1 && library.programKind != kAlarmProgram) {
      keep = GetOpenCountState(closing);
      for (DWORD waited = 0; keep == 1 && waited < kHolderPollLimit; waited += kHolderPollWait) {
        Sleep(kHolderPollWait);
        keep = GetOpenCountState(closing);
      }
    }
    if (kind == kKeepTypesOpenKind) library.openOnDemand = 1;
    result = CloseAllTypes(work, keep != 0 ? TRUE : FALSE, progress, start, end);
    std::memset(PrefixOf(work), 0, sizeof library.extension1);
    if (work == kDataFileKind) {
      ForgetSharedKeyCounters();
      ForgetSharedServerList();
    }
  }
  DebugPrintf("[CloseDBFile]: Exit result=%s", Result(result == 1));
  return result == 1 ? TRUE : FALSE;
}

BOOL SaveDBFile(SHORT type, const char* path, HWND progress, int start, int end) {
  DebugPrintf("[SaveDBFile]: Start file=%s", Shown(path, "なし"));
  EnterFileCall();
  NetFlagHold netFlag;
  if (!netFlag.Take()) {
    Warn("サーバーと通信中のため保存処理を行うことはできません。\nサーバーとの通信終了後、再度実行してください。");
    DebugPrintf("[SaveDBFile]: Exit result=%s", "失敗 ｻｰﾊﾞｰと通信中");
    return FALSE;
  }
  char full[MAX_PATH];
  NormaliseDataFilePath(path, full);
  SetProgressPosition(progress, 0);
  if (PrefsHandle(kDataPrefs) != 0) LockPrefs(kDataPrefs);
  int result = type == kAllTypes ? SaveToContainer(full, GetDataPrefsPtr(), progress, start, end)
                                 : SaveTypeToEngineFiles(type, full[0] != '\0' ? full : nullptr, progress, start, end);
  DebugPrintf("[SaveDBFile]: Exit result=%s code=%d", Result(result == 1), GetFileError());
  return result == 1 ? TRUE : FALSE;
}

BOOL DeleteDBFile(const char* path) {
  DebugPrintf("[DeleteDBFile]: Start file=%s", Shown(path, ""));
  ClearFileError();
  char full[MAX_PATH];
  NormaliseDataFilePath(path, full);
  if (full[0] == '\0') {
    SetFileError(kErrorNoSaveName);
    return FALSE;
  }
  char vix[MAX_PATH + 8];
  Joined(vix, full, ".vix");
  if (IsamErase(full) == 0) {
    if (FileExists(vix)) DeleteFileA(vix);
    DebugPrintf("[DeleteDBFile]: Exit result=%s", "成功");
    return TRUE;
  }
  SetFileError(IsamErrorCode());
  for (const char* extension : {".par", ".idx", ".rec", ".vix"}) {
    char file[MAX_PATH + 8];
    Joined(file, full, extension);
    DeleteFileA(file);
  }
  DebugPrintf("[DeleteDBFile]: Exit result=%s code=%d", "失敗", GetFileError());
  return FALSE;
}

BOOL RenameDBFile(const char* oldName, const char* newName) {
  DebugPrintf("[RenameDBFile]: Start file1=%s, file2=%s", Shown(oldName, ""), Shown(newName, ""));
  ClearFileError();
  if (oldName == nullptr || newName == nullptr || oldName[0] == '\0' || newName[0] == '\0') {
    SetFileError(kErrorNoPath);
    return FALSE;
  }
  for (const char* extension : {".idx", ".par", ".rec", ".vix"}) {
    char from[MAX_PATH + 8], to[MAX_PATH + 8];
    Joined(from, oldName, extension);
    Joined(to, newName, extension);
    bool moved = MoveFileA(from, to) != FALSE;
    if (!moved && std::strcmp(extension, ".vix") != 0) {
      SetFileError(-1);
      return FALSE;
    }
  }
  DebugPrintf("[RenameDBFile]: Exit 成功");
  return TRUE;
}

BOOL CopyDBFile(const char* source, const char* target) {
  DebugPrintf("[CopyDBFile]: Start file1=%s, file2=%s", Shown(source, ""), Shown(target, ""));
  ClearFileError();
  if (source == nullptr || target == nullptr || source[0] == '\0' || target[0] == '\0') {
    SetFileError(kErrorNoPath);
    return FALSE;
  }
  for (const char* extension : {".idx", ".par", ".rec", ".vix"}) {
    char from[MAX_PATH + 8], to[MAX_PATH + 8];
    Joined(from, source, extension);
    Joined(to, target, extension);
    bool copied = CopyFileA(from, to, FALSE) != FALSE;
    if (!copied && std::strcmp(extension, ".vix") != 0) {
      SetFileError(static_cast<int32_t>(GetLastError()));
      return FALSE;
    }
  }
  DebugPrintf("[CopyDBFile]: Exit 成功");
  return TRUE;
}

void GetDBFileName(char* buffer) {
  if (buffer != nullptr) CopyTextCut(buffer, Library().dataFileName, MAX_PATH);
}

void GetDBTempName(SHORT type, char* buffer, SHORT kind) {
  if (buffer == nullptr) return;
  buffer[0] = '\0';
  GetWorkFolder(type, buffer, FALSE, kind);
}

HWND SetWindowHandle(HWND window) {
  HWND previous = Library().ownerWindow;
  Library().ownerWindow = window;
  return previous;
}

BOOL SetFileExtension(const char* extension) {
  if (extension == nullptr) return FALSE;
  size_t length = std::strlen(extension);
  if (length > 4 || (length == 4 && extension[0] != '.')) return FALSE;
  char* stored = Library().dataFileExtension;
  if (extension[0] == '.') {
    std::strcpy(stored, extension);
  } else {
    stored[0] = '.';
    std::strcpy(stored + 1, extension);
  }
  return TRUE;
}

BOOL ResetFileExtension() {
  std::strcpy(Library().dataFileExtension, kDefaultExtension);
  return TRUE;
}

void MoveDataPrefs(DataPrefs* target, DataPrefs* source) {
  if (target == nullptr || source == nullptr || target == source) return;
  FreeDataPrefsHandles(target);
  std::memcpy(target, source, sizeof(DataPrefs));
  for (const DataPrefsList& list : kDataPrefsLists)
    SetDataPrefsList(source, list, GetDataPrefsListCount(source, list), 0);
}

void FillMemoUpdateTimes() {
  std::vector<HGLOBAL> unstamped;
  int16_t count = 0;
  for (HGLOBAL hit = FindDBRecord(kMemoType, RKEY_FND, nullptr, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(kMemoType, NEXT_FND, nullptr, &count, 0, 0, 0)) {
    int32_t stamp = 1;
    const auto* bytes = static_cast<const char*>(GlobalLock(hit));
    if (bytes != nullptr && GlobalSize(hit) >= kMemoUpdateTime + sizeof stamp)
      std::memcpy(&stamp, bytes + kMemoUpdateTime, sizeof stamp);
    GlobalUnlock(hit);
    if (stamp == 0) {
      unstamped.push_back(hit);
    } else {
      GlobalFree(hit);
    }
  }
  for (HGLOBAL memo : unstamped) {
    RewriteDBRecord(kMemoType, GlobalLock(memo), static_cast<DWORD>(GlobalSize(memo)));
    GlobalUnlock(memo);
    GlobalFree(memo);
  }
}
