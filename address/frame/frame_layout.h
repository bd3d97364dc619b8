// Where the address view lies in the host's client area: the area the margins leave, and the
// view's place in it for the function on screen (the whole area, the left part of the split
// address screen, or the right part beside another function).
#pragma once

#include <cstdint>

#include "platform/ui/ui_types.h"

inline constexpr int32_t kMaxMargin = 110;
// What out-of-range margins are replaced by.
inline constexpr int32_t kDefaultMargins[4] = {17, 47, 108, 34};

// The area for a client area of cx x cy. Margins (left, top, right, bottom; null: none known)
// that all lie in 0..110 cut it; otherwise they are reset to the defaults and the built-in
// area {24, 45, cx - 26, cy - 77} is used this time.
RECT ViewAreaOf(int32_t* margins, int cx, int cy);

// The functions of the host's screen.
inline constexpr int kScheduleFunction = 1;
inline constexpr int kToDoFunction = 2;
inline constexpr int kAddressFunction = 3;
inline constexpr int kMemoFunction = 4;

struct SplitState {
  int function = 0;          // the current function
  int addressSplit = 0;      // non-zero: the address screen is split, the view on its left
  int addressPercent = 0;    // the left part's share
  int companionKind = 0;     // of the current other function: 3 the address book beside it
  int companionPercent = 0;  // the other function's share
};

// The view's place for the split state: the left part of a split address screen, the whole
// area, or the part right of another function. False when the state leaves the view where it is.
bool ViewPlacement(const RECT& area, const SplitState& split, RECT* place);
// The same place as a left part (address screen) or right part (beside another function)
// whatever the split words say; false for other functions or without a share.
bool LeftPartOf(const RECT& area, int percent, RECT* place);
bool RightPartOf(const RECT& area, int percent, RECT* place);
