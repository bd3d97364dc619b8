// How a page of the paper settings sheet reaches the sheet: by messages to its parent window.
#pragma once

#include "platform/ui/ui_types.h"

// The sheet's answer; 0 when the page has no parent.
LRESULT AskPaperSheet(HWND page, UINT message, WPARAM wParam, LPARAM lParam = 0);
// The sheet's values for a page of `kind`; null outside a sheet.
const struct PaperSheetValues* PaperSheetValuesFor(HWND page, int kind, int formPageType = 0);
// What every page does when it is left: the sheet collects it, and while OK is being clicked
// with the mouse the sheet asks about a changed form. False when the user chose to stay.
bool LeavePaperSheetPage(HWND page, int kind, int formPageType = 0);
