#include "schedule/tests/print/pdf_printer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "schedule/print/print_page.h"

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

std::vector<GreyImage> PrintSheets(CPrintPage& page, CDC& printer, const std::string& path, const std::string& name,
                                   int dpi) {
  std::vector<GreyImage> images;
  DOCINFOA info{sizeof info, "ｽｹｼﾞｭｰﾙ印刷", path.c_str(), nullptr, 0};
  if (printer.StartDoc(&info) <= 0) return images;
  for (int sheet = 1; sheet <= page.GetSheetCount(); ++sheet) {
    printer.StartPage();
    page.PrintSheet(sheet);
    printer.EndPage();
  }
  printer.EndDoc();
  for (int sheet = 1; sheet <= page.GetSheetCount(); ++sheet)
    images.push_back(RenderPdfPage(path, sheet, dpi, name + (sheet > 1 ? "_" + std::to_string(sheet) : "")));
  return images;
}

namespace {

// Calls `visit` with the grey of every pixel of the sheet inside a rectangle of device pixels.
template <typename Visit>
void ForEachPixelIn(const GreyImage& sheet, CDC& printer, const CRect& area, Visit visit) {
  const double scale = sheet.width / double(printer.GetDeviceCaps(PHYSICALWIDTH));
  POINT offset{0, 0};
  printer.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset);
  for (int y = int((area.top + offset.y) * scale); y < int((area.bottom + offset.y) * scale); ++y)
    for (int x = int((area.left + offset.x) * scale); x < int((area.right + offset.x) * scale); ++x)
      if (x >= 0 && y >= 0 && x < sheet.width && y < sheet.height) visit(int(sheet.At(x, y)));
}

}  // namespace

int DarkestIn(const GreyImage& sheet, CDC& printer, const CRect& area) {
  int dark = 255;
  ForEachPixelIn(sheet, printer, area, [&](int grey) { dark = std::min(dark, grey); });
  return dark;
}

int CommonGreyIn(const GreyImage& sheet, CDC& printer, const CRect& area) {
  int counts[256] = {};
  ForEachPixelIn(sheet, printer, area, [&](int grey) { ++counts[grey]; });
  int common = 255;
  for (int grey = 0; grey < 250; ++grey)
    if (counts[grey] > 0 && (common == 255 || counts[grey] > counts[common])) common = grey;
  return common;
}

double ShareOfGreyIn(const GreyImage& sheet, CDC& printer, const CRect& area, int grey, int tolerance) {
  int all = 0, near = 0;
  ForEachPixelIn(sheet, printer, area, [&](int value) {
    ++all;
    near += std::abs(value - grey) <= tolerance ? 1 : 0;
  });
  return all > 0 ? double(near) / all : 0.0;
}

double InkShareIn(const GreyImage& sheet, CDC& printer, const CRect& area, int threshold) {
  int all = 0, dark = 0;
  ForEachPixelIn(sheet, printer, area, [&](int grey) {
    ++all;
    dark += grey < threshold ? 1 : 0;
  });
  return all > 0 ? double(dark) / all : 0.0;
}
