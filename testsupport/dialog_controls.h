// What dialog tests share: finding the dialog a modal loop shows, filling and clicking its
// controls by their messages. Each takes effect before it returns, so that a script's next
// step sees it (input events would wait for the loop, which a step's timer can overtake).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

// The top-level dialog of the process with this caption (code page 932), or 0.
HWND FindDialog(const char* caption);
// The child window of the dialog (a page) that holds the control, or 0.
HWND PageWithControl(HWND dialog, int control);
// Puts the focus into the control and sets its text (code page 932).
void TypeInto(HWND dialog, int control, const std::string& text);
// Clicks a button (BM_CLICK): a dialog that a click opens runs inside this call, so its own
// script must be made before.
void ClickControl(HWND dialog, int control);
std::string ControlText(HWND dialog, int control);
bool Enabled(HWND dialog, int control);
// The lines of a combo box's list, top first.
std::vector<std::string> ComboLines(HWND dialog, int combo);
// The text of the chosen line of a combo box's list, or "(none)".
std::string ChosenLine(HWND dialog, int combo);
// The lines of a list box, top first.
std::vector<std::string> ListBoxLines(HWND list);
std::vector<std::string> ListBoxLines(HWND dialog, int list);
// Chooses a line of a drop-down list by its index and tells the dialog, as a click on it does.
void ChooseComboLine(HWND dialog, int combo, int line);
