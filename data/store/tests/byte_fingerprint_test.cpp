#include "data/store/byte_fingerprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

uint64_t Whole(const std::string& bytes) {
  ByteFingerprint fingerprint;
  fingerprint.Add(bytes.data(), bytes.size());
  return fingerprint.Value();
}

std::string Bytes(size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

TEST(ByteFingerprint, TheSameBytesGiveTheSameValueHoweverTheyAreCut) {
  const std::string bytes = Bytes(1000);
  const uint64_t whole = Whole(bytes);
  for (size_t piece : {1u, 3u, 7u, 31u, 32u, 33u, 64u, 999u}) {
    ByteFingerprint fingerprint;
    for (size_t at = 0; at < bytes.size(); at += piece)
      fingerprint.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(fingerprint.Value(), whole) << "pieces of " << piece;
  }
  ByteFingerprint withEmpty;
  withEmpty.Add(bytes.data(), 500);
  withEmpty.Add(bytes.data(), 0);
  withEmpty.Add(bytes.data() + 500, 500);
  EXPECT_EQ(withEmpty.Value(), whole);
}

TEST(ByteFingerprint, AnyChangedByteOrLengthChangesTheValue) {
  const std::string bytes = Bytes(100);
  const uint64_t original = Whole(bytes);
  // A byte in the first stripe, in a middle one, in the last whole one and in the tail.
  for (size_t at : {0u, 5u, 40u, 95u, 96u, 99u}) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_NE(Whole(changed), original) << "byte " << at;
  }
  // Trailing zeros and bytes moved between stripes are no longer the same bytes.
  EXPECT_NE(Whole(bytes + std::string(1, '\0')), original);
  EXPECT_NE(Whole(bytes.substr(32) + bytes.substr(0, 32)), original);
  EXPECT_NE(Whole(std::string(64, '\0')), Whole(std::string(63, '\0')));
  EXPECT_NE(Whole(std::string()), Whole(std::string(1, '\0')));
}

}  // namespace
