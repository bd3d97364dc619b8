// What the canvas's files share: its messages, limits and small rectangle rules.
#pragma once

#include <algorithm>

#include "addressprint/forms/form_records.h"
#include "addressprint/forms/item_kinds.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui_types.h"

namespace canvas {

inline constexpr char kOutsideMessage[] = "^変更後の項目の位置が領域外になります。";
inline constexpr char kPostcodeSizeMessage[] = "指定された矩形ｻｲｽﾞでは郵便番号は印刷できません。";

inline constexpr int kPostcards = 0, kEnvelopes = 1, kLabelSheets = 2, kCourierSlips = 3;
inline constexpr int kFourCardFirstIndex = 10;
inline constexpr int kDefaultPaperWidthMm = 100, kDefaultPaperHeightMm = 148;
inline constexpr int kSmallestGesture = 7;  // pixels: bands and frames no larger change nothing
inline constexpr int kCellOverlap = 3;      // pixels a cell item keeps on the canvas
inline constexpr int kIllustrationSide = 300;  // 0.1 mm
inline constexpr int kScreenDpi = 96;
inline constexpr int kMoveHandle = -1;  // for SnapItem: the whole item moved

inline RECT Grown(const RECT& rect, int by) { return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by}; }

inline RECT Normalised(POINT a, POINT b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline bool StrictlyInside(POINT point, const RECT& rect) {
  return point.x > rect.left && point.y > rect.top && point.x < rect.right && point.y < rect.bottom;
}

inline bool StrictlyInside(const RECT& inner, const RECT& outer) {
  return inner.left > outer.left && inner.top > outer.top && inner.right < outer.right && inner.bottom < outer.bottom;
}

inline bool LargerThanGesture(const RECT& rect) {
  return rect.right - rect.left > kSmallestGesture && rect.bottom - rect.top > kSmallestGesture;
}

inline bool IsFieldKind(int kind) { return kind >= 0 && kind < kFreeTextItem; }
inline bool TakesFont(int kind) {
  return kind == kFreeTextItem || (IsFieldKind(kind) && kind != kPictureItem && !IsBarcodeKind(kind));
}

// The resize cursor of a handle.
inline LPCSTR HandleCursor(int hit) {
  switch (hit) {
    case 0: case 2: return MAKEINTRESOURCEA(IDC_SIZENWSE);
    case 1: case 3: return MAKEINTRESOURCEA(IDC_SIZENESW);
    case 4: case 6: return MAKEINTRESOURCEA(IDC_SIZENS);
    case 5: case 7: return MAKEINTRESOURCEA(IDC_SIZEWE);
    default: return MAKEINTRESOURCEA(IDC_SIZEALL);
  }
}

inline void ShowCursor(LPCSTR cursor) { ::SetCursor(LoadCursorA(0, cursor)); }

// The grid handle (1 bottom-right ... 8 top-left) of a frame handle (0 top-left ... 7 left).
inline int GridHandle(int frameHandle) {
  static const int kGrid[8] = {8, 5, 1, 4, 7, 3, 2, 6};
  return frameHandle >= 0 && frameHandle < 8 ? kGrid[frameHandle] : 0;
}

// (value * numerator) / denominator rounded to the nearest, 0 for a denominator of 0.
inline LONG Scale(LONG value, LONG numerator, LONG denominator) {
  if (denominator == 0) return 0;
  const long long product = (long long)value * numerator;
  const long long half = (denominator > 0 ? denominator : -denominator) / 2;
  return LONG(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace canvas
