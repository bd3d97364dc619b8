// Records as byte vectors in the tests of the record calls: fields put and read at their
// offsets, and the bytes of a block the library returned.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"

using Bytes = std::vector<uint8_t>;

template <class T>
void PutAt(Bytes& record, size_t offset, T value) {
  std::memcpy(record.data() + offset, &value, sizeof value);
}

template <class T>
T GetAt(const Bytes& record, size_t offset) {
  T value{};
  std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

// The bytes of a returned block, which is freed.
inline Bytes TakeBlock(HGLOBAL block) {
  if (block == 0) return {};
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
  Bytes copy(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return copy;
}
