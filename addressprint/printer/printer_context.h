// The printer every layout is measured against: the host's printer information (its
// PRINTDLG, handed over at start), a device context made from a copy of its settings with the
// current paper's orientation and copies, and the resolution and printable area read from that
// context. Printing never writes the host's own settings: every change goes into the copy
// (only the paper settings sheet sets the host's paper, when the user chose another size).
#pragma once

#include "addressprint/units/layout_units.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/print_dialog.h"

// Whether VrnAdrsPrintInit has run: the printer messages are shown only afterwards.
void SetPrintInterfaceInitialised(bool initialised);
bool PrintInterfaceInitialised();

// The host's printer information; null until the host gives one.
void SetPrinterInformation(PRINTDLGA* host);
PRINTDLGA* PrinterInformation();

// The host's settings copied, with `copies` (when the driver makes copies; the count is then
// set to 1), `orientation` (1, 2; 0 keeps) and the current paper (or the one OpenPrinterDCForPaper
// names) applied. False without printer information, or when its blocks cannot be read.
bool PrinterSettingsCopy(int* copies, int orientation, DEVMODEA* out, std::string* device);

// A device context for the stored printer with those settings, or 0 (after the message of a
// broken printer setting, once the print interface was initialised).
HDC CreatePrinterDC(int* copies, int orientation);
// Makes the library's context afresh (storing `host` when given) and reads its metrics
// unless they are held.
void OpenPrinterDC(PRINTDLGA* host, int* copies, int orientation);
// The same for a paper (category and paper numbers) other than the current one, with that
// paper's size and orientation: a form page measures the paper it edits, which is chosen
// only once the sheet is left.
void OpenPrinterDCForPaper(int category, int paper);
// The library's context, made when there is none; 0 when none can be made.
HDC GetPrinterDC();
void ClosePrinterDC();
// Reads the metrics from `dc`, or zeroes them for 0.
void SetPrinterMetrics(HDC dc);
// While held, making the context afresh keeps the metrics.
void SetMetricsHold(bool hold);

// The metrics every conversion of the library uses.
const PrinterMetrics& CurrentPrinterMetrics();
// MmToDeviceUnits on the current metrics; warns once ("デバイスの解像度の取得ができません")
// when the axis has no resolution.
int MmToDeviceUnits(int length, int axis);
void RectToDeviceUnits(RECT* rect);
