// The head of a memo's picture block, which a packed DIB follows.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

#pragma pack(push, 1)
struct MemoPictureBlock {
  DWORD kind;  // 0: no picture
  BYTE reserved[29];
  LONG width;
  LONG height;
  WORD format;  // 1: a packed DIB follows
  BYTE reserved2[4];
};
#pragma pack(pop)
static_assert(sizeof(MemoPictureBlock) == 47);
static_assert(offsetof(MemoPictureBlock, width) == 33);
static_assert(offsetof(MemoPictureBlock, height) == 37);
static_assert(offsetof(MemoPictureBlock, format) == 41);

inline constexpr WORD kMemoPicturePackedDib = 1;
