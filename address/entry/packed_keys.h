// Keys inside packed records (addresses, joint names, history rows, pictures) are copied by
// their bytes: such a record may lie at any address, so its key cannot be bound as a RecKey.
#pragma once

#include <cstring>

#include "data/core/rec_key.h"

inline RecKey PackedKeyAt(const void* at) {
  RecKey key;
  std::memcpy(&key, at, sizeof key);
  return key;
}

inline void PutPackedKey(void* at, const RecKey& key) { std::memcpy(at, &key, sizeof key); }
