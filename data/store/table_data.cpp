#include "data/store/table_data.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_names.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/table_lists.h"
#include "data/store/deletion_info_calls.h"
#include "data/store/find_dump.h"
#include "data/store/record_dump.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/record_time.h"

namespace {

constexpr const char* kSucceeded = "成功";
constexpr const char* kFailed = "失敗";

DWORD KeyOf(const void* entry) {
  DWORD key;
  memcpy(&key, entry, sizeof key);
  return key;
}

// Local entries carry the time of their last change; entries of a server keep the server's.
void StampEntry(const TableList& list, void* entry, size_t length, int32_t now) {
  if (GetRecKeyServerPart(KeyOf(entry)) != 0) return;
  if (static_cast<size_t>(list.updateTimeOffset) + sizeof now > length) return;
  memcpy(static_cast<uint8_t*>(entry) + list.updateTimeOffset, &now, sizeof now);
}

size_t TakenLength(const TableList& list, int length) {
  return static_cast<size_t>(length) < list.entrySize ? static_cast<size_t>(length)
                                                      : list.entrySize;
}

// Copies the entry the caller gave into a stored entry and stamps both.
void StoreEntry(const TableList& list, uint8_t* stored, void* entry, int length) {
  size_t taken = TakenLength(list, length);
  int32_t now = RecordTimeNow();
  StampEntry(list, entry, taken, now);
  memcpy(stored, entry, taken);
  StampEntry(list, stored, list.entrySize, now);
}

void LogEntry(const char* prefix, int tableType, const void* entry) {
  if (IsDebugMode()) Debug_RecDump(tableType, entry, prefix);
}

}  // namespace

HGLOBAL ReadTableDataIn(const DataPrefs* prefs, int tableType, DWORD key) {
  const TableList* list = FindTableList(tableType);
  if (prefs == nullptr || list == nullptr) {
    SetFileError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LockedTable table(prefs, *list);
  int index = table.Find(key);
  if (index < 0) {
    SetFileError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  HGLOBAL block = GlobalAlloc(GHND, list->entrySize);
  void* copy = block != 0 ? GlobalLock(block) : nullptr;
  if (copy == nullptr) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    if (block != 0) GlobalFree(block);
    return 0;
  }
  memcpy(copy, table.Entry(index), list->entrySize);
  GlobalUnlock(block);
  return block;
}

int WriteTableDataIn(DataPrefs* prefs, int tableType, void* entry, int length) {
  const TableList* list = FindTableList(tableType);
  if (prefs == nullptr || list == nullptr || entry == nullptr ||
      length < static_cast<int>(sizeof(DWORD))) {
    SetFileError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD key = KeyOf(entry);
  if (key != 0) {
    LockedTable table(prefs, *list);
    if (table.Find(key) >= 0) return 0;
  } else {
    key = TableLastKey(prefs, *list) + 1;
    if (key > kMaxKeySerial) {
      SetFileError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    memcpy(entry, &key, sizeof key);
  }
  if (!GrowTable(prefs, *list)) return 0;
  // A local key given by the caller still keeps the counter ahead of every key in the list.
  if (GetRecKeyServerPart(key) == 0 && key > TableLastKey(prefs, *list))
    SetTableLastKey(prefs, *list, key);
  LockedTable table(prefs, *list);
  StoreEntry(*list, table.Entry(table.Count() - 1), entry, length);
  return 1;
}

int RewriteTableDataIn(DataPrefs* prefs, int tableType, void* entry, int length) {
  const TableList* list = FindTableList(tableType);
  if (prefs == nullptr || list == nullptr || TableBlock(prefs, *list) == 0) return 0;
  if (entry == nullptr || length < static_cast<int>(sizeof(DWORD))) return 0;
  LockedTable table(prefs, *list);
  int index = table.Find(KeyOf(entry));
  if (index >= 0) StoreEntry(*list, table.Entry(index), entry, length);
  return 1;
}

int DeleteTableDataIn(DataPrefs* prefs, int tableType, DWORD key) {
  const TableList* list = FindTableList(tableType);
  if (prefs == nullptr || list == nullptr || TableBlock(prefs, *list) == 0 ||
      TableCount(prefs, *list) == 0)
    return 0;
  {
    LockedTable table(prefs, *list);
    int index = table.Find(key);
    if (index < 0) return 1;
    size_t size = list->entrySize;
    memmove(table.Entry(index), table.Entry(index + 1), (table.Count() - 1 - index) * size);
    memset(table.Entry(table.Count() - 1), 0, size);
  }
  return ShrinkTable(prefs, *list) ? 1 : 0;
}

HGLOBAL FindTableDataIn(const DataPrefs* prefs, int tableType, int findType, const DWORD* range,
                        int16_t* count) {
  if (count != nullptr) *count = 0;
  const TableList* list = FindTableList(tableType);
  if (prefs == nullptr || list == nullptr || range == nullptr || findType != kFindByUpdateTime)
    return 0;
  DWORD from = range[0];
  DWORD to = range[1];
  LockedTable table(prefs, *list);
  std::vector<int> hits;
  for (int i = 0; i < table.Count(); ++i) {
    DWORD time;
    memcpy(&time, table.Entry(i) + list->updateTimeOffset, sizeof time);
    bool inside = from == 0 && to == 0 ? time == 0 : time >= from && (to == 0 || time <= to);
    if (inside) hits.push_back(i);
  }
  if (hits.empty()) return 0;
  HGLOBAL block = GlobalAlloc(GHND, hits.size() * list->entrySize);
  auto* out = block != 0 ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr;
  if (out == nullptr) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    if (block != 0) GlobalFree(block);
    return 0;
  }
  for (size_t i = 0; i < hits.size(); ++i)
    memcpy(out + i * list->entrySize, table.Entry(hits[i]), list->entrySize);
  GlobalUnlock(block);
  if (count != nullptr) *count = static_cast<int16_t>(hits.size());
  return block;
}

HGLOBAL ReadTableData(int16_t tableType, DWORD key) {
  ClearFileError();
  if (IsDebugMode())
    DebugPrintf("[ReadTableData]: Start FileType=%s Key=%08x", GetRecName(tableType), key);
  HGLOBAL block = ReadTableDataIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), tableType, key);
  if (IsDebugMode()) {
    char prefix[96];
    snprintf(prefix, sizeof prefix, "[ReadTableData]: Exit result=%s code=%d",
             block != 0 ? kSucceeded : kFailed, GetFileError());
    const void* entry = block != 0 ? GlobalLock(block) : nullptr;
    LogEntry(prefix, tableType, entry);
    if (entry != nullptr) GlobalUnlock(block);
  }
  return block;
}

