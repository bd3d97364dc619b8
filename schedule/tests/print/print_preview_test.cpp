// Every print layout, the to-do forms too, looks the same in the print preview as on paper: its
// first sheet drawn on the PDF printer and on a preview context of that printer gives the same
// picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/tests/pdf_probe.h"
#include "schedule/print/print_jobs.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/record_test_support.h"
#include "testsupport/new_data_file.h"

namespace {

class PrintPreviewTest : public NewDataFileTest {
 protected:
  // Draws the page's first sheet on the printer and on a preview context of it and compares
  // the two pictures, rendered at `dpi` and looked at in squares of `cell`.
  void ExpectPreviewEqualsPrint(CPrintPage& page, CDC& printer, const std::string& name, int dpi = 50,
                                int cell = 6) {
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
    GreyImage printed = RenderPdfPage(path, 1, dpi, name);
    ASSERT_GT(printed.width, 0);
    HBITMAP shown = CreatePreviewPageBitmap(preview.m_hDC, printed.width, printed.height);
    ASSERT_NE(shown, 0u);
    EXPECT_LT(InkMismatch(printed, GreyOfBitmap(shown), cell, 200), 0.03);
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
    int cell = 6;
  };
  // The week plan's hour grid is hairlines a few pixels apart, which the preview may place a
  // pixel off: it is rendered finer and compared in cells wider than that spacing.
  const Case cases[] = {{4, DMORIENT_LANDSCAPE}, {7, DMORIENT_LANDSCAPE}, {8, DMORIENT_PORTRAIT},
                        {2, DMORIENT_LANDSCAPE}, {3, DMORIENT_LANDSCAPE, 100, 12}, {6, DMORIENT_LANDSCAPE},
                        {9, DMORIENT_PORTRAIT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    prefs->schedulePrintForm = uint16_t(c.form);
    prefs->schedulePrint.value = c.orientation == DMORIENT_LANDSCAPE ? 1 : 0;
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, c.orientation, 150));
    std::unique_ptr<CPrintPage> page(MakeSchedulePrintPage(&printer, 1, CTime(2027, 3, 1, 0, 0, 0).GetTime(),
                                                           CTime(2027, 3, 31, 0, 0, 0).GetTime(), c.form, 0));
    ASSERT_NE(page, nullptr);
    ExpectPreviewEqualsPrint(*page, printer, "schedule_print_preview_form_" + std::to_string(c.form), c.dpi, c.cell);
  }
}

TEST_F(PrintPreviewTest, ThePreviewOfAToDoSheetEqualsItsPrint) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  prefs->todoListSettings[1] = 4;  // every to-do
  // The layouts are compared in black: the preview's bitmap smooths thin coloured strokes
  // lighter than the printer's.
  prefs->todoPrintOptions[1] = 1;
  for (uint16_t& on : prefs->listSwitches) on = 1;
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 3}, "議事録の作成").empty());
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 15}, "決算資料").empty());
  for (bool table : {false, true}) {
    SCOPED_TRACE(table);
    prefs->todoPrint.value = table ? 1 : 0;
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, table ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT, 150));
    std::unique_ptr<CPrintPage> page(
        MakeToDoPrintPage(&printer, 1, CTime(2027, 3, 1, 0, 0, 0).GetTime(), 0, 0, table));
    ASSERT_NE(page, nullptr);
    // The table's grid lines are a dot wide: compared at the printer's own resolution.
    ExpectPreviewEqualsPrint(*page, printer, table ? "todo_print_preview_table" : "todo_print_preview_list", 150);
  }
}

}  // namespace
