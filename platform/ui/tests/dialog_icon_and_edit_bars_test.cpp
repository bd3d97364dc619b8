// Icon statics of templates show their module's icon; a multi-line edit's bars follow its style and text.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/icon_images.h"

namespace {

// Creates one dialog from a template registered as a module resource and checks two things its
// controls do by themselves: an icon static finds its picture, and a multi-line edit keeps its
// scroll bars in step with its style and text. The fixture makes a fresh dialog for each test, and
// the tests read the result through window messages, scroll info and rendered pixels.
constexpr int kIconId = 700;
constexpr int kEditId = 100;

const DialogTemplate kIconDialog = {
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 160, 80, "icon",
    {
        {-1, "Static", "#700", SS_ICON, 4, 4, 24, 24},
        {kEditId, "Edit", "", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER,
         40, 4, 110, 60},
    }};

// The static's text "#700" names the icon by number, so it has to match kIconId.
const ModuleResources kResources({{RT_GROUP_ICON, MAKEINTRESOURCEA(kIconId), kBlueIcon32, sizeof kBlueIcon32},
                                  {RT_DIALOG, MAKEINTRESOURCEA(7000), &kIconDialog, DWORD(sizeof kIconDialog)}});

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class DialogIconAndEditBars : public testing::Test {
 protected:
  void SetUp() override { dialog_ = CreateDialogParamA(0, MAKEINTRESOURCEA(7000), 0, Quiet, 0); }
  void TearDown() override {
    DestroyWindow(dialog_);
    ResetTestWindows();
  }
  HWND dialog_ = 0;
};

TEST_F(DialogIconAndEditBars, TheIconStaticShowsItsModulesIcon) {
  ASSERT_NE(dialog_, 0u);
  ShowWindow(dialog_, SW_SHOW);
  HWND icon = 0;
  for (HWND child = GetWindow(dialog_, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    // The static has id -1, which may read back as 0xFFFF when ids are kept in 16 bits, so both
    // forms count.
    if (GetDlgCtrlID(child) == -1 || GetDlgCtrlID(child) == 0xFFFF) icon = child;
  }
  ASSERT_NE(icon, 0u);
  EXPECT_NE(SendMessageA(icon, STM_GETICON, 0, 0), 0);
  WindowImage image = RenderWindow(icon);
  // More than 921 of the 1024 pixels must be pure blue, which leaves some room for edges.
  EXPECT_GT(image.Count(RECT{0, 0, 32, 32}, RGB(0, 0, 255)), 32 * 32 * 9 / 10);
}

struct BarCase {
  const char* what;
  std::string text;
  bool horizontalNeeded;
  bool verticalNeeded;
};

TEST_F(DialogIconAndEditBars, EditBarsReportWhetherTheTextFits) {
  ASSERT_NE(dialog_, 0u);
  HWND edit = GetDlgItem(dialog_, kEditId);
  std::string many;
  for (int i = 0; i < 30; ++i) many += "行\r\n";
  const BarCase cases[] = {
      {"short", "短い文", false, false},
      {"one long line", std::string(200, 'x'), true, false},
      {"many lines", many, false, true},
      {"both", many + std::string(200, 'y'), true, true},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetWindowTextA(edit, c.text.c_str());
    for (int bar : {SB_HORZ, SB_VERT}) {
      SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
      ASSERT_TRUE(GetScrollInfo(edit, bar, &info));
      EXPECT_GT(info.nPage, 0u);
      // The range includes nMax, so it holds nMax + 1 units from 0: with a page of 10, an nMax of
      // 9 fits and 10 does not.
      bool needed = UINT(info.nMax) >= info.nPage;
      EXPECT_EQ(needed, bar == SB_HORZ ? c.horizontalNeeded : c.verticalNeeded) << bar;
    }
  }
}

TEST_F(DialogIconAndEditBars, TheBarsOfTheStyleShowUntilHidden) {
  ASSERT_NE(dialog_, 0u);
  HWND edit = GetDlgItem(dialog_, kEditId);
  SetWindowTextA(edit, "短い");
  ShowWindow(dialog_, SW_SHOW);
  auto barPixels = [&] {
    WindowImage image = RenderWindow(edit);
    const int right = image.width;
    // A strip 10 pixels wide near the right edge, from mid-height to 20 pixels above the bottom,
    // keeps clear of the short text at the top and the horizontal bar below.
    return image.CountOther(RECT{right - 12, image.height / 2, right - 2, image.height - 20}, GetSysColor(COLOR_WINDOW));
  };
  const int shown = barPixels();
  ShowScrollBar(edit, SB_VERT, FALSE);
  EXPECT_GT(shown, 50);
  EXPECT_LT(barPixels(), shown / 4);
}

}  // namespace
