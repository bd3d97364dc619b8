// The exports of aux_dll that the main program's start-up uses: the splash window that shows
// the start-up animation while the program starts.
#pragma once

#include "platform/ui/ui_types.h"

#define AUX_DLL_EXPORT extern "C" __attribute__((visibility("default")))

// Non-zero when the animation file exists and the splash window for it was made (owned by
// `owner`, or by nobody); 0 otherwise, also when a splash window is there already.
AUX_DLL_EXPORT int CreateStartup(HWND owner, const char* animationFile);
// Shows the splash window, where the animation plays; 0 when there is none.
AUX_DLL_EXPORT int PlayStartup();
// Lets the splash window handle what is waiting for it; returns 1.
AUX_DLL_EXPORT int ProcessStartup();
// Stops the animation and destroys the splash window; 0 when there is none.
AUX_DLL_EXPORT int DestroyStartup();
