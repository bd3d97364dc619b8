// Every print layout, the to-do forms too, looks the same in the print preview as on paper: its
// first sheet printed to a PDF file and drawn on a preview context of that printer gives the
// same picture, every line and letter within a pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/tests/pdf_probe.h"
#include "schedule/print/print_jobs.h"
#include "schedule/print/year_plan_pages.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"

namespace {

constexpr const char* kInkjet = "Test Inkjet";

// A desktop printer whose printable area starts and ends between the preview's pixels. (The PDF
// printer's reaches the sheet's very edge, where poppler's rounding may start the image a pixel
// early; the preview tests of the layer show that sheet.)
PrinterDescription Inkjet() {
  PrinterDescription printer;
  printer.name = kInkjet;
  printer.port = "CUPS:Test Inkjet";
  printer.queue = "Test_Inkjet";
  printer.papers = {DMPAPER_A4};
  printer.defaultPaper = DMPAPER_A4;
  printer.resolutions = {150};
  printer.defaultResolution = 150;
  printer.maxCopies = 1;
  const int margins[4] = {34, 50, 34, 127};
  std::memcpy(printer.margins, margins, sizeof margins);
  return printer;
}

class PrintPreviewTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{Inkjet()}; });
  }
  void TearDown() override {
    SetDesktopPrintersForTesting(nullptr);
    NewDataFileTest::TearDown();
  }

  // The inkjet printer on A4; its pages go to a PDF file.
  static bool MakePrinter(CDC* printer, short orientation) {
    DEVMODEA devMode{};
    std::strcpy(reinterpret_cast<char*>(devMode.dmDeviceName), kInkjet);
    devMode.dmSize = sizeof devMode;
    devMode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    devMode.dmPaperSize = DMPAPER_A4;
    devMode.dmOrientation = orientation;
    return printer->CreateDC(kPrinterDriverName, kInkjet, nullptr, &devMode) != FALSE;
  }

  // Draws the page's first sheet on the printer and on a preview context of it and compares
  // the two pictures at the scale of `dpi`, every mark within a pixel.
  void ExpectPreviewEqualsPrint(CPrintPage& page, CDC& printer, const std::string& name, int dpi = 50) {
    ASSERT_GE(page.GetSheetCount(), 1);
    const std::string path = scratch_.Path(name + ".pdf");
    DOCINFOA info{sizeof info, "ｽｹｼﾞｭｰﾙ印刷", path.c_str(), nullptr, 0};
    ASSERT_GT(printer.StartDoc(&info), 0);
    CDC preview;
    preview.Attach(CreatePreviewDC(printer.m_hDC));
    ASSERT_NE(preview.m_hDC, 0u);
    printer.StartPage();
    page.PrintSheet(1);
    printer.EndPage();
    page.dc = &preview;
    preview.StartPage();
    page.PrintSheet(1);
    preview.EndPage();
    printer.EndDoc();
    const int printerDpi = printer.GetDeviceCaps(LOGPIXELSX);
    const int sheetWidth = printer.GetDeviceCaps(PHYSICALWIDTH), sheetHeight = printer.GetDeviceCaps(PHYSICALHEIGHT);
    const int width = (sheetWidth * dpi + printerDpi / 2) / printerDpi;
    const int height = (sheetHeight * dpi + printerDpi / 2) / printerDpi;
    GreyImage printed = RenderPdfPageAsPreview(path, 1, printerDpi, sheetWidth, sheetHeight, width, height, name);
    ASSERT_GT(printed.width, 0);
    HBITMAP shown = CreatePreviewPageBitmap(preview.m_hDC, width, height);
    ASSERT_NE(shown, 0u);
    // The header's corner, in the top centimetre, tells the time of printing, which may have
    // moved on a second.
    const RECT clock{width * 11 / 20, 0, width, dpi * 100 / 254};
    EXPECT_LE(InkApart(printed, GreyOfBitmap(shown), 1, 250, &clock), 0.02);
    ::DeleteObject(shown);
    page.dc = nullptr;
    preview.DeleteDC();
  }
};

TEST_F(PrintPreviewTest, ThePreviewOfASheetEqualsItsPrint) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  for (int i = 0; i < 6; ++i) prefs->longs118[i] = 1;  // the week and month views show every kind
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2027, 3, 3}, "役員会").empty());
  ASSERT_FALSE(WriteNewEntry(kPeriodScheduleType, {2027, 3, 10}, "決算準備期間").empty());
  struct Case {
    int form;
    short orientation;
    int dpi = 50;
    int yearPlanType = 0;
  };
  // The plans' grids are hairlines a few pixels apart: they are looked at finer as well.
  const Case cases[] = {{0, DMORIENT_PORTRAIT},  {1, DMORIENT_PORTRAIT},
                        {4, DMORIENT_LANDSCAPE}, {7, DMORIENT_LANDSCAPE},
                        {8, DMORIENT_PORTRAIT},  {2, DMORIENT_LANDSCAPE},
                        {3, DMORIENT_LANDSCAPE}, {3, DMORIENT_LANDSCAPE, 100},
                        {6, DMORIENT_LANDSCAPE}, {9, DMORIENT_PORTRAIT},
                        {5, DMORIENT_LANDSCAPE, 50, 1}, {5, DMORIENT_LANDSCAPE, 100, 1},
                        {5, DMORIENT_LANDSCAPE, 100, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.form * 10 + c.yearPlanType) + " at " + std::to_string(c.dpi));
    prefs->schedulePrintForm = uint16_t(c.form);
    prefs->schedulePrint.value = c.orientation == DMORIENT_LANDSCAPE ? 1 : 0;
    CDC printer;
    ASSERT_TRUE(MakePrinter(&printer, c.orientation));
    std::unique_ptr<CPrintPage> page(MakeSchedulePrintPage(&printer, 1, CTime(2027, 3, 1, 0, 0, 0).GetTime(),
                                                           CTime(2027, 3, 31, 0, 0, 0).GetTime(), c.form, c.yearPlanType));
    ASSERT_NE(page, nullptr);
    ExpectPreviewEqualsPrint(*page, printer,
                             "schedule_print_preview_form_" + std::to_string(c.form) +
                                 (c.form == kYearPlanLayout ? "_" + std::to_string(c.yearPlanType) : "") +
                                 (c.dpi != 50 ? "_" + std::to_string(c.dpi) : ""),
                             c.dpi);
  }
}

TEST_F(PrintPreviewTest, ThePreviewOfAToDoSheetEqualsItsPrint) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  prefs->todoListSettings[1] = 4;  // every to-do
  for (uint16_t& on : prefs->listSwitches) on = 1;
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 3}, "議事録の作成").empty());
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 15}, "決算資料").empty());
  for (bool table : {false, true}) {
    for (uint16_t black : {0, 1}) {
      SCOPED_TRACE(std::to_string(table) + (black ? " in black" : " in colour"));
      prefs->todoPrint.value = table ? 1 : 0;
      prefs->todoPrintOptions[1] = black;
      CDC printer;
      ASSERT_TRUE(MakePrinter(&printer, table ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT));
      std::unique_ptr<CPrintPage> page(
          MakeToDoPrintPage(&printer, 1, CTime(2027, 3, 1, 0, 0, 0).GetTime(), 0, 0, table));
      ASSERT_NE(page, nullptr);
      ExpectPreviewEqualsPrint(*page, printer, std::string(table ? "todo_print_preview_table" : "todo_print_preview_list") +
                                                   (black ? "_black" : ""));
    }
  }
}

}  // namespace
