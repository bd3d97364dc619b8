#include "data/store/type_key_descriptions.h"

#include <cstring>

#include "data/engine/logical_file.h"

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

bool MatchesTypeDefinition(int type, SHORT slot) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  const IsamFile* file = IsamGetFile(slot);
  if (attr == nullptr || file == nullptr) return false;
  if (file->recordLength != attr->fixedSize || file->variableLength != (attr->variable != 0 ? 1 : 0) ||
      file->keys.size() != attr->keyCount)
    return false;
  for (int number = 0; number < attr->keyCount; ++number) {
    KeyDescription wanted, stored;
    if (!GetTypeKeyDescription(type, number, &wanted) || IsamGetKeyInfo(static_cast<SHORT>(number + 1), &stored) != 0)
      return false;
    if (std::memcmp(wanted.name, stored.name, sizeof wanted.name) != 0 || wanted.duplicates != stored.duplicates ||
        wanted.partCount != stored.partCount || stored.multiValue != 0)
      return false;
    for (int part = 0; part < wanted.partCount; ++part) {
      const KeyDescription::Part& a = wanted.parts[part];
      const KeyDescription::Part& b = stored.parts[part];
      if (a.offset != b.offset || a.length != b.length || a.type != b.type || b.order != 0) return false;
    }
  }
  return true;
}
