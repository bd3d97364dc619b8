#include "data/store/find_bounds.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/store/byte_view.h"
#include "data/store/data_type_state.h"
#include "data/store/find_conditions.h"
#include "data/store/find_keys.h"
#include "data/store/memo_tree_walk.h"
#include "data/store/sortable_keys.h"
#include "data/store/todo_day_passes.h"
#include "platform/base/last_error.h"

namespace {

constexpr int32_t kHighestLong = 0x7FFFFFFF;
constexpr int16_t kHighestShort = 0x7FFF;

// The two images of a range, written at the parts of one key of the type.
class RangeImages {
 public:
  RangeImages(int type, const char* keyName, void* start, void* end, DWORD size)
      : key_(FindTypeKey(type, keyName)),
        images_{static_cast<BYTE*>(start), static_cast<BYTE*>(end)},
        size_(size) {}

  // Writes `length` bytes into part `part` of one image (0 start, 1 end), at `within` bytes
  // into the part; nothing when the type lacks the key or the bytes do not fit.
  void Put(int image, int part, const void* bytes, DWORD length, DWORD within = 0) {
    if (key_ == nullptr || part >= key_->partCount) return;
    DWORD at = key_->parts[part].offset + within;
    if (at + length > size_) return;
    std::memcpy(images_[image] + at, bytes, length);
  }
  void Both(int part, const void* bytes, DWORD length) {
    Put(0, part, bytes, length);
    Put(1, part, bytes, length);
  }
  template <class T>
  void Value(int image, int part, T value) {
    Put(image, part, &value, sizeof value);
  }
  void Fill(int image, int part, BYTE byte, DWORD length, DWORD within = 0) {
    BYTE bytes[16];
    std::memset(bytes, byte, sizeof bytes);
    Put(image, part, bytes, length, within);
  }

