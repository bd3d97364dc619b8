/*
 * Computes the address view's rectangle in two steps: ViewAreaOf cuts the client area by the
 * margins, then ViewPlacement takes all of it or one side, as the split state says. Margins that
 * were reset are written back, so the next call cuts by the defaults.
 */
#include "address/frame/frame_layout.h"

RECT ViewAreaOf(int32_t* margins, int cx, int cy) {
  RECT area{24, 45, cx - 26, cy - 77};
  if (margins == nullptr) return area;
  bool fit = true;
  for (int i = 0; i < 4; ++i) fit = fit && margins[i] >= 0 && margins[i] <= kMaxMargin;
  if (!fit) {
    for (int i = 0; i < 4; ++i) margins[i] = kDefaultMargins[i];
    return area;
  }
  return RECT{margins[0], margins[1], cx - margins[2], cy - margins[3]};
}

// For an area from 24 to 774 and 40 percent, the left part ends at 24 + 300 - 1 = 323 and
// RightPartOf starts at 325, which leaves a 2-pixel gap between them.
bool LeftPartOf(const RECT& area, int percent, RECT* place) {
  *place = RECT{area.left, area.top, area.left + (area.right - area.left) * percent / 100 - 1, area.bottom};
  return true;
}

bool RightPartOf(const RECT& area, int percent, RECT* place) {
  if (percent == 0) return false;
  *place = RECT{area.left + (area.right - area.left) * percent / 100 + 1, area.top, area.right, area.bottom};
  return true;
}

bool ViewPlacement(const RECT& area, const SplitState& split, RECT* place) {
  if (split.function == kAddressFunction) {
    if (split.addressSplit != 0) return LeftPartOf(area, split.addressPercent, place);
    *place = area;
    return true;
  }
  bool other = split.function == kScheduleFunction || split.function == kToDoFunction || split.function == kMemoFunction;
  if (other && split.companionKind == kAddressFunction) return RightPartOf(area, split.companionPercent, place);
  return false;
}
