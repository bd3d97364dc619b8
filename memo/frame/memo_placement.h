// Where the memo window lies in the host's client area: the area the margins leave, and the
// window's place in it for the function on screen (the whole area, the left part of the split
// memo screen, or the right part beside another function).
#pragma once

#include <cstdint>

#include "platform/ui/ui_types.h"

inline constexpr int32_t kMaxMemoMargin = 110;
// What out-of-range margins are replaced by.
inline constexpr int32_t kDefaultMemoMargins[4] = {17, 47, 108, 34};

// The area for a client area of cx x cy. Margins (left, top, right, bottom; null: none known)
// that all lie in 0..110 cut it; otherwise all four are reset to the defaults and the built-in
// area {24, 45, cx - 108, cy - 34} is used this time.
RECT MemoAreaOf(int32_t* margins, int cx, int cy);

// The share of a width that a split percentage gives: the percentage times the single-precision
// 0.01 (a hair below a hundredth) times the width, truncated, so 50 % of 1000 is 499. The
// stored split positions were always taken this way; the screens keep their places with it.
int SplitShareOf(int percent, int width);

// The host's functions, as the data-file preferences name the one on screen.
inline constexpr int kScheduleFunction = 1;
inline constexpr int kToDoFunction = 2;
inline constexpr int kAddressFunction = 3;
inline constexpr int kMemoFunction = 4;

struct MemoSplitState {
  int function = 0;       // the function on screen
  int memoSplit = 0;      // non-zero: the memo screen is split, the memo window on its left
  int memoPercent = 0;    // the memo window's share then
  int partner = 0;        // of the other function on screen: 4 the memo pad beside it
  int partnerPercent = 0; // the other function's share
};

struct MemoPlacement {
  bool shown = false;     // false: the window is hidden
  bool sidePane = false;  // the window shares the screen with another function
  RECT rect{};
};

// The memo window's place in `area` for the split state.
MemoPlacement PlaceMemoWindow(const RECT& area, const MemoSplitState& split);

// Whether the frame places the memo window for this command; the others pass untouched.
bool IsPlacedCommand(UINT command);
