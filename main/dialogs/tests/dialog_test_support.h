// What the dialog tests share: finding the dialog a modal loop shows, typing into and clicking
// its controls as a person does.
#pragma once

#include <string>

#include "platform/afx/afx.h"

// The enabled top-level dialog of the process with this caption (code page 932), or 0.
HWND FindDialog(const char* caption);
// Puts the focus into the control and replaces its text as typed (code page 932).
void TypeInto(HWND dialog, int control, const std::string& text);
// Clicks the middle of a button.
void ClickControl(HWND dialog, int control);
std::string ControlText(HWND dialog, int control);
