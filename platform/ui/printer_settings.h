// What a printer is asked to do for a document: the settings a DEVMODEA carries, held against
// what the printer can do.
#pragma once

#include "platform/ui/device_mode.h"
#include "platform/ui/printer_catalog.h"

struct PrinterSettings {
  short paper = DMPAPER_A4;
  int width = 2100;   // 0.1 mm, portrait
  int length = 2970;  // 0.1 mm, portrait
  bool landscape = false;
  int dpi = 600;
  int copies = 1;     // made by the printer
  bool color = true;
  bool collate = false;
};

// The smallest and largest side of a paper of the user's own size, in 0.1 mm.
inline constexpr int kSmallestPaperSide = 100;
inline constexpr int kLargestPaperSide = 6000;

// The printer's own settings.
PrinterSettings DefaultSettings(const PrinterDescription& printer);
// Takes what `devMode` asks for and the printer can do into `settings`; the rest stays.
// False for a DEVMODEA too short to hold its dmFields.
bool ApplyDevMode(const PrinterDescription& printer, const DEVMODEA& devMode, PrinterSettings* settings);
// The DEVMODEA that describes `settings` on `printer`.
DEVMODEA DevModeOf(const PrinterDescription& printer, const PrinterSettings& settings);
