// Lengths of the layout editor: its objects lie in the pixels of the current paper's printer,
// the form holds 0.1 mm, moves and snapping count 0.01 mm. Every conversion uses the current
// printer's resolution.
#pragma once

#include "addressprint/units/layout_units.h"
#include "platform/ui/ui_types.h"

// Printer pixels to 0.01 mm (whole tenths) and back.
RECT PixelsToHundredths(const RECT& pixels);
RECT HundredthsToPixels(const RECT& hundredths);
POINT PixelsToHundredths(POINT pixels);
int HundredthsToPixels(int hundredths, int axis);
// The paper of the editor (whole mm) in printer pixels.
SIZE PaperPixels(int widthMm, int heightMm);
// The side of a handle square, 2 mm, in pixels of one axis.
int HandleSide(int axis);
// A rectangle of 0.01 mm as a form holds it (0.1 mm, rounded).
RECT HundredthsToTenths(const RECT& hundredths);
