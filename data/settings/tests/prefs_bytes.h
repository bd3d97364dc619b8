// Reading fixed-layout records by offset in tests, as other modules read them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/base/global_memory.h"

// A little-endian integer of 1, 2 or 4 bytes at an offset, sign-extended when `isSigned`.
inline int64_t ReadAt(const void* record, int offset, int width, bool isSigned = false) {
  const auto* bytes = static_cast<const uint8_t*>(record) + offset;
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  if (!isSigned) return value;
  if (width == 4) return static_cast<int32_t>(value);
  uint32_t sign = 1u << (8 * width - 1);
  return static_cast<int64_t>(value ^ sign) - sign;
}

// The NUL-terminated text at an offset, at most `size` bytes.
inline std::string TextAt(const void* record, int offset, int size) {
  const char* text = static_cast<const char*>(record) + offset;
  return std::string(text, strnlen(text, size));
}

// One field of a record expected to hold a number.
struct NumberAt {
  int offset;
  int width;
  int64_t value;
};

// The whole of a movable block as bytes, "(none)" without one.
inline std::string BlockImage(HGLOBAL block) {
  if (block == 0) return "(none)";
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  std::string image(bytes, GlobalSize(block));
  GlobalUnlock(block);
  return image;
}

// The locked bytes of a list block; the test unlocks nothing (blocks are freed whole).
inline const uint8_t* BlockBytes(uint32_t block) {
  return static_cast<const uint8_t*>(GlobalLock(block));
}
