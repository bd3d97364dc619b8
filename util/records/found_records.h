// Every record a find of the data library gives, whichever form it answers in (one record per
// call continued by NEXT_FND, or a list of hits back to back).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/core/rec_key.h"

using RecordBytes = std::vector<BYTE>;

// The records of the find, in the order the data library gives them.
VRN_SHARED std::vector<RecordBytes> FindAllRecords(int16_t type, int16_t findType, const void* argument);
// A copy of the stored record of the key; empty when it cannot be read.
VRN_SHARED RecordBytes ReadRecord(int16_t type, const RecKey& key);

// A field of a record from outside; 0 when the record is too short to hold it.
template <class T>
T FieldAt(const RecordBytes& record, size_t offset) {
  T value{};
  if (record.size() >= offset + sizeof(T)) std::memcpy(&value, record.data() + offset, sizeof(T));
  return value;
}
