// Qt's input-method events turned into the input-method messages of a window.
#pragma once

#include "platform/ui/ui_types.h"

class QInputMethodEvent;

// Sends the window what the event changed: WM_IME_STARTCOMPOSITION when a composition begins,
// WM_IME_COMPOSITION for a new composition or a result, WM_IME_REPORT after a result and
// WM_IME_ENDCOMPOSITION when nothing is left to compose. The thread's input context holds the
// composition and the result (with its reading) while the messages are handled.
void DeliverInputMethodEvent(HWND window, const QInputMethodEvent& event);
