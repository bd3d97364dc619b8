// Reads fields of a fixed-layout record or argument block at byte offsets, whatever their
// alignment. Offsets must lie inside the block; the caller knows its size.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/core/sjis_bytes.h"

class ByteView {
 public:
  explicit ByteView(const void* bytes) : bytes_(static_cast<const char*>(bytes)) {}

  template <class T>
  T Get(size_t offset) const {
    T value;
    std::memcpy(&value, bytes_ + offset, sizeof value);
    return value;
  }
  int Int16(size_t offset) const { return Get<int16_t>(offset); }
  int UInt16(size_t offset) const { return Get<uint16_t>(offset); }
  int32_t Int32(size_t offset) const { return Get<int32_t>(offset); }
  uint32_t UInt32(size_t offset) const { return Get<uint32_t>(offset); }
  uint8_t Byte(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  // A text field of at most `width` bytes, cut at a character boundary.
  std::string Text(size_t offset, size_t width) const {
    return std::string(bytes_ + offset, CharBoundaryWithin(bytes_ + offset, width));
  }

 private:
  const char* bytes_;
};
