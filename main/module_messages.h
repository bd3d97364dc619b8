// The private window messages between the main frame and the modules it hosts.
#pragma once

#include "platform/base/types.h"
#include "util/main_frame_requests.h"

// Answered by the frame.
inline constexpr UINT WM_MAIN_TRASHHITTEST = 0x0401;  // is the cursor over the trash can
inline constexpr UINT WM_MAIN_TRASHED = 0x0402;       // the throw-away sound and animation
inline constexpr UINT WM_MAIN_CONFIRMGROUP = 0x0405;  // group passwords before a change
inline constexpr UINT WM_MAIN_GETPRINTERDEFAULTS = 0x0407;
inline constexpr UINT WM_MAIN_SET3DLOOK = 0x0408;
inline constexpr UINT WM_MAIN_GETSERVERID = 0x040B;
inline constexpr UINT WM_MAIN_SERVERCONNECTED = 0x0410;  // posted after a log-in
// Received and answered with nothing.
inline constexpr UINT WM_MAIN_RESERVED_40E = 0x040E;
inline constexpr UINT WM_MAIN_RESERVED_5F4 = 0x05F4;
inline constexpr UINT WM_MAIN_RESERVED_5F7 = 0x05F7;
// From the PDA link program.
inline constexpr UINT WM_HOTSYNC_QUERYFILE = 0x05F5;
inline constexpr UINT WM_HOTSYNC_RESULT = 0x05F6;

// Passed on to the module that answers them.
inline constexpr UINT WM_MODULE_SHOWRECORD = 0x0403;
inline constexpr UINT WM_MODULE_EDITLINK = 0x0404;
inline constexpr UINT WM_MODULE_FINDBYNAME = 0x0406;
inline constexpr UINT WM_MODULE_GETLINKSOURCE = 0x0409;
inline constexpr UINT WM_MODULE_SELECTRECORD = 0x040C;
inline constexpr UINT WM_MODULE_GETDATEKEY = 0x040D;
inline constexpr UINT WM_MODULE_SCHEDULE_411 = 0x0411;
inline constexpr UINT WM_MODULE_RECORDCHANGED = 0x0413;

// The selectors of WM_MODULE_FINDBYNAME.
inline constexpr WPARAM kFindDate = 1;
inline constexpr WPARAM kFindToDoCategory = 2;
inline constexpr WPARAM kFindName = 3;
inline constexpr WPARAM kFindTitle = 4;

// Requests of the modules answered by the frame (frame_requests.cpp).
inline constexpr UINT WM_MAIN_CONVERTWIDTH = 0x0436;     // full/half width of an edit's selection
inline constexpr UINT WM_MAIN_SETEDITTARGET = 0x0437;    // an edit field got or lost the focus
inline constexpr UINT WM_MAIN_SETMODULEWINDOW = 0x0438;  // an on-demand module's window
inline constexpr UINT WM_ADRS_GETSENDER = 0x052C;
inline constexpr UINT WM_ADRS_SHOWIMAGE = 11200;
inline constexpr UINT WM_ADRS_IMAGE_RECORDCHANGED = 11100;  // the preferences changed

// The edit-target states of WM_MAIN_SETEDITTARGET.
inline constexpr WPARAM kEditTargetFocused = 1;
inline constexpr WPARAM kEditTargetLeft = 2;
