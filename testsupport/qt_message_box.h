// Pressing the buttons of the real Qt message boxes that the programs' responder shows, for
// tests under the offscreen platform.
#pragma once

#include <string>

// Arranges for the next Qt message box to be answered by pressing the button with a Win32 id
// (IDOK, IDNO...), recording its caption and text (code page 932) and, with a `snapshot` name,
// saving the box as `<snapshot>.png` where VRN_SNAPSHOT_DIR names. Call before the box opens.
void PressNextQtMessageBoxButton(int button, std::string* caption, std::string* text, const char* snapshot = nullptr);
