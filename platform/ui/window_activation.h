// The active top-level window of the layer, and where activation goes when it leaves: as on
// the desktop, closing or hiding the active window activates its owner, or the window that
// was active before it, and that window's keyboard focus comes back.
#pragma once

#include "platform/ui/ui_types.h"

// Makes a top-level window that is being shown the active one without messages, as a first
// show does (window_geometry.cpp).
void NoteShownActive(HWND window);
// Called as the active top-level window is hidden or destroyed: activates its owner when
// that is shown and enabled, else the most recently active one that is; with none left no
// window is active.
void ActivateAfterLeaving(HWND leaving);
// Asks Qt to make the layer's active window active again and to give the keyboard to the
// layer's focus window, after a Qt modal window of the layer's own (a message box, a common
// dialog) closed and Qt left none active.
void ReturnActivationToQt();
// The focus a top-level window gets when it is activated: the control that last had the
// focus in it while it is still there, shown and enabled, else the window itself.
HWND FocusOnActivation(HWND topLevel);
