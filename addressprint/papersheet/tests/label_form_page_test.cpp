// The label form page in the paper settings sheet, reached from the print dialog: a 3 × 8
// sheet with new margins saved and the dialog's label start following it; the sheet geometry
// checked as it is typed; and a check list's title and margins saved on their page and printed.
#include "addressprint/papersheet/label_form_page.h"

#include <gtest/gtest.h>

#include "addressprint/papers/form_index.h"
#include "addressprint/papersheet/tests/sheet_steps.h"
#include "addressprint/printdlg/address_print_dlg.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"

namespace {

// Builds on PrintHostTest, which supplies the preferences, the main window, the scripted answers
// and the PDF printing used below.
class LabelFormPageTest : public PrintHostTest {
 protected:
  // Category, paper and form count from 1 here, while BuildFormFileName further down counts from
  // 0. Category 3 is therefore checked under BuildFormFileName(2, 0, 0).
  void Select(int category, int paper, int form) {
    Prefs().printSelection.category = uint16_t(category);
    Prefs().printSelection.paper = uint16_t(paper);
    Prefs().printSelection.form = uint16_t(form);
  }
  // Asks the property sheet for the page it shows at the moment, so a step must call it after
  // ShowPage has brought up the wanted page.
  static HWND ActivePage(HWND sheet) { return HWND(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
};

TEST_F(LabelFormPageTest, ThreeByEightLabelsAreSavedAndThePrintDialogsStartFollows) {
  Select(3, 1, 1);
  PrintJobRecord job{};
  CAddressPrintDlg dialog(CWnd::FromHandle(mainWindow_), &job, 0, kFromMainView);
  // DoModal does not return until the dialog closes, so the script has to exist before it and its
  // steps run inside the dialog's message loop. A failed ASSERT_ leaves just its own step.
  ModalScript outer({[&] {
    HWND window = FindDialog("印刷");
    ASSERT_NE(window, HWND(0));
    EXPECT_EQ(dialog.largestStartRow(), 6);  // the built-in sheet: 2 × 6
    // A second script, made before the button is clicked, because that click opens the settings
    // sheet and comes back when the sheet has closed.
    ModalScript inner({[&] {
                         HWND sheet = FindDialog("印刷用紙の設定");
                         ASSERT_NE(sheet, HWND(0));
                         ShowPage(sheet, 1);
                       },
                       [&] {
                         HWND sheet = FindDialog("印刷用紙の設定");
                         HWND page = ActivePage(sheet);
                         const struct {
                           int edit;
                           const char* value;
                         } typed[] = {{kLabelColumnsEdit, "3"}, {kLabelRowsEdit, "8"}, {kLabelTopEdit, "12"},
                                      {kLabelBottomEdit, "9"},  {kLabelLeftEdit, "7"},  {kLabelRightEdit, "6"}};
                         for (const auto& t : typed) {
                           TypeInto(page, t.edit, t.value);
                           EXPECT_EQ(ControlText(page, t.edit), t.value);
                         }
                         SnapshotWindow(sheet, "papersheet_labels_3x8");
                         // The answer is queued before the click, since the question comes up
                         // while the click is being handled.
                         responder_.Script({IDYES});
                         ClickControl(page, kFormSaveButton);
                         ClickControl(sheet, IDOK);
                       }});
    ClickControl(window, kPaperSettingsButton);
    EXPECT_TRUE(inner.Done());
    // Both limits are read while the print dialog is still open: 2 × 6 has become 3 × 8 without
    // reopening it.
    EXPECT_EQ(dialog.largestStartRow(), 8);
    EXPECT_EQ(dialog.largestStartColumn(), 3);
    // Cancelling the print dialog does not undo the form. The save button has already written its
    // file, which is what the checks below read.
    ClickControl(window, IDCANCEL);
  }});
  dialog.DoModal();
  EXPECT_TRUE(outer.Done());
  LabelForm stored;
  // Reads the file back from disk, so the values come from what was saved and not from the page's
  // controls.
  ASSERT_TRUE(LoadLabelFormFile(1, 1, BuildFormFileName(2, 0, 0), &stored).ok);
  EXPECT_EQ(stored.header.columns, 3);
  EXPECT_EQ(stored.header.rows, 8);
  EXPECT_EQ(stored.header.top, 12);
  EXPECT_EQ(stored.header.bottom, 9);
  EXPECT_EQ(stored.header.left, 7);
  EXPECT_EQ(stored.header.right, 6);
}

// On an A4 sheet of 2 columns with left and right margins of 5 a label is 100 mm wide: inner
// margins of 50 and 50 fit, 51 does not; ten columns cannot be typed.
TEST_F(LabelFormPageTest, TheSheetGeometryIsCheckedAsItIsTyped) {
  Select(3, 5, 1);  // a user-defined A4 sheet
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) { ShowPage(window, 1); },
                   [&](HWND window) {
                     HWND page = ActivePage(window);
                     // The rows run in order and build on each other. A refused entry shows the
                     // value held before it: 51 goes back to the 50 typed two rows earlier, and 10
                     // columns go back to 2. Top 5 and rows 6 were not typed here; they are the
                     // values the sheet came with.
                     const struct {
                       int edit;
                       const char* typed;
                       const char* shown;
                     } cases[] = {{kLabelColumnsEdit, "2", "2"},       {kLabelLeftEdit, "5", "5"},
                                  {kLabelRightEdit, "5", "5"},         {kLabelInnerLeftEdit, "50", "50"},
                                  {kLabelInnerRightEdit, "50", "50"},  {kLabelInnerLeftEdit, "51", "50"},
                                  {kLabelColumnsEdit, "10", "2"},      {kLabelTopEdit, "x", "5"},
                                  {kLabelRowsEdit, "0", "6"}};
                     // Setting an edit's text notifies the page before the call returns, so the
                     // corrected text can be read at once, without moving the focus.
                     for (const auto& c : cases) {
                       SCOPED_TRACE(testing::Message() << c.edit << " " << c.typed);
                       ::SetDlgItemTextA(page, c.edit, c.typed);
                       EXPECT_EQ(ControlText(page, c.edit), c.shown);
                     }
                     ClickControl(window, IDCANCEL);
                   }});
  // The same limit checked without the page: (210 - 5 - 5) / 2 = 100 mm, and 50 + 50 uses all of
  // it. A label with no width left inside its margins still counts as valid; one millimetre more
  // does not.
  const LabelGeometry fits{2, 6, 5, 5, 5, 5, 0, 0, 50, 50};
  const RECT preview{0, 0, 100, 140};
  EXPECT_TRUE(LabelGeometryValid(fits, 210, 297, preview));
  LabelGeometry wide = fits;
  wide.innerLeft = 51;
  EXPECT_FALSE(LabelGeometryValid(wide, 210, 297, preview));
  LabelGeometry tall{1, 3, 0, 0, 0, 0, 99, 0, 0, 0};  // 297 / 3 = 99 mm high
  EXPECT_TRUE(LabelGeometryValid(tall, 210, 297, preview));
  // The height follows the same rule: 99 + 1 = 100 mm is more than the 99 mm label.
  tall.innerBottom = 1;
  EXPECT_FALSE(LabelGeometryValid(tall, 210, 297, preview));
}

