// The window that owns the library's message boxes: the host window that the first export
// with a window was given.
#pragma once

#include "platform/base/types.h"

void SetMessageOwner(HWND owner);
HWND MessageOwner();
