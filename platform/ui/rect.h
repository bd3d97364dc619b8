// The rectangle and point helpers. A rectangle covers left..right-1 and top..bottom-1.
#pragma once

#include "platform/ui/ui_types.h"

VRN_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
VRN_API BOOL SetRectEmpty(LPRECT rect);
VRN_API BOOL CopyRect(LPRECT target, const RECT* source);
// True when the rectangle has no area (right <= left or bottom <= top).
VRN_API BOOL IsRectEmpty(const RECT* rect);
VRN_API BOOL EqualRect(const RECT* a, const RECT* b);
VRN_API BOOL PtInRect(const RECT* rect, POINT point);
VRN_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
// Grows each side by dx, dy (shrinks for negative values).
VRN_API BOOL InflateRect(LPRECT rect, int dx, int dy);
// The overlap of two rectangles; FALSE and an empty rectangle when they do not overlap.
VRN_API BOOL IntersectRect(LPRECT target, const RECT* a, const RECT* b);
// The smallest rectangle holding both; an empty one does not count.
VRN_API BOOL UnionRect(LPRECT target, const RECT* a, const RECT* b);
// The part of `a` outside `b` when that is a rectangle, else `a`.
VRN_API BOOL SubtractRect(LPRECT target, const RECT* a, const RECT* b);
