// The four pictures of a running search or log-in (controls 1041 to 1044, on top of one
// another): each step hides the visible one and shows the next.
#pragma once

#include "platform/afx/afx.h"

// Hides the visible picture and shows the next (1044 is followed by 1041); nothing when none
// is visible.
void ShowNextAnimationFrame(HWND dialog);
