// What the address-image window and pane share: each is made modeless at most once, shows the
// current form only on the papers of item forms, and holds its record in its view's document.
#pragma once

#include "addressprint/layout/draw_view.h"
#include "platform/afx/afx.h"

// Makes `window` modeless from `dialog` on `parent` and keeps it in `slot`; deletes it and gives
// null when it cannot be made.
CDialog* OpenOnce(CDialog* window, const DialogTemplate& dialog, CWnd* parent, CDialog** slot);
// Postcards, envelopes, label sheets and courier slips: the papers the windows can show.
bool ImageablePaper();
// The view of `mode` over `rect` on `parent`, or null after telling the user.
CDrawView* MakeImageView(CWnd* parent, int mode, DWORD style, const RECT& rect);
// Frees the record block the view shows, if any.
void FreeShownRecord(CDrawView* view);
// Keeps the window's screen rectangle as the image window's in the data-file preferences.
void StoreWindowRect(CWnd* window);
