// Making and destroying windows, and the default window procedure.
#pragma once

#include <functional>

#include "platform/ui/ui_types.h"

struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD exStyle;
};
using LPCREATESTRUCTA = CREATESTRUCTA*;

// Makes a window of a registered class. A WS_CHILD window lies inside `parent` at x, y of its
// client area and `menu` is its control id; another window is top-level, owned by `parent`'s
// top-level window when one is given. Sends WM_NCCREATE, WM_CREATE (either may refuse: the
// window is destroyed and 0 returned), WM_SIZE and WM_MOVE, and shows it when WS_VISIBLE is
// set. 0 with the last error on failure.
VRN_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                             int x, int y, int width, int height, HWND parent, HMENU menu,
                             HINSTANCE instance, LPVOID param);
VRN_API HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                           int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                           LPVOID param);
// Destroys the window, the windows it owns and its children: WM_DESTROY goes to the window
// before its children, WM_NCDESTROY to the children before the window. Safe inside the
// window's own procedure; the handle is invalid as soon as it returns.
VRN_API BOOL DestroyWindow(HWND window);
// TRUE for a handle of a live window.
VRN_API BOOL IsWindow(HWND window);
// What a window does with a message it does not handle itself: keeps its text, closes it on
// WM_CLOSE, validates on WM_PAINT, erases with the class brush, passes WM_CONTEXTMENU,
// WM_HELP and WM_MOUSEWHEEL of a child to its parent.
VRN_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs `hook` for the next window the calling thread makes, once it has its handle and before
// WM_NCCREATE: the class library attaches its window object there.
void SetNextWindowHook(std::function<void(HWND)> hook);

// The pseudo-window that stands for the screen.
VRN_API HWND GetDesktopWindow();
