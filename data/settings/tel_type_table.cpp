#include "data/settings/tel_type_table.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/name_compare.h"
#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/table_lists.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kCountFromPart = 188;
constexpr int kLastKeyFromPart = 190;
constexpr int kBlockFromPart = 194;
static_assert(offsetof(DataPrefs, telTypeCount) - offsetof(DataPrefs, addressDivisionFlags) ==
              kCountFromPart);
static_assert(offsetof(DataPrefs, telTypeLastKey) - offsetof(DataPrefs, addressDivisionFlags) ==
              kLastKeyFromPart);
static_assert(offsetof(DataPrefs, telTypes) - offsetof(DataPrefs, addressDivisionFlags) ==
              kBlockFromPart);

constexpr const char* kSucceeded = "成功";
constexpr const char* kFailed = "失敗";

template <typename T>
void PutAt(void* part, int offset, T value) {
  memcpy(static_cast<uint8_t*>(part) + offset, &value, sizeof value);
}

template <typename T>
T GetAt(const void* part, int offset) {
  T value;
  memcpy(&value, static_cast<const uint8_t*>(part) + offset, sizeof value);
  return value;
}

const TableList& TelTypeList() { return *FindTableList(kTelTypeTableType); }

TelTypeItem ItemAt(const LockedTable& table, int index) {
  TelTypeItem item;
  memcpy(&item, table.Entry(index), sizeof item);
  return item;
}

}  // namespace

DWORD Alloc_TelTypeTable(void* telTypePart, int count) {
  if (IsDebugMode()) DebugPrintf("[Alloc_TelTypeTable]: Start count=%d", count);
  if (telTypePart == nullptr || count < 0 || count > 0xFFFF) return ERROR_INVALID_PARAMETER;
  HGLOBAL resized = GetAt<HGLOBAL>(telTypePart, kBlockFromPart);
  if (!ResizeListBlock(&resized, static_cast<size_t>(count), sizeof(TelTypeItem)))
    return ERROR_NOT_ENOUGH_MEMORY;
  PutAt<HGLOBAL>(telTypePart, kBlockFromPart, resized);
  PutAt<uint16_t>(telTypePart, kCountFromPart, static_cast<uint16_t>(count));
  if (IsDebugMode()) DebugPrintf("[Alloc_TelTypeTable]: Exit OK pointer=%x", resized);
  return 0;
}

DWORD Free_TelTypeTable(void* telTypePart) {
  if (telTypePart == nullptr) return 0;
  HGLOBAL block = GetAt<HGLOBAL>(telTypePart, kBlockFromPart);
  if (IsDebugMode()) DebugPrintf("[Free_TelTypeTable]: Start pointer=%x", block);
  if (block != 0) GlobalFree(block);
  PutAt<HGLOBAL>(telTypePart, kBlockFromPart, 0);
  PutAt<uint16_t>(telTypePart, kCountFromPart, 0);
  PutAt<int32_t>(telTypePart, kLastKeyFromPart, 0);
  return 0;
}

int GetTelTypeNameIn(const DataPrefs* prefs, DWORD key, char* name, int* telType) {
  if (name != nullptr) name[0] = '\0';
  if (telType != nullptr) *telType = 0;
  if (prefs == nullptr) return 0;
  LockedTable table(prefs, TelTypeList());
  int index = table.Find(key);
  if (index < 0) return 0;
  TelTypeItem item = ItemAt(table, index);
  if (name != nullptr) CopyTextCut(name, FieldText(item.name).c_str(), sizeof item.name);
  if (telType != nullptr) *telType = item.telType;
  return 1;
}

DWORD GetTelTypeKeyIn(DataPrefs* prefs, const char* name, int telType) {
  if (prefs == nullptr || name == nullptr || name[0] == '\0') return 0;
  // Stored names are cut to the field, so the given one is compared cut the same way.
  char wanted[sizeof TelTypeItem::name];
  PutFieldText(wanted, name);
  int freeSlot = -1;
  {
    LockedTable table(prefs, TelTypeList());
    for (int i = 0; i < table.Count(); ++i) {
      TelTypeItem item = ItemAt(table, i);
      if (item.key == 0) {
        if (freeSlot < 0) freeSlot = i;
        continue;
      }
      if (CompareName(FieldText(item.name).c_str(), wanted) != 1) continue;
      if (telType != -1 && item.telType != static_cast<uint16_t>(telType)) continue;
      return item.key;
    }
  }
  if (telType == -1) return 0;
  const TableList& list = TelTypeList();
  DWORD key = TableLastKey(prefs, list) + 1;
  if (key > kMaxKeySerial) {
    SetFileError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  if (freeSlot < 0) {
    if (!GrowTable(prefs, list)) return 0;
    freeSlot = TableCount(prefs, list) - 1;
  }
  SetTableLastKey(prefs, list, key);
  TelTypeItem item{};
  item.key = key;
  memcpy(item.name, wanted, sizeof item.name);
  item.telType = static_cast<uint16_t>(telType);
  LockedTable table(prefs, list);
  memcpy(table.Entry(freeSlot), &item, sizeof item);
  return key;
}

int GetTelTypeName(DWORD key, char* name, int* telType) {
  ClearFileError();
  int result =
      GetTelTypeNameIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), key, name, telType);
  if (IsDebugMode())
    DebugPrintf("[GetTelTypeName]: result=%s Key=%08x TelName=%s TelType=%d ",
                result ? kSucceeded : kFailed, key, name != nullptr ? name : "",
                telType != nullptr ? *telType : 0);
  return result;
}

DWORD GetTelTypeKey(const char* name, int telType) {
  ClearFileError();
  DWORD key = GetTelTypeKeyIn(static_cast<DataPrefs*>(GetDataPrefsPtr()), name, telType);
  if (IsDebugMode())
    DebugPrintf("[GetTelTypeKey]: result=%s TelName=%s TelType=%d 取得Key=%08x",
                key != 0 ? kSucceeded : kFailed, name != nullptr ? name : "", telType, key);
  return key;
}
