// The print preview shows hairlines, dashed and coloured thin lines where the printed page puts
// them, at every scale: its bitmap shows every line of the PDF print rendered at the same scale,
// within a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kMarginPrinter = "Test Margins";

// A printer whose printable area starts and ends between the preview's pixels.
PrinterDescription MarginPrinter() {
  PrinterDescription printer;
  printer.name = kMarginPrinter;
  printer.port = "CUPS:Test Margins";
  printer.queue = "Test_Margins";
  printer.papers = {DMPAPER_JAPANESE_POSTCARD};
  printer.defaultPaper = DMPAPER_JAPANESE_POSTCARD;
  printer.resolutions = {300, 600};
  printer.defaultResolution = 600;
  printer.maxCopies = 1;
  const int margins[4] = {34, 50, 34, 127};
  std::memcpy(printer.margins, margins, sizeof margins);
  return printer;
}

// Groups of lines a few dots apart in both directions, with each kind of thin pen the pages
// use: hairlines, dashes and dots, coloured lines one dot wide, and lines of a tenth of a
// millimetre in a metric mapping mode.
void DrawThinLines(HDC dc) {
  const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
  struct Pen {
    int style, width;
    COLORREF color;
  };
  const Pen pens[] = {{PS_SOLID, 0, RGB(0, 0, 0)},   {PS_DASH, 0, RGB(0, 0, 0)},     {PS_DOT, 0, RGB(0, 0, 0)},
                      {PS_SOLID, 1, RGB(255, 0, 0)}, {PS_SOLID, 1, RGB(0, 0, 255)},  {PS_SOLID, 1, RGB(0, 128, 0)},
                      {PS_DASH, 0, RGB(255, 0, 0)},  {PS_DASHDOT, 0, RGB(0, 0, 160)}};
  int line = 0;
  for (const Pen& p : pens) {
    HPEN pen = CreatePen(p.style, p.width, p.color);
    HGDIOBJ old = SelectObject(dc, pen);
    for (int i = 0; i < 8; ++i, ++line) {
      // Uneven steps, so that the lines fall on every phase of the preview's pixels.
      const int x = width / 20 + line * width / 90 + (line * 7) % 5;
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, height / 2);
      const int y = height / 2 + height / 40 + line * height / 150 + (line * 5) % 7;
      MoveToEx(dc, 0, y, nullptr);
      LineTo(dc, width, y);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  SaveDC(dc);
  SetMapMode(dc, MM_LOMETRIC);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(160, 0, 160));
  HGDIOBJ old = SelectObject(dc, pen);
  for (int i = 0; i < 6; ++i) {
    MoveToEx(dc, 30 + i * 13, -30, nullptr);
    LineTo(dc, 700 + i * 13, -1200);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
  RestoreDC(dc, -1);
}

int MarkedPixels(const GreyImage& image) {
  return int(std::count_if(image.pixels.begin(), image.pixels.end(), [](unsigned char grey) { return grey < 250; }));
}

class PrintPreviewLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{MarginPrinter()}; });
  }
  void TearDown() override {
    SetDesktopPrintersForTesting(nullptr);
    ResetTestWindows();
  }
  ScratchFolder folder_;
};

TEST_F(PrintPreviewLinesTest, ThinLinesLookAsPrintedAtEveryScale) {
  struct Case {
    const char* printer;
    short printerDpi;
    short orientation = DMORIENT_PORTRAIT;
  };
  // The PDF printer's area reaches the sheet's edge, where poppler's rounding of a sideways
  // sheet may start the image a row early at some scales: sideways sheets have margins here.
  const Case printers[] = {{kPdfPrinterName, 150}, {kPdfPrinterName, 300}, {kPdfPrinterName, 600},
                           {kMarginPrinter, 300},  {kMarginPrinter, 600},
                           {kMarginPrinter, 300, DMORIENT_LANDSCAPE}, {kMarginPrinter, 600, DMORIENT_LANDSCAPE}};
  // Preview pixels per inch of the sheet: a window's fit, the zoom between, the printer's size
  // on the screen, and more.
  const int scales[] = {37, 50, 72, 96, 150};
  for (const Case& c : printers) {
    DEVMODEA devMode{};
    std::strcpy(reinterpret_cast<char*>(devMode.dmDeviceName), c.printer);
    devMode.dmSize = sizeof devMode;
    devMode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY;
    devMode.dmPaperSize = DMPAPER_JAPANESE_POSTCARD;
    devMode.dmOrientation = c.orientation;
    devMode.dmPrintQuality = c.printerDpi;
    HDC printer = CreateDCA(kPrinterDriverName, c.printer, nullptr, &devMode);
    ASSERT_NE(printer, 0u);
    const std::string name = std::string(c.printer == kMarginPrinter ? "margins_" : "pdf_") + std::to_string(c.printerDpi) +
                             (c.orientation == DMORIENT_LANDSCAPE ? "_sideways" : "");
    const std::string path = folder_.Path(name + ".pdf");
    DOCINFOA info{sizeof info, "細線", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDocA(printer, &info), 0);
    HDC preview = CreatePreviewDC(printer);
    ASSERT_NE(preview, 0u);
    ASSERT_GT(StartPage(printer), 0);
    DrawThinLines(printer);
    ASSERT_GT(EndPage(printer), 0);
    ASSERT_GT(EndDoc(printer), 0);
    ASSERT_GT(StartPage(preview), 0);
    DrawThinLines(preview);
    ASSERT_GT(EndPage(preview), 0);
    const int sheetWidth = GetDeviceCaps(printer, PHYSICALWIDTH), sheetHeight = GetDeviceCaps(printer, PHYSICALHEIGHT);
    for (int scale : scales) {
      if (scale > c.printerDpi) continue;
      SCOPED_TRACE(name + " at " + std::to_string(scale));
      const int width = (sheetWidth * scale + c.printerDpi / 2) / c.printerDpi;
      const int height = (sheetHeight * scale + c.printerDpi / 2) / c.printerDpi;
      HBITMAP shown = CreatePreviewPageBitmap(preview, width, height);
      ASSERT_NE(shown, 0u);
      GreyImage printed = RenderPdfPageAsPreview(path, 1, c.printerDpi, sheetWidth, sheetHeight, width, height,
                                                 "print_preview_lines_" + name + "_" + std::to_string(scale) + "_print");
      ASSERT_EQ(printed.width, width);
      GreyImage previewed = GreyOfBitmap(shown);
      if (scale == 72) SnapshotBitmap(shown, "print_preview_lines_" + name + "_72_preview");
      EXPECT_GT(MarkedPixels(previewed), width * height / 20);  // the lines are there at all
      // The print is vectors, which the viewer draws to the nearest pixel: every mark of either
      // lies within a pixel of one of the other.
      EXPECT_LE(InkApart(printed, previewed, 1, 250), 0.01);
      DeleteObject(shown);
    }
    DeleteDC(preview);
    DeleteDC(printer);
  }
}

}  // namespace
