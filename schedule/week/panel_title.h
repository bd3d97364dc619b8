// The texts of the week and month panels' title band: a large number, a white separator and
// smaller texts after it, white on the band.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/view_fonts.h"

struct TitleText {
  CString text;
  ViewFont face;
};

// Draws `large` (26-point bold title face) centred in (0, 0, its width + 2, band height), the
// 2-pixel separator after it and each of `small` (12-point bold of its face) bottom-aligned in
// turn; the rectangle the texts take, which opens the jump command when clicked.
RECT PaintTitleTexts(HDC dc, const CString& large, const std::vector<TitleText>& small);