TEST_F(LabelFormPageTest, ACheckListsTitleAndMarginsAreSavedAndPrinted) {
  Select(6, 1, 1);
  // Gives the check list an entry to print.
  AddAddress("山田太郎", "1000001", "東京都千代田区千代田一番");
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) { ShowPage(window, 1); },
                   [&](HWND window) {
                     HWND page = ActivePage(window);
                     TypeInto(page, kBookTitleEdit, "得意先ﾁｪｯｸ");
                     TypeInto(page, kBookLeftEdit, "20");
                     TypeInto(page, kBookTopEdit, "15");
                     responder_.Script({IDYES});
                     ClickControl(page, kBookSaveButton);
                     ClickControl(window, IDOK);
                   }});
  BookForm stored{};
  // The category is passed from 1 and the file name is built from 0, so 6 and 5 mean the same
  // category.
  ASSERT_TRUE(LoadBookFormFile(6, 1, 1, BuildFormFileName(5, 0, 0), &stored).ok);
  EXPECT_STREQ(stored.title, "得意先ﾁｪｯｸ");
  EXPECT_EQ(stored.left, 20);
  EXPECT_EQ(stored.top, 15);
  ASSERT_GT(PrintToPdf(JobFromPrefs(), "checklist_titled"), 0);
  // The PDF's text is UTF-8 and the literal is compared as code page 932, so the text is converted
  // first. The search takes the title's full-width beginning and leaves out its half-width kana.
  EXPECT_NE(Utf8ToCp932(PdfText(PdfPath("checklist_titled"))).find("得意先"), std::string::npos);
}

}  // namespace
