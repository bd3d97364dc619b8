#include "platform/ui/printer_settings.h"

#include <algorithm>
#include <cstring>

namespace {

bool Takes(const PrinterDescription& printer, short paper) {
  return std::find(printer.papers.begin(), printer.papers.end(), paper) != printer.papers.end();
}

void UsePaper(short code, PrinterSettings* settings) {
  const PaperSize* size = FindPaperSize(code);
  settings->paper = code;
  settings->width = size->width;
  settings->length = size->length;
}

// The resolution of the printer closest to a dmPrintQuality value.
int ResolutionFor(const PrinterDescription& printer, short quality, int current) {
  const std::vector<int>& dpis = printer.resolutions;
  if (dpis.empty()) return current;
  switch (quality) {
    case DMRES_DRAFT:
    case DMRES_LOW: return dpis.front();
    case DMRES_MEDIUM: return printer.defaultResolution;
    case DMRES_HIGH: return dpis.back();
    default: break;
  }
  if (quality <= 0) return current;
  int best = dpis.front();
  for (int dpi : dpis) {
    if (std::abs(dpi - quality) < std::abs(best - quality)) best = dpi;
  }
  return best;
}

// Whether the first `size` bytes of a DEVMODEA hold the member at `offset` of `bytes` bytes.
bool Holds(const DEVMODEA& devMode, size_t offset, size_t bytes) {
  return devMode.dmSize >= offset + bytes;
}

}  // namespace

PrinterSettings DefaultSettings(const PrinterDescription& printer) {
  PrinterSettings settings;
  if (FindPaperSize(printer.defaultPaper) != nullptr) UsePaper(printer.defaultPaper, &settings);
  settings.dpi = printer.defaultResolution;
  settings.color = printer.color;
  return settings;
}

bool ApplyDevMode(const PrinterDescription& printer, const DEVMODEA& devMode, PrinterSettings* settings) {
  if (!Holds(devMode, offsetof(DEVMODEA, dmFields), sizeof devMode.dmFields)) return false;
  DWORD fields = devMode.dmFields;
  auto has = [&](DWORD field, size_t offset, size_t bytes) {
    return (fields & field) != 0 && Holds(devMode, offset, bytes);
  };
  if (has(DM_ORIENTATION, offsetof(DEVMODEA, dmOrientation), 2)) {
    if (devMode.dmOrientation == DMORIENT_PORTRAIT) settings->landscape = false;
    if (devMode.dmOrientation == DMORIENT_LANDSCAPE) settings->landscape = true;
  }
  bool paperChosen = false;
  if (has(DM_PAPERSIZE, offsetof(DEVMODEA, dmPaperSize), 2)) {
    short code = devMode.dmPaperSize;
    if (code == DMPAPER_USER && printer.customPapers &&
        has(DM_PAPERLENGTH | DM_PAPERWIDTH, offsetof(DEVMODEA, dmPaperLength), 4) &&
        (fields & DM_PAPERLENGTH) && (fields & DM_PAPERWIDTH)) {
      // A paper of the caller's own size; a side outside what a printer could take keeps the
      // paper as it was.
      int width = devMode.dmPaperWidth, length = devMode.dmPaperLength;
      if (width >= kSmallestPaperSide && width <= kLargestPaperSide && length >= kSmallestPaperSide &&
          length <= kLargestPaperSide) {
        settings->paper = DMPAPER_USER;
        settings->width = width;
        settings->length = length;
      }
      paperChosen = true;
    } else if (FindPaperSize(code) != nullptr && Takes(printer, code)) {
      UsePaper(code, settings);
      paperChosen = true;
    }
  }
  if (!paperChosen && has(DM_FORMNAME, offsetof(DEVMODEA, dmFormName), CCHFORMNAME)) {
    char name[CCHFORMNAME + 1] = {};
    std::memcpy(name, devMode.dmFormName, CCHFORMNAME);
    const PaperSize* size = FindPaperSizeByName(name);
    if (size != nullptr && Takes(printer, size->code)) UsePaper(size->code, settings);
  }
  if (has(DM_COPIES, offsetof(DEVMODEA, dmCopies), 2)) {
    settings->copies = std::clamp<int>(devMode.dmCopies, 1, std::max(printer.maxCopies, 1));
  }
  if (has(DM_PRINTQUALITY, offsetof(DEVMODEA, dmPrintQuality), 2)) {
    settings->dpi = ResolutionFor(printer, devMode.dmPrintQuality, settings->dpi);
  }
  if (has(DM_COLOR, offsetof(DEVMODEA, dmColor), 2)) {
    if (devMode.dmColor == DMCOLOR_MONOCHROME) settings->color = false;
    if (devMode.dmColor == DMCOLOR_COLOR) settings->color = printer.color;
  }
  if (has(DM_COLLATE, offsetof(DEVMODEA, dmCollate), 2)) settings->collate = devMode.dmCollate != 0;
  return true;
}

DEVMODEA DevModeOf(const PrinterDescription& printer, const PrinterSettings& settings) {
  DEVMODEA devMode{};
  std::memcpy(devMode.dmDeviceName, printer.name.data(),
              std::min<size_t>(printer.name.size(), CCHDEVICENAME - 1));
  devMode.dmSpecVersion = DM_SPECVERSION;
  devMode.dmDriverVersion = 0x0100;
  devMode.dmSize = sizeof(DEVMODEA);
  devMode.dmDriverExtra = 0;
  devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE |
                     DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX |
                     DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE | DM_FORMNAME;
  devMode.dmOrientation = settings.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  devMode.dmPaperSize = settings.paper;
  devMode.dmPaperLength = short(settings.length);
  devMode.dmPaperWidth = short(settings.width);
  devMode.dmScale = 100;
  devMode.dmCopies = short(settings.copies);
  devMode.dmDefaultSource = DMBIN_AUTO;
  devMode.dmPrintQuality = short(settings.dpi);
  devMode.dmColor = settings.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
  devMode.dmDuplex = DMDUP_SIMPLEX;
  devMode.dmYResolution = short(settings.dpi);
  devMode.dmTTOption = DMTT_BITMAP;
  devMode.dmCollate = settings.collate ? 1 : 0;
  if (const PaperSize* size = FindPaperSize(settings.paper)) {
    std::memcpy(devMode.dmFormName, size->formName, std::min<size_t>(std::strlen(size->formName), CCHFORMNAME - 1));
  }
  return devMode;
}
