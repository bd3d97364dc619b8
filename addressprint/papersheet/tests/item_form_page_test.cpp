// The item form page in the paper settings sheet: a form made with "ｶｽﾀﾑ..." numbered past the
// built-in ones, edited on the canvas, saved, reopened equal, reverted and deleted with its
// own file; built-in forms that cannot be deleted; the corners of the one selected item in mm.
#include "addressprint/papersheet/item_form_page.h"

#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/dialogs/form_name_dlg.h"
#include "addressprint/dialogs/free_text_dlg.h"
#include "addressprint/forms/form_folders.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/layout/draw_view.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/papersheet/tests/sheet_steps.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

// The item drawers of the rendering library (it installs them when the library loads).
void InstallItemKindDrawers();

namespace {

// Sends a mouse message in the canvas's client coordinates. The left button counts as held for
// press and move, but not for release, as with a real mouse.
void Press(CCanvas* canvas, POINT at, UINT message) {
  ::SendMessageA(canvas->m_hWnd, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

void Drag(CCanvas* canvas, POINT from, POINT to) {
  Press(canvas, from, WM_LBUTTONDOWN);
  // Moves in four equal steps, the last one exactly on the target: from x 20 to 120 the moves go
  // to 45, 70, 95 and 120.
  for (int step = 1; step <= 4; ++step)
    Press(canvas, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}, WM_MOUSEMOVE);
  Press(canvas, to, WM_LBUTTONUP);
}

// A point surely inside the item as the canvas shows it now; it has to be asked for again after
// the item moves.
POINT Centre(CCanvas* canvas, int index) {
  const RECT r = canvas->GetItem(index).GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class ItemFormPageTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    // The stored selection counts from 1, so this is the same paper that ReadFormIndex(0, 0)
    // names. It is set before the sheet runs, which opens on this form.
    Prefs().printSelection.category = 1;
    Prefs().printSelection.paper = 1;
    Prefs().printSelection.form = 1;
  }
  HWND Page() const { return sheet_.ItemFormPage().m_hWnd; }
  CCanvas* Canvas() const { return sheet_.ItemFormPage().Canvas(); }
  static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // The form's items as its file holds them.
  ItemForm Stored(int number) {
    // The folder and form numbers count from 1 and the file name's indexes from 0, hence number -
    // 1 in the name.
    ItemForm form;
    EXPECT_TRUE(LoadItemFormFile(1, 1, number, BuildFormFileName(0, 0, number - 1), &form).ok);
    return form;
  }

  // Mutable so that the const helpers Page and Canvas can reach the page through it.
  mutable CPrintPaper sheet_{nullptr};
};

TEST_F(ItemFormPageTest, ACustomFormIsNumberedPastTheBuiltInOnesEditedSavedRevertedAndDeleted) {
  std::string fileOfNine;
  ItemForm saved;
  // The steps run while the modal sheet is open. The first shows the item form page, whose window
  // exists only once it has been shown, so the second is the earliest that may use Page().
  RunSheet(sheet_, {
      [&](HWND window) { ShowPage(window, 1); },
      [&](HWND) {
        HWND page = Page();
        const int count = int(::SendDlgItemMessageA(page, kFormNameCombo, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(ControlText(page, kFormNameCombo), "縦書き 差出人あり");
        EXPECT_FALSE(IsEnabled(page, kFormDeleteButton));
        // Prepared before the line is chosen, because choosing "ｶｽﾀﾑ..." opens a modal dialog and
        // ChooseLine returns only after that has closed.
        ModalScript name({[] {
          HWND dialog = FindDialog("ﾌｫｰﾑ名入力");
          ASSERT_NE(dialog, HWND(0));
          TypeInto(dialog, kFormNameEdit, "私の年賀状");
          ClickControl(dialog, IDOK);
        }});
        ChooseLine(page, kFormNameCombo, count - 1);  // "ｶｽﾀﾑ..."
        EXPECT_TRUE(name.Done());
        EXPECT_EQ(ChosenData(page, kFormNameCombo), 9);
        EXPECT_EQ(sheet_.Values().form, 8);
        EXPECT_TRUE(IsEnabled(page, kFormDeleteButton));
        EXPECT_EQ(Canvas()->GetItemCount(), 0);
        // The folder is named by numbers from 1, the file by indexes from 0; index 8 is form 9.
        fileOfNine = UserFormFolder(1, 1) + "/" + BuildFormFileName(0, 0, 8);
        EXPECT_TRUE(Exists(fileOfNine));  // made on disk at once
        // A free text drawn on the canvas.
        ModalScript text({[] {
          HWND dialog = FindDialog("ﾃｷｽﾄ設定");
          ASSERT_NE(dialog, HWND(0));
          TypeInto(dialog, kFreeTextEdit, "謹賀新年");
          ClickControl(dialog, IDOK);
        }});
        ClickControl(page, kItemAddTextButton);
        // The drag is measured from the paper's corner, so it stays on the paper wherever the
        // canvas places it.
        const RECT paper = Canvas()->GetPaperBox();
        Drag(Canvas(), {paper.left + 20, paper.top + 40}, {paper.left + 120, paper.top + 80});
        // The text dialog comes up during the drag, so its script must be done by the time the
        // drag returns.
        EXPECT_TRUE(text.Done());
        ASSERT_EQ(Canvas()->GetItemCount(), 1);
        EXPECT_STREQ(Canvas()->GetItem(0).text, "謹賀新年");
        EXPECT_TRUE(IsEnabled(page, kItemFineAdjustButton));
        responder_.Script({IDYES});
        ClickControl(page, kFormSaveButton);
        // Read from the file rather than the page; it serves as the reference for reopening and
        // for reverting below.
        saved = Stored(9);
        ASSERT_EQ(saved.items.size(), 1u);
        EXPECT_STREQ(saved.items[0].text, "謹賀新年");
        SnapshotWindow(::GetParent(page), "papersheet_item_custom_form");
        // Away and back: what the file holds comes back, without a question.
        const size_t asked = responder_.asked().size();
        ChooseLine(page, kFormNameCombo, LineWithData(page, kFormNameCombo, 1));
        EXPECT_EQ(ChosenData(page, kFormNameCombo), 1);
        ChooseLine(page, kFormNameCombo, LineWithData(page, kFormNameCombo, 9));
        // Compares the count of questions before and after, since a form just saved has no edits
        // to ask about.
        EXPECT_EQ(responder_.asked().size(), asked);
        ASSERT_EQ(Canvas()->GetItemCount(), 1);
        // The form reopened must equal the saved one as the page's own test for changes sees it;
        // otherwise merely opening a form would lead to a save question.
        EXPECT_FALSE(ItemFormChanged(sheet_.ItemFormPage().WorkingForm().items, saved));
        // Moved, then reverted to the file.
        const POINT from = Centre(Canvas(), 0);
        // Pressing inside the item and dragging moves it by 30 and 50 pixels, which gives the
        // revert something to undo.
        Drag(Canvas(), from, {from.x + 30, from.y + 50});
        responder_.Script({IDYES});
        ClickControl(page, kItemRevertButton);
        EXPECT_FALSE(ItemFormChanged(sheet_.ItemFormPage().WorkingForm().items, saved));
        // The canvas has to follow the working form back, not just the data behind it.
        EXPECT_EQ(Centre(Canvas(), 0).x, from.x);
        // Deleted: the last form goes, the one before it becomes current.
        responder_.Script({IDYES});
        ClickControl(page, kFormDeleteButton);
        EXPECT_EQ(LineWithData(page, kFormNameCombo, 9), -1);
        // The list ran 1, 2, 3, 5, 6, 7, 9, so the form before 9 is 7, a built-in one, and the
        // delete button goes off again.
        EXPECT_EQ(ChosenData(page, kFormNameCombo), 7);
        EXPECT_FALSE(IsEnabled(page, kFormDeleteButton));
        EXPECT_FALSE(Exists(fileOfNine));
        // The sheet is cancelled, yet the checks after it find form 9 gone: deletion takes effect
        // at once and does not wait for OK.
        ClickControl(::GetParent(page), IDCANCEL);
      }});
  for (const FormIndexEntry& entry : ReadFormIndex(0, 0)) EXPECT_NE(entry.id, 9);
  // The answer is the last number given, so it stays 9 after form 9 is deleted and the next custom
  // form would be 10.
  EXPECT_EQ(GetNextFormNumber(0, 0), 9);  // numbers are not used again
}

TEST_F(ItemFormPageTest, BuiltInFormsCannotBeDeleted) {
  RunSheet(sheet_, {[&](HWND window) { ShowPage(window, 1); },
                    [&](HWND) {
                      HWND page = Page();
                      // These are the forms the paper's index lists; 4 and 8 are not among them.
                      for (int number : {1, 2, 3, 5, 6, 7}) {
                        SCOPED_TRACE(number);
                        ChooseLine(page, kFormNameCombo, LineWithData(page, kFormNameCombo, number));
                        EXPECT_FALSE(IsEnabled(page, kFormDeleteButton));
                        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(kFormDeleteButton, BN_CLICKED), 0);
                        // The command was sent straight to the page, past the disabled button, so
                        // the page's handler itself has to refuse.
                        EXPECT_NE(LineWithData(page, kFormNameCombo, number), -1);
                      }
                      ClickControl(::GetParent(page), IDCANCEL);
                    }});
  EXPECT_EQ(ReadFormIndex(0, 0).size(), 6u);
  // The refusal comes before the question: the user is not asked about a deletion that cannot
  // happen.
  for (const MessageBoxRequest& asked : responder_.asked()) EXPECT_NE(asked.text, "削除しますか?");
}

TEST_F(ItemFormPageTest, TheCornersOfTheOneSelectedItemAreShownInMillimetres) {
  ItemForm form;
  // Places are in tenths of a millimetre, in the order left, top, right, bottom: 123 is shown as
  // "12.3" and 200 as "20.0".
  form.items = {Item(kFreeTextItem, 123, 200, 600, 400, "ＭＳ 明朝", 12, false, "一"),
                Item(kFreeTextItem, 123, 700, 600, 900, "ＭＳ 明朝", 12, false, "二")};
  // The form holds one picture entry per item, empty for texts, so the two lists have to stay the
  // same length.
  form.pictures.assign(2, std::string());
  ChooseForm(1, 1, 1, form);
  RunSheet(sheet_, {[&](HWND window) { ShowPage(window, 1); },
                    [&](HWND) {
                      HWND page = Page();
                      ASSERT_EQ(Canvas()->GetItemCount(), 2);
                      const POINT first = Centre(Canvas(), 0);
                      Press(Canvas(), first, WM_LBUTTONDOWN);
                      // Press and release at one point select the item without moving it, so the
                      // corners shown are those it was stored with.
                      Press(Canvas(), first, WM_LBUTTONUP);
                      EXPECT_EQ(ControlText(page, kItemLeftText), "12.3");
                      EXPECT_EQ(ControlText(page, kItemTopText), "20.0");
                      EXPECT_EQ(ControlText(page, kItemRightText), "60.0");
                      EXPECT_EQ(ControlText(page, kItemBottomText), "40.0");
                      SnapshotWindow(::GetParent(page), "papersheet_item_selected");
                      const POINT second = Centre(Canvas(), 1);
                      Press(Canvas(), second, WM_LBUTTONDOWN);
                      Press(Canvas(), second, WM_LBUTTONUP);
                      EXPECT_EQ(ControlText(page, kItemTopText), "70.0");
                      // A band around both selects two: no corners.
                      const RECT paper = Canvas()->GetPaperBox();
                      const RECT lower = Canvas()->GetItem(1).GetRect();
                      // The band begins 2 pixels inside the paper's corner, off both items, since
                      // a drag that starts on an item moves it. It ends 6 pixels beyond the lower
                      // item, so both lie inside.
                      Drag(Canvas(), {paper.left + 2, paper.top + 2}, {lower.right + 6, lower.bottom + 6});
                      EXPECT_EQ(Canvas()->GetMode(), kCanvasSeveral);
                      // With several items selected there is no single set of corners, and the
                      // fields are emptied rather than left at the last item's values.
                      EXPECT_EQ(ControlText(page, kItemLeftText), "");
                      ClickControl(::GetParent(page), IDCANCEL);
                    }});
}

// On a printer whose dots are coarser than 0.1 mm an item read back from the canvas would lie a
// little off its stored place: an item only clicked shows that place, and the form it leaves
// is the one it was, so nothing asks to be saved.
TEST_F(ItemFormPageTest, OnACoarsePrinterAClickedItemShowsItsStoredCornersAndStaysUnchanged) {
  // Set before the sheet opens, so that the canvas is laid out in the coarse dots from the start.
  UsePrinterResolution(150);
  ItemForm form;
  // At 150 dpi a dot is about 0.17 mm, so 12.3 mm, or 72.6 dots, falls between two dots: 72 dots
  // are 12.19 mm and 73 are 12.36 mm.
  form.items = {Item(kFreeTextItem, 123, 201, 600, 613, "ＭＳ 明朝", 12, false, "一")};
  form.pictures.assign(1, std::string());
  ChooseForm(1, 1, 1, form);
  RunSheet(sheet_, {[&](HWND window) { ShowPage(window, 1); },
                    [&](HWND) {
                      HWND page = Page();
                      ASSERT_EQ(Canvas()->GetItemCount(), 1);
                      // Makes sure the case is a real one: the resolution is in force, and the
                      // left edge read back from the canvas does differ from the stored 123.
                      // Without that the checks below would prove nothing.
                      ASSERT_EQ(CurrentPrinterMetrics().dpiY, 150);
                      // 12.3 and 20.1 mm come back from 150 dpi as 12.2 and 20.0.
                      ASSERT_NE(Canvas()->BoxToLayout(Canvas()->GetItem(0).GetBox()).left, 123);
                      const POINT centre = Centre(Canvas(), 0);
                      Press(Canvas(), centre, WM_LBUTTONDOWN);
                      Press(Canvas(), centre, WM_LBUTTONUP);
                      // These are the stored places, not those the canvas would give back, which
                      // differ by a tenth.
                      EXPECT_EQ(ControlText(page, kItemLeftText), "12.3");
                      EXPECT_EQ(ControlText(page, kItemTopText), "20.1");
                      EXPECT_EQ(ControlText(page, kItemRightText), "60.0");
                      EXPECT_EQ(ControlText(page, kItemBottomText), "61.3");
                      SnapshotWindow(::GetParent(page), "papersheet_item_selected_coarse_printer");
                      // Another form: the clicked one has nothing to save.
                      ChooseLine(page, kFormNameCombo, LineWithData(page, kFormNameCombo, 2));
                      ClickControl(::GetParent(page), IDCANCEL);
                    }});
  // Changing to form 2 is the moment a changed form would bring up this question, so its absence
  // shows that the click left form 1 unchanged.
  for (const MessageBoxRequest& asked : responder_.asked()) EXPECT_NE(asked.text, "保存しますか?");
  const ItemForm stored = Stored(1);
  ASSERT_EQ(stored.items.size(), 1u);
  // Read from disk after the sheet has closed, so a silent save with shifted places would show
  // here.
  const RECT kept{stored.items[0].left, stored.items[0].top, stored.items[0].right, stored.items[0].bottom};
  EXPECT_EQ(kept.left, 123);
  EXPECT_EQ(kept.top, 201);
  EXPECT_EQ(kept.bottom, 613);
}

// "位置の微調整" takes the page's items to the image window and back: moved there and OK, they
// are moved on the canvas; cancelled, they stay. The file is not written either way.
TEST_F(ItemFormPageTest, TheFineAdjustmentMovesTheCanvasItemsOnOkOnly) {
  ItemForm form;
  form.items = {Item(kFreeTextItem, 100, 200, 600, 400, "ＭＳ 明朝", 12, false, "一")};
  form.pictures.assign(1, std::string());
  ChooseForm(1, 1, 1, form);
  // Each answer gets a new sheet. The form is written just once, before the loop, because neither
  // round may change its file.
  for (const int answer : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(answer);
    CPrintPaper sheet(nullptr);
    RunSheet(sheet, {[&](HWND window) { ShowPage(window, 1); },
                     [&](HWND) {
                       CPrintForm1& page = sheet.ItemFormPage();
                       ASSERT_TRUE(IsEnabled(page.m_hWnd, kItemFineAdjustButton));
                       // The image window is modal, so its script is ready before the button is
                       // clicked. It answers with the window's print command for OK and with
                       // IDCANCEL otherwise.
                       ModalScript adjust({[&] {
                         HWND window = FindDialog("位置の微調整");
                         ASSERT_NE(window, HWND(0));
                         // FromHandlePermanent gives only a window object that already exists,
                         // never a temporary one, so the cast finds the real view or yields null.
                         auto* view = dynamic_cast<CDrawView*>(CWnd::FromHandlePermanent(::GetDlgItem(window, kLayoutViewId)));
                         ASSERT_NE(view, nullptr);
                         POSITION at = view->GetDocument()->objects.GetHeadPosition();
                         // The head position is null when the list is empty, which would mean the
                         // page's item did not reach the window.
                         ASSERT_NE(at, nullptr);
                         // GetNext returns the object at the position and then moves the position
                         // on, so this is the first object.
                         view->Select(static_cast<CDrawObj*>(view->GetDocument()->objects.GetNext(at)));
                         // The view counts in hundredths of a millimetre and the form in tenths:
                         // 1000 here is 10 mm, which takes the item's left edge from 100 to 200.
                         view->MoveSelection(1000, 0);
                         view->WriteBackSelection();
                         ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(answer == IDOK ? kImagePrint : IDCANCEL, BN_CLICKED), 0);
                       }});
                       ClickControl(page.m_hWnd, kItemFineAdjustButton);
                       EXPECT_TRUE(adjust.Done());
                       // Brings the canvas's items into the working form, which the next checks
                       // read.
                       page.Canvas()->StoreItems();
                       ASSERT_EQ(page.WorkingForm().items.items.size(), 1u);
                       EXPECT_EQ(page.WorkingForm().items.items[0].left, answer == IDOK ? 200 : 100);
                       ClickControl(::GetParent(page.m_hWnd), IDCANCEL);
                     }});
    // Still 100 after both answers: OK in the image window changes the canvas, and the sheet
    // itself was cancelled.
    EXPECT_EQ(Stored(1).items[0].left, 100);
  }
}

// The record the fine adjustment shows.
AddressRecord g_shownRecord{};
// Stands in for the address module's record choice. Each call allocates a new movable block,
// unlocked again before it is returned, so the receiver must lock it to read; it is not freed
// here.
HGLOBAL ShownRecord() {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof g_shownRecord);
  std::memcpy(GlobalLock(block), &g_shownRecord, sizeof g_shownRecord);
  GlobalUnlock(block);
  return block;
}

