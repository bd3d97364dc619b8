// The 8-byte key every record begins with.
#pragma once

#include "platform/base/types.h"

// Word 0: the key the group server gave the record (0 while none did); word 1: the key this
// data file gave it. Each key word holds a server number in bits 24-31 (0 local data) and a
// serial in bits 0-23 (0 not yet numbered).
struct RecKey {
  DWORD word[2];
};
static_assert(sizeof(RecKey) == 8);

// By value: keys often lie unaligned in packed records.
inline bool SameKey(RecKey a, RecKey b) { return a.word[0] == b.word[0] && a.word[1] == b.word[1]; }

inline constexpr DWORD kMaxKeySerial = 0xFFFFFF;

inline DWORD MakeRecKeyWord(DWORD serial, DWORD server) {
  return ((server & 0xFF) << 24) | (serial & kMaxKeySerial);
}
inline DWORD GetRecKeyServerPart(DWORD word) { return word >> 24; }
inline DWORD GetRecKeySerial(DWORD word) { return word & kMaxKeySerial; }
