#include "data/store/find_acceptance.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/record_keys.h"
#include "data/store/address_packing.h"
#include "data/store/byte_view.h"
#include "data/store/data_type_state.h"
#include "data/store/find_conditions.h"
#include "data/store/find_keys.h"
#include "data/store/large_object_format.h"
#include "data/store/loading_guard.h"
#include "data/store/memo_tree_walk.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/todo_day_passes.h"
#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"

namespace {

// Valid for the types HasSecretByte names; in a picture the same offset starts the key of its
// address.
constexpr DWORD kSecretAt = 8;
constexpr uint16_t kUnsetWord = 0xFFFF;

bool HasSecretByte(int type) {
  return (type >= 1 && type <= 4) || type == kAddressType || type == 21;
}

// The fields of a record whose length the caller has checked.
class Record {
 public:
  explicit Record(const void* bytes) : view_(bytes), bytes_(static_cast<const BYTE*>(bytes)) {}
  const BYTE* At(DWORD offset) const { return bytes_ + offset; }
  int Word(DWORD offset) const { return view_.UInt16(offset); }
  int32_t Long(DWORD offset) const { return view_.Int32(offset); }
  BYTE Byte(DWORD offset) const { return view_.Byte(offset); }

 private:
  ByteView view_;
  const BYTE* bytes_;
};

// A type without a division field counts as division 0, so InDivision then looks for 0 in the
// list.
int32_t DivisionOf(int type, const Record& r) {
  const RecordHeaderOffsets* header = FindRecordHeader(type);
  if (header == nullptr || header->division == kNoField) return 0;
  return r.Long(static_cast<DWORD>(header->division));
}

bool Secret(const ByteView& a, DWORD filterAt, const Record& r) {
  return PassesHideFlag(a.Int32(filterAt), r.Byte(kSecretAt)) != 0;
}

bool InDivision(int type, const ByteView& a, DWORD listAt, const Record& r) {
  return IsKeyInList(a.Get<HGLOBAL>(listAt), DivisionOf(type, r)) != 0;
}

// A group of -1 in the argument accepts a record of any group.
bool GroupMatches(const ByteView& a, DWORD groupAt, const Record& r, DWORD recordAt) {
  return a.Int32(groupAt) == -1 || a.Int32(groupAt) == r.Long(recordAt);
}

// The window test of a find by date: a window of four zero words tests nothing.
bool InTimeWindow(const BYTE* arg, const Record& r, DWORD startAt, DWORD endAt) {
  static const BYTE kNoWindow[8] = {};
  if (std::memcmp(arg + 12, kNoWindow, sizeof kNoWindow) == 0) return true;
  // Overlap test with both ends included. For a window of 9:00 to 10:00, a record from 10:00 to
  // 11:00 passes, since 10:00 is not after 10:00 and 11:00 is not before 9:00.
  return CompareTime(r.At(startAt), arg + 16) <= 0 && CompareTime(r.At(endAt), arg + 12) >= 0;
}

bool AllSet(const Record& r, DWORD at, int words) {
  for (int i = 0; i < words; ++i)
    if (r.Word(at + 2 * i) == kUnsetWord) return false;
  return true;
}

// Hour and minute as two words, the layout CompareTime reads. Seconds are dropped, so a time stays
// equal to now for its whole minute.
void Now(BYTE* time) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const uint16_t words[2] = {now.wHour, now.wMinute};
  std::memcpy(time, words, sizeof words);
}

// The to-do find by date, by the day relation and pass of the running search.
bool TodoDayHit(int type, const ByteView& a, const Record& r) {
  if (!Secret(a, 10, r) || !InDivision(type, a, 6, r)) return false;
  if (r.Byte(56) != 0 && r.Byte(58) != 0) return false;
  const TodoDayPasses& passes = TodoPasses();
  if (passes.relation == kDayToday) {
    if (passes.pass == 3) return CompareWithToday(r.At(24)) == 0;
    // The order of these tests counts: a missing due date accepts before the times are read, and a
    // missing start time settles the result before the start date is compared.
    if (r.Word(36) == kUnsetWord) return true;
    if (r.Word(42) == kUnsetWord) return passes.pass != 2;
    if (CompareWithToday(r.At(30)) != 0) return false;
    if (!AllSet(r, 42, 4)) return true;
    BYTE now[4];
    Now(now);
    // An end time of 10:30 still passes at 10:30 and fails from 10:31.
    return CompareTime(now, r.At(46)) <= 0;
  }
  if (passes.relation == kDayAfter) return !AllSet(r, 42, 4);
  return true;
}

