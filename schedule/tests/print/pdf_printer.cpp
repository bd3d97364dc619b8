#include "schedule/tests/print/pdf_printer.h"

#include <cstring>

#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"

bool MakePdfPrinter(CDC* printer, short orientation, short dotsPerInch) {
  DEVMODEA devMode{};
  std::strcpy(reinterpret_cast<char*>(devMode.dmDeviceName), kPdfPrinterName);
  devMode.dmSize = sizeof devMode;
  devMode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY;
  devMode.dmPaperSize = DMPAPER_A4;
  devMode.dmOrientation = orientation;
  devMode.dmPrintQuality = dotsPerInch;
  return printer->CreateDC(kPrinterDriverName, kPdfPrinterName, nullptr, &devMode) != FALSE;
}
