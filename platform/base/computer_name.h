// The computer name (GetComputerNameA): the host name up to its first dot, in upper case and
// cut to MAX_COMPUTERNAME_LENGTH characters, as the system's network name of the machine.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;

// Copies the name into `buffer`, whose size in bytes `*size` gives; on success `*size` is the
// length without the NUL. ERROR_BUFFER_OVERFLOW with the size needed in `*size` when it does
// not fit.
VRN_API BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
