// What the print, print setup and page setup dialogs share: the printer the caller's DEVNAMES
// and DEVMODEA blocks name, the paper and source lists, and the chosen settings written back
// into the caller's blocks.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_settings.h"

// A UTF-8 text of these dialogs in code page 932, kept for the program's lifetime as
// templates need.
const char* DialogText(const char* utf8);

// The printer of `printers` the blocks name (DEVNAMES first, else the DEVMODEA's device
// name), else the first one, which is the default.
size_t PrinterNamedBy(const std::vector<PrinterDescription>& printers, HGLOBAL devNames, HGLOBAL devMode);
// The settings of `to` when the user moves to it from `from`: its own, keeping the paper and
// orientation shown where it takes them.
PrinterSettings CarrySettings(const PrinterDescription& from, const PrinterSettings& settings,
                              const PrinterDescription& to);
// Fills a dialog's paper list with the printer's papers (item data: the DMPAPER_ code) with
// the settings' paper chosen, and its source list with the one source the layer drives.
void FillPaperLists(HWND dialog, int paperList, int sourceList, const PrinterDescription& printer,
                    const PrinterSettings& settings);
// Takes the paper chosen in a paper list into `settings`.
void TakeChosenPaper(HWND dialog, int paperList, PrinterSettings* settings);

// The printers a dialog offers, the one it shows and that one's settings.
struct PrinterChoice {
  std::vector<PrinterDescription> printers;
  size_t printer = 0;
  PrinterSettings settings;

  const PrinterDescription& Shown() const { return printers[printer]; }
  // Takes the printers known now, the one the caller's blocks name and its settings as the
  // DEVMODEA block asks, where that printer takes them.
  void TakeNamedBy(HGLOBAL devNames, HGLOBAL devMode);
  // Takes the default printer alone, with its own settings.
  void TakeDefault();
};

struct SettingsBlocks {
  HGLOBAL devMode;
  HGLOBAL devNames;
};
// Writes the printer and its settings into the caller's blocks (rewritten in place, so that
// others holding the handles see them), or into new ones where a handle is 0. A handle comes
// back 0 when memory ran out.
SettingsBlocks WriteSettingsBlocks(HGLOBAL devMode, HGLOBAL devNames, const PrinterDescription& printer,
                                   const PrinterSettings& settings);
