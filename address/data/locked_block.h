// A movable global block held locked while a function works on it, seen as an array of T: the
// lists and tables of the address book live in such blocks. The count is cut to what the block
// holds, since blocks and counts may come from a data file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"

template <class T>
class LockedBlock {
 public:
  LockedBlock(HGLOBAL block, size_t count) : block_(block) {
    if (block == 0 || count == 0) return;
    entries_ = static_cast<T*>(GlobalLock(block));
    if (entries_ != nullptr) count_ = std::min(count, GlobalSize(block) / sizeof(T));
  }
  ~LockedBlock() {
    if (entries_ != nullptr) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  size_t size() const { return count_; }
  T& operator[](size_t index) const { return entries_[index]; }
  T* begin() const { return entries_; }
  T* end() const { return entries_ + count_; }

 private:
  HGLOBAL block_;
  T* entries_ = nullptr;
  size_t count_ = 0;
};

// A copy of the block's first `count` entries (as many as it holds); none for a count below 1.
template <class T>
std::vector<T> CopyOfBlock(HGLOBAL block, int count) {
  if (count <= 0) return {};
  LockedBlock<const T> entries(block, size_t(count));
  return std::vector<T>(entries.begin(), entries.end());
}

// A copy of every byte of the block; none for no block or one that cannot be locked.
inline std::vector<char> BytesOfBlock(HGLOBAL block) {
  std::vector<char> bytes;
  if (block == 0) return bytes;
  const auto* data = static_cast<const char*>(GlobalLock(block));
  if (data == nullptr) return bytes;
  bytes.assign(data, data + GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

// A new movable block holding a copy of the bytes; 0 when memory fails.
inline HGLOBAL NewBlockOf(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  void* to = block != 0 ? GlobalLock(block) : nullptr;
  if (to == nullptr) {
    if (block != 0) GlobalFree(block);
    return 0;
  }
  std::memcpy(to, bytes, size);
  GlobalUnlock(block);
  return block;
}
