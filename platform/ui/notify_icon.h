// Icons in the desktop's notification area (the system tray), shown through Qt's tray icon.
// A click on an icon comes to its window as the icon's callback message, with the icon's id in
// wParam and the mouse message (WM_LBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK, ...) in lParam.
// Where the desktop has no notification area, NIM_ADD fails, as it does on the system's own
// platform when the shell's tray is not there, and one log line says so: a program then keeps
// its own way in (the alarm program shows its frame minimised instead).
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

inline constexpr DWORD NIM_ADD = 0x00000000;
inline constexpr DWORD NIM_MODIFY = 0x00000001;
inline constexpr DWORD NIM_DELETE = 0x00000002;

inline constexpr UINT NIF_MESSAGE = 0x00000001;
inline constexpr UINT NIF_ICON = 0x00000002;
inline constexpr UINT NIF_TIP = 0x00000004;

struct NOTIFYICONDATAA {
  DWORD cbSize;
  HWND hWnd;              // the window told of clicks; with uID it names the icon
  UINT uID;
  UINT uFlags;            // NIF_xxx: which of the next three are given
  UINT uCallbackMessage;  // the message posted to hWnd for a click (0: none)
  HICON hIcon;            // copied: the caller may destroy it afterwards
  CHAR szTip[64];         // the tooltip, code page 932, at most 63 bytes
};

// Adds, changes or removes the icon that hWnd and uID name. NIM_ADD fails for an icon that is
// there already, for no window, and where there is no notification area; NIM_MODIFY and
// NIM_DELETE fail for an icon that is not there.
VRN_API BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data);

// What the notification area holds of an icon, for tests and the layer.
struct NotifyIconState {
  UINT callbackMessage = 0;
  SIZE iconSize{};        // 0 x 0 while it has no icon
  std::string tip;        // code page 932
  bool onDesktop = false;  // shown in the desktop's tray (false in a test's stand-in area)
};
// The state of the icon that `window` and `id` name; false when there is none.
bool GetNotifyIconState(HWND window, UINT id, NotifyIconState* state);
// With `on`, icons are kept in an area of the layer's own instead of the desktop's, for tests
// on a display without a tray; returns whether it was on.
bool UseStandInNotificationArea(bool on);
