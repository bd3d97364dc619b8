// What the folder tree tells the memo view (its parent), and the commands it sends or posts.
#pragma once

#include "platform/base/types.h"

// Sent to the parent. The caret is changing: an answer of 1 lets it change, any other brings
// the tree back to the caret it had (wParam the new item, lParam the old one).
inline constexpr UINT WM_MEMOTREE_CARETCHANGE = 0x65;
// A folder was opened or closed: wParam its new image (2 closed, 3 open), lParam the item.
// wParam 3 with lParam 0: a closed folder opened because a memo was put into it.
inline constexpr UINT WM_MEMOTREE_FOLDERSTATE = 0x66;
// Dragged memos were dropped and stored in their new place (lParam the last moved item).
inline constexpr UINT WM_MEMOTREE_DROPPED = 0x6C;
// A click changed the marks.
inline constexpr UINT WM_MEMOTREE_MARKS = 0x72;
// Tab or Shift+Tab: wParam 1 for the next tab stop, 0 for the previous one.
inline constexpr UINT WM_MEMOTREE_TABSTOP = 0xDF;

// Commands (WM_COMMAND to the parent; chosen menu commands are posted to the command window).
inline constexpr UINT kMemoCopyCommand = 32816;
inline constexpr UINT kMemoPasteCommand = 32817;
inline constexpr UINT kMemoDeleteCommand = 32820;
inline constexpr UINT kMemoJumpCommand = 32821;
inline constexpr UINT kMemoNewCommand = 32910;
inline constexpr UINT kMemoTitleCommand = 32911;
inline constexpr UINT kMemoEditWindowCommand = 117;
// The context menu's lines about a server memo's last update (shown, never chosen to effect).
inline constexpr UINT kMemoUpdaterLine = 1;
inline constexpr UINT kMemoUpdateTimeLine = 2;
