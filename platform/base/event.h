// Events: waitable flags set and reset by the program. A manual-reset event stays set and
// releases every waiter until it is reset; an auto-reset event releases one waiter and is
// reset by that wait. Named events are shared by name within the process.
#pragma once

#include "platform/base/types.h"

// A new event, or for a name already in use a new handle to that event (its state is kept
// and the last error is ERROR_ALREADY_EXISTS; otherwise ERROR_SUCCESS). 0 on failure.
VRN_API HANDLE CreateEventA(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState, LPCSTR name);
// Sets an event: every waiter of a manual-reset event goes on, one of an auto-reset event.
VRN_API BOOL SetEvent(HANDLE event);
// Clears an event; waits on it block until it is set again.
VRN_API BOOL ResetEvent(HANDLE event);
