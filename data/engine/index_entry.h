// Entries of index nodes: value (little-endian), length L, key bytes, in trees with duplicates
// the record position (big-endian), and L again so that entries can be walked backwards.
// An entry of L = 6 is the sentinel, greater than every key.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/engine/big_endian.h"
#include "data/engine/index_format.h"

inline int EntryLength(const BYTE* entry) { return entry[4]; }
inline bool IsSentinel(const BYTE* entry) { return entry[4] == kSentinelBytes; }
inline DWORD EntryValue(const BYTE* entry) { return ReadLittleEndian32(entry); }
inline void SetEntryValue(BYTE* entry, DWORD value) { WriteLittleEndian32(entry, value); }
inline const BYTE* EntryKey(const BYTE* entry) { return entry + 5; }

// Key bytes of an entry, without the appended position.
inline int EntryKeyLength(const BYTE* entry, bool duplicates) {
  if (IsSentinel(entry)) return 0;
  return EntryLength(entry) - kSentinelBytes - (duplicates ? kPositionBytes : 0);
}

// Compares `n` bytes as unsigned bytes, as memcmp does (by sign), eight and then four at a time:
// keys are short, and a search compares many, so the call to the library costs more than the
// work.
inline int CompareKeyBytes(const BYTE* a, const BYTE* b, int n) {
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "eight bytes are turned round to compare them");
  for (; n >= 8; a += 8, b += 8, n -= 8) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) {
      x = __builtin_bswap64(x);
      y = __builtin_bswap64(y);
      return x < y ? -1 : 1;
    }
  }
  if (n >= 4) {
    // The position of an entry in a tree with duplicates is four bytes.
    uint32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    if (x != y) {
      x = __builtin_bswap32(x);
      y = __builtin_bswap32(y);
      return x < y ? -1 : 1;
    }
    a += 4;
    b += 4;
    n -= 4;
  }
  for (; n > 0; ++a, ++b, --n)
    if (*a != *b) return *a < *b ? -1 : 1;
  return 0;
}

// Compares an entry with a search entry: negative, 0 or positive as the entry is less, equal
// or greater. Keys are compared first, as unsigned bytes and then by length; with `full` set
// in a tree with duplicates, equal keys are then ordered by their appended positions.
inline int CompareEntry(const BYTE* entry, const BYTE* search, bool duplicates, bool full) {
  if (IsSentinel(entry)) return 1;
  if (IsSentinel(search)) return -1;
  int entryLength = EntryKeyLength(entry, duplicates);
  int searchLength = EntryKeyLength(search, duplicates);
  int common = entryLength < searchLength ? entryLength : searchLength;
  if (int c = CompareKeyBytes(EntryKey(entry), EntryKey(search), common)) return c;
  if (entryLength != searchLength) return entryLength > searchLength ? 1 : -1;
  if (!duplicates || !full) return 0;
  // The position follows the key, so that duplicates sort by position; comparing it apart
  // from the key keeps keys of different lengths in key order.
  return CompareKeyBytes(EntryKey(entry) + entryLength, EntryKey(search) + searchLength, kPositionBytes);
}

// Builds an entry of `key` (at most 128 bytes, and not empty without duplicates, else -114)
// and `position` (above 0, else -115) into `out` (room for kMaxEntryBytes); returns 0 or
// the code.
SHORT BuildEntry(const BYTE* key, int length, LONG position, bool duplicates, BYTE* out);

// Writes a sentinel with `value` into `out`.
void BuildSentinel(DWORD value, BYTE* out);

// True when `used` bytes of `entries` are a well-formed run of entries: each length in range
// for the kind of tree, repeated in its last byte, the run ending exactly at `used`, and a
// sentinel only as the last entry.
bool EntriesAreSound(const BYTE* entries, int used, bool duplicates);
