// A window's stored values: procedure, styles, id, user data, extra bytes, text, properties,
// enabled state.
#pragma once

#include "platform/ui/ui_types.h"

// The value at `index`: GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA, GWL_HINSTANCE,
// GWL_HWNDPARENT, or a byte offset into the class's extra window bytes. The 32-bit forms refuse
// GWL_WNDPROC (ERROR_INVALID_INDEX): a procedure needs the pointer-sized forms.
VRN_API LONG GetWindowLongA(HWND window, int index);
// Stores a value and returns the one it replaces (0 with the last error on failure).
VRN_API LONG SetWindowLongA(HWND window, int index, LONG value);
VRN_API LONG_PTR GetWindowLongPtrA(HWND window, int index);
// Pointer-sized store; GWLP_WNDPROC subclasses the window and returns the previous procedure.
VRN_API LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);

// The window's text (WM_SETTEXT / WM_GETTEXT), code page 932.
VRN_API BOOL SetWindowTextA(HWND window, LPCSTR text);
VRN_API int GetWindowTextA(HWND window, LPSTR buffer, int size);
VRN_API int GetWindowTextLengthA(HWND window);

// Enables or disables input to the window (sends WM_ENABLE); returns TRUE if it was disabled.
VRN_API BOOL EnableWindow(HWND window, BOOL enable);
VRN_API BOOL IsWindowEnabled(HWND window);

// Named values attached to a window.
VRN_API BOOL SetPropA(HWND window, LPCSTR name, HANDLE value);
VRN_API HANDLE GetPropA(HWND window, LPCSTR name);
VRN_API HANDLE RemovePropA(HWND window, LPCSTR name);

// The thread id (and, when `processId` is given, the process id) of the window's owner; 0 for
// no window. For a window of another process the process id stands for the unknown thread, and
// is the process the kernel reports serving the window, not merely the one its record names.
VRN_API DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);
