#include "data/store/byte_fingerprint.h"

#include <cstring>

namespace {

// Odd constants with well-spread bits; four lanes keep the multipliers busy side by side.
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

uint64_t Rotate(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

uint64_t Word(const unsigned char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

uint64_t Round(uint64_t lane, uint64_t word) { return Rotate(lane + word * kPrime2, 31) * kPrime1; }

}  // namespace

ByteFingerprint::ByteFingerprint()
    : lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1} {}

void ByteFingerprint::Mix(const unsigned char* stripe) {
  for (int i = 0; i < 4; ++i) lanes_[i] = Round(lanes_[i], Word(stripe + 8 * i));
}

void ByteFingerprint::Add(const void* bytes, size_t count) {
  const auto* in = static_cast<const unsigned char*>(bytes);
  total_ += count;
  if (pendingSize_ > 0) {
    size_t take = kStripe - pendingSize_ < count ? kStripe - pendingSize_ : count;
    std::memcpy(pending_ + pendingSize_, in, take);
    pendingSize_ += take;
    in += take;
    count -= take;
    if (pendingSize_ < kStripe) return;
    Mix(pending_);
    pendingSize_ = 0;
  }
  // The lanes kept in locals: written through `this`, they would be read back after every
  // stripe, as the bytes read may be taken to alias them.
  uint64_t lanes[4] = {lanes_[0], lanes_[1], lanes_[2], lanes_[3]};
  for (; count >= kStripe; in += kStripe, count -= kStripe)
    for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], Word(in + 8 * i));
  std::memcpy(lanes_, lanes, sizeof lanes);
  std::memcpy(pending_, in, count);
  pendingSize_ = count;
}

uint64_t ByteFingerprint::Value() const {
  uint64_t value = Rotate(lanes_[0], 1) + Rotate(lanes_[1], 7) + Rotate(lanes_[2], 12) + Rotate(lanes_[3], 18);
  for (uint64_t lane : lanes_) value = (value ^ Round(0, lane)) * kPrime1 + kPrime3;
  value += total_;
  size_t at = 0;
  for (; at + 8 <= pendingSize_; at += 8) value = Rotate(value ^ Round(0, Word(pending_ + at)), 27) * kPrime1 + kPrime3;
  for (; at < pendingSize_; ++at) value = Rotate(value ^ (pending_[at] * kPrime3), 11) * kPrime1;
  value ^= value >> 33;
  value *= kPrime2;
  value ^= value >> 29;
  value *= kPrime3;
  value ^= value >> 32;
  return value;
}
