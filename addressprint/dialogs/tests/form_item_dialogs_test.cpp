// The canvas adding items through the item dialogs as a host sets them.
#include "addressprint/dialogs/form_item_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "addressprint/canvas/tests/canvas_host.h"
#include "addressprint/dialogs/free_text_dlg.h"
#include "addressprint/dialogs/item_kind_dlg.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

namespace {

class FormItemDialogsTest : public CanvasTest {
 protected:
  // Opens the canvas with an empty item list and gives it the real item dialogs, so that drawing a
  // band brings up the same windows a user would see.
  void OpenWithDialogs() {
    Open({});
    canvas_->SetItemDialogs(&itemDialogs_);
  }
  // A band drawn on the paper, which opens the dialog as the button comes up.
  void DrawBand() {
    // The band is 60 pixels wide and 90 high, upright in shape, so a horizontal result in a test
    // does not come from the way it was drawn.
    const RECT paper = canvas_->GetPaperBox();
    Drag({paper.left + 40, paper.top + 40}, {paper.left + 100, paper.top + 130});
  }

  // A member and not a local of OpenWithDialogs, because the canvas is given its address and uses
  // it during the later drag.
  FormItemDialogs itemDialogs_;
};

// Choosing kind 1 must tick the horizontal button by itself: the script never touches the radios,
// yet the stored item has vertical 0.
TEST_F(FormItemDialogsTest, AFieldItemTakesTheKindAndDirectionChosen) {
  OpenWithDialogs();
  canvas_->BeginAddField();
  // The script has to be in place before DrawBand, as the dialog is modal and the drag does not
  // return until the script has closed it.
  ModalScript script({[] {
    HWND dialog = FindDialog("項目設定");
    ASSERT_NE(dialog, HWND(0));
    // An ordinary postcard takes no vertical postal code.
    const LRESULT rows = ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETCOUNT, 0, 0);
    // The row is looked up by its item data, so the test does not depend on the order of the
    // kinds. CB_SETCURSEL sends no notification, hence the CBN_SELCHANGE sent by hand to run
    // OnKindChanged.
    for (LRESULT row = 0; row < rows; ++row) {
      if (::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETITEMDATA, WPARAM(row), 0) != 1) continue;
      ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_SETCURSEL, WPARAM(row), 0);
      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kItemKindCombo, CBN_SELCHANGE), 0);
    }
    EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(dialog, kVerticalRadio)), FALSE);
    ClickControl(dialog, IDOK);
  }});
  DrawBand();
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(canvas_->GetItemCount(), 1);
  const FormItem item = Stored()[0];
  EXPECT_EQ(int(item.kind), 1);
  EXPECT_EQ(int(item.vertical), 0);
}

// The dialog opens with 横書き ticked on a postcard; picking the barcode must not turn it upright.
TEST_F(FormItemDialogsTest, ABarcodePickedOnAPostcardLiesAlongTheCard) {
  OpenWithDialogs();
  canvas_->BeginAddField();
  ModalScript script({[] {
    HWND dialog = FindDialog("項目設定");
    ASSERT_NE(dialog, HWND(0));
    EXPECT_EQ(::IsDlgButtonChecked(dialog, kHorizontalRadio), BST_CHECKED);
    const LRESULT rows = ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < rows; ++row) {
      if (::SendDlgItemMessageA(dialog, kItemKindCombo, CB_GETITEMDATA, WPARAM(row), 0) != 19) continue;
      ::SendDlgItemMessageA(dialog, kItemKindCombo, CB_SETCURSEL, WPARAM(row), 0);
      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kItemKindCombo, CBN_SELCHANGE), 0);
    }
    // Checked again after the change, because OnKindChanged sets the direction anew for each kind
    // and ticks vertical for most kinds that allow both.
    EXPECT_EQ(::IsDlgButtonChecked(dialog, kHorizontalRadio), BST_CHECKED);
    SnapshotWindow(dialog, "item_kind_dialog_barcode");
    ClickControl(dialog, IDOK);
  }});
  DrawBand();
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(canvas_->GetItemCount(), 1);
  const FormItem item = Stored()[0];
  EXPECT_EQ(int(item.kind), 19);
  EXPECT_EQ(int(item.vertical), 0);
  // The size belongs to the barcode and not to the band: stored units are tenths of a millimetre,
  // so 800 by 100 is 80 by 10 mm.
  EXPECT_EQ(item.right - item.left, 800);  // 80 x 10 mm
  EXPECT_EQ(item.bottom - item.top, 100);
  SnapshotWindow(hostWindow_, "canvas_with_added_barcode");
}

TEST_F(FormItemDialogsTest, ACancelledDialogLeavesNoBandOnTheCanvas) {
  OpenWithDialogs();
  // Taken before any add mode starts and used for both dialogs, so the second pass would also show
  // anything the first one left behind.
  const WindowImage before = RenderWindow(canvas_->m_hWnd);
  for (const char* caption : {"項目設定", "ﾃｷｽﾄ設定"}) {
    SCOPED_TRACE(caption);
    if (std::string(caption) == "項目設定") canvas_->BeginAddField();
    else canvas_->BeginAddText();
    ModalScript cancelled({[caption] {
      HWND dialog = FindDialog(caption);
      ASSERT_NE(dialog, HWND(0));
      ClickControl(dialog, IDCANCEL);
    }});
    DrawBand();
    EXPECT_TRUE(cancelled.Done());
    const WindowImage after = RenderWindow(canvas_->m_hWnd);
    // The sizes are compared first, so a canvas of another size stops the test before the pixels
    // are compared.
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    EXPECT_EQ(after.pixels, before.pixels);
  }
  EXPECT_EQ(canvas_->GetItemCount(), 0);
}

TEST_F(FormItemDialogsTest, AFreeTextTakesTheTypedTextAndCancelAddsNothing) {
  OpenWithDialogs();
  canvas_->BeginAddText();
  ModalScript cancelled({[] {
    HWND dialog = FindDialog("ﾃｷｽﾄ設定");
    ASSERT_NE(dialog, HWND(0));
    ClickControl(dialog, IDCANCEL);
  }});
  DrawBand();
  EXPECT_TRUE(cancelled.Done());
  EXPECT_EQ(canvas_->GetItemCount(), 0);

  // The cancelled drag added nothing, so the mode is started again for a second band; the count of
  // 1 below then belongs to this band alone.
  canvas_->BeginAddText();
  ModalScript typed({[] {
    HWND dialog = FindDialog("ﾃｷｽﾄ設定");
    ASSERT_NE(dialog, HWND(0));
    TypeInto(dialog, kFreeTextEdit, "寒中お見舞い");
    ::CheckRadioButton(dialog, kVerticalRadio, kHorizontalRadio, kVerticalRadio);
    ClickControl(dialog, IDOK);
  }});
  DrawBand();
  EXPECT_TRUE(typed.Done());
  ASSERT_EQ(canvas_->GetItemCount(), 1);
  const FormItem item = Stored()[0];
  // The kind is set without the user choosing one, as the text dialog is reached through
  // BeginAddText. The vertical 1 comes from the radio ticked in the script.
  EXPECT_EQ(int(item.kind), kFreeTextItem);
  EXPECT_STREQ(item.text, "寒中お見舞い");
  EXPECT_EQ(int(item.vertical), 1);
  SnapshotWindow(hostWindow_, "canvas_with_typed_free_text");
}

}  // namespace
