#include "data/store/sortable_keys.h"

#include <algorithm>
#include <cstring>

#include "data/core/file_error.h"
#include "data/core/record_types.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"

namespace {

// The one key whose numeric part stays in native order: it shares its bytes with the first
// part of Address+RecType, which is converted once through that key.
constexpr char kUnencodedKey[] = "AddressKey";

// Converts one numeric part at `field`; false for a part type held as it is.
bool ConvertPart(BYTE type, BYTE* field, DWORD room, bool encode) {
  BYTE converted[8];
  DWORD width;
  switch (type) {
    case kPartEncodedInt16:
      width = 2;
      if (room < width) return false;
      (encode ? KeyEncodeInt16 : KeyDecodeInt16)(converted, field);
      break;
    case kPartEncodedInt32:
      width = 4;
      if (room < width) return false;
      (encode ? KeyEncodeInt32 : KeyDecodeInt32)(converted, field);
      break;
    case kPartEncodedDouble:
      width = 8;
      if (room < width) return false;
      (encode ? KeyEncodeDouble : KeyDecodeDouble)(converted, field);
      break;
    default:
      return false;
  }
  // Not converted in place: the 16-bit coders write their first byte before reading the last.
  std::memcpy(field, converted, width);
  return true;
}

int ConvertRecordKeys(int type, SHORT slot, void* record, DWORD length, bool encode) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr || record == nullptr) return 0;
  if (IsamGetFile(slot) == nullptr) {
    SetFileError(IsamErrorCode());
    return 0;
  }
  auto* bytes = static_cast<BYTE*>(record);
  for (int k = 0; k < attr->keyCount; ++k) {
    const char* name = attr->keys[k].name;
    if (std::strcmp(name, kUnencodedKey) == 0) continue;
    SHORT number;
    KeyDescription key;
    if (IsamFindKeyName(name, &number) != 0 || IsamGetKeyInfo(number, &key) != 0) {
      SetFileError(IsamErrorCode());
      return 0;
    }
    // A multi-value key repeats its one part; any other key has its parts side by side.
    int parts = key.multiValue ? 1 : std::min<int>(key.partCount, kMaxKeyParts);
    int elements = key.multiValue ? key.partCount : 1;
    for (int p = 0; p < parts; ++p) {
      for (int e = 0; e < elements; ++e) {
        DWORD offset = key.parts[p].offset + static_cast<DWORD>(e) * key.parts[p].length;
        if (offset >= length) continue;
        ConvertPart(key.parts[p].type, bytes + offset, length - offset, encode);
      }
    }
  }
  return 1;
}

}  // namespace

int EncodeRecordKeys(int type, SHORT slot, void* record, int selector, DWORD length) {
  return ConvertRecordKeys(type, slot, record, length, true);
}

int DecodeRecordKeys(int type, SHORT slot, void* record, int selector, DWORD length) {
  return ConvertRecordKeys(type, slot, record, length, false);
}
