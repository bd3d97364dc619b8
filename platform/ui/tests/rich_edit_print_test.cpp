// Proves that EM_FORMATRANGE lays a long memo out page after page on a device context: every
// page full, none drawn outside its rectangle, the pages together the whole text.
#include <gtest/gtest.h>

#include <string>

#include <cstring>

#include "platform/ui/print_preview.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/tests/rich_edit_helpers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scratch_folder.h"

namespace {

// A memo of headings and paragraphs, long enough for several pages.
std::string LongMemo() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset128 ＭＳ Ｐゴシック;}"
      "{\\f1\\froman\\fcharset128 ＭＳ 明朝;}}{\\colortbl ;\\red0\\green0\\blue160;}\r\n";
  for (int i = 1; i <= 60; ++i) {
    if (i % 10 == 1) {
      rtf += "\\pard\\qc\\plain\\f1\\fs28\\b\\cf1 第" + std::to_string(i / 10 + 1) + "章　会議の記録\\par\r\n";
    }
    rtf += "\\pard\\li284\\plain\\f0\\fs20 " + std::to_string(i) +
           "．メモ帳の長い文章を印刷すると、用紙の大きさに合わせて行が折り返され、複数のページに分かれて出力されます。\\par\r\n";
  }
  return rtf + "\\pard 以上}";
}

class RichEditPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(420, 300);
    edit_ = MakeRichEdit(parent_, 1300, 10, 10, 400, 280);
    ASSERT_GT(StreamInString(edit_, SF_RTF, LongMemo()), 0);
  }
  void TearDown() override { ResetTestWindows(); }

  HWND parent_ = 0;
  HWND edit_ = 0;
};

// A page of 360 by 480 pixels (3.75 by 5 inches at 96 dots per inch) with quarter-inch margins.
constexpr int kPageWidth = 360, kPageHeight = 480;
constexpr RECT kArea{360, 360, kPageWidth * 15 - 360, kPageHeight * 15 - 360};  // twips
constexpr RECT kPage{0, 0, kPageWidth * 15, kPageHeight * 15};

TEST_F(RichEditPrintTest, ALongMemoPrintsOverSeveralFullPages) {
  const LONG length = LONG(SendMessageA(edit_, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, 0, 0), 0);  // forgets any earlier layout
  LONG cp = 0;
  int pages = 0;
  while (cp < length && pages < 40) {
    HWND page = MakeTopLevel(kPageWidth, kPageHeight, false);
    UpdateWindow(page);  // its white background first, then the page drawn over it
    HDC dc = GetDC(page);
    FORMATRANGE range{dc, dc, kArea, kPage, {cp, -1}};
    LONG measured = LONG(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&range)));
    LONG usedBottom = range.rc.bottom;
    range.rc = kArea;
    LONG next = LONG(SendMessageA(edit_, EM_FORMATRANGE, TRUE, LPARAM(&range)));
    ReleaseDC(page, dc);
    SCOPED_TRACE("page " + std::to_string(pages + 1));
    EXPECT_EQ(next, measured);  // measuring and drawing agree
    EXPECT_EQ(range.rc.bottom, usedBottom);
    EXPECT_GT(next, cp);
    EXPECT_LE(range.rc.bottom, kArea.bottom);
    EXPECT_GT(range.rc.bottom, kArea.top);
    if (next < length) {
      // Full: half an inch more would have taken more text.
      FORMATRANGE taller{dc, dc, kArea, kPage, {cp, -1}};
      taller.rc.bottom += 720;
      EXPECT_GT(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&taller)), next);
    }
    WindowImage image = pages < 3 ? SnapshotWindow(page, "rich_edit_print_page_" + std::to_string(pages + 1))
                                  : RenderWindow(page);
    RECT inside{24, 24, kPageWidth - 24, kPageHeight - 24};
    EXPECT_GT(image.CountOther(inside, RGB(255, 255, 255)), 500);
    int outside = image.CountOther(RECT{0, 0, kPageWidth, kPageHeight}, RGB(255, 255, 255)) -
                  image.CountOther(inside, RGB(255, 255, 255));
    EXPECT_EQ(outside, 0);
    DestroyWindow(page);
    cp = next;
    ++pages;
  }
  EXPECT_EQ(cp, length);
  EXPECT_GE(pages, 3);
}

TEST_F(RichEditPrintTest, ARangeStopsWhereItsEndIsAndATinyAreaStillTakesALine) {
  HWND page = MakeTopLevel(kPageWidth, kPageHeight, false);
  HDC dc = GetDC(page);
  FORMATRANGE range{dc, dc, kArea, kPage, {0, 40}};
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&range)), 40);
  // An area too small for one line gets one line all the same, so that a caller moves on.
  FORMATRANGE tiny{dc, dc, RECT{360, 360, 5040, 380}, kPage, {0, -1}};
  LONG next = LONG(SendMessageA(edit_, EM_FORMATRANGE, TRUE, LPARAM(&tiny)));
  EXPECT_GT(next, 0);
  EXPECT_LT(next, 60);
  // An empty range formats nothing.
  FORMATRANGE empty{dc, dc, kArea, kPage, {0, 0}};
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&empty)), 0);
  ReleaseDC(page, dc);
}

