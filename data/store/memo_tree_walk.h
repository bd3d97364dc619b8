// The walk of the memo tree by MEMO_FND: each find returns the next memo of a depth-first
// pre-order visit, starting where the process's last walk stopped. The values are
// process-wide.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The fixed part of a memo, which is all a walk step reads.
inline constexpr DWORD kMemoFixedSize = 207;
inline constexpr DWORD kMemoNextSiblingAt = 18;
inline constexpr DWORD kMemoFirstChildAt = 34;
inline constexpr DWORD kMemoParentAt = 50;

struct MemoTreeWalk {
  RecKey nextKey;  // the memo the next step finds; 0 0: any memo
  int32_t ascending;
  int32_t skip;    // the memo just found was passed on the way up and is not returned
};

// The process's walk values.
MemoTreeWalk& MemoWalk();
// Moves the walk past a found memo (`memo` holds its fixed part). 1 when the memo is a hit
// (returned unless the skip flag is set), 0 when climbing reached the root (file error -405).
int StepMemoWalk(const void* memo);
