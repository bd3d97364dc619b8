#include "data/store/type_key_descriptions.h"

#include <cstring>

// The record-type table names the engine's part types by their numbers.
static_assert(kTypePartBytes == kPartRaw && kTypePartInt16 == kPartEncodedInt16 &&
              kTypePartInt32 == kPartEncodedInt32);
static_assert(kMaxTypeKeyParts <= kMaxKeyParts);

bool GetTypeKeyDescription(int type, int keyNumber, KeyDescription* description) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr || description == nullptr || keyNumber < 0 || keyNumber >= attr->keyCount)
    return false;
  const RecordKeyDefinition& key = attr->keys[keyNumber];
  KeyDescription made;
  std::memset(&made, 0, sizeof made);
  std::strncpy(made.name, key.name, sizeof made.name - 1);
  made.duplicates = static_cast<WORD>(key.duplicates);
  made.partCount = static_cast<WORD>(key.partCount);
  for (int p = 0; p < key.partCount; ++p) {
    made.parts[p].offset = key.parts[p].offset;
    made.parts[p].length = static_cast<BYTE>(key.parts[p].length);
    made.parts[p].type = static_cast<BYTE>(key.parts[p].type);
  }
  *description = made;
  return true;
}
