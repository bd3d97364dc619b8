#include "data/store/find_records.h"

#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/data_file_lock.h"
#include "data/store/address_packing.h"
#include "data/store/byte_view.h"
#include "data/store/call_frame.h"
#include "data/store/data_type_state.h"
#include "data/store/division_table.h"
#include "data/store/find_bounds.h"
#include "data/store/find_conditions.h"
#include "data/store/find_dump.h"
#include "data/store/find_engine.h"
#include "data/store/find_keys.h"
#include "data/store/find_range.h"
#include "data/store/large_object_format.h"
#include "data/store/loading_guard.h"
#include "data/store/memo_owner.h"
#include "data/store/open_data_type.h"
#include "data/store/pda_marks.h"
#include "data/store/progress_position.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_read.h"
#include "platform/base/critical_section.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"

namespace {

constexpr int kLockTries = 10;
constexpr DWORD kLockPause = 500;

constexpr int kLocalOnlyOffset = 1000;
constexpr int kDivisionListEntry = 10051;

// A picture find by address never leaves the type open.
bool IsPictureByAddress(int type, int findType) {
  return type == kPictureType && findType == ADRS_FND;
}

// The local-only form of a type (plus 1000) finds like the type: a find never involves a server.
int16_t BaseType(int16_t type) {
  return type > kLocalOnlyOffset && type != kDivisionListEntry
             ? static_cast<int16_t>(type - kLocalOnlyOffset)
             : type;
}

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

// Holds the library lock for a whole find, when the library has made it.
class LibraryLock {
 public:
  LibraryLock() : held_(Library().libraryLockReady) {
    if (held_) EnterCriticalSection(&Library().libraryLock);
  }
  ~LibraryLock() {
    if (held_) LeaveCriticalSection(&Library().libraryLock);
  }
  LibraryLock(const LibraryLock&) = delete;
  LibraryLock& operator=(const LibraryLock&) = delete;

 private:
  bool held_;
};

bool OneHitForm(int type, int findType) {
  if (findType == RKEY_FND) return true;
  if (findType == NEXT_FND) {
    const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
    if (state != nullptr && state->findType == RKEY_FND) return true;
  }
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  return attr != nullptr && attr->variable == 1 && type != kAddressType;
}

struct FindOutcome {
  HGLOBAL result = 0;
  int16_t count = 0;
  bool oneHit = false;
};

// The memo owner of the division first in the argument's list, made when it is missing.
FindOutcome OwnerFind(int type, const void* argument, RecordInfo* info) {
  FindOutcome outcome;
  if (argument == nullptr) return outcome;
  HGLOBAL list;
  std::memcpy(&list, argument, sizeof list);
  std::vector<int32_t> divisions = ReadKeyList(list);
  char name[64] = {};
  if (divisions.empty() || !GetDivisionName(divisions.front(), name)) return outcome;
  HGLOBAL owner = ReadMemoOwner(kDataFileKind, name, static_cast<DWORD>(divisions.front()), TRUE);
  if (owner == 0) return outcome;
  if (info == nullptr) {
    outcome.result = owner;
    outcome.count = 1;
    return outcome;
  }
  RecKey key;
  std::memcpy(&key, GlobalLock(owner), sizeof key);
  GlobalUnlock(owner);
  GlobalFree(owner);
  // Reading the owner closed the memo type again.
  if (ReadDBRecordInfo(static_cast<int16_t>(type), &key, info)) {
    outcome.result = kFoundInfoMarker;
    outcome.count = 1;
  }
  return outcome;
}

// The find proper, with the type open and locked.
FindOutcome RunFind(int type, int findType, const void* argument, HWND progress, WPARAM start,
                    WPARAM end, RecordInfo* info) {
  FindOutcome outcome;
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (state == nullptr || attr == nullptr || !IsFindTypeAllowed(type, findType)) return outcome;
  if (findType == OWNR_FND) return OwnerFind(type, argument, info);
  if (findType == SYNC_FND && !SyncFindRuns(argument)) return outcome;
  std::vector<BYTE> startImage(attr->fixedSize), endImage(attr->fixedSize);
  SHORT slot = state->engineSlot;
  if (info != nullptr || OneHitForm(type, findType)) {
    outcome.oneHit = true;
    outcome.result = FindRecordStep(type, findType, slot, argument, startImage.data(),
                                    endImage.data(), kDataFileTable, info,
                                    GetRecordType() == 1 ? TRUE : FALSE);
    if (outcome.result != 0) outcome.count = 1;
    return outcome;
  }
  if (findType == NEXT_FND) return outcome;
  if (BuildFindRange(type, findType, argument, startImage.data(), endImage.data(),
                     kDataFileTable) != 1 ||
      SetFindRange(slot, GetFindKeyName(type, findType, argument), startImage.data(),
                   endImage.data()) != 1)
    return outcome;
  outcome.result = BuildHitList(type, findType, slot, argument, &outcome.count, kDataFileTable,
                                progress, start, end);
  return outcome;
}

}  // namespace

