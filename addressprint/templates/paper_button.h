// The owner-drawn buttons that show papers by their template pictures, the chosen one on cyan.
#pragma once

#include "platform/ui/ui.h"

// The first paper button's control id; a button shows paper `firstIndex` + (id - this).
inline constexpr int kFirstPaperButton = 4062;
// The background of the chosen paper's button.
inline constexpr COLORREF kChosenPaperColour = RGB(0, 255, 255);

// Draws the button of `draw` for the papers of the category (0-based indices). 0 when drawn;
// -1, with the button white, past the last paper or for a paper that cannot be read.
int DrawPaperButton(const DRAWITEMSTRUCT* draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount);
// The same button for sheet papers: the paper's outline at button width / 4500 per 0.1 mm
// (450 mm would fill it), centred, with a two-pixel dark grey shadow on its right and bottom.
int DrawPaperPicture(const DRAWITEMSTRUCT* draw, int selectedIndex, int firstIndex, int categoryIndex, int paperCount);
