// Whether a window manager runs on the display. With one, it maximises, minimises, moves and
// sizes top-level windows when asked; on a bare X server nothing does, and the layer does it
// itself (own_placement.h, move_size_loop.h).
#pragma once

#include <optional>

// True when a window manager announces itself on the X display (the root window's
// _NET_SUPPORTING_WM_CHECK names a live window that names itself). Asked anew on each call,
// since a manager may start or end while the program runs. Other window systems (Wayland,
// Qt's offscreen platform) always place windows themselves: true.
bool WindowManagerPresent();
// Tests: fixes the answer (nullopt asks the display again).
void SetWindowManagerPresentForTesting(std::optional<bool> present);
// Whether the first mouse button is down on the X server now: later news than the mouse
// messages taken so far, whose release may still be on its way. True where there is no X
// server to ask.
bool PrimaryButtonHeldOnServer();
