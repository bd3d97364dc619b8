/*
 * Borrows the main window's DC to realise a pane's palette, and puts the old palette back before
 * releasing it.
 */
#include "address/view/pane_palette.h"

#include "platform/ui/ui.h"

void RealizePanePalette(HPALETTE palette, HWND pane, HWND mainWindow) {
  if (palette == 0 || mainWindow == 0) return;
  HDC dc = ::GetDC(mainWindow);
  HPALETTE old = SelectPalette(dc, palette, ::GetFocus() != pane);
  if (RealizePalette(dc) != 0) ::InvalidateRect(pane, nullptr, FALSE);
  SelectPalette(dc, old, TRUE);
  ::ReleaseDC(mainWindow, dc);
}
