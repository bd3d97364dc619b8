// Where a picture of a given size goes in the picture pane's target rectangle: scaled by the
// smaller of the two ratios (small pictures are enlarged too) and moved to the middle.
#pragma once

#include "platform/ui/ui_types.h"

// An empty rectangle for a picture without width or height.
RECT FitPicture(const RECT& target, int width, int height);