// The option rules of the to-do finds over a date range.
bool TodoOptionsHit(const BYTE* arg, const ByteView& a, const Record& r) {
  const int32_t normal = a.Int32(20), finished = a.Int32(24), overdue = a.Int32(28),
                hidden = a.Int32(36);
  // Finished to-dos are settled here and do not reach the due-date rules. With the hidden option
  // on, byte 58 is ignored and the date at 24 must lie in the range asked, ends included.
  if (r.Byte(56) == 1) {
    if (finished == 0) return false;
    if (hidden == 0) return r.Byte(58) != 1;
    return CompareDate(r.At(24), arg) >= 0 && CompareDate(r.At(24), arg + 6) <= 0;
  }
  const int dueDay = CompareWithToday(r.At(36));
  bool late = false;
  // A to-do without a due date is never late, whatever its times and the days asked.
  if (AllSet(r, 42, 4) && r.Word(36) != kUnsetWord) {
    if (dueDay == 0) {
      BYTE now[4];
      Now(now);
      late = CompareTime(r.At(46), now) <= 0;
    } else {
      if (CompareTime(arg, arg + 6) == 0) return false;
      late = (dueDay > 0 && normal == 1) || (dueDay < 0 && overdue == 1);
    }
  }
  if (hidden == 0 && r.Byte(57) != 0 && (dueDay < 0 || late)) return false;
  // An overdue to-do answers to the overdue option alone: due yesterday, with overdue 0 and normal
  // 1, it is rejected here before normal is looked at.
  if (dueDay < 0 || late) return overdue != 0;
  return normal != 0;
}

bool TodoRangeHit(int type, int findType, const BYTE* arg, const ByteView& a, const Record& r) {
  if (!Secret(a, 32, r) || !InDivision(type, a, 12, r) || !GroupMatches(a, 16, r, 50))
    return false;
  if (CompareDate(r.At(30), arg + 6) > 0) return false;
  if (!(findType == TODO_FND && r.Byte(56) == 1) && CompareDate(r.At(36), arg) < 0) return false;
  return TodoOptionsHit(arg, a, r);
}

// The address record a picture names: the library's own read for the data file; in the
// exchange file only while its address type is open, which a find must not change.
HGLOBAL ReadPictureAddress(const RecKey& key, int selector) {
  if (selector != kExchangeFileTable) return ReadRecordInternal(kAddressType, &key);
  const DataTypeState* state = GetDataTypeState(kAddressType, selector);
  if (state == nullptr || state->engineSlot == kTypeNotOpen) return 0;
  return ReadOpenTypeRecord(kAddressType, &key, selector, true);
}

// A picture is a hit of UPDT_FND when its address, if there is one, lies in the list.
bool PictureAddressInDivision(const ByteView& a, const Record& r, int selector) {
  HGLOBAL list = a.Get<HGLOBAL>(8);
  if (list == 0) return true;
  RecKey key;
  std::memcpy(&key, r.At(8), sizeof key);
  int32_t error = GetFileError();
  HGLOBAL address = ReadPictureAddress(key, selector);
  // A picture without its address passes; the failed read is not the find's error.
  ClearFileError();
  if (error != 0) SetFileError(error);
  if (address == 0) return true;
  bool inList = true;
  // A block too short to hold a whole address is not read and counts as in the list.
  if (GlobalSize(address) >= kAddressRecordSize)
    inList = IsKeyInList(list, Record(static_cast<const BYTE*>(GlobalLock(address))).Long(10)) != 0;
  GlobalUnlock(address);
  GlobalFree(address);
  return inList;
}

// The fields each test reads lie within this many bytes.
DWORD BytesTested(int type, int findType) {
  // StepMemoWalk gets a bare pointer without a length, so the whole fixed part of a memo must be
  // there, whatever the type.
  if (findType == MEMO_FND) return kMemoFixedSize;
  if (type == kAddressType) return kAddressRecordSize;
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  return attr != nullptr ? attr->fixedSize : 0;
}

