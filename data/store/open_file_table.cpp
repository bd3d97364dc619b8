#include "data/store/open_file_table.h"

#include <cstdio>
#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/name_compare.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/engine/compaction.h"
#include "data/store/large_object_format.h"
#include "data/store/opener_identity.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"
#include "platform/base/tick_count.h"

const char kNewFileName[] = "新規";

const int kWorkingFileTypes[] = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 21,
                                 22, 31, 41, 42, 51, 52, 61, 71, 72, 95, 81};
const int kWorkingFileTypeCount = sizeof kWorkingFileTypes / sizeof kWorkingFileTypes[0];

namespace {

constexpr int kKeyFileWaits = 600;
constexpr DWORD kKeyFileWait = 100;

// The key-file mutex while this process holds it.
HANDLE KeyFileMutex = 0;
// Open count of the entry the last operation touched, for the log.
int LastOpenCount = -1;

const char* EntryName(const char* path) {
  return path == nullptr || path[0] == '\0' ? kNewFileName : path;
}

bool LockKeyFile() {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "VRNFILE.004");
  if (mutex == 0) {
    DebugPrintf(" <LockKeyFile> 失敗 Error=%d RetryCount=%d", GetLastError(), 0);
    return false;
  }
  int timeouts = 0;
  for (; timeouts < kKeyFileWaits; ++timeouts) {
    DWORD wait = WaitForSingleObject(mutex, kKeyFileWait);
    if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
      KeyFileMutex = mutex;
      DebugPrintf(" <LockKeyFile> 成功 Error=%d RetryCount=%d", GetLastError(), timeouts);
      return true;
    }
    if (wait != WAIT_TIMEOUT) break;
  }
  DebugPrintf(" <LockKeyFile> 失敗 Error=%d RetryCount=%d", GetLastError(), timeouts);
  CloseHandle(mutex);
  return false;
}

void UnlockKeyFile() {
  if (KeyFileMutex == 0) return;
  ReleaseMutex(KeyFileMutex);
  CloseHandle(KeyFileMutex);
  KeyFileMutex = 0;
}

// One operation on the table: open under the mutex, read a copy, and close again.
class TableSession {
 public:
  TableSession() {
    file_ = OpenKeyFile();
    if (file_ == 0) return;
    block_ = ReadOpenFileTable(file_);
    if (block_ != 0) table_ = static_cast<OpenFileTable*>(GlobalLock(block_));
  }
  ~TableSession() {
    if (block_ != 0) {
      GlobalUnlock(block_);
      GlobalFree(block_);
    }
    if (file_ != 0) CloseKeyFile(file_);
  }
  TableSession(const TableSession&) = delete;
  TableSession& operator=(const TableSession&) = delete;

  OpenFileTable* table() const { return table_; }
  bool Write() { return WriteOpenFileTable(file_, block_) == 1; }

 private:
  HANDLE file_ = 0;
  HGLOBAL block_ = 0;
  OpenFileTable* table_ = nullptr;
};

bool PathFits(const char* path) { return path == nullptr || std::strlen(path) < sizeof OpenFileEntry{}.path; }

int FindEntry(const OpenFileTable& table, const char* name) {
  for (int i = 0; i < kOpenFileEntries && table.entries[i].path[0] != '\0'; ++i)
    if (CompareNameNoCase(table.entries[i].path, name) == 0) return i;
  return -1;
}

int FirstFreeEntry(const OpenFileTable& table) {
  for (int i = 0; i < kOpenFileEntries; ++i)
    if (table.entries[i].path[0] == '\0') return i;
  return -1;
}

int HeldSlot(const OpenFileEntry& entry, HWND window) {
  for (int slot = 0; slot < kOpenFileWindows; ++slot)
    if (entry.windows[slot] == window) return slot;
  return -1;
}

bool PrefixInUse(const OpenFileTable& table, const char* prefix) {
  for (int i = 0; i < kOpenFileEntries && table.entries[i].path[0] != '\0'; ++i)
    if (std::strcmp(table.entries[i].prefix, prefix) == 0) return true;
  return false;
}

