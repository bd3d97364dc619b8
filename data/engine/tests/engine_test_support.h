// Building key descriptions and records for the tests of logical files.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "data/engine/logical_file_format.h"

struct PartSpec {
  WORD offset;
  BYTE length;
  BYTE type;
  bool descending = false;
};

inline KeyDescription Key(const char* name, bool duplicates, std::initializer_list<PartSpec> parts,
                          bool multiValue = false, WORD elements = 0) {
  KeyDescription key;
  std::memset(&key, 0, sizeof key);
  std::strncpy(key.name, name, sizeof key.name - 1);
  key.duplicates = duplicates;
  key.partCount = multiValue ? elements : static_cast<WORD>(parts.size());
  key.multiValue = multiValue;
  int i = 0;
  for (const PartSpec& p : parts) {
    key.parts[i].offset = p.offset;
    key.parts[i].length = p.length;
    key.parts[i].type = p.type;
    key.parts[i].order = p.descending ? 0x80 : 0;
    ++i;
  }
  return key;
}

// A record image of `length` bytes with `bytes` written at `offset`.
inline void Put(std::string& record, size_t offset, const void* bytes, size_t length) {
  record.replace(offset, length, static_cast<const char*>(bytes), length);
}
template <class T>
void PutValue(std::string& record, size_t offset, T value) {
  Put(record, offset, &value, sizeof value);
}
