// The controls of the module's resizable dialogs, moved when the user sizes the dialog: a list
// that takes up the change, and a row of buttons sharing a width equally.
#pragma once

#include <initializer_list>

#include "platform/afx/afx.h"

// The control's rectangle in its dialog's client coordinates.
RECT ChildRect(CWnd& dialog, CWnd& control);
// The control grows (or shrinks) by `dx` and `dy`; its top-left corner stays.
void GrowChild(CWnd& dialog, CWnd& control, int dx, int dy);
// The buttons side by side from `left` to `right`, equally wide with `gap` between them, at
// `top` and `height` tall. Nothing when one of them is missing.
void SpreadButtons(std::initializer_list<CWnd*> buttons, int left, int right, int top, int height, int gap);
