// A movable global-memory block locked for the length of a scope, with its size, so that a
// record copy held by a list line is read no further than it goes.
#pragma once

#include "platform/base/global_memory.h"

class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block)
      : block_(block), data_(block != 0 ? GlobalLock(block) : nullptr), size_(data_ != nullptr ? GlobalSize(block) : 0) {}
  ~LockedBlock() {
    if (data_ != nullptr) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  void* data() const { return data_; }
  SIZE_T size() const { return size_; }
  // The block as a record of at least the struct's size; null when it is shorter.
  template <typename Record>
  Record* As() const {
    return size_ >= sizeof(Record) ? static_cast<Record*>(data_) : nullptr;
  }

 private:
  HGLOBAL block_;
  void* data_;
  SIZE_T size_;
};
