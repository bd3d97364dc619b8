// The paper settings sheet "印刷用紙の設定" as the library runs it, for the host and from the
// print dialog: after OK the host's printer takes the new paper when it needs another sheet
// size, and the address-image window and pane follow the new choice.
#pragma once

#include "platform/ui/ui_types.h"

// 1 after OK in the sheet (the stored selection may have changed), else 0.
int RunPaperSettings(HWND owner);

// Whether a change of paper from (category, paper) to (category, paper), all from 1, needs
// the printer's paper set again: another category, another paper of categories 2 to 7, or on
// postcards a move between papers 1-8 and 9-10 (or to or from the sheets beyond them).
bool PaperChangeNeedsPrinter(int oldCategory, int oldPaper, int newCategory, int newPaper);
