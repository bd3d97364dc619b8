// What the schedule and to-do print dialogs share: the host's default printer, the paper and
// orientation put into its settings and a font block chosen from the printer's fonts.
#pragma once

#include <vector>

#include "platform/afx/cstring.h"
#include "platform/ui/print_dialog.h"
#include "schedule/print/print_page.h"

class CWnd;
struct AppPrefs;

// Sends the host program's window a message in the program's own module state, so that its
// handlers find the program's application (and its printer), not the module's.
LRESULT SendToProgram(HWND host, UINT message, WPARAM wParam, LPARAM lParam);
// The host's default printer (WM_MAIN_GETPRINTERDEFAULTS to `host`); null when it has none.
PRINTDLGA* HostPrintDefaults(HWND host);
// The defaults name a printer: both their settings and their names are there.
bool NamesPrinter(const PRINTDLGA* defaults);
// The message of a missing default printer, with the caption "エラー".
void ShowNoPrinterMessage(HWND owner, UINT icon);
// The device name of the defaults' printer; empty without one.
CString PrinterName(const PRINTDLGA* defaults);

// The orientation and paper of the defaults' settings as the dialog shows them: the printer
// paper of an ordinary paper's name (A4 for a label sheet), nothing for a refill form.
void PutPaperIntoSettings(const PRINTDLGA* defaults, const char* paperName, bool upright);

// What a dialog changes in the host's settings, kept so that a cancelled dialog puts it back.
struct PrinterSettingsState {
  bool kept = false;
  short orientation = 0;
  short paperSize = 0;
  BYTE formName[32] = {};
};
PrinterSettingsState KeepPrinterSettings(const PRINTDLGA* defaults);
void RestorePrinterSettings(const PRINTDLGA* defaults, const PrinterSettingsState& state);

// Runs the font dialog on the defaults' printer's fonts from the block; on OK the block takes
// the chosen face, size, weight, italic and colour. Whether it was chosen.
bool ChooseBlockFont(CWnd* owner, const PRINTDLGA* defaults, FONTBLOCK& block);
