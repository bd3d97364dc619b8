/*
 * Does plain arithmetic on the edges of rectangles the caller owns. The combining functions share
 * one test for emptiness, and SubtractRect builds on IntersectRect. Their results are written only
 * after the inputs have been read, so the target may be one of the inputs.
 */
#include "platform/ui/rect.h"

#include <algorithm>

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT target, const RECT* source) {
  if (target == nullptr || source == nullptr) return FALSE;
  *target = *source;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) {
  // A null rectangle counts as empty, so this returns TRUE where the other functions answer null
  // with FALSE.
  return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  if (a == nullptr || b == nullptr) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (rect == nullptr) return FALSE;
  // Right and bottom are exclusive: of two rectangles sharing an edge, only one holds a point on
  // it.
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(LPRECT target, const RECT* a, const RECT* b) {
  if (target == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Rectangles that merely touch do not overlap: 0..10 and 10..20 give left 10 and right 10, which
  // is empty.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(target);
    return FALSE;
  }
  *target = r;
  return TRUE;
}

BOOL UnionRect(LPRECT target, const RECT* a, const RECT* b) {
  if (target == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Empty inputs are set aside first, or their coordinates would still stretch the result.
  bool emptyA = IsRectEmpty(a), emptyB = IsRectEmpty(b);
  if (emptyA && emptyB) {
    SetRectEmpty(target);
    return FALSE;
  }
  if (emptyA) {
    *target = *b;
  } else if (emptyB) {
    *target = *a;
  } else {
    *target = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                   std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

BOOL SubtractRect(LPRECT target, const RECT* a, const RECT* b) {
  if (target == nullptr || a == nullptr || b == nullptr) return FALSE;
  RECT r = *a;
  RECT overlap;
  if (IntersectRect(&overlap, a, b)) {
    bool fullWidth = overlap.left == a->left && overlap.right == a->right;
    bool fullHeight = overlap.top == a->top && overlap.bottom == a->bottom;
    if (fullWidth && fullHeight) {
      SetRectEmpty(target);
      return FALSE;
    }
    // A strip can go only if the overlap spans one dimension and touches an edge: 0,0,10,10 less
    // 0,0,10,4 leaves 0,4,10,10. A corner or a middle band leaves `a` whole.
    if (fullWidth && overlap.top == a->top) r.top = overlap.bottom;
    else if (fullWidth && overlap.bottom == a->bottom) r.bottom = overlap.top;
    else if (fullHeight && overlap.left == a->left) r.left = overlap.right;
    else if (fullHeight && overlap.right == a->right) r.right = overlap.left;
  }
  *target = r;
  return !IsRectEmpty(target);
}
