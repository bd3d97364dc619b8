#include "address/picture/picture_fit.h"

#include <algorithm>

RECT FitPicture(const RECT& target, int width, int height) {
  if (width <= 0 || height <= 0) return RECT{0, 0, 0, 0};
  double scale = std::min(double(target.right - target.left) / width, double(target.bottom - target.top) / height);
  RECT placed{target.left, target.top, target.left + int(width * scale), target.top + int(height * scale)};
  // The move right is (target right - scaled right) / 2 less the target's left when that is
  // larger, else the target's left; likewise down.
  int sx = (target.right - placed.right) / 2;
  int sy = (target.bottom - placed.bottom) / 2;
  int dx = sx > target.left ? sx - target.left : target.left;
  int dy = sy > target.top ? sy - target.top : target.top;
  placed.left += dx;
  placed.right += dx;
  placed.top += dy;
  placed.bottom += dy;
  return placed;
}
