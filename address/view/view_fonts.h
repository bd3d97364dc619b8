// The fonts of the address view's buttons and measurements, by kind: 0 "ＭＳ ゴシック" 10 pt,
// 1 "ＭＳ 明朝" 9 pt italic, 2 "ＭＳ ゴシック" 8.5 pt, 3 "ＭＳＰ ゴシック" 9 pt, 4 "ＭＳ 明朝" 8.5 pt.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr int kGothic10 = 0;
inline constexpr int kMinchoItalic9 = 1;
inline constexpr int kGothic85 = 2;
inline constexpr int kProportionalGothic9 = 3;
inline constexpr int kMincho85 = 4;

// A new font of the kind for the context's vertical resolution; the caller deletes it. 0 for
// another kind.
HFONT CreateViewFont(HDC dc, int kind);
// A font of the kind at the screen's resolution, made once and kept for the module's lifetime:
// the buttons draw with it at every paint. The caller does not delete it; 0 for another kind.
HFONT SharedViewFont(int kind);
// The size of a text in a font of the kind (the context's own font for another kind).
SIZE MeasureViewText(HDC dc, const char* text, int kind);
