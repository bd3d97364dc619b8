// Showing, moving and sizing windows, their rectangles and coordinate conversion. The client
// area of a window is the whole of its widget, in pixels at 96 dots per inch.
#pragma once

#include "platform/ui/ui_types.h"

// Shows, hides, maximises or minimises; sends WM_SHOWWINDOW when visibility changes. Returns
// TRUE if the window was visible before.
VRN_API BOOL ShowWindow(HWND window, int command);
// TRUE when the window and all its parents are shown.
VRN_API BOOL IsWindowVisible(HWND window);
VRN_API BOOL IsIconic(HWND window);
VRN_API BOOL IsZoomed(HWND window);
// Moves and sizes (a child relative to its parent's client area); sends WM_MOVE and WM_SIZE
// when they change, also for hidden windows.
VRN_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// With SWP_FRAMECHANGED a child window that has a frame (a border, an edge or scroll bars
// from its creation) takes the border of its present styles, and its client area shrinks or
// grows by it; a child made with neither keeps having none.
VRN_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height,
                          UINT flags);
VRN_API BOOL BringWindowToTop(HWND window);
// The client area: left and top are 0.
VRN_API BOOL GetClientRect(HWND window, LPRECT rect);
// The window's rectangle in screen coordinates.
VRN_API BOOL GetWindowRect(HWND window, LPRECT rect);
VRN_API BOOL ClientToScreen(HWND window, LPPOINT point);
VRN_API BOOL ScreenToClient(HWND window, LPPOINT point);
// Converts points from one window's client coordinates to another's (0: the screen). Returns
// the horizontal offset in the low word and the vertical one in the high word.
VRN_API int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);

// Activation: the window manager may refuse, so these only ask and remember.
VRN_API BOOL SetForegroundWindow(HWND window);
VRN_API HWND GetForegroundWindow();
VRN_API HWND SetActiveWindow(HWND window);
VRN_API HWND GetActiveWindow();