// The next prefix from the counter that no entry and no working file uses; false when all
// thousand are taken.
bool IssuePrefix(OpenFileTable& table, char* prefix) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    FormatTempPrefix(table.prefixCounter, prefix);
    ++table.prefixCounter;
    if (!PrefixInUse(table, prefix) && !AnyWorkingFileExists(prefix)) return true;
  }
  return false;
}

// Makes entry `index` the first open of `name`: false when no prefix can be issued.
bool CreateEntry(OpenFileTable& table, int index, const char* name, char* prefix) {
  char issued[16];
  if (!IssuePrefix(table, issued)) return false;
  OpenFileEntry& entry = table.entries[index];
  std::memset(&entry, 0, sizeof entry);
  CopyTextCut(entry.path, name, sizeof entry.path);
  std::strcpy(entry.prefix, issued);
  entry.openCount = 1;
  entry.windows[0] = CurrentOpener();
  if (prefix != nullptr) std::strcpy(prefix, issued);
  LastOpenCount = 1;
  return true;
}

// Takes the calling window's open from the entry of `name`: the entry index, or -1.
int DropOpen(OpenFileTable& table, const char* name) {
  HWND window = CurrentOpener();
  for (int i = 0; i < kOpenFileEntries && table.entries[i].path[0] != '\0'; ++i) {
    OpenFileEntry& entry = table.entries[i];
    if (CompareNameNoCase(entry.path, name) != 0) continue;
    int slot = HeldSlot(entry, window);
    if (slot < 0) continue;
    entry.windows[slot] = 0;
    if (entry.openCount > 0) --entry.openCount;
    LastOpenCount = entry.openCount;
    if (entry.openCount == 0) RemoveOpenFileEntry(&table, i);
    return i;
  }
  return -1;
}

const char* CloseResult(int result) { return result == 0 ? "OK" : result == 1 ? "他で使用中" : "ｴﾗｰ"; }

}  // namespace

void KeyFilePath(char* path) {
  path[0] = '\0';
  if (GetWindowsDirectoryA(path, MAX_PATH) >= MAX_PATH) path[0] = '\0';
  size_t length = std::strlen(path);
  if (length == 0 || !(IsSbcsCharAt(path, '\\', int(length - 1)) || IsSbcsCharAt(path, '/', int(length - 1))))
    std::strcat(path, "\\");
  std::strcat(path, "VRNFILE.004");
}

HANDLE OpenKeyFile() {
  if (!LockKeyFile()) return 0;
  char path[MAX_PATH];
  KeyFilePath(path);
  SetLastError(0);
  // A missing key file is made here, under the mutex, so that no other process can make it
  // in between and lose its entry to ours.
  HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, 0);
  if (file == INVALID_HANDLE_VALUE) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    UnlockKeyFile();
    return 0;
  }
  return file;
}

BOOL CloseKeyFile(HANDLE file) {
  BOOL result = TRUE;
  if (file != 0) result = CloseHandle(file);
  UnlockKeyFile();
  return result;
}

HGLOBAL ReadOpenFileTable(HANDLE file) {
  HGLOBAL block = GlobalAlloc(GHND, sizeof(OpenFileTable));
  if (block == 0) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    return 0;
  }
  if (file == 0) return block;
  auto* table = static_cast<OpenFileTable*>(GlobalLock(block));
  DWORD read = 0;
  bool ok = SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
            ReadFile(file, table, sizeof(OpenFileTable), &read, nullptr);
  if (!ok) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    GlobalUnlock(block);
    GlobalFree(block);
    return 0;
  }
  // The file is shared with every program of the machine: texts are cut to their fields.
  for (OpenFileEntry& entry : table->entries) {
    entry.path[sizeof entry.path - 1] = '\0';
    entry.prefix[sizeof entry.prefix - 1] = '\0';
  }
  GlobalUnlock(block);
  return block;
}

