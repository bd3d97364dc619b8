// The fonts of the year screens: a face of the data-file preferences made half a point smaller
// at a time until it fits the cells it is drawn in, so that many months stay legible in a small
// window.
#pragma once

#include <functional>

#include "platform/afx/afx.h"
#include "schedule/view/view_fonts.h"

struct ColourSetting;

// The face `which` from `points`, bold when `bold` or when `style` says so (with its italic,
// underline and strike-out), shrunk in half-point steps until `fits` accepts it (selected into `dc`) or one
// point is reached. The caller deletes the font.
HFONT CreateFittedFont(HDC dc, ViewFont which, float points, bool bold, const ColourSetting* style,
                       const std::function<bool(HDC, const TEXTMETRICA&)>& fits);
// Whether the widest two-digit day number in the font selected into `dc` leaves two pixels on
// either side in a column `width` pixels wide, so that neighbouring days do not run together.
bool TwoDigitDaysFit(HDC dc, int width);
