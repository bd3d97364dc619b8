// Requests by which libraries running inside the main program ask its frame window for a
// service. Each finds the frame above the thread's main window and sends it one message
// synchronously; the frame's answer comes back unchanged.
#pragma once

#include <cstdint>

#include "platform/ui/ui_types.h"

// Private messages of the main frame that these requests send.
inline constexpr UINT WM_MAIN_UPDATEALARM = 0x040A;
inline constexpr UINT WM_MAIN_CHECKINSTALL = 0x0432;
inline constexpr UINT WM_MAIN_GETACTIVEFUNCTION = 0x0433;
inline constexpr UINT WM_MODULE_GETSENDDATA = 0x0434;
inline constexpr UINT WM_MODULE_SENDRANGEDATA = 0x043A;

// Non-zero when the frame says the module can be used (module 5 is asked as 1); 0 without a
// frame.
VRN_API int U_CheckInstall(int module);
// The frame's active function: 1-4 schedule views, 5 to-do, 6 address book, 7 memo pad, 0 none
// (also without a frame).
VRN_API int U_GetActiveFunction();
// The module's record keys for `scope` as a movable global-memory block that the caller frees;
// 0 when the module cannot be used, there is no frame, or it answers nothing.
VRN_API HGLOBAL U_GetSendData(int kind, LPARAM scope, int module);
// The module's record keys in the range `range` points to (from, to as record times). A 0 bound
// is first replaced, in the caller's array, by local midnight of 1988-01-01 (from) or of
// 2031-12-31 (to). 0 for a null range, a module that cannot be used, or no frame.
VRN_API HGLOBAL U_GetSendRangeData(int kind, int32_t* range, int module);
// Makes the frame reload a module's data: types 0, 1, 2, 5, 7, 8 the schedule module, 3 the
// address book, 4 the memo pad; 6 and types above 8 do nothing.
VRN_API void U_SendRedraw(unsigned type);
// Switches the frame to a screen: 1 schedule, 2 to-do, 3 address book, 4 memo pad; other types
// do nothing.
VRN_API void U_SendDispFunc(unsigned type);
// Makes the frame pass the alarm tables and data-file path to the alarm program again; the
// frame's answer, 0 without a frame.
VRN_API LRESULT U_UpdateAlarm();
