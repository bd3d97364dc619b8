// Who runs a process: its user and its login session, as a program asks before it trusts a
// window or a message of another process.
#pragma once

#include "platform/base/types.h"

// The login session of a process (the kernel's audit session; 0xFFFFFFFF where the system
// keeps none). FALSE with ERROR_INVALID_PARAMETER when no process has the id.
VRN_API BOOL ProcessIdToSessionId(DWORD processId, DWORD* sessionId);
// The user a process acts as (its effective user id). FALSE with ERROR_INVALID_PARAMETER when
// no process has the id.
VRN_API BOOL GetProcessUserId(DWORD processId, DWORD* userId);
// Whether the process runs as this process's user in this process's login session.
VRN_API BOOL IsProcessOfThisSession(DWORD processId);
