// A 64-bit fingerprint of a run of bytes fed in pieces: the same bytes give the same value
// however they are cut. It tells bytes seen before from others where a wrong match costs only
// work left undone, never data; it is no protection against bytes made to match.
#pragma once

#include <cstddef>
#include <cstdint>

class ByteFingerprint {
 public:
  ByteFingerprint();
  void Add(const void* bytes, size_t count);
  uint64_t Value() const;

 private:
  static constexpr size_t kStripe = 32;
  void Mix(const unsigned char* stripe);

  uint64_t lanes_[4];
  unsigned char pending_[kStripe];
  size_t pendingSize_ = 0;
  uint64_t total_ = 0;
};
