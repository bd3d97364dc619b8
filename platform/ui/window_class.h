// Window classes: a name bound to a window procedure, a background brush and the extra bytes
// of each window. The standard controls are classes registered by the layer itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ui_types.h"

class QWidget;

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
using LPWNDCLASSA = WNDCLASSA*;

// Registers a class; returns its atom, or 0 with ERROR_CLASS_ALREADY_EXISTS for a name that is
// taken (names compare without regard to ASCII case).
VRN_API ATOM RegisterClassA(const WNDCLASSA* windowClass);
// Removes a class no window uses any more.
VRN_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
// Fills `windowClass` with a registered class's description.
VRN_API BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* windowClass);
// Copies the window's class name; returns its length.
VRN_API int GetClassNameA(HWND window, LPSTR buffer, int size);

inline constexpr int GCL_HBRBACKGROUND = -10;
inline constexpr int GCL_HCURSOR = -12;
// A value of the window's class: GCL_HBRBACKGROUND or GCL_HCURSOR. 0 with
// ERROR_INVALID_INDEX for another index, ERROR_INVALID_WINDOW_HANDLE for no window.
VRN_API DWORD GetClassLongA(HWND window, int index);
// Changes a value of the window's class, for every window of that class, and returns the value
// it replaces (0 with the last error on failure). Windows erase and set their cursor with the
// new value from their next WM_ERASEBKGND and WM_SETCURSOR on.
VRN_API DWORD SetClassLongA(HWND window, int index, LONG value);

// Makes the Qt widget of a new window of a class; null for the plain window widget.
using WidgetFactory = std::function<QWidget*(HWND window, QWidget* parent)>;
// The styles a new window of a built-in class takes, from those its creator asked for: what
// the control needs from its frame at creation (a scroll bar of its own) is decided there.
using StyleAdjuster = DWORD (*)(DWORD style);

struct WindowClass {
  std::string name;  // as registered (code page 932)
  WNDCLASSA description{};
  ATOM atom = 0;
  WidgetFactory widgetFactory;
  StyleAdjuster adjustStyle = nullptr;
  int windowCount = 0;
};

// The class of a name, or null.
std::shared_ptr<WindowClass> FindWindowClass(const char* name);
// Registers one of the layer's own classes (a standard control) with its widget factory.
ATOM RegisterBuiltInClass(const WNDCLASSA& description, WidgetFactory factory, StyleAdjuster adjustStyle = nullptr);
