// A window's region (SetWindowRgn): the part of the window that is shown and takes input. What
// lies outside it is neither painted on the screen nor hit by the mouse.
#pragma once

#include "platform/ui/ui_types.h"

// Gives the window a region in window coordinates (0: the whole window again). The layer owns
// the region from then on and deletes it; the caller must not use the handle again. With
// `redraw` the window is painted again at once. 0 for a handle that is not a window or region.
VRN_API int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
// Copies the window's region into `region`; the region's kind, or ERROR when the window has
// none.
VRN_API int GetWindowRgn(HWND window, HRGN region);

// For the layer: whether a point on the screen lies outside the region of the window or of one
// of its ancestors, so that the window does not get it.
bool IsOutsideWindowRegion(HWND window, POINT screen);
