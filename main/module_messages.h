// The private window messages of the main frame that only the frame itself knows; the ones the
// modules share are in util/module_messages.h.
#pragma once

#include "platform/base/types.h"
#include "util/module_messages.h"

// Answered by the frame.
inline constexpr UINT WM_MAIN_SERVERCONNECTED = 0x0410;  // posted after a log-in
// Received and answered with nothing.
inline constexpr UINT WM_MAIN_RESERVED_40E = 0x040E;
inline constexpr UINT WM_MAIN_RESERVED_5F4 = 0x05F4;
inline constexpr UINT WM_MAIN_RESERVED_5F7 = 0x05F7;
// From the alarm program: wParam the key of a received mail that carries data.
inline constexpr UINT WM_MAIN_MAILDATA = 0x040F;
// From the PDA link program.
inline constexpr UINT WM_HOTSYNC_QUERYFILE = 0x05F5;
inline constexpr UINT WM_HOTSYNC_RESULT = 0x05F6;

// Passed on to the schedule module.
inline constexpr UINT WM_MODULE_SCHEDULE_411 = 0x0411;

// Requests of the modules answered by the frame (frame_requests.cpp).
inline constexpr UINT WM_MAIN_CONVERTWIDTH = 0x0436;     // full/half width of an edit's selection
inline constexpr UINT WM_MAIN_SETEDITTARGET = 0x0437;    // an edit field got or lost the focus
inline constexpr UINT WM_MAIN_SETMODULEWINDOW = 0x0438;  // an on-demand module's window

// The edit-target states of WM_MAIN_SETEDITTARGET.
inline constexpr WPARAM kEditTargetFocused = 1;
inline constexpr WPARAM kEditTargetLeft = 2;
