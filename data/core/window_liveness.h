// Whether a window handle stored by some process of the session still names a live window.
// The program provides the check; the data library runs without it (a program without
// windows), and then cannot tell a live opener from one that ended.
#pragma once

#include "platform/base/types.h"

using WindowLivenessCheck = BOOL (*)(HWND window);

// Installs the window layer's check (null removes it) and returns the one it replaces.
VRN_API WindowLivenessCheck SetWindowLivenessCheck(WindowLivenessCheck check);

// Whether a check is installed.
bool HasWindowLivenessCheck();

// The installed check's answer for a non-zero handle. Without a check every non-zero handle
// counts as live, so that nothing held by a running program is ever taken for left over.
BOOL IsLiveWindow(HWND window);
