// The fonts of the schedule screens' views and lists, made from the font settings of the data-file
// preferences: the heading font of the day headings, the list font of bars and lines, and the
// title face of the panels.
#pragma once

#include "platform/afx/afx.h"

struct ColourSetting;
struct FontSetting;

enum class ViewFont { kHeading = 0, kList = 2, kTitle = 4 };

// A font of that setting, at `points` when given (else its own size, 9 when unset), with the
// bold, italic, underline and strike-out flags of `style` when given.
HFONT CreateViewFont(ViewFont which, const ColourSetting* style = nullptr, int points = 0);
// The text height of a font on a device context, at least 14 pixels.
int ViewFontHeight(HDC dc, HFONT font);
