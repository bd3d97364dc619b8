// Integer fields stored most significant byte first, as the heads of the engine's files are.
// They have byte alignment, so they can sit anywhere in a packed record.
#pragma once

#include "platform/base/types.h"

struct BigEndian16 {
  BYTE bytes[2];
  operator WORD() const { return static_cast<WORD>((bytes[0] << 8) | bytes[1]); }
  BigEndian16& operator=(WORD v) {
    bytes[0] = static_cast<BYTE>(v >> 8);
    bytes[1] = static_cast<BYTE>(v);
    return *this;
  }
};
static_assert(sizeof(BigEndian16) == 2 && alignof(BigEndian16) == 1);

struct BigEndian32 {
  BYTE bytes[4];
  operator DWORD() const {
    return (DWORD(bytes[0]) << 24) | (DWORD(bytes[1]) << 16) | (DWORD(bytes[2]) << 8) | bytes[3];
  }
  BigEndian32& operator=(DWORD v) {
    bytes[0] = static_cast<BYTE>(v >> 24);
    bytes[1] = static_cast<BYTE>(v >> 16);
    bytes[2] = static_cast<BYTE>(v >> 8);
    bytes[3] = static_cast<BYTE>(v);
    return *this;
  }
};
static_assert(sizeof(BigEndian32) == 4 && alignof(BigEndian32) == 1);

inline DWORD ReadLittleEndian32(const BYTE* p) {
  return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}

inline void WriteLittleEndian32(BYTE* p, DWORD v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
  p[2] = static_cast<BYTE>(v >> 16);
  p[3] = static_cast<BYTE>(v >> 24);
}
