// Postcards printed through the wizard "はがきの印刷": the wizard fills the library's job and,
// when the user asked for printing, the library prints it: through the address-image window
// when the job shows its records there, else with the library's own print run. The selection
// of picked addresses is freed when the run ends or the wizard ends without printing.
#pragma once

#include "platform/afx/afx.h"

// Runs the wizard over `host` and starts the print it chose; true when one was started. A run
// through the image window goes on after the call returns; it does not start when the user
// keeps moves the open window holds on another form.
bool RunPostcardPrint(CWnd* host);
