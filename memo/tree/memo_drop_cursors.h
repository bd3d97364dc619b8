// The folder tree's drop cursors: the pointer with a mark of where the dragged memos go.
#pragma once

inline constexpr int kDropBeforeCursor = 218;  // the upper half of an item: before it
inline constexpr int kDropIntoCursor = 219;    // the lower half of a folder: into it
inline constexpr int kDropAfterCursor = 220;   // the lower half of a memo: after it
