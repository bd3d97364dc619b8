#include "data/store/left_open_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/core/window_liveness.h"
#include "data/settings/program_names.h"
#include "data/store/open_file_registry.h"
#include "data/store/open_file_table.h"
#include "data/store/opener_identity.h"
#include "data/store/save_data_file.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/base/mutex_object.h"

namespace {

struct Repair {
  OpenFileEntry seen;  // the entry as the repair found it
  uint16_t liveCount;
  bool deleteFiles;
  bool removeEntry;
};

// A copy of the table read under the key-file mutex; false when it cannot be read.
bool ReadTable(HANDLE file, OpenFileTable* table) {
  HGLOBAL block = ReadOpenFileTable(file);
  if (block == 0) return false;
  std::memcpy(table, GlobalLock(block), sizeof *table);
  GlobalUnlock(block);
  GlobalFree(block);
  return true;
}

uint16_t CountLiveOpeners(const OpenFileEntry& entry) {
  uint16_t live = 0;
  for (int slot = 0; slot < kOpenFileWindows; ++slot)
    if (IsLiveOpener(entry.windows[slot])) ++live;
  return live;
}

// Every working file of a prefix, the user-ID file's records included, and the partial record
// files of unpacks that did not finish.
std::vector<std::string> WorkingFileNames(const char* prefix) {
  std::vector<std::string> names;
  char files[4][MAX_PATH];
  for (int i = 0; i < kWorkingFileTypeCount; ++i) {
    GetPrefixedEngineFileNames(kWorkingFileTypes[i], prefix, files[0], files[1], files[2], files[3]);
    for (int n = kWorkingFileTypes[i] == kLargeObjectType ? 1 : 0; n < 4; ++n)
      if (files[n][0] != '\0') names.emplace_back(files[n]);
    if (kWorkingFileTypes[i] != kLargeObjectType && files[2][0] != '\0') names.push_back(std::string(files[2]) + ".part");
  }
  GetPrefixedEngineFileNames(kUserIdType, prefix, nullptr, nullptr, files[2], nullptr);
  if (files[2][0] != '\0') names.emplace_back(files[2]);
  return names;
}

// What the dead openers of an entry nobody holds any more left beside the data file: the new
// container of a save that did not finish, the lock file, their open marks.
void RemoveLeftovers(const OpenFileEntry& entry) {
  if (std::strcmp(entry.path, kNewFileName) == 0) return;
  char target[MAX_PATH + 8], temp[MAX_PATH + 16];
  CopyTextCut(target, entry.path, MAX_PATH);
  std::strcat(target, ".VR4");
  GetSaveTempName(target, entry.prefix, temp);
  DeleteFileQuiet(temp);
  ClearLeftOpenFileInfo(entry.path);
}

bool AskToDelete(const OpenFileEntry& entry) {
  char shown[MAX_PATH + 8];
  if (std::strcmp(entry.path, kNewFileName) == 0) {
    std::strcpy(shown, kNewFileName);
  } else {
    GetFileNamePart(entry.path, shown);
    std::strcat(shown, ".VR4");
  }
  char text[MAX_PATH + 160];
  std::snprintf(text, sizeof text, "「%s」のﾌｧｲﾙは前回正常に終了していません。\n中間ﾌｧｲﾙを削除してもよいですか？", shown);
  char caption[64] = {};
  GetAppName(0, caption);
  HWND owner = IsLiveWindow(Library().ownerWindow) ? Library().ownerWindow : 0;
  return MessageBoxA(owner, text, caption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

// Decides about every entry without holding the key file: the question may wait for the user.
std::vector<Repair> Decide(const OpenFileTable& table) {
  std::vector<Repair> repairs;
  for (const OpenFileEntry& entry : table.entries) {
    if (entry.path[0] == '\0') break;
    uint16_t live = CountLiveOpeners(entry);
    if (entry.openCount <= live) continue;
    Repair repair{entry, live, false, false};
    if (live == 0) {
      // An entry whose prefix this system did not issue names no file of ours: it goes alone.
      if (!IsValidTempPrefix(entry.prefix) || !AnyWorkingFileExists(entry.prefix)) {
        repair.removeEntry = true;
      } else if (AskToDelete(entry)) {
        repair.deleteFiles = repair.removeEntry = true;
      }
    }
    repairs.push_back(repair);
  }
  return repairs;
}

int FindSameEntry(const OpenFileTable& table, const OpenFileEntry& seen) {
  for (int i = 0; i < kOpenFileEntries && table.entries[i].path[0] != '\0'; ++i)
    if (std::memcmp(&table.entries[i], &seen, sizeof seen) == 0) return i;
  return -1;
}

// Applies the decisions to the table as it is now: an entry that another program changed
// since (joined, closed) is left for the next repair, so no working file in use is deleted.
void Apply(OpenFileTable& table, const std::vector<Repair>& repairs) {
  for (const Repair& repair : repairs) {
    int index = FindSameEntry(table, repair.seen);
    if (index < 0) continue;
    OpenFileEntry& entry = table.entries[index];
    if (repair.deleteFiles)
      for (const std::string& name : WorkingFileNames(entry.prefix)) DeleteFileQuiet(name.c_str());
    if (repair.liveCount == 0) RemoveLeftovers(entry);
    if (repair.removeEntry) {
      RemoveOpenFileEntry(&table, index);
      continue;
    }
    for (int slot = 0; slot < kOpenFileWindows; ++slot)
      if (entry.windows[slot] != 0 && !IsLiveOpener(entry.windows[slot])) entry.windows[slot] = 0;
    entry.openCount = repair.liveCount;
  }
}

}  // namespace

int16_t CheckLeftOpenFiles() {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "VrnStartOpenFileCheck.mtx");
  if (mutex == 0) return 1;
  DWORD wait = WaitForSingleObject(mutex, INFINITE);
  bool owned = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;

  OpenFileTable table;
  HANDLE file = OpenKeyFile();
  bool read = file != 0 && ReadTable(file, &table);
  CloseKeyFile(file);
  if (read) {
    std::vector<Repair> repairs = Decide(table);
    if (!repairs.empty()) {
      file = OpenKeyFile();
      if (file != 0 && ReadTable(file, &table)) {
        Apply(table, repairs);
        HGLOBAL block = GlobalAlloc(GHND, sizeof table);
        if (block != 0) {
          std::memcpy(GlobalLock(block), &table, sizeof table);
          GlobalUnlock(block);
          WriteOpenFileTable(file, block);
          GlobalFree(block);
        }
      }
      CloseKeyFile(file);
    }
  }
  if (owned) ReleaseMutex(mutex);
  CloseHandle(mutex);
  return 1;
}

bool IsFilePresent(const char* name) {
  return name != nullptr && name[0] != '\0' && GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES;
}

bool DeleteFileQuiet(const char* name) {
  if (name == nullptr || name[0] == '\0') return true;
  if (DeleteFileA(name) || !IsFilePresent(name)) return true;
  return DeleteFileA(name) || !IsFilePresent(name);
}
