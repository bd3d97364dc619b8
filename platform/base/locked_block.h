// A movable global block held locked while a scope works on it, and unlocked on every way out of
// it, seen as an array of T (of bytes, unless a type is given). What it reads is cut to what the
// block holds, since blocks, their sizes and their counts may come from a data file: a record
// copy held by a list line, or a table of a data file's preferences.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/base/global_memory.h"

template <class T = std::byte>
class LockedBlock {
 public:
  using Address = std::conditional_t<std::is_const_v<T>, const void*, void*>;

  // The whole block, as many entries as it holds; nothing for no block or one that cannot be
  // locked.
  explicit LockedBlock(HGLOBAL block) : block_(block) {
    if (block == 0) return;
    entries_ = static_cast<T*>(GlobalLock(block));
    if (entries_ != nullptr) bytes_ = GlobalSize(block);
    count_ = bytes_ / sizeof(T);
  }
  // The block's first `count` entries, or as many as it holds; for a count of 0 the block is
  // not locked at all.
  LockedBlock(HGLOBAL block, size_t count) : block_(block) {
    if (block == 0 || count == 0) return;
    entries_ = static_cast<T*>(GlobalLock(block));
    if (entries_ != nullptr) bytes_ = GlobalSize(block);
    count_ = std::min(count, bytes_ / sizeof(T));
  }
  ~LockedBlock() {
    if (entries_ != nullptr) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  // The block's address; null when it is not locked.
  Address data() const { return entries_; }
  // How many entries may be read: for a block of bytes, its size.
  size_t size() const { return count_; }
  T& operator[](size_t index) const { return entries_[index]; }
  T* begin() const { return entries_; }
  T* end() const { return entries_ + count_; }
  // The block as a record of at least the struct's size; null when it is shorter or not locked.
  template <typename Record>
  Record* As() const {
    return bytes_ >= sizeof(Record) ? static_cast<Record*>(data()) : nullptr;
  }

 private:
  HGLOBAL block_;
  T* entries_ = nullptr;
  size_t bytes_ = 0;  // the block's size, 0 while it is not locked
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
  LockedBlock<const char> bytes(block);
  return std::vector<char>(bytes.begin(), bytes.end());
}

// A new movable block holding a copy of the bytes; 0 when memory fails.
inline HGLOBAL NewBlockOf(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == 0) return 0;
  {
    LockedBlock<char> to(block);
    if (to.data() == nullptr) {
      GlobalFree(block);
      return 0;
    }
    std::memcpy(to.data(), bytes, size);
  }
  return block;
}
