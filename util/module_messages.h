// The private window messages that the main frame and the modules it hosts both know: what a
// module asks of the frame, and what the frame passes on to the module that answers it.
#pragma once

#include "platform/base/types.h"
#include "util/main_frame_requests.h"

// Answered by the frame.
inline constexpr UINT WM_MAIN_TRASHHITTEST = 0x0401;  // wParam 1 while dragging, 0 at the end
inline constexpr UINT WM_MAIN_TRASHED = 0x0402;       // the throw-away sound and animation
inline constexpr UINT WM_MAIN_CONFIRMGROUP = 0x0405;  // wParam new division, lParam the previous
inline constexpr UINT WM_MAIN_GETPRINTERDEFAULTS = 0x0407;
inline constexpr UINT WM_MAIN_SET3DLOOK = 0x0408;     // wParam a panel of the module
inline constexpr UINT WM_MAIN_GETSERVERID = 0x040B;
// wParam 1: lParam is the edit of a module's dialog the frame's edit commands serve; 2: none.
inline constexpr UINT WM_MAIN_SETDIALOGWINDOW = 0x0437;

// Passed on to the module that answers them.
inline constexpr UINT WM_MODULE_SHOWRECORD = 0x0403;  // wParam target type, lParam its key or path
inline constexpr UINT WM_MODULE_EDITLINK = 0x0404;
inline constexpr UINT WM_MODULE_FINDBYNAME = 0x0406;
inline constexpr UINT WM_MODULE_GETLINKSOURCE = 0x0409;
inline constexpr UINT WM_MODULE_SELECTRECORD = 0x040C;
inline constexpr UINT WM_MODULE_GETDATEKEY = 0x040D;
inline constexpr UINT WM_MODULE_RECORDCHANGED = 0x0413;
// To the address module: the preferences changed (wParam 0); from it to the printing
// library's image windows: wParam a movable copy of the current address record, or 0.
inline constexpr UINT WM_ADRS_IMAGE_RECORDCHANGED = 11100;
// Answered by the address module: the view placed in a client area of the size in lParam; the
// two sender records sent by WM_COPYDATA to the window in wParam; the address-image window
// shown; and the image window's commands passed on to it.
inline constexpr UINT WM_MODULE_LAYOUT = 0x0464;
inline constexpr UINT WM_ADRS_GETSENDER = 0x052C;
inline constexpr UINT WM_ADRS_SHOWIMAGE = 11200;
inline constexpr UINT WM_ADRS_IMAGE_COMMAND_FIRST = 11300;  // 11300-11302 and 11310-11312
inline constexpr UINT WM_ADRS_IMAGE_COMMAND_LAST = 11312;
inline bool IsAddressImageCommand(UINT message) {
  return (message >= 11300 && message <= 11302) || (message >= 11310 && message <= 11312);
}

// The selectors of WM_MODULE_FINDBYNAME.
inline constexpr WPARAM kFindDate = 1;
inline constexpr WPARAM kFindToDoCategory = 2;
inline constexpr WPARAM kFindName = 3;
inline constexpr WPARAM kFindTitle = 4;
