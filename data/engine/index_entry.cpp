#include "data/engine/index_entry.h"

#include <cstring>

#include "data/engine/isam_errors.h"

SHORT BuildEntry(const BYTE* key, int length, LONG position, bool duplicates, BYTE* out) {
  // Without duplicates an empty key would be indistinguishable from the sentinel.
  if (length < 0 || length > kMaxKeyBytes || (length == 0 && !duplicates)) return kIdxKeyTooLong;
  if (position <= 0) return kIdxBadPosition;
  int total = length + kSentinelBytes + (duplicates ? kPositionBytes : 0);
  WriteLittleEndian32(out, static_cast<DWORD>(position));
  out[4] = static_cast<BYTE>(total);
  if (length > 0) std::memcpy(out + 5, key, length);
  if (duplicates) {
    BigEndian32 stored;
    stored = static_cast<DWORD>(position);
    std::memcpy(out + 5 + length, stored.bytes, kPositionBytes);
  }
  out[total - 1] = static_cast<BYTE>(total);
  return 0;
}

void BuildSentinel(DWORD value, BYTE* out) {
  WriteLittleEndian32(out, value);
  out[4] = kSentinelBytes;
  out[5] = kSentinelBytes;
}

bool EntriesAreSound(const BYTE* entries, int used, bool duplicates) {
  int smallest = kSentinelBytes + (duplicates ? kPositionBytes : 0);
  int largest = smallest + kMaxKeyBytes;
  int at = 0;
  while (at < used) {
    if (used - at < kSentinelBytes) return false;
    int length = entries[at + 4];
    bool sentinel = length == kSentinelBytes;
    if (!sentinel && (length < smallest || length > largest)) return false;
    if (length > used - at || entries[at + length - 1] != length) return false;
    if (sentinel && at + length != used) return false;
    at += length;
  }
  return at == used;
}
