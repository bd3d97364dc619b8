/*
 * Works out the memo window's rectangle in two steps: MemoAreaOf cuts the client area by the
 * margins, then PlaceMemoWindow gives the window all of it, a left share, a right share or no
 * place. CMainWnd keeps the area from the last size change and repeats the second step for each
 * placed command.
 */
#include "memo/frame/memo_placement.h"

namespace {

// 0x3C23D70A: the float nearest a hundredth, slightly below it.
constexpr float kHundredth = 0.01f;

}  // namespace

RECT MemoAreaOf(int32_t* margins, int cx, int cy) {
  RECT area{24, 45, cx - 108, cy - 34};
  if (margins == nullptr) return area;
  bool fit = true;
  for (int i = 0; i < 4; ++i) fit = fit && margins[i] >= 0 && margins[i] <= kMaxMemoMargin;
  if (!fit) {
    // Written into the caller's array, which OnSize copies back to the preferences, so the next
    // size change uses these.
    for (int i = 0; i < 4; ++i) margins[i] = kDefaultMemoMargins[i];
    return area;
  }
  return RECT{margins[0], margins[1], cx - margins[2], cy - margins[3]};
}

int SplitShareOf(int percent, int width) {
  // A float product would round 50 times 0.01 up to 0.5 and give 500 of 1000 instead of 499.
  long double share = static_cast<long double>(percent) * static_cast<long double>(kHundredth) * width;
  return static_cast<int>(share);
}

MemoPlacement PlaceMemoWindow(const RECT& area, const MemoSplitState& split) {
  MemoPlacement place;
  const int l = area.left;
  const int w = area.right - area.left;
  if (split.function == kMemoFunction) {
    place.shown = true;
    if (split.memoSplit == 0) {
      place.rect = area;
    } else {
      place.sidePane = true;
      // With left 24, width 1000 and 50 %, the right edge is 24 + 499 - 1 = 522; the right-hand
      // place below would start at 524.
      place.rect = RECT{l, area.top, l + SplitShareOf(split.memoPercent, w) - 1, area.bottom};
    }
    return place;
  }
  bool other = split.function == kScheduleFunction || split.function == kToDoFunction || split.function == kAddressFunction;
  if (other && split.partner == kMemoFunction) {
    place.shown = true;
    place.sidePane = true;
    place.rect = RECT{l + SplitShareOf(split.partnerPercent, w) + 1, area.top, area.right, area.bottom};
  }
  return place;
}

bool IsPlacedCommand(UINT command) {
  return command == 32772 || command == 32777 || (command >= 32783 && command <= 32786) ||
         (command >= 32789 && command <= 32794) || command == 32942 || (command >= 32951 && command <= 32956);
}
