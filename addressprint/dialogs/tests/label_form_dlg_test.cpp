// The label form editor on the items of one label: its canvas, the adding buttons and keys,
// and a form that changes only on OK with an item changed.
#include "addressprint/dialogs/label_form_dlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/canvas/tests/canvas_host.h"
#include "addressprint/dialogs/free_text_dlg.h"
#include "addressprint/dialogs/tests/run_dialog.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr int kWidthMm = 86, kHeightMm = 42;

class LabelFormDialogTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Prefs().printSelection.category = 3;
    Prefs().printSelection.paper = 1;
    form_.category = 3;
    form_.paper = 1;
    form_.form = 1;
    form_.items.items = {Item(3, 50, 40, 600, 140, "ＭＳ 明朝", 10), Item(14, 80, 200, 700, 330, "ＭＳ 明朝", 14)};
    form_.items.pictures.assign(2, std::string());
  }

  // Runs the dialog over the host window; `steps` get it and its canvas.
  INT_PTR Run(const std::function<void(HWND, CCanvas*)>& steps) {
    CLabelFormDlg dialog(parent_.get(), kWidthMm, kHeightMm, &form_);
    return RunDialog(dialog, "ｼｰﾙﾌｫｰﾑの設定", [&](HWND window) {
      ASSERT_NE(dialog.Canvas(), nullptr);
      EXPECT_EQ(::GetDlgItem(window, kLabelCanvasId), dialog.Canvas()->m_hWnd);
      steps(window, dialog.Canvas());
    });
  }

  static void DragOn(CCanvas* canvas, POINT from, POINT to) {
    ::SendMessageA(canvas->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    for (int step = 1; step <= 4; ++step) {
      const POINT at{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
      ::SendMessageA(canvas->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    ::SendMessageA(canvas->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  }

  static std::string Bytes(const FormContext& form) {
    return std::string(reinterpret_cast<const char*>(form.items.items.data()), form.items.items.size() * sizeof(FormItem));
  }

  FormContext form_;
};

TEST_F(LabelFormDialogTest, ShowsTheLabelSizeAndItsItemsAndOkWithoutEditsKeepsTheForm) {
  const std::string before = Bytes(form_);
  EXPECT_EQ(Run([&](HWND window, CCanvas* canvas) {
              EXPECT_EQ(ControlText(window, kLabelWidthText), "86");
              EXPECT_EQ(ControlText(window, kLabelHeightText), "42");
              EXPECT_EQ(canvas->GetItemCount(), 2);
              EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, kAddItemButtonOld)));
              EXPECT_FALSE(Enabled(window, kAddItemButtonOld));
              // The canvas lies inside its placeholder.
              RECT area{}, shown{};
              ::GetWindowRect(::GetDlgItem(window, kLabelCanvasArea), &area);
              ::GetWindowRect(canvas->m_hWnd, &shown);
              EXPECT_EQ(shown.left, area.left + 1);
              EXPECT_EQ(shown.bottom, area.bottom - 1);
              SnapshotWindow(window, "label_form_dialog");
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(Bytes(form_), before);
}

TEST_F(LabelFormDialogTest, ATextAddedWithItsButtonReachesTheFormOnlyOnOk) {
  for (const int close : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(close);
    const std::string before = Bytes(form_);
    EXPECT_EQ(Run([&](HWND window, CCanvas* canvas) {
                ClickControl(window, kAddTextButton);
                RECT cell{};
                canvas->GetCellPaperRect(&cell);
                ModalScript text({[] {
                  HWND dialog = FindDialog("ﾃｷｽﾄ設定");
                  ASSERT_NE(dialog, HWND(0));
                  TypeInto(dialog, kFreeTextEdit, "御中");
                  ClickControl(dialog, IDOK);
                }});
                DragOn(canvas, {cell.left + 150, cell.top + 60}, {cell.left + 250, cell.top + 120});
                EXPECT_TRUE(text.Done());
                EXPECT_EQ(canvas->GetItemCount(), 3);
                if (close == IDOK) SnapshotWindow(window, "label_form_dialog_text_added");
                ClickControl(window, close);
              }),
              close);
    if (close == IDCANCEL) {
      EXPECT_EQ(Bytes(form_), before);
    } else {
      ASSERT_EQ(form_.items.items.size(), 3u);
      EXPECT_EQ(int(form_.items.items[2].kind), kFreeTextItem);
      EXPECT_STREQ(form_.items.items[2].text, "御中");
      EXPECT_EQ(form_.items.pictures.size(), 3u);
      // The first items come back where they were, in 0.1 mm of the label.
      EXPECT_EQ(int(form_.items.items[0].left), 50);
      EXPECT_EQ(int(form_.items.items[1].bottom), 330);
    }
  }
}

TEST_F(LabelFormDialogTest, TheDeleteKeyDeletesTheSelectedItem) {
  EXPECT_EQ(Run([&](HWND window, CCanvas* canvas) {
              const RECT first = canvas->GetItem(0).GetRect();
              const POINT centre{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
              ::SendMessageA(canvas->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
              ::SendMessageA(canvas->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
              ASSERT_EQ(canvas->GetItem(0).selected, 1);
              MSG key{};
              key.hwnd = canvas->m_hWnd;
              key.message = WM_KEYDOWN;
              key.wParam = VK_DELETE;
              CWnd* dialog = CWnd::FromHandle(window);
              EXPECT_TRUE(dialog->PreTranslateMessage(&key));
              EXPECT_EQ(canvas->GetItemCount(), 1);
              ClickControl(window, IDOK);
            }),
            IDOK);
  ASSERT_EQ(form_.items.items.size(), 1u);
  EXPECT_EQ(int(form_.items.items[0].kind), 14);
}

TEST(LabelFormChanges, AnyItemByteOrPictureCounts) {
  FormContext a;
  a.items.items = {Item(3, 50, 40, 600, 140)};
  a.items.pictures = {""};
  FormContext b = a;
  EXPECT_FALSE(LabelFormChanged(a, b));
  b.items.items[0].right = 601;
  EXPECT_TRUE(LabelFormChanged(a, b));
  b = a;
  b.items.pictures[0] = "BM";
  EXPECT_TRUE(LabelFormChanged(a, b));
  b = a;
  b.items.items.clear();
  b.items.pictures.clear();
  EXPECT_TRUE(LabelFormChanged(a, b));
}

}  // namespace
