// The library's own message box, which batch work can silence with the message mode.
#pragma once

#include "platform/base/types.h"

// In message mode 2 shows nothing and answers by button kind: OK and OK/Cancel IDOK,
// Abort/Retry/Ignore IDIGNORE, Yes/No/Cancel and Yes/No IDYES, Retry/Cancel IDRETRY, any
// other kind 0. Otherwise beeps and asks, owned by `owner` when it is a live window; with the
// program's window services installed, the window in front before the box gets the front back
// and the main window is repainted at once.
int DataMessageBox(HWND owner, const char* text, const char* caption, UINT buttons, UINT icon);
