#include "platform/ui/accelerators.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

class AcceleratorsTest : public testing::Test {
 protected:
  void TearDown() override {
    if (table_ != 0) DestroyAcceleratorTable(table_);
    ResetTestWindows();
  }

  // Presses a key on the window and runs the loop as a frame does: the table first, the
  // window only with what the table did not take. Returns the commands that arrived.
  std::vector<WPARAM> Press(HWND window, UINT key, bool shift, bool control) {
    MessageLog().clear();
    PressKey(window, key, {}, shift, control);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (TranslateAcceleratorA(window, table_, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    std::vector<WPARAM> commands;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) commands.push_back(m.wParam);
    return commands;
  }

  HACCEL table_ = 0;
};

TEST_F(AcceleratorsTest, KeysWithExactlyTheirModifiersBecomeCommands) {
  const ACCEL entries[] = {
      {FVIRTKEY, WORD(VK_LEFT), 32771},
      {FVIRTKEY | FCONTROL, WORD(VK_LEFT), 32775},
      {FVIRTKEY | FCONTROL | FSHIFT, WORD('S'), 40001},
  };
  table_ = CreateAcceleratorTableA(entries, 3);
  ASSERT_NE(table_, HACCEL(0));
  HWND window = MakeTopLevel();
  struct Case {
    UINT key;
    bool shift, control;
    std::vector<WPARAM> commands;  // from accelerators: high word 1
  };
  const Case cases[] = {
      {VK_LEFT, false, false, {MAKEWPARAM(32771, 1)}},
      {VK_LEFT, false, true, {MAKEWPARAM(32775, 1)}},
      {VK_LEFT, true, false, {}},
      {'S', true, true, {MAKEWPARAM(40001, 1)}},
      {'S', false, true, {}},
      {VK_RIGHT, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift << " ctrl " << c.control);
    EXPECT_EQ(Press(window, c.key, c.shift, c.control), c.commands);
  }
  // What the table does not bind reaches the window as a key.
  Press(window, VK_RIGHT, false, false);
  ASSERT_EQ(Logged(WM_KEYDOWN).size(), 1u);
  EXPECT_EQ(Logged(WM_KEYDOWN)[0].wParam, WPARAM(VK_RIGHT));
  Press(window, VK_LEFT, false, false);
  EXPECT_TRUE(Logged(WM_KEYDOWN).empty());
}

TEST_F(AcceleratorsTest, ACommandWhoseMenuItemIsDisabledIsSwallowed) {
  const ACCEL entries[] = {{FVIRTKEY | FCONTROL, WORD('C'), 301}, {FVIRTKEY | FCONTROL, WORD('V'), 302}};
  table_ = CreateAcceleratorTableA(entries, 2);
  HWND window = MakeTopLevel();
  HMENU bar = CreateMenu();
  HMENU edit = CreatePopupMenu();
  AppendMenuA(edit, MF_STRING, 301, "コピー(&C)\tCtrl+C");
  AppendMenuA(edit, MF_STRING | MF_GRAYED, 302, "貼り付け(&P)\tCtrl+V");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "編集(&E)");
  ASSERT_TRUE(SetMenu(window, bar));
  EXPECT_EQ(Press(window, 'C', false, true), (std::vector<WPARAM>{MAKEWPARAM(301, 1)}));
  EXPECT_TRUE(Press(window, 'V', false, true).empty());
  EXPECT_TRUE(Logged(WM_KEYDOWN).empty());  // taken by the table all the same
  EnableMenuItem(bar, 302, MF_BYCOMMAND | MF_ENABLED);
  EXPECT_EQ(Press(window, 'V', false, true), (std::vector<WPARAM>{MAKEWPARAM(302, 1)}));
  SetMenu(window, 0);
  DestroyMenu(bar);
}

// The window sets its menu's states when the menu is about to show; a key asks it the same way
// first, so that a command that became possible since the menu was last shown is carried out,
// and one that no longer is, is not.
WNDPROC windowProcBefore = nullptr;
bool pasteEnabled = false;
LRESULT SettingMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITMENUPOPUP) {
    EnableMenuItem(HMENU(wParam), 302, MF_BYCOMMAND | (pasteEnabled ? MF_ENABLED : MF_GRAYED));
  }
  return CallWindowProcA(windowProcBefore, hwnd, message, wParam, lParam);
}

TEST_F(AcceleratorsTest, TheWindowSetsItsMenuStatesBeforeAKeyIsChecked) {
  const ACCEL entries[] = {{FVIRTKEY | FCONTROL, WORD('V'), 302}, {FVIRTKEY | FCONTROL, WORD('Q'), 303}};
  table_ = CreateAcceleratorTableA(entries, 2);
  HWND window = MakeTopLevel();
  windowProcBefore = WNDPROC(SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(SettingMenuProc)));
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  HMENU edit = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 303, "終了(&Q)\tCtrl+Q");
  AppendMenuA(edit, MF_STRING | MF_GRAYED, 302, "貼り付け(&P)\tCtrl+V");  // as the menu last showed
  AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "ファイル(&F)");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "編集(&E)");
  ASSERT_TRUE(SetMenu(window, bar));
  pasteEnabled = true;
  EXPECT_EQ(Press(window, 'V', false, true), (std::vector<WPARAM>{MAKEWPARAM(302, 1)}));
  ASSERT_EQ(Logged(WM_INITMENU).size(), 1u);
  EXPECT_EQ(HMENU(Logged(WM_INITMENU)[0].wParam), bar);
  ASSERT_EQ(Logged(WM_INITMENUPOPUP).size(), 1u) << "only the pop-up that holds the command";
  EXPECT_EQ(HMENU(Logged(WM_INITMENUPOPUP)[0].wParam), edit);
  EXPECT_EQ(Logged(WM_INITMENUPOPUP)[0].lParam, MAKELPARAM(1, 0));
  pasteEnabled = false;
  EXPECT_TRUE(Press(window, 'V', false, true).empty());
  EXPECT_TRUE(Logged(WM_KEYDOWN).empty());
  EXPECT_EQ(Press(window, 'Q', false, true), (std::vector<WPARAM>{MAKEWPARAM(303, 1)}));
  SetMenu(window, 0);
  DestroyMenu(bar);
}

TEST_F(AcceleratorsTest, TablesCopyTheirEntriesAndRejectNone) {
  ACCEL entries[] = {{FVIRTKEY, WORD(VK_UP), 32773}, {FVIRTKEY, WORD(VK_DOWN), 32774}};
  table_ = CreateAcceleratorTableA(entries, 2);
  entries[0].cmd = 1;  // the table holds its own copy
  EXPECT_EQ(CopyAcceleratorTableA(table_, nullptr, 0), 2);
  ACCEL copy[2] = {};
  EXPECT_EQ(CopyAcceleratorTableA(table_, copy, 1), 1);
  EXPECT_EQ(copy[0].cmd, 32773);
  EXPECT_EQ(copy[1].cmd, 0);
  EXPECT_EQ(CreateAcceleratorTableA(entries, 0), HACCEL(0));
  EXPECT_EQ(CreateAcceleratorTableA(nullptr, 2), HACCEL(0));
  MSG msg{};
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_UP;
  EXPECT_EQ(TranslateAcceleratorA(MakeTopLevel(), HACCEL(0), &msg), 0);
}

}  // namespace
