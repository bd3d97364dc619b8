#include "data/settings/group_table.h"

#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/rec_key.h"
#include "data/core/record_names.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/table_lists.h"
#include "platform/base/last_error.h"

namespace {

constexpr const char* kSucceeded = "成功";
constexpr const char* kFailed = "失敗";
constexpr size_t kGroupNameSize = 32;

std::string EntryName(const LockedTable& table, int index, size_t nameSize) {
  const char* field = reinterpret_cast<const char*>(table.Entry(index) + kTableEntryNameOffset);
  return std::string(field, strnlen(field, nameSize));
}

}  // namespace

int GetGroupNameIn(const DataPrefs* prefs, int dataType, DWORD key, char* name) {
  if (name != nullptr) name[0] = '\0';
  const TableList* list = FindGroupList(dataType);
  if (prefs == nullptr || list == nullptr) return 0;
  LockedTable table(prefs, *list);
  int index = table.Find(key);
  if (index < 0) return 0;
  if (name != nullptr)
    CopyTextCut(name, EntryName(table, index, list->nameSize).c_str(), kGroupNameSize);
  return 1;
}

DWORD GetGroupKeyIn(DataPrefs* prefs, int dataType, const char* name) {
  const TableList* list = FindGroupList(dataType);
  if (prefs == nullptr || list == nullptr || name == nullptr || name[0] == '\0') return 0;
  char wanted[kGroupNameSize];
  PutFieldText(wanted, name);
  {
    LockedTable table(prefs, *list);
    for (int i = 0; i < table.Count(); ++i)
      if (EntryName(table, i, list->nameSize) == wanted) return table.Key(i);
  }
  DWORD key = TableLastKey(prefs, *list) + 1;
  if (key > kMaxKeySerial) {
    SetFileError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  if (!GrowTable(prefs, *list)) return 0;
  SetTableLastKey(prefs, *list, key);
  // The new entry is zero-filled: 0 at 36 and, in the category lists, an empty text at 40.
  LockedTable table(prefs, *list);
  uint8_t* entry = table.Entry(table.Count() - 1);
  memcpy(entry, &key, sizeof key);
  memcpy(entry + kTableEntryNameOffset, wanted, sizeof wanted);
  return key;
}

int GetGroupName(int dataType, DWORD key, char* name) {
  ClearFileError();
  int result =
      GetGroupNameIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), dataType, key, name);
  if (IsDebugMode())
    DebugPrintf("[GetGroupName]: result=%s FileType=%s Key=%08x Name=%s",
                result ? kSucceeded : kFailed, GetRecName(dataType), key,
                name != nullptr ? name : "");
  return result;
}

DWORD GetGroupKey(int dataType, const char* name) {
  ClearFileError();
  DWORD key = GetGroupKeyIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), dataType, name);
  if (IsDebugMode())
    DebugPrintf("[GetGroupKey]: result=%s FileType=%s Name=%s 取得Key=%08x",
                key != 0 ? kSucceeded : kFailed, GetRecName(dataType), name != nullptr ? name : "",
                key);
  return key;
}