int WriteOpenFileTable(HANDLE file, HGLOBAL block) {
  HANDLE own = 0;
  if (file == 0) {
    own = OpenKeyFile();
    if (own == 0) return 0;
    file = own;
  }
  const void* table = GlobalLock(block);
  DWORD written = 0;
  bool ok = table != nullptr && SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
            WriteFile(file, table, sizeof(OpenFileTable), &written, nullptr) &&
            written == sizeof(OpenFileTable) && FlushFileBuffers(file);
  if (!ok) SetFileError(static_cast<int32_t>(GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT));
  GlobalUnlock(block);
  if (own != 0) CloseKeyFile(own);
  return ok ? 1 : 0;
}

void FormatTempPrefix(uint16_t counter, char* prefix) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(counter));
  std::snprintf(prefix, 16, "d%s", digits + std::strlen(digits) - 3);
}

int16_t CheckFileName(const char* path, char* prefix) {
  if (prefix != nullptr) prefix[0] = '\0';
  int16_t result = 0;
  const char* temp = "";
  if (PathFits(path)) {
    TableSession session;
    if (session.table() != nullptr) {
      int index = FindEntry(*session.table(), EntryName(path));
      if (index >= 0) {
        const OpenFileEntry& entry = session.table()->entries[index];
        for (int slot = 0; slot < kOpenFileWindows; ++slot)
          if (IsLiveOpener(entry.windows[slot])) result = 1;
        if (result == 1) {
          if (prefix != nullptr) CopyTextCut(prefix, entry.prefix, 16);
          temp = prefix != nullptr ? prefix : "";
        }
      }
    }
  }
  DebugPrintf(" <CheckFileName> File=%s Temp=%s result=%s", EntryName(path), temp,
              result == 1 ? "該当あり" : "該当なし");
  return result;
}

int16_t CheckOpenFile(const char* path, char* prefix, OpenFileEntry* entryCopy) {
  if (entryCopy != nullptr) std::memset(entryCopy, 0, sizeof *entryCopy);
  const char* name = EntryName(path);
  LastOpenCount = -1;
  int16_t result = -1;
  TableSession session;
  OpenFileTable* table = session.table();
  if (table == nullptr || !PathFits(path)) {
    if (prefix != nullptr) std::strcpy(prefix, "d000");
  } else {
    int index = FindEntry(*table, name);
    if (index >= 0) {
      OpenFileEntry& entry = table->entries[index];
      // A prefix that this system did not issue never names a file of ours.
      if (IsValidTempPrefix(entry.prefix)) {
        if (prefix != nullptr) std::strcpy(prefix, entry.prefix);
        ++entry.openCount;
        int slot = HeldSlot(entry, 0);
        if (slot >= 0) entry.windows[slot] = CurrentOpener();
        LastOpenCount = entry.openCount;
        if (entryCopy != nullptr) *entryCopy = entry;
        result = 1;
      }
    } else if ((index = FirstFreeEntry(*table)) >= 0 && CreateEntry(*table, index, name, prefix)) {
      if (entryCopy != nullptr) *entryCopy = table->entries[index];
      result = 0;
    }
    if (result >= 0 && !session.Write()) result = -1;
  }
  DebugPrintf(" <CheckOpenFile> File=%s Temp=%s result=%s HWND=%lx OpenCount=%d", name,
              prefix != nullptr ? prefix : "", result == 0 ? "OK" : result == 1 ? "他で使用中" : "ｴﾗｰ",
              static_cast<unsigned long>(CurrentOpener()), LastOpenCount);
  return result;
}

int16_t GetTempPrefix(char* prefix) {
  LastOpenCount = -1;
  int16_t result = -1;
  char issued[16] = {};
  TableSession session;
  OpenFileTable* table = session.table();
  int index = table != nullptr ? FirstFreeEntry(*table) : -1;
  if (index >= 0 && CreateEntry(*table, index, kNewFileName, issued) && session.Write()) {
    std::strcpy(prefix, issued);
    result = 0;
  }
  DebugPrintf(" <GetTempPrefix> Temp=%s result=%s HWND=%lx OpenCount=%d", issued,
              result == 0 ? "OK" : "ｴﾗｰ", static_cast<unsigned long>(CurrentOpener()), LastOpenCount);
  return result;
}

