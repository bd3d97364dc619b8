/*
 * Searches a type already open in the exchange file and gives back either a memory block of hits
 * or the details of one record. Both entry points clear the file error, check the type and find
 * type against the tables, and take the engine slot from the type's entry. The block find steps
 * through variable-length types one record at a time and gathers a hit list for the others. The
 * details find uses FindRecordStep for either kind, under the type's lock.
 */
#include "data/store/exchange_find.h"

#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_names.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/server/data_file_lock.h"
#include "data/store/data_type_state.h"
#include "data/store/find_bounds.h"
#include "data/store/find_dump.h"
#include "data/store/find_engine.h"
#include "data/store/find_keys.h"
#include "data/store/find_range.h"
#include "data/store/find_records.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/record_bookkeeping.h"

namespace {

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

// The engine slot of a type open in the exchange file, or kTypeNotOpen with file error -602.
SHORT OpenSlot(int type) {
  const DataTypeState* state = GetDataTypeState(type, kExchangeFileTable);
  if (state != nullptr && state->engineSlot != kTypeNotOpen) return state->engineSlot;
  SetFileError(kIsamBadSlot);
  return kTypeNotOpen;
}

// The read mode in force when the find runs decides this, so a caller must set it before the call.
BOOL KeepMemoStubs() { return GetRecordType() == kReadMemoStubs ? TRUE : FALSE; }

// One hit of a type with variable-length records, else a hit list; null when nothing is found.
HGLOBAL Find(int16_t type, int16_t findType, const void* argument, int16_t* hits) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr || !IsFindTypeAllowed(type, findType)) return 0;
  SHORT slot = OpenSlot(type);
  if (slot == kTypeNotOpen) return 0;
  std::vector<BYTE> startImage(attr->fixedSize), endImage(attr->fixedSize);
  if (attr->variable == 1) {
    HGLOBAL hit = FindRecordStep(type, findType, slot, argument, startImage.data(),
                                 endImage.data(), kExchangeFileTable, nullptr, KeepMemoStubs());
    if (hit != 0) *hits = 1;
    return hit;
  }
  // NEXT_FND sets no new range and goes on with the one the slot has. Otherwise the order matters:
  // BuildFindRange fills the two images that SetFindRange then gives the engine, and a failure in
  // either ends the find without hits.
  if (findType == NEXT_FND ||
      BuildFindRange(type, findType, argument, startImage.data(), endImage.data(),
                     kExchangeFileTable) != 1 ||
      SetFindRange(slot, GetFindKeyName(type, findType, argument), startImage.data(),
                   endImage.data()) != 1)
    return 0;
  return BuildHitList(type, findType, slot, argument, hits, kExchangeFileTable, 0, 0, 0);
}

}  // namespace

HGLOBAL FindIEPortRecord(int16_t type, int16_t findType, const void* argument, int16_t* count) {
  if (IsDebugMode() != kDebugOff) {
    DebugPrintf("[FindIEPortRecord]: Start FileType=%s, FindType=%s", GetRecName(type),
                GetFindName(findType));
    Debug_FindDump(type, findType, argument, "");
  }
  ClearFileError();
  if (count != nullptr) *count = 0;
  int16_t hits = 0;
  // Without a place for the count no search is made, and the result is null.
  HGLOBAL result = count != nullptr ? Find(type, findType, argument, &hits) : 0;
  if (count != nullptr) *count = hits;
  DebugPrintf("[FindIEPortRecord]: Exit result=%s count=%d code=%d", Outcome(result != 0), hits,
              GetFileError());
  return result;
}

BOOL FindIEPortRecordInfo(int16_t type, int16_t findType, const void* argument,
                          RecordInfo* info) {
  ClearFileError();
  if (info == nullptr) return FALSE;
  std::memset(info, 0, sizeof *info);
  info->type = type;
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr || !IsFindTypeAllowed(type, findType) || findType == OWNR_FND) return FALSE;
  int16_t number = TypeLockNumber(type, kExchangeFileKind);
  if (!LockTypeForFind(number)) return FALSE;
  HGLOBAL found = 0;
  // There is no early return from here on, because the lock just taken must reach UnlockDBFile
  // even when the type is not open.
  SHORT slot = OpenSlot(type);
  if (slot != kTypeNotOpen && (findType != SYNC_FND || SyncFindRuns(argument))) {
    std::vector<BYTE> startImage(attr->fixedSize), endImage(attr->fixedSize);
    found = FindRecordStep(type, findType, slot, argument, startImage.data(), endImage.data(),
                           kExchangeFileTable, info, KeepMemoStubs());
  }
  UnlockDBFile(number);
  return found != 0 ? TRUE : FALSE;
}
