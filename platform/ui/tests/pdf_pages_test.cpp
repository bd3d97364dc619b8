// The PDF printer's file: pages (more of them than are compressed at once) keep their order and
// their drawing lies where it was drawn on the sheet, with nothing of the pages before; pages
// without colour are stored in grey, coloured pages in colour unless the printer prints in black
// and white; a document without pages is one blank sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/gdi.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/ui.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr short kDpi = 150;

HDC PdfPrinter(short color, short paper = DMPAPER_A5) {
  DEVMODEA devMode{};
  devMode.dmSize = sizeof devMode;
  devMode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY | DM_COLOR;
  devMode.dmPaperSize = paper;
  devMode.dmOrientation = DMORIENT_PORTRAIT;
  devMode.dmPrintQuality = kDpi;
  devMode.dmColor = color;
  return CreateDCA(kPrinterDriverName, kPdfPrinterName, nullptr, &devMode);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Whether the rendered page has ink around a point given in the printer's dots from the corner
// of the printable area (rendered at the printer's resolution).
bool InkAt(const GreyImage& page, POINT printableCorner, int x, int y) {
  int px = printableCorner.x + x, py = printableCorner.y + y;
  return px >= 0 && py >= 0 && px < page.width && py < page.height && page.At(px, py) < 100;
}

class PdfPagesTest : public testing::Test {
 protected:
  ScratchFolder folder_;
};

TEST_F(PdfPagesTest, PagesKeepTheirOrderAndTheirDrawingLiesWhereItWasDrawn) {
  HDC dc = PdfPrinter(DMCOLOR_COLOR);
  POINT corner{};
  ASSERT_GT(Escape(dc, GETPRINTINGOFFSET, 0, nullptr, &corner), 0);
  std::string path = folder_.Path("pages.pdf");
  DOCINFOA info{sizeof info, "頁の順", path.c_str(), nullptr, 0};
  ASSERT_GT(StartDocA(dc, &info), 0);
  constexpr int kPages = 9;
  for (int i = 0; i < kPages; ++i) {
    ASSERT_GT(StartPage(dc), 0);
    RECT box{20 + 30 * i, 40, 40 + 30 * i, 60};  // a box further right on each page
    FillRect(dc, &box, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ASSERT_GT(EndPage(dc), 0);
  }
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);

  ASSERT_EQ(PdfPageSizes(path).size(), size_t(kPages));
  for (int i : {0, 4, 8}) {
    GreyImage page = RenderPdfPage(path, i + 1, kDpi, "");
    ASSERT_GT(page.width, 0);
    EXPECT_TRUE(InkAt(page, corner, 30 + 30 * i, 50)) << "page " << i + 1;
    EXPECT_FALSE(InkAt(page, corner, 30 + 30 * (i + 1), 50)) << "page " << i + 1;
    EXPECT_FALSE(InkAt(page, corner, 30 + 30 * i, 70)) << "page " << i + 1;
    // A page starts white, though its image may be one an earlier page was drawn on.
    for (int before = 0; before < i; ++before) EXPECT_FALSE(InkAt(page, corner, 30 + 30 * before, 50)) << "page " << i + 1;
  }
}

struct ColourCase {
  const char* name;
  short printerColour;
  COLORREF ink;
  const char* space;  // how the page is stored
};

TEST_F(PdfPagesTest, APageIsStoredInGreyUnlessItHasColourAndThePrinterPrintsIt) {
  const ColourCase cases[] = {
      {"black on a colour printer", DMCOLOR_COLOR, RGB(0, 0, 0), "/DeviceGray"},
      {"grey on a colour printer", DMCOLOR_COLOR, RGB(128, 128, 128), "/DeviceGray"},
      {"red on a colour printer", DMCOLOR_COLOR, RGB(255, 0, 0), "/DeviceRGB"},
      {"red in black and white", DMCOLOR_MONOCHROME, RGB(255, 0, 0), "/DeviceGray"},
  };
  for (const ColourCase& c : cases) {
    HDC dc = PdfPrinter(c.printerColour);
    POINT corner{};
    ASSERT_GT(Escape(dc, GETPRINTINGOFFSET, 0, nullptr, &corner), 0);
    std::string path = folder_.Path("colour.pdf");
    DOCINFOA info{sizeof info, "色", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDocA(dc, &info), 0) << c.name;
    ASSERT_GT(StartPage(dc), 0);
    HBRUSH brush = CreateSolidBrush(c.ink);
    RECT box{20, 20, 120, 120};
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    std::string text = FileText(path);
    EXPECT_EQ(Count(text, "/Subtype /Image"), 1) << c.name;
    EXPECT_EQ(Count(text, c.space), 1) << c.name;
    GreyImage page = RenderPdfPage(path, 1, kDpi, "");
    ASSERT_GT(page.width, 0) << c.name;
    EXPECT_LT(page.At(corner.x + 70, corner.y + 70), 200) << "the box is drawn: " << c.name;
    EXPECT_GT(page.At(page.width / 2, page.height / 2), 240) << "the rest stays white: " << c.name;
  }
}

TEST_F(PdfPagesTest, ADocumentWithoutPagesIsOneBlankSheetOfThePapersExactSize) {
  // Points unrounded: a sheet a fraction of a point short would cut off the image's last rows.
  struct Case {
    short paper;
    double width, height;
  };
  for (const Case& c : {Case{DMPAPER_A5, 419.528, 595.276}, Case{DMPAPER_JAPANESE_POSTCARD, 283.465, 419.528}}) {
    HDC dc = PdfPrinter(DMCOLOR_COLOR, c.paper);
    std::string path = folder_.Path("blank" + std::to_string(c.paper) + ".pdf");
    DOCINFOA info{sizeof info, "白紙", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDocA(dc, &info), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    auto sizes = PdfPageSizes(path);
    ASSERT_EQ(sizes.size(), 1u) << c.paper;
    EXPECT_NEAR(sizes[0].first, c.width, 0.01) << c.paper;
    EXPECT_NEAR(sizes[0].second, c.height, 0.01) << c.paper;
    EXPECT_EQ(Count(FileText(path), "/Subtype /Image"), 0) << c.paper;
  }
}

}  // namespace
