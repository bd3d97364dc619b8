// How the owner-drawn items of the record menus measure and draw their texts: in the schedule
// font (the to-do font on the to-do screen), in menu colours, the selected item highlighted.
#pragma once

#include "platform/ui/ui.h"

// Fills the item's size from `text` (several lines unless `singleLine`); the width is kept at
// most the screen width less `margin`.
void MeasureMenuText(LPMEASUREITEMSTRUCT item, const char* text, bool singleLine, int margin);
void DrawMenuText(LPDRAWITEMSTRUCT item, const char* text, bool singleLine);