int WriteTableData(int16_t tableType, void* entry, int length) {
  ClearFileError();
  if (IsDebugMode()) {
    char prefix[96];
    snprintf(prefix, sizeof prefix, "[WriteTableData]: Start FileType=%s Key=%08x",
             GetRecName(tableType), entry != nullptr ? KeyOf(entry) : 0);
    LogEntry(prefix, tableType, entry);
  }
  return WriteTableDataIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), tableType, entry, length);
}

int RewriteTableData(int16_t tableType, void* entry, int length) {
  ClearFileError();
  if (IsDebugMode()) {
    char prefix[96];
    snprintf(prefix, sizeof prefix, "[RewriteTableData]: Start FileType=%s Key=%08x",
             GetRecName(tableType), entry != nullptr ? KeyOf(entry) : 0);
    LogEntry(prefix, tableType, entry);
  }
  int result =
      RewriteTableDataIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), tableType, entry, length);
  if (IsDebugMode())
    DebugPrintf("[RewriteTableData]: Exit result=%s code=%d", result ? kSucceeded : kFailed,
                GetFileError());
  return result;
}

int DeleteTableData(int16_t tableType, DWORD key) {
  ClearFileError();
  if (IsDebugMode())
    DebugPrintf("[DeleteTableData]: Start FileType=%s Key=%08x", GetRecName(tableType), key);
  int result = DeleteTableDataIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), tableType, key);
  // The next synchronisation passes the deletion of a local entry on, also of one that is no
  // longer in the list.
  if (result == 1) {
    RecKey deleted = {{0, key}};
    WrittenDeleteInfo note;
    AddLocalDeleteInfo(tableType, &deleted, 0, &note);
  }
  if (IsDebugMode())
    DebugPrintf("[DeleteTableData]: Exit result=%s code=%d", result ? kSucceeded : kFailed,
                GetFileError());
  return result;
}

HGLOBAL FindTableData(int16_t tableType, int16_t findType, const DWORD* range, int16_t* count) {
  ClearFileError();
  if (IsDebugMode()) {
    char prefix[96];
    snprintf(prefix, sizeof prefix, "[FindTableData]: Start FileType=%s FindType=%s",
             GetRecName(tableType), GetFindName(findType));
    Debug_FindDump(tableType, findType, range, prefix);
  }
  HGLOBAL block = FindTableDataIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), tableType,
                                  findType, range, count);
  if (IsDebugMode())
    DebugPrintf("[FindTableData]: Exit result=%s code=%d count=%d",
                block != 0 ? kSucceeded : kFailed, GetFileError(), count != nullptr ? *count : 0);
  return block;
}
