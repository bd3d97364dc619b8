// The printers a program can print on: the desktop's CUPS printers and a PDF printer that
// writes files and always exists. The list is read once and again whenever a print dialog
// opens, so that printers added meanwhile appear.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

struct PrinterDescription {
  std::string name;  // the device name, code page 932
  std::string port;  // what DEVNAMES names as its output
  std::string where;  // where its pages go, as the print dialogs tell the user (code page 932)
  bool pdf = false;  // the PDF printer: writes a file instead of spooling
  std::string queue;  // the CUPS queue (UTF-8); empty for the PDF printer
  std::vector<short> papers;  // DMPAPER_ codes it takes
  short defaultPaper = 0;
  bool customPapers = false;  // takes DMPAPER_USER sizes
  std::vector<int> resolutions;  // dots per inch, ascending
  int defaultResolution = 0;
  int maxCopies = 1;  // copies of a page it makes by itself
  bool color = true;
  // Where it cannot print, in 0.1 mm from each edge of a portrait page: left, top, right, bottom.
  int margins[4] = {0, 0, 0, 0};
};

inline constexpr const char* kPdfPrinterName = "PDF";
inline constexpr const char* kPdfPrinterPort = "PDF:";

// Every printer, the default one first.
std::vector<PrinterDescription> Printers();
// Reads the desktop's printers again.
void RefreshPrinters();
// The printer of a device name (the full name, or the first CCHDEVICENAME - 1 bytes of it as a
// DEVMODEA holds it); false when there is none.
bool FindPrinter(const std::string& device, PrinterDescription* printer);
// The default printer: CUPS's default, else the first CUPS printer, else the PDF printer.
PrinterDescription DefaultPrinter();

// Replaces the desktop's printers (not the PDF printer) by a fixed list, for tests; an empty
// function goes back to CUPS.
void SetDesktopPrintersForTesting(std::function<std::vector<PrinterDescription>()> source);
