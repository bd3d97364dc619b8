// A number edit with its up-down in the library's dialogs: a number typed past either end of
// the range is put back to that end at once, without a message.
#pragma once

#include "platform/ui/ui_types.h"

// Call on the edit's EN_CHANGE; the range is 1 to `largest`. An empty edit is being typed.
void KeepNumberInRange(HWND dialog, int edit, int upDown, int largest);
