// Events: waitable flags set and reset by the program. A manual-reset event stays set and
// releases every waiter until it is reset; an auto-reset event releases one waiter and is
// reset by that wait. Named events are shared by name within the process.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD EVENT_MODIFY_STATE = 0x0002;
inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD EVENT_ALL_ACCESS = 0x001F0003;

// A new event, or for a name already in use a new handle to that event (its state is kept
// and the last error is ERROR_ALREADY_EXISTS; otherwise ERROR_SUCCESS). 0 on failure.
VRN_API HANDLE CreateEventA(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState, LPCSTR name);
// A new handle to a named event; 0 with ERROR_FILE_NOT_FOUND when there is none.
VRN_API HANDLE OpenEventA(DWORD access, BOOL inherit, LPCSTR name);
VRN_API BOOL SetEvent(HANDLE event);
VRN_API BOOL ResetEvent(HANDLE event);