// "位置の微調整" draws the address as the sheet's automatic layout page now says, not as the
// stored selection does: in kanji numerals and with "の" only when the page has them on.
TEST_F(ItemFormPageTest, TheFineAdjustmentDrawsWithTheSheetsLayoutSwitches) {
  // Done before anything is drawn, because the comparison at the end depends on the address text
  // really appearing in the view.
  InstallItemKindDrawers();
  ItemForm form;
  form.items = {Item(3, 100, 300, 900, 500, "ＭＳ 明朝", 14)};  // the address
  form.pictures.assign(1, std::string());
  ChooseForm(1, 1, 1, form);
  // The stored selection has both switches off, so a switch found on later can have come only from
  // the layout page.
  Prefs().printSelection.kanjiNumerals = 0;
  Prefs().printSelection.hyphenToNo = 0;
  // The address ends in "1-1", which gives both switches something to change: the digits and the
  // hyphen.
  g_shownRecord = AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1");
  // Takes the present link and replaces one function, so the other links stay as they were.
  AddressModuleLink link = AddressModule();
  link.selectRecord = ShownRecord;
  SetAddressModuleLink(link);
  std::vector<std::vector<uint32_t>> drawn;
  // Off comes first, so drawn[0] is the plain address and drawn[1] the one with both switches on.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    CPrintPaper sheet(nullptr);
    RunSheet(sheet, {[&](HWND window) { ShowPage(window, 3); },
                     [&](HWND window) {
                       HWND layout = sheet.GetActivePage()->m_hWnd;
                       ::CheckDlgButton(layout, 1000, on ? BST_CHECKED : BST_UNCHECKED);  // kanji numerals
                       ::CheckDlgButton(layout, 1001, on ? BST_CHECKED : BST_UNCHECKED);  // "-" to "の"
                       // Going back to the item form page leaves the layout page, and on leaving
                       // the sheet collects a page's settings; the boxes must be set before this.
                       ShowPage(window, 1);
                     },
                     [&](HWND window) {
                       ModalScript adjust({[&] {
                         HWND fine = FindDialog("位置の微調整");
                         ASSERT_NE(fine, HWND(0));
                         PrintJobRecord job{};
                         // While the fine adjustment is open, a job filled from the preferences
                         // carries the page's switches, although the stored selection still has
                         // them off.
                         FillJobFromPrefs(&job);
                         EXPECT_EQ(job.kanjiNumerals, on ? 1 : 0);
                         EXPECT_EQ(job.hyphenToNo, on ? 1 : 0);
                         // Keeps the pixels of the view alone, so nothing else in the window can
                         // account for a difference between the two rounds.
                         drawn.push_back(RenderWindow(::GetDlgItem(fine, kLayoutViewId)).pixels);
                         if (on) SnapshotWindow(fine, "address_image_fine_adjustment_kanji");
                         ::SendMessageA(fine, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                       }});
                       ClickControl(sheet.ItemFormPage().m_hWnd, kItemFineAdjustButton);
                       EXPECT_TRUE(adjust.Done());
                       ClickControl(window, IDCANCEL);
                     }});
    // Outside the adjustment the selection's switches are drawn again.
    PrintJobRecord job{};
    FillJobFromPrefs(&job);
    // The page's switches hold just for the adjustment; if they stayed on, later prints would
    // follow a sheet the user had cancelled.
    EXPECT_EQ(job.kanjiNumerals, 0);
  }
  // Stops here if a round did not reach its drawing, since the comparison below reads both
  // entries.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NE(drawn[0], drawn[1]);
}

}  // namespace
