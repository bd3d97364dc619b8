#include "data/store/record_read.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/store/call_frame.h"
#include "data/store/data_type_state.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_dump.h"
#include "data/store/record_storage.h"
#include "platform/base/global_memory.h"

namespace {

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

DWORD StubOffset(int type) {
  if (type == kMemoType) return kMemoStubOffset;
  if (type == kPictureType) return kPictureStubOffset;
  return 0;
}

int KindOfSelector(int selector) { return selector == kExchangeFileTable ? kExchangeFileKind : kDataFileKind; }

// The located record of an open type in a new block, with its position and stored length.
HGLOBAL ReadLocated(int type, SHORT slot, const RecKey* key, int selector, LONG* position,
                    DWORD* length, DWORD* storedLength = nullptr) {
  *length = 0;
  if (!LocateRecord(type, slot, key, 0, selector)) return 0;
  WORD stored = 0;
  int locked = 0;
  if (IsamGetCurrent(slot, position, &stored, &locked) != 0) {
    SetFileError(IsamErrorCode());
    return 0;
  }
  if (storedLength != nullptr) *storedLength = stored;
  return ReadCurrentRecordBlock(type, selector, slot, stored, length);
}

// The engine slot of an open type, or kTypeNotOpen with file error -602.
SHORT OpenSlot(int type, int selector) {
  const DataTypeState* state = GetDataTypeState(type, selector);
  if (state != nullptr && state->engineSlot != kTypeNotOpen) return state->engineSlot;
  SetFileError(kIsamBadSlot);
  return kTypeNotOpen;
}

HGLOBAL ReadRecord(int16_t type, const RecKey* key, bool dump) {
  DebugPrintf("[ReadDBRecord]: Start Type=%s, Key=%08x", GetRecName(type),
              key != nullptr ? key->word[1] : 0);
  RecordCallFrame frame(kReadOperation);
  if (frame.IsTopLevel()) PutBackDeferredMessageMode();
  if (IsTableRecordType(type) || key == nullptr) return 0;
  if (!OpenDataType(type, kDataFileKind)) return 0;
  HGLOBAL block = ReadOpenTypeRecord(type, key, kDataFileTable, GetRecordType() == kReadMemoStubs);
  if (!ReleaseDataType(type, kDataFileKind) && block != 0) {
    GlobalFree(block);
    block = 0;
  }
  DebugPrintf("[ReadDBRecord]: Exit result=%s code=%d", Outcome(block != 0), GetFileError());
  if (dump && block != 0) {
    Debug_RecDump(type, GlobalLock(block), "");
    GlobalUnlock(block);
  }
  return block;
}

}  // namespace

bool HoldsLargeObjectStub(int type, const void* record, DWORD length) {
  DWORD at = StubOffset(type);
  if (at == 0 || record == nullptr || length != LargeObjectStoredLength(type)) return false;
  DWORD marker = 0;
  std::memcpy(&marker, static_cast<const BYTE*>(record) + at, sizeof marker);
  return marker == kStubMarker;
}

HGLOBAL ReadDBRecord(int16_t type, const RecKey* key) { return ReadRecord(type, key, true); }

HGLOBAL ReadRecordInternal(int type, const RecKey* key) {
  int16_t mode = SetRecordType(kReadMemoStubs);
  HGLOBAL block = ReadRecord(static_cast<int16_t>(type), key, false);
  SetRecordType(mode);
  return block;
}

HGLOBAL ReadOpenTypeRecord(int type, const RecKey* key, int selector, bool keepMemoStub) {
  SHORT slot = OpenSlot(type, selector);
  if (slot == kTypeNotOpen || key == nullptr) return 0;
  LONG position = 0;
  DWORD length = 0;
  HGLOBAL block = ReadLocated(type, slot, key, selector, &position, &length);
  if (block == 0) return 0;
  bool stub = HoldsLargeObjectStub(type, GlobalLock(block), length);
  GlobalUnlock(block);
  if (!stub || (keepMemoStub && type == kMemoType)) return block;
  HGLOBAL whole = ReadBitmapData(KindOfSelector(selector), type, block);
  if (whole == 0) {
    GlobalFree(block);
    return 0;
  }
  return whole;
}

bool ReadOpenTypeInfo(int type, const RecKey* key, int selector, RecordInfo* info) {
  if (key == nullptr || info == nullptr) return false;
  std::memset(info, 0, sizeof *info);
  info->type = static_cast<int16_t>(type);
  info->key = *key;
  SHORT slot = OpenSlot(type, selector);
  if (slot == kTypeNotOpen) return false;
  LONG position = 0;
  DWORD length = 0;
  DWORD stored = 0;
  HGLOBAL block = ReadLocated(type, slot, key, selector, &position, &length, &stored);
  if (block == 0) return false;
  bool ok = true;
  info->position = position;
  // The length the engine holds: an address's packed length, not the unpacked one.
  info->length = static_cast<int32_t>(stored);
  bool stub = HoldsLargeObjectStub(type, GlobalLock(block), length);
  GlobalUnlock(block);
  BitmapEntry entry;
  if (stub && GetBitmapEntry(KindOfSelector(selector), type, block, &entry))
    info->length += static_cast<int32_t>(entry.length) - static_cast<int32_t>(kStoredStubSize);
  else if (stub)
    ok = false;
  GlobalFree(block);
  return ok;
}

BOOL ReadDBRecordInfo(int16_t type, const RecKey* key, RecordInfo* info) {
  ClearFileError();
  if (IsTableRecordType(type) || key == nullptr || info == nullptr) return FALSE;
  if (!OpenDataType(type, kDataFileKind)) return FALSE;
  bool ok = ReadOpenTypeInfo(type, key, kDataFileTable, info);
  if (!ReleaseDataType(type, kDataFileKind)) ok = false;
  return ok ? TRUE : FALSE;
}

DWORD GetDBRecCount(int16_t type, int16_t exchange) {
  ClearFileError();
  if (exchange != 0) return CountTypeRecords(type, kExchangeFileTable);
  if (!OpenDataType(type, kDataFileKind)) return 0;
  DWORD count = CountTypeRecords(type, kDataFileTable);
  if (!ReleaseDataType(type, kDataFileKind)) return 0;
  return count;
}
