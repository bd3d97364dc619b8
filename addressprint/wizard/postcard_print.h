// Postcards printed through the wizard "はがきの印刷": the wizard fills the library's job and,
// when the user asked for printing, the library's own print run prints it. The selection of
// picked addresses is freed when the run ends or the wizard ends without printing.
#pragma once

#include "platform/afx/afx.h"

// Runs the wizard over `host` and prints what it chose; true when a print was run.
bool RunPostcardPrint(CWnd* host);