int16_t CheckCloseFile(const char* path) {
  const char* name = EntryName(path);
  LastOpenCount = -1;
  int16_t result = -1;
  TableSession session;
  OpenFileTable* table = session.table();
  if (table != nullptr && PathFits(path)) {
    if (DropOpen(*table, name) >= 0 && session.Write()) result = LastOpenCount > 0 ? 1 : 0;
  }
  DebugPrintf(" <CheckCloseFile> File=%s result=%s HWND=%lx OpenCount=%d", name, CloseResult(result),
              static_cast<unsigned long>(CurrentOpener()), LastOpenCount);
  return result;
}

int16_t GetOpenCountState(const char* path) {
  if (!PathFits(path)) return -1;
  TableSession session;
  if (session.table() == nullptr) return -1;
  int index = FindEntry(*session.table(), EntryName(path));
  if (index < 0) return -1;
  return session.table()->entries[index].openCount != 0 ? 1 : 0;
}

int16_t ChangeOpenFileName(const char* newPath, const char* oldPath, const char* prefix) {
  const char* oldName = EntryName(oldPath);
  const char* newName = EntryName(newPath);
  LastOpenCount = -1;
  int16_t result = 0;
  if (CompareNameNoCase(newName, oldName) != 0) {
    TableSession session;
    OpenFileTable* table = session.table();
    if (table == nullptr || !PathFits(newPath)) {
      result = -1;
    } else {
      DropOpen(*table, oldName);
      int index = FirstFreeEntry(*table);
      if (index >= 0) {
        OpenFileEntry& entry = table->entries[index];
        std::memset(&entry, 0, sizeof entry);
        CopyTextCut(entry.path, newName, sizeof entry.path);
        CopyTextCut(entry.prefix, prefix != nullptr ? prefix : "", sizeof entry.prefix);
        entry.openCount = 1;
        entry.windows[0] = CurrentOpener();
        LastOpenCount = 1;
      }
      session.Write();
    }
  }
  DebugPrintf(" <ChangeOpenFileName> 旧File=%s 新File=%s Temp=%s result=%s HWND=%lx OpenCount=%d", oldName,
              newName, prefix != nullptr ? prefix : "", result == 0 ? "OK" : "ｴﾗｰ",
              static_cast<unsigned long>(CurrentOpener()), LastOpenCount);
  return result;
}

void RemoveOpenFileEntry(OpenFileTable* table, int index) {
  for (int i = index; i + 1 < kOpenFileEntries; ++i) table->entries[i] = table->entries[i + 1];
  std::memset(&table->entries[kOpenFileEntries - 1], 0, sizeof(OpenFileEntry));
}

std::vector<std::string> PrefixedWorkingFileNames(const char* prefix) {
  std::vector<std::string> names;
  char files[4][MAX_PATH];
  for (int i = 0; i < kWorkingFileTypeCount; ++i) {
    int type = kWorkingFileTypes[i];
    GetPrefixedEngineFileNames(type, prefix, files[0], files[1], files[2], files[3]);
    if (files[2][0] == '\0') continue;
    for (int n = type == kLargeObjectType ? 1 : 0; n < 4; ++n)
      if (files[n][0] != '\0') names.emplace_back(files[n]);
    std::string record = files[2];
    if (type == kLargeObjectType) {
      names.push_back(record.substr(0, record.size() - 4) + kBitmapCompactionExtension);
      continue;
    }
    names.push_back(record + ".part");
    std::string base = record.substr(0, record.size() - 4);  // without ".rec"
    for (const char* extension : kCompactionExtensions) names.push_back(base + extension);
  }
  GetPrefixedEngineFileNames(kUserIdType, prefix, nullptr, nullptr, files[2], nullptr);
  if (files[2][0] != '\0') names.emplace_back(files[2]);
  return names;
}

std::vector<std::string> SharedWorkingFileNames() {
  std::vector<std::string> names;
  for (int type : {kLargeObjectType, kUserIdType}) {
    char base[MAX_PATH];
    GetWorkFolder(type, base, FALSE, kWorkFolderWork);
    names.push_back(std::string(base) + ".rec");
  }
  return names;
}

bool AnyWorkingFileExists(const char* prefix) {
  for (const std::string& name : PrefixedWorkingFileNames(prefix))
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  return false;
}
