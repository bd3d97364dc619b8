// The information symbol the library's own dialogs show beside their text: a round blue sign
// with a white "i", drawn once per dialog, as the library carries no icon images of its own.
#pragma once

#include "platform/ui/ui_types.h"

// The side of the symbol in pixels.
inline constexpr int kInformationIconSize = 32;

// A new bitmap of the symbol on the dialog face colour, for an SS_ICON static (STM_SETICON);
// the caller deletes it (DeleteObject). 0 when it cannot be made.
HBITMAP MakeInformationIcon();
