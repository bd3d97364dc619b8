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

// Makes the Qt widget of a new window of a class; null for the plain window widget.
using WidgetFactory = std::function<QWidget*(HWND window, QWidget* parent)>;

struct WindowClass {
  std::string name;  // as registered (code page 932)
  WNDCLASSA description{};
  ATOM atom = 0;
  WidgetFactory widgetFactory;
  int windowCount = 0;
};

// The class of a name, or null.
std::shared_ptr<WindowClass> FindWindowClass(const char* name);
// Registers one of the layer's own classes (a standard control) with its widget factory.
ATOM RegisterBuiltInClass(const WNDCLASSA& description, WidgetFactory factory);
