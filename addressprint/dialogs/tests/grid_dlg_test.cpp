#include "addressprint/dialogs/grid_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "addressprint/dialogs/tests/run_dialog.h"
#include "addressprint/tests/print_host.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_snapshot.h"

namespace {

int Position(HWND dialog, int upDown) { return LOWORD(::SendDlgItemMessageA(dialog, upDown, UDM_GETPOS, 0, 0)); }

class GridDialogTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    Prefs().gridStepX = 7;
    Prefs().gridStepY = 12;
  }
};

TEST_F(GridDialogTest, ShowsTheStoredStepsAndOkStoresTheTypedOnes) {
  CGridDlg dialog(nullptr);
  EXPECT_EQ(RunDialog(dialog, "ｸﾞﾘｯﾄﾞの設定",
                      [&](HWND window) {
                        EXPECT_EQ(ControlText(window, kGridXEdit), "7");
                        EXPECT_EQ(ControlText(window, kGridYEdit), "12");
                        EXPECT_EQ(Position(window, kGridXUpDown), 7);
                        SnapshotWindow(window, "grid_dialog");
                        TypeInto(window, kGridXEdit, "25");
                        TypeInto(window, kGridYEdit, "3");
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_EQ(Prefs().gridStepX, 25);
  EXPECT_EQ(Prefs().gridStepY, 3);
}

TEST_F(GridDialogTest, CancelKeepsTheStoredSteps) {
  CGridDlg dialog(nullptr);
  EXPECT_EQ(RunDialog(dialog, "ｸﾞﾘｯﾄﾞの設定",
                      [&](HWND window) {
                        TypeInto(window, kGridXEdit, "30");
                        ClickControl(window, IDCANCEL);
                      }),
            IDCANCEL);
  EXPECT_EQ(Prefs().gridStepX, 7);
  EXPECT_EQ(Prefs().gridStepY, 12);
}

struct LimitCase {
  std::string typed;
  std::string shown;  // the edit's text after the typing
  int stored;
};

TEST_F(GridDialogTest, AStepOutsideOneToFiftyIsPutBackToTheNearerEnd) {
  const LimitCase cases[] = {
      {"60", "50", 50}, {"51", "50", 50}, {"50", "50", 50}, {"1", "1", 1},
      {"0", "1", 1},    {"00", "1", 1},   {"", "", 7},  // left empty: the last step shown
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Prefs().gridStepX = 7;
    ScriptedResponder responder;
    CGridDlg dialog(nullptr);
    EXPECT_EQ(RunDialog(dialog, "ｸﾞﾘｯﾄﾞの設定",
                        [&](HWND window) {
                          TypeInto(window, kGridXEdit, c.typed);
                          EXPECT_EQ(ControlText(window, kGridXEdit), c.shown);
                          if (!c.shown.empty()) EXPECT_EQ(Position(window, kGridXUpDown), c.stored);
                          ClickControl(window, IDOK);
                        }),
              IDOK);
    EXPECT_EQ(Prefs().gridStepX, c.stored);
    EXPECT_EQ(Prefs().gridStepY, 12);
    EXPECT_TRUE(responder.asked().empty());
    EXPECT_TRUE(responder.beeps().empty());
  }
}

TEST_F(GridDialogTest, TheEditsTakeTwoDigits) {
  CGridDlg dialog(nullptr);
  RunDialog(dialog, "ｸﾞﾘｯﾄﾞの設定", [&](HWND window) {
    HWND edit = ::GetDlgItem(window, kGridYEdit);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    for (char digit : std::string("345")) ::SendMessageA(edit, WM_CHAR, WPARAM(digit), 0);
    EXPECT_EQ(ControlText(window, kGridYEdit), "34");
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(Prefs().gridStepY, 34);
}

TEST(GridDialogWithoutData, OpensOnFiveByFiveAndStoresNothing) {
  ASSERT_EQ(GetDataPrefsPtr(), nullptr);
  CGridDlg dialog(nullptr);
  EXPECT_EQ(RunDialog(dialog, "ｸﾞﾘｯﾄﾞの設定",
                      [&](HWND window) {
                        EXPECT_EQ(ControlText(window, kGridXEdit), "5");
                        EXPECT_EQ(ControlText(window, kGridYEdit), "5");
                        TypeInto(window, kGridXEdit, "9");
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_EQ(GetDataPrefsPtr(), nullptr);
}

}  // namespace
