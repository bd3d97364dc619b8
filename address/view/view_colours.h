// Colours the address panes share.
#pragma once

#include "platform/ui/ui_types.h"

// The background of the context darkened by 0x404040: row lines and split bars.
COLORREF GetShadeColor(HDC dc);