 private:
  const RecordKeyDefinition* key_;
  BYTE* images_[2];
  DWORD size_;
};

constexpr DWORD kDateBytes = 6;

// A date whose zero words stand for no limit.
void OpenEndedDate(const BYTE* date, BYTE* out) {
  for (int i = 0; i < 3; ++i) {
    uint16_t word;
    std::memcpy(&word, date + 2 * i, 2);
    if (word == 0) word = 0xFFFF;
    std::memcpy(out + 2 * i, &word, 2);
  }
}

void CommonRange(int type, int findType, const ByteView& a, const BYTE* arg, void* start,
                 void* end, DWORD size) {
  const char* name = GetFindKeyName(type, findType, arg);
  RangeImages r(type, name, start, end, size);
  switch (findType) {
    case RKEY_FND:
      r.Fill(1, 0, 0xFF, 8);
      break;
    case DVSN_FND: {
      std::vector<int32_t> keys = ReadKeyList(a.Get<HGLOBAL>(0));
      int32_t low = 0, high = 0;
      for (size_t i = 0; i < keys.size(); ++i) {
        if (i == 0 || keys[i] < low) low = keys[i];
        if (i == 0 || keys[i] > high) high = keys[i];
      }
      r.Value(0, 0, low);
      r.Value(1, 0, high);
      break;
    }
    case UPDT_FND: {
      int32_t from = a.Int32(0), to = a.Int32(4);
      if (to == 0) to = from != 0 ? kHighestLong : 0;
      r.Value(0, 0, from);
      r.Value(1, 0, to);
      break;
    }
    case REPT_FND:
      r.Both(0, arg, 8);
      break;
    case ALRM_FND:
      r.Both(0, arg, 10);
      if (a.Int16(6) == -1 && a.Int16(8) == -1) {
        r.Fill(0, 0, 0x00, 4, 6);
        r.Fill(1, 0, 0xFF, 4, 6);
      }
      break;
    case GRUP_FND: {
      int32_t group = a.Int32(16);
      r.Value<int32_t>(0, 0, group == -1 ? 0 : group);
      r.Value<int32_t>(1, 0, group == -1 ? kHighestLong : group);
      break;
    }
    default:
      break;
  }
}

// A to-do find by date: the class of the current pass and its dates.
void TodoDayRange(RangeImages& r, const BYTE* asked) {
  const TodoDayPasses& passes = TodoPasses();
  int16_t cls = TodoPassClass(passes.relation, passes.pass);
  BYTE today[kDateBytes];
  GetTodayDate(today);
  const bool isToday = passes.relation == kDayToday;
  const BYTE* last = isToday ? today : asked;
  r.Value(0, 0, cls);
  r.Value(1, 0, cls);
  if (!(isToday && passes.pass < 3)) r.Put(0, 0, last, kDateBytes, 2);
  r.Put(1, 0, last, kDateBytes, 2);
}

// Start and end of a key made of a start date and an end date (TermDate).
void TermRange(RangeImages& r, const BYTE* from, const BYTE* to) {
  r.Put(0, 0, from, kDateBytes, kDateBytes);
  r.Put(1, 0, to, kDateBytes);
  r.Fill(1, 0, 0xFF, kDateBytes, kDateBytes);
}

// Ranges of the pairs whose rule belongs to the record type.
bool TypeRange(int type, int findType, const ByteView& a, const BYTE* arg, void* start,
               void* end, DWORD size) {
  RangeImages r(type, GetFindKeyName(type, findType, arg), start, end, size);
  if (findType == DATE_FND && type == 1) {
    r.Put(0, 0, arg, kDateBytes);
    r.Put(1, 0, arg + 6, kDateBytes);
  } else if (findType == DATE_FND && (type == 2 || type == 4)) {
    TermRange(r, arg, arg + 6);
  } else if (findType == DATE_FND && type == 3) {
    TodoDayRange(r, arg);
  } else if ((findType == TODO_FND || findType == kTodoRangeFind) && (type == 3 || type == 4)) {
    BYTE to[kDateBytes];
    OpenEndedDate(arg + 6, to);
    TermRange(r, arg, to);
  } else if (findType == RETD_FND && type == 4) {
    int16_t repeat = static_cast<int16_t>(a.Int16(2));
    r.Value<int16_t>(0, 0, repeat == -1 ? 0 : repeat);
    r.Value<int16_t>(1, 0, repeat == -1 ? kHighestShort : repeat);
  } else if (findType == RESC_FND && type == 4) {
    r.Both(0, arg, 2);
  } else if (findType == RTYP_FND && type == 5) {
    r.Both(0, arg, 2);
    r.Value<int32_t>(0, 1, 0);
    r.Value<int32_t>(1, 1, kHighestLong);
  } else if (findType == MMDD_FND && type == 5) {
    r.Both(0, arg, 2);
    r.Both(1, arg + 2, 4);
  } else if (findType == DATE_FND && type == 6) {
    r.Both(0, arg, 2);
    r.Both(1, arg + 2, kDateBytes);
  } else if (findType == RTYP_FND && type == 6) {
    r.Both(0, arg, 2);
    r.Fill(1, 1, 0xFF, 1);
  } else if (findType == ADRS_FND && type == 12) {
    int16_t recordType = static_cast<int16_t>(a.Int16(8));
    r.Both(0, arg, 8);
    r.Value<int16_t>(0, 1, recordType == -1 ? 0 : recordType);
    r.Value<int16_t>(1, 1, recordType == -1 ? kHighestShort : recordType);
  } else if (findType == ADRS_FND && (type == 13 || type == 14 || type == 41)) {
    r.Both(0, arg, 8);
  } else if (findType == RTYP_FND && type == 21) {
    r.Value<int16_t>(0, 0, a.Byte(0));
    r.Value<int16_t>(1, 0, a.Byte(0));
  } else if (findType == MEMO_FND && type == 21) {
    r.Both(0, &MemoWalk().nextKey, sizeof(RecKey));
  } else if (findType == LINK_FND && type == 31) {
    int16_t target = static_cast<int16_t>(a.Int16(10));
    bool everyKey = a.UInt32(16) == 0;
    r.Both(0, arg, 2);
    r.Both(1, arg + 2, 8);
    r.Value<int16_t>(0, 2, target == 99 ? 0 : target);
    r.Value<int16_t>(1, 2, target == 99 ? kHighestShort : target);
    if (everyKey) {
      r.Fill(1, 3, 0xFF, 8);
    } else {
      r.Both(3, arg + 12, 8);
    }
  } else if (findType == DKEY_FND && (type == 71 || type == 72)) {
    r.Both(0, arg, 2);
    r.Put(0, 1, arg + 2, 8);
    if (a.UInt32(6) == 0) {
      r.Fill(1, 1, 0xFF, 8);
    } else {
      r.Put(1, 1, arg + 2, 8);
    }
  } else if (findType == RTYP_FND && type == 41) {
    r.Both(0, arg, 2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int BuildFindRange(int type, int findType, const void* argument, void* startImage,
                   void* endImage, int selector) {
  if (findType == NEXT_FND) return 1;
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  const DataTypeState* state = GetDataTypeState(type, selector);
  if (attr == nullptr || state == nullptr || startImage == nullptr || endImage == nullptr)
    return 0;
  if (argument == nullptr && NeedsArgument(findType)) {
    SetFileError(static_cast<int32_t>(ERROR_INVALID_PARAMETER));
    return 0;
  }
  static const BYTE kNoArgument[1] = {};
  const BYTE* arg = argument != nullptr ? static_cast<const BYTE*>(argument) : kNoArgument;
  ByteView a(arg);
  if (!TypeRange(type, findType, a, arg, startImage, endImage, attr->fixedSize))
    CommonRange(type, findType, a, arg, startImage, endImage, attr->fixedSize);
  return EncodeRecordKeys(type, state->engineSlot, startImage, selector, attr->fixedSize) != 0 &&
                 EncodeRecordKeys(type, state->engineSlot, endImage, selector, attr->fixedSize) != 0
             ? 1
             : 0;
}
