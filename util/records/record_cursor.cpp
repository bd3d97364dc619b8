#include "util/records/record_cursor.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "util/main_frame_requests.h"

namespace {

// The cursor: a movable block of 8-byte keys ended by one whose second word is 0.
struct Cursor {
  HGLOBAL keys = 0;
  int position = 0;
  int total = 0;  // entries the block holds, less the end entry
};
Cursor cursor;

void EndCursor() {
  if (cursor.keys != 0) GlobalFree(cursor.keys);
  cursor = {};
}

// The module that owns the records of a type; any other type asks the request kind's module.
int OwningModule(int type, int kind) {
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType:
    case kHolidayType:
      return 1;
    case kTodoType:
      return 2;
    case kAddressType:
      return 3;
    case kMemoType:
      return 4;
    default:
      return kind;
  }
}

// The module's keys for the request: a range for kCursorDateRange, else the scope of the kind.
HGLOBAL AskModule(int type, int kind, short* condition) {
  int module = OwningModule(type, kind);
  if (kind == kCursorDateRange) {
    int32_t range[2];
    std::memcpy(range, condition, sizeof range);
    HGLOBAL keys = U_GetSendRangeData(type == kPeriodScheduleType ? 3 : 0, range, module);
    std::memcpy(condition, range, sizeof range);
    return keys;
  }
  int low = type == kPeriodScheduleType ? 3 : type == kAddressType ? 0 : static_cast<uint16_t>(*condition);
  return U_GetSendData(low, kind, module);
}

// The key of an entry of a key list.
RecKey KeyAt(const BYTE* list, int index) {
  RecKey key;
  std::memcpy(&key, list + 8 * index, sizeof key);
  return key;
}

// Every record of the type in record order, at most `count` keys in a list of count + 1.
HGLOBAL KeysOfEveryRecord(int type, int count) {
  HGLOBAL keys = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 * (static_cast<SIZE_T>(count) + 1));
  if (keys == 0) return 0;
  BYTE* list = static_cast<BYTE*>(GlobalLock(keys));
  int16_t hits = 0;
  int stored = 0;
  for (HGLOBAL record = FindDBRecord(static_cast<int16_t>(type), RKEY_FND, nullptr, &hits, 0, 0, 0); record != 0;
       record = FindDBRecord(static_cast<int16_t>(type), NEXT_FND, nullptr, &hits, 0, 0, 0)) {
    // Records written since the count are left for the next walk: the list holds no more.
    if (stored < count && GlobalSize(record) >= sizeof(RecKey)) {
      std::memcpy(list + 8 * stored, GlobalLock(record), sizeof(RecKey));
      GlobalUnlock(record);
      ++stored;
    }
    GlobalFree(record);
  }
  GlobalUnlock(keys);
  return keys;
}

// Reads the entry at the position, moves on, and ends the cursor after the last entry.
HGLOBAL Step(int type, bool takeEmptyKey) {
  const BYTE* list = static_cast<const BYTE*>(GlobalLock(cursor.keys));
  RecKey key = KeyAt(list, cursor.position);
  GlobalUnlock(cursor.keys);
  HGLOBAL record = key.word[1] != 0 || takeEmptyKey ? ReadDBRecord(static_cast<int16_t>(type), &key) : 0;
  if (++cursor.position >= cursor.total) EndCursor();
  return record;
}

}  // namespace

VRN_API int U_GetVRNRecCnt(int type, int kind, short* condition) {
  EndCursor();
  if (kind == kCursorNext || condition == nullptr) return 0;
  if (kind == kCursorAllRecords && type != kAddressType)
    return static_cast<int>(GetDBRecCount(static_cast<int16_t>(type), 0));
  HGLOBAL keys = AskModule(type, kind, condition);
  if (keys == 0) return 0;
  SIZE_T entries = GlobalSize(keys) / 8;
  const BYTE* list = static_cast<const BYTE*>(GlobalLock(keys));
  int count = 0;
  while (static_cast<SIZE_T>(count) < entries && KeyAt(list, count).word[1] != 0) ++count;
  GlobalUnlock(keys);
  GlobalFree(keys);
  return count;
}

VRN_API HGLOBAL U_GetVRNRecord(int type, int kind, short* condition) {
  if (kind == kCursorNext) return cursor.keys != 0 ? Step(type, false) : 0;
  if (condition == nullptr) return 0;
  EndCursor();
  HGLOBAL keys = kind == kCursorAllRecords && type != kAddressType
                     ? KeysOfEveryRecord(type, U_GetVRNRecCnt(type, kCursorAllRecords, condition))
                     : AskModule(type, kind, condition);
  if (keys == 0) return 0;
  // A block from a module is foreign: it holds what its size says, and nothing without a key.
  int entries = static_cast<int>(GlobalSize(keys) / 8);
  if (entries == 0) {
    GlobalFree(keys);
    return 0;
  }
  cursor.keys = keys;
  cursor.total = entries - 1;
  cursor.position = 0;
  // The memo pad's list may begin with the top memo, whose key is {0, 0}.
  return Step(type, type == kMemoType);
}
