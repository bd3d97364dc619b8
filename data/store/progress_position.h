// The position of a caller's progress bar during a long record call.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT PBM_SETPOS = 0x402;

// Sends the bar PBM_SETPOS with `position` through the program's window services; nothing
// without a window or without services.
void SetProgressPosition(HWND progress, WPARAM position);
