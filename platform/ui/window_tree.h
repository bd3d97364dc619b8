// Parents, children, owners and finding windows.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr UINT GA_PARENT = 1;
inline constexpr UINT GA_ROOT = 2;
inline constexpr UINT GA_ROOTOWNER = 3;

// A child's parent, a top-level window's owner, or 0.
VRN_API HWND GetParent(HWND window);
// Moves a child under another parent (0: the desktop, making it top-level); returns the old one.
VRN_API HWND SetParent(HWND window, HWND newParent);
VRN_API HWND GetAncestor(HWND window, UINT kind);
// TRUE when `window` is a child, grandchild... of `parent`.
VRN_API BOOL IsChild(HWND parent, HWND window);
// The window related to `window` by `relation` (GW_CHILD, GW_HWNDNEXT, GW_OWNER...), or 0.
VRN_API HWND GetWindow(HWND window, UINT relation);
VRN_API HWND GetTopWindow(HWND window);
VRN_API HWND GetNextWindow(HWND window, UINT relation);
// The child with a control id, or 0.
VRN_API HWND GetDlgItem(HWND dialog, int id);
VRN_API int GetDlgCtrlID(HWND window);
// Calls `callback` for every child and descendant, depth first, until it returns FALSE.
VRN_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);
// Calls `callback` for every top-level window until it returns FALSE.
VRN_API BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam);
// The top-level window with this class and title (either may be null to match any), or 0.
VRN_API HWND FindWindowA(LPCSTR className, LPCSTR windowName);
// The deepest visible window under a screen point, or 0.
VRN_API HWND WindowFromPoint(POINT point);
// The visible child under a client point of `parent`, `parent` itself inside it, or 0 outside.
VRN_API HWND ChildWindowFromPoint(HWND parent, POINT point);
