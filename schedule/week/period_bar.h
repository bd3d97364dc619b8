// One period schedule's bar over consecutive days of a screen row: its colour from the
// category or the group, black or white text by the colour's lightness, its alarm mark.
#pragma once

#include "platform/afx/afx.h"

// Paints the bar of the period schedule in `block` into `box`, inverted when `selected`.
void PaintPeriodBar(HDC dc, RECT box, HGLOBAL block, HFONT font, bool selected);
// The text of a bar: PDA mark, mark character and the subject's first line as the
// preferences say.
CString PeriodBarText(HGLOBAL block);
