// The default WM_NCPAINT of a top-level window: its frame, caption (with title and buttons,
// active or inactive), menu bar and client edge, drawn through the window's GetWindowDC as
// Windows draws them in its classic look.
#pragma once

#include "platform/ui/ui_types.h"

void PaintDefaultNonClient(HWND window);