// The pages of the memo on a printer's context, each area half an inch inside the printable
// area; returns where each page began.
std::vector<LONG> PrintPages(HWND edit, HDC dc) {
  int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  RECT area{720, 720, GetDeviceCaps(dc, HORZRES) * 1440 / dpiX - 720, GetDeviceCaps(dc, VERTRES) * 1440 / dpiY - 720};
  RECT page{0, 0, GetDeviceCaps(dc, PHYSICALWIDTH) * 1440 / dpiX, GetDeviceCaps(dc, PHYSICALHEIGHT) * 1440 / dpiY};
  const LONG length = LONG(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0));
  std::vector<LONG> starts;
  SendMessageA(edit, EM_FORMATRANGE, 0, 0);
  for (LONG cp = 0; cp < length && starts.size() < 20;) {
    starts.push_back(cp);
    if (StartPage(dc) <= 0) break;
    FORMATRANGE range{dc, dc, area, page, {cp, -1}};
    LONG next = LONG(SendMessageA(edit, EM_FORMATRANGE, TRUE, LPARAM(&range)));
    EndPage(dc);
    if (next <= cp) break;
    cp = next;
  }
  return starts;
}

TEST_F(RichEditPrintTest, ALongMemoPrintedToPdfAt600DotsPerInchLooksAsThePreviewShowsIt) {
  ScratchFolder folder;
  DEVMODEA devMode{};
  std::strcpy(reinterpret_cast<char*>(devMode.dmDeviceName), kPdfPrinterName);
  devMode.dmSize = sizeof devMode;
  devMode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY;
  devMode.dmPaperSize = DMPAPER_A5;
  devMode.dmOrientation = DMORIENT_PORTRAIT;
  devMode.dmPrintQuality = 600;
  HDC dc = CreateDCA(kPrinterDriverName, kPdfPrinterName, nullptr, &devMode);
  ASSERT_NE(dc, 0u);
  ASSERT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
  std::string path = folder.Path("memo.pdf");
  DOCINFOA info{sizeof info, "メモ帳印刷", path.c_str(), nullptr, 0};
  ASSERT_GT(StartDocA(dc, &info), 0);
  std::vector<LONG> printed = PrintPages(edit_, dc);
  HDC preview = CreatePreviewDC(dc);
  ASSERT_NE(preview, 0u);
  ASSERT_GT(EndDoc(dc), 0);
  ASSERT_GE(printed.size(), 2u);

  std::vector<std::pair<double, double>> sizes = PdfPageSizes(path);
  ASSERT_EQ(sizes.size(), printed.size());
  EXPECT_NEAR(sizes[0].first, 419.53, 0.01);  // A5, in points
  EXPECT_NEAR(sizes[0].second, 595.28, 0.01);

  // The preview breaks the pages at the same places and draws the first one alike.
  ASSERT_GT(StartPage(preview), 0);
  SendMessageA(edit_, EM_FORMATRANGE, 0, 0);
  RECT area{720, 720, GetDeviceCaps(preview, HORZRES) * 1440 / 600 - 720, GetDeviceCaps(preview, VERTRES) * 1440 / 600 - 720};
  FORMATRANGE first{preview, preview, area, area, {0, -1}};
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, TRUE, LPARAM(&first)), printed[1]);
  ASSERT_GT(EndPage(preview), 0);
  // The print at the preview bitmap's scale: a sheet of 60 dots to the inch, to the nearest dot.
  const int sheetWidth = GetDeviceCaps(dc, PHYSICALWIDTH), sheetHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
  GreyImage page = RenderPdfPageAsPreview(path, 1, 600, sheetWidth, sheetHeight, (sheetWidth + 5) / 10,
                                          (sheetHeight + 5) / 10, "rich_edit_print_pdf_page_1");
  ASSERT_GT(page.width, 0);
  HBITMAP shown = CreatePreviewPageBitmap(preview, page.width, page.height);
  ASSERT_NE(shown, 0u);
  EXPECT_LT(InkMismatch(page, GreyOfBitmap(shown), 6, 200), 0.03);
  // Ink inside the area only: the half-inch margins stay white.
  int margin = 60 / 2 - 2;
  int inkInMargin = 0, ink = 0;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      bool dark = page.At(x, y) < 160;
      ink += dark ? 1 : 0;
      if (dark && (x < margin || y < margin || x >= page.width - margin || y >= page.height - margin)) ++inkInMargin;
    }
  }
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(inkInMargin, 0);
  DeleteObject(shown);
  DeleteDC(preview);
  DeleteDC(dc);
}

TEST_F(RichEditPrintTest, TheMemoShowsInTheControlAsItPrints) {
  SelectRange(edit_, 0, 0);
  WindowImage shown = SnapshotWindow(parent_, "rich_edit_memo");
  EXPECT_GT(shown.Count(RECT{0, 0, shown.width, shown.height}, RGB(0, 0, 160)), 20);  // the heading's colour
}

}  // namespace
