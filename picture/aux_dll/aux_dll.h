// The exports of aux_dll: the splash window that shows the start-up animation while the main
// program starts, the alarm display, and the helpers it shares with the picture library.
#pragma once

#include <cstdint>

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

// Shows a due alarm: with `modal` not 0 in this process, returning when the user has closed
// it; with 0 by the alarm display program of the program folder, returning at once. Either way
// `owner` is posted WM_ALARM_CLOSED once when the display has ended. Null texts count as empty.
// Always 0.
AUX_DLL_EXPORT int16_t DisplayAlerm(HWND owner, const char* aviFile, const char* wavFile, const char* title,
                                    const char* timeText, const char* message, int32_t repeat, int32_t modal);
// Handles every message waiting for the calling thread once; returns 1.
AUX_DLL_EXPORT int16_t ProcessMessages();
// Expands the date codes of the text in `buffer` in place (see picture/common/format_string.h).
// The buffer holds kFormatStringBytes (1,024) bytes: no more is read or written.
AUX_DLL_EXPORT void FormatString(char* buffer, int32_t days);
// Makes `owner` the owner of the library's windows and message boxes; returns 0.
AUX_DLL_EXPORT int SetParentWnd(HWND owner);
