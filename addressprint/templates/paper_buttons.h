// The paper buttons of the paper settings: four owner-drawn buttons (ids from 4062) showing
// consecutive papers of a category, the chosen one on cyan. Item papers show their template
// pictures, sheet papers a scaled outline with a shadow.
#pragma once

#include "platform/ui/controls.h"

inline constexpr int kFirstPaperButton = 4062;
inline constexpr COLORREF kChosenPaperColour = RGB(0, 255, 255);

// The paper of button `CtlID` is `firstPaper` + (CtlID − 4062). Filled white with -1 returned
// when no paper of the category falls on it; else cyan for `chosenPaper`, white for the others,
// with the paper's template and then its second template (when it differs) fitted and centred
// 2 pixels inside. 0 when a paper was drawn.
int DrawPaperButton(const DRAWITEMSTRUCT& item, int chosenPaper, int firstPaper, int categoryIndex, int paperCount);
// The same button with the paper's outline at button width / 4500 per 0.1 mm, centred, with a
// two-pixel dark grey shadow on its right and bottom.
int DrawPaperPicture(const DRAWITEMSTRUCT& item, int chosenPaper, int firstPaper, int categoryIndex, int paperCount);
