// Keyboard focus and mouse capture. The layer keeps them itself and asks Qt to follow, since
// the window manager may refuse focus requests.
#pragma once

#include "platform/ui/ui_types.h"

// Moves the focus: WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one (0 removes
// the focus). Returns the previous focus window.
VRN_API HWND SetFocus(HWND window);
VRN_API HWND GetFocus();
// Sends every mouse message to `window` until ReleaseCapture; returns the previous capture.
VRN_API HWND SetCapture(HWND window);
// Ends the capture; the window that had it gets WM_CAPTURECHANGED.
VRN_API BOOL ReleaseCapture();
VRN_API HWND GetCapture();

// The state of a key as of the message last retrieved: the high bit set while it is down.
// Shift, Control and Alt, and the mouse buttons. Without a Qt application nothing is down.
VRN_API SHORT GetKeyState(int key);
VRN_API SHORT GetAsyncKeyState(int key);

// The standard cursors, for LoadCursorA (icons.h) with no module.
inline constexpr uintptr_t IDC_ARROW = 32512;
inline constexpr uintptr_t IDC_IBEAM = 32513;
inline constexpr uintptr_t IDC_WAIT = 32514;
inline constexpr uintptr_t IDC_CROSS = 32515;
inline constexpr uintptr_t IDC_SIZENWSE = 32642;
inline constexpr uintptr_t IDC_SIZENESW = 32643;
inline constexpr uintptr_t IDC_SIZEWE = 32644;
inline constexpr uintptr_t IDC_SIZENS = 32645;
inline constexpr uintptr_t IDC_SIZEALL = 32646;
inline constexpr uintptr_t IDC_NO = 32648;
inline constexpr uintptr_t IDC_HAND = 32649;
// Shows a cursor over the window under the mouse; returns the previous one.
VRN_API HCURSOR SetCursor(HCURSOR cursor);
// The cursor SetCursor last showed (0 before the first call).
VRN_API HCURSOR GetCursor();
VRN_API BOOL GetCursorPos(LPPOINT point);
VRN_API BOOL SetCursorPos(int x, int y);
