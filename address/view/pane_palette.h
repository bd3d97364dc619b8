// The palette realisation of the panes that show pictures, on the main window's palette
// messages: the pane's palette is realised in the main window (in the background unless the
// pane has the focus) and the pane repaints when colours changed.
#pragma once

#include "platform/ui/ui_types.h"

void RealizePanePalette(HPALETTE palette, HWND pane, HWND mainWindow);
