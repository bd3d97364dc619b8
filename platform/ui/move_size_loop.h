// Moving and sizing a top-level window with the mouse: the default handling of WM_SYSCOMMAND's
// SC_MOVE and SC_SIZE, which a press on the caption or a sizing edge sends. A window manager
// does it when one runs. Without one the layer does it as Windows does: it holds the mouse and
// follows it until the button is let go, within the sizes WM_GETMINMAXINFO allows; Escape puts
// the window back where it was. A maximised window does not move and a minimised or maximised
// one does not change its size.
#pragma once

#include "platform/ui/ui_types.h"

// WMSZ_ edges: SC_SIZE | edge is the command of a press on that edge or corner (HTLEFT ...
// HTBOTTOMRIGHT less HTLEFT, plus one).
inline constexpr WPARAM WMSZ_LEFT = 1;
inline constexpr WPARAM WMSZ_RIGHT = 2;
inline constexpr WPARAM WMSZ_TOP = 3;
inline constexpr WPARAM WMSZ_TOPLEFT = 4;
inline constexpr WPARAM WMSZ_TOPRIGHT = 5;
inline constexpr WPARAM WMSZ_BOTTOM = 6;
inline constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
inline constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// `command` is SC_MOVE | HTCAPTION or SC_SIZE | a WMSZ_ edge; `start` the screen point of the
// press. Returns once the move or size has ended (at once when the window system does it).
void MoveOrSizeWithMouse(HWND window, WPARAM command, POINT start);
// Whether the layer moves or sizes a window with the mouse now (on any thread).
bool LayerFollowsMouse();