bool LockTypeForFind(int16_t number) {
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    if (LockDBFile(number)) return true;
    Sleep(kLockPause);
  }
  ReplaceFileError(kErrorTypeLockRefused);
  return false;
}

bool SyncFindRuns(const void* argument) {
  if (argument == nullptr) return false;
  ByteView a(argument);
  int slot = GetPDAIdx(static_cast<int16_t>(a.Int16(0)));
  return slot >= 0 && slot < kPdaSlotCount && a.UInt32(6) >= a.UInt32(2);
}

HGLOBAL FindDBRecord(int16_t type, int16_t findType, const void* argument, int16_t* count,
                     HWND progress, WPARAM start, WPARAM end) {
  LibraryLock lock;
  type = BaseType(type);
  if (IsDebugMode() != kDebugOff) {
    DebugPrintf("[FindDBRecord]: Start FileType=%s, FindType=%s", GetRecName(type),
                GetFindName(findType));
    Debug_FindDump(type, findType, argument, "");
  }
  RecordCallFrame frame(kFindOperation);
  if (frame.IsTopLevel()) PutBackDeferredMessageMode();
  if (count != nullptr) *count = 0;
  SetProgressPosition(progress, start);

  FindOutcome outcome;
  if (count != nullptr && OpenDataType(type, kDataFileKind) == 1) {
    if (LockTypeForFind(type)) {
      outcome = RunFind(type, findType, argument, progress, start, end, nullptr);
      if (outcome.result == 0 || !outcome.oneHit || IsPictureByAddress(type, findType))
        ReleaseDataType(type, kDataFileKind);
      SetProgressPosition(progress, end);
      UnlockDBFile(type);
    } else {
      ReleaseDataType(type, kDataFileKind);
    }
  }
  if (count != nullptr) *count = outcome.count;
  DebugPrintf("[FindDBRecord]: Exit result=%s count=%d code=%d", Outcome(outcome.result != 0),
              outcome.count, GetFileError());
  return outcome.result;
}

BOOL FindDBRecordInfo(int16_t type, int16_t findType, const void* argument, RecordInfo* info) {
  ClearFileError();
  type = BaseType(type);
  if (info == nullptr) return FALSE;
  std::memset(info, 0, sizeof *info);
  info->type = type;
  if (OpenDataType(type, kDataFileKind) != 1) return FALSE;
  if (!LockTypeForFind(type)) {
    ReleaseDataType(type, kDataFileKind);
    return FALSE;
  }
  FindOutcome outcome = RunFind(type, findType, argument, 0, 0, 0, info);
  if (outcome.result == 0 || IsPictureByAddress(type, findType)) ReleaseDataType(type, kDataFileKind);
  UnlockDBFile(type);
  return outcome.result != 0 ? TRUE : FALSE;
}