// The argument's layout changes with the find type, and under DATE_FND with type 3 as well: the
// hide flag is at 24 for type 1, at 10 for type 3 and at 20 under GRUP_FND. Pairs without a rule
// pass.
bool Hit(int type, int findType, const BYTE* arg, const Record& r, int selector) {
  ByteView a(arg);
  switch (findType) {
    case DATE_FND:
      switch (type) {
        case 1:
          return Secret(a, 24, r) && InTimeWindow(arg, r, 28, 32) && InDivision(type, a, 20, r);
        case 2:
          return Secret(a, 24, r) && CompareDate(r.At(28), arg) >= 0 && InDivision(type, a, 20, r);
        case 3:
          return TodoDayHit(type, a, r);
        case 4:
          return Secret(a, 24, r) && CompareDate(r.At(30), arg) >= 0 &&
                 InTimeWindow(arg, r, 48, 52) && InDivision(type, a, 20, r);
        default:
          return true;
      }
    case GRUP_FND:
      switch (type) {
        case 1:
          return Secret(a, 20, r) && CompareDate(arg, r.At(22)) <= 0 &&
                 CompareDate(r.At(22), arg + 6) <= 0 && InDivision(type, a, 12, r);
        case 2:
          // Overlap of two date ranges: for 10 to 20 May, a record from 18 to 25 May passes, as 18
          // is not after 20 and 25 is not before 10. Types 3 and 4 do the same at their own
          // offsets.
          return Secret(a, 20, r) && CompareDate(r.At(22), arg + 6) <= 0 &&
                 CompareDate(r.At(28), arg) >= 0 && InDivision(type, a, 12, r);
        case 3:
          return Secret(a, 20, r) && CompareDate(r.At(30), arg + 6) <= 0 &&
                 CompareDate(r.At(36), arg) >= 0 && InDivision(type, a, 12, r);
        case 4:
          return Secret(a, 20, r) && CompareDate(r.At(24), arg + 6) <= 0 &&
                 CompareDate(r.At(30), arg) >= 0 && InDivision(type, a, 12, r);
        default:
          return true;
      }
    case TODO_FND:
    case kTodoRangeFind:
      if (type == 3) return TodoRangeHit(type, findType, arg, a, r);
      if (type == 4 && findType == TODO_FND)
        return Secret(a, 32, r) && r.Word(10) == 2 && CompareDate(r.At(30), arg) >= 0 &&
               InDivision(type, a, 12, r) && GroupMatches(a, 16, r, 56);
      return true;
    case RETD_FND:
    case RESC_FND:
      return type != 4 || (Secret(a, 12, r) && InDivision(type, a, 4, r) && GroupMatches(a, 8, r, 56));
    case REPT_FND:
      return type < 1 || type > 4 || Secret(a, 8, r);
    case ALRM_FND:
      return type < 1 || type > 4 || Secret(a, 10, r);
    case UPDT_FND:
      if (type == kPictureType) return PictureAddressInDivision(a, r, selector);
      if ((type >= 1 && type <= 4) || type == 21 || type == kAddressType)
        return InDivision(type, a, 8, r);
      return true;
    case DVSN_FND:
      return InDivision(type, a, 0, r) && (!HasSecretByte(type) || Secret(a, 4, r));
    case RTYP_FND:
      return type != 21 || Secret(a, 2, r);
    case MEMO_FND:
      return type != 21 || StepMemoWalk(r.At(0)) != 0;
    default:
      return true;
  }
}

}  // namespace

int FilterFoundRecord(int type, int findType, const void* argument, const void* record,
                      DWORD length, int selector) {
  if (record == nullptr || length < BytesTested(type, findType)) return 0;
  if (argument == nullptr && NeedsArgument(findType)) return 0;
  // Gives the rules a valid pointer when the find needs no argument; such a find type must
  // therefore have no rule that reads past this one byte.
  static const BYTE kNoArgument[1] = {};
  const BYTE* arg = argument != nullptr ? static_cast<const BYTE*>(argument) : kNoArgument;
  return Hit(type, findType, arg, Record(record), selector) ? 1 : 0;
}

// DVSN_FND counts for whatever type, UPDT_FND for addresses alone, although Hit has UPDT_FND rules
// for further types.
bool HitListFilters(int type, int findType) {
  return (type == kAddressType && findType == UPDT_FND) || findType == DVSN_FND;
}
