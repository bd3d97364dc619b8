// The menu bar from the keyboard, driven by the key events the window system delivers to the
// window with the focus: Alt and an access key open a title's menu, F10 and Alt alone select
// the bar, Left and Right move between the titles (also with a menu open), Down and Enter open
// the selected title, Enter chooses, Escape closes the menu and then the bar; Alt+F4 closes the
// window. Keys after the menus are left reach the window again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr UINT kOpen = 57601, kSave = 57603, kExit = 57665, kCopy = 57634, kPaste = 57637;
constexpr UINT kBack = 1, kForward = 2, kToolbar = 59392;
constexpr int kChild = 10;

// The window whose bar the keys work.
HWND keyboardWindow = 0;

KeyStep Menu(std::function<void()> press) { return {Shows::Menu, std::move(press)}; }
// With no menu open the keys go to the window, which the window system makes active again
// once a menu has closed (Qt's offscreen platform leaves that to the test).
KeyStep NoMenu(std::function<void()> press) {
  return {Shows::NoMenu, [press = std::move(press)] {
            MoveMouseAsUser(keyboardWindow, 5, 5);
            press();
          }};
}
std::function<void()> Key(UINT key, const std::string& text = {}) {
  return [key, text] { PressKeyAsUser(key, text); };
}
std::function<void()> AltKey(UINT key, const std::string& text = {}) {
  return [key, text] { PressKeyAsUser(key, text, false, false, true); };
}
// Alt pressed and released with nothing between.
void AltAlone() {
  HoldKeyAsUser(VK_MENU, true);
  HoldKeyAsUser(VK_MENU, false);
}

class MenuKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = MakeTopLevel(400, 200);
    bar_ = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, kOpen, "開く(&O)...\tCtrl+O");
    AppendMenuA(file, MF_STRING, kSave, "上書き保存(&S)\tCtrl+S");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, kExit, "終了(&X)");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING | MF_GRAYED, 57643, "元に戻す(&U)");
    AppendMenuA(edit, MF_STRING, kCopy, "ｺﾋﾟｰ(&C)\tCtrl+C");
    AppendMenuA(edit, MF_STRING, kPaste, "貼り付け(&P)\tCtrl+V");
    HMENU view = CreatePopupMenu();
    HMENU move = CreatePopupMenu();
    AppendMenuA(move, MF_STRING, kBack, "前へ(&B)");
    AppendMenuA(move, MF_STRING, kForward, "次へ(&N)");
    AppendMenuA(view, MF_POPUP, UINT_PTR(move), "移動(&G)");
    AppendMenuA(view, MF_STRING, kToolbar, "ﾂｰﾙﾊﾞｰ(&T)");
    HMENU off = CreatePopupMenu();
    AppendMenuA(off, MF_STRING, 40001, "何か(&A)");
    AppendMenuA(bar_, MF_POPUP, UINT_PTR(file), "ﾌｧｲﾙ(&F)");
    AppendMenuA(bar_, MF_POPUP, UINT_PTR(edit), "編集(&E)");
    AppendMenuA(bar_, MF_POPUP, UINT_PTR(view), "表示(&V)");
    AppendMenuA(bar_, MF_POPUP | MF_GRAYED, UINT_PTR(off), "無効(&D)");
    ASSERT_TRUE(SetMenu(frame_, bar_));
    child_ = MakeChild(frame_, kChild, 10, 10, 100, 50);
    keyboardWindow = child_;
    ClickAsUser(child_, 5, 5);  // the frame becomes the active window the keys reach
    SetFocus(child_);
    PumpMessages();
    MessageLog().clear();
  }
  void TearDown() override {
    if (IsWindow(frame_)) SetMenu(frame_, 0);
    DestroyMenu(bar_);
    ResetTestWindows();
  }

  // Presses the keys of the steps, each once the screen shows what it asks for, and handles
  // the messages as a program's loop does until the last has been handled and no menu is open.
  // False when a step waited in vain.
  bool Run(std::vector<KeyStep> steps) {
    bool done = false, stuck = false;
    PressKeySteps(std::move(steps), &done, &stuck);
    MSG msg;
    while (!done && GetMessageA(&msg, 0, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    PumpMessages();
    return !stuck;
  }

  // The commands the frame got, and the positions of the bar's titles whose menus opened.
  std::vector<UINT> Commands() const {
    std::vector<UINT> ids;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) {
      if (m.hwnd == frame_) ids.push_back(LOWORD(m.wParam));
    }
    return ids;
  }
  std::vector<int> OpenedTitles() const {
    std::vector<int> titles;
    for (const LoggedMessage& m : Logged(WM_INITMENUPOPUP)) {
      for (int i = 0; i < GetMenuItemCount(bar_); ++i) {
        if (HMENU(m.wParam) == GetSubMenu(bar_, i)) titles.push_back(i);
      }
    }
    return titles;
  }
  // The keys that reached the child window as WM_KEYDOWN.
  std::vector<UINT> ChildKeys() const {
    std::vector<UINT> keys;
    for (const LoggedMessage& m : Logged(WM_KEYDOWN)) {
      if (m.hwnd == child_) keys.push_back(UINT(m.wParam));
    }
    return keys;
  }
  // The title's rectangle in the whole window's image.
  RECT TitleInWindow(int position) const {
    RECT outer;
    GetWindowRect(frame_, &outer);
    NonClientLayout layout = DefaultNonClientLayout(DWORD(GetWindowLongA(frame_, GWL_STYLE)), 0, true,
                                                    outer.right - outer.left, outer.bottom - outer.top);
    return MenuBarTitles(bar_, layout.menuBar)[size_t(position)];
  }

  HWND frame_ = 0;
  HWND child_ = 0;
  HMENU bar_ = 0;
};

TEST_F(MenuKeysTest, TheKeysOpenTheTitlesMoveBetweenThemAndChoose) {
  struct Case {
    const char* keys;
    std::vector<KeyStep> steps;
    std::vector<int> opened;
    std::vector<UINT> commands;
  };
  const std::vector<Case> cases = {
      {"Alt+F Enter", {NoMenu(AltKey('F', "f")), Menu(Key(VK_RETURN, "\r"))}, {0}, {kOpen}},
      {"Alt+F Down Enter", {NoMenu(AltKey('F', "f")), Menu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))}, {0}, {kSave}},
      {"Alt+F X (an item's access key)", {NoMenu(AltKey('F', "f")), Menu(Key('X', "x"))}, {0}, {kExit}},
      {"Alt+E Left Enter", {NoMenu(AltKey('E', "e")), Menu(Key(VK_LEFT)), Menu(Key(VK_RETURN, "\r"))}, {1, 0}, {kOpen}},
      // The first item that can be chosen is the current one: 元に戻す is grayed.
      {"Alt+F Right Enter", {NoMenu(AltKey('F', "f")), Menu(Key(VK_RIGHT)), Menu(Key(VK_RETURN, "\r"))}, {0, 1}, {kCopy}},
      // Right opens a sub-menu where the item has one, else the next title's menu.
      {"Alt+V Right Down Enter",
       {NoMenu(AltKey('V', "v")), Menu(Key(VK_RIGHT)), Menu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))},
       {2},
       {kForward}},
      {"Alt+V Right Right (from the sub-menu to the grayed title) Right Down Enter",
       {NoMenu(AltKey('V', "v")), Menu(Key(VK_RIGHT)), Menu(Key(VK_RIGHT)), NoMenu(Key(VK_RIGHT)),
        NoMenu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))},
       {2, 0},
       {kOpen}},
      {"F10 Right Down Enter",
       {NoMenu(Key(VK_F10)), NoMenu(Key(VK_RIGHT)), NoMenu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))},
       {1},
       {kCopy}},
      // The grayed title is selected, never opened; Left from the first wraps to the last.
      {"F10 Left Down Left Enter Down Enter",
       {NoMenu(Key(VK_F10)), NoMenu(Key(VK_LEFT)), NoMenu(Key(VK_DOWN)), NoMenu(Key(VK_LEFT)),
        NoMenu(Key(VK_RETURN, "\r")), Menu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))},
       {2},
       {kToolbar}},
      {"Alt Enter Escape Escape", {NoMenu(AltAlone), NoMenu(Key(VK_RETURN, "\r")), Menu(Key(VK_ESCAPE)), NoMenu(Key(VK_ESCAPE))},
       {0},
       {}},
      // Escape in an open menu leaves the bar selected: the arrows go on from its title.
      {"Alt+F Escape Right Down Enter",
       {NoMenu(AltKey('F', "f")), Menu(Key(VK_ESCAPE)), NoMenu(Key(VK_RIGHT)), NoMenu(Key(VK_DOWN)),
        Menu(Key(VK_RETURN, "\r"))},
       {0, 1},
       {kCopy}},
      // A letter selects and opens the title it is the access key of.
      {"F10 V Down Enter",
       {NoMenu(Key(VK_F10)), NoMenu(Key('V', "v")), Menu(Key(VK_DOWN)), Menu(Key(VK_RETURN, "\r"))},
       {2},
       {kToolbar}},
      {"Alt+F Alt", {NoMenu(AltKey('F', "f")), Menu(AltAlone)}, {0}, {}},
      {"F10 F10", {NoMenu(Key(VK_F10)), NoMenu(Key(VK_F10))}, {}, {}},
      {"Alt+Q (no title)", {NoMenu(AltKey('Q', "q"))}, {}, {}},
      // Keys typed before the menu is up are the menu's all the same.
      {"Alt+F Down Enter typed ahead", {NoMenu([] {
         AltKey('F', "f")();
         Key(VK_DOWN)();
         Key(VK_RETURN, "\r")();
       })},
       {0},
       {kSave}},
      // Keys pressed on a menu that has only just appeared act from its first item.
      {"Alt+F Enter as the menu appears", {NoMenu([] {
         OnNextPopupMenuFirstWork(Key(VK_RETURN, "\r"));
         AltKey('F', "f")();
       })},
       {0},
       {kOpen}},
      {"Alt+E Left, Enter as the menu appears",
       {NoMenu(AltKey('E', "e")), Menu([] {
          OnNextPopupMenuFirstWork(Key(VK_RETURN, "\r"));
          Key(VK_LEFT)();
        })},
       {1, 0},
       {kOpen}},
      {"F10 Right Down X typed ahead (no such item: the menu stays) Escape Escape",
       {NoMenu([] {
          for (UINT key : {VK_F10, VK_RIGHT, VK_DOWN}) Key(key)();
          Key('X', "x")();
        }),
        Menu(Key(VK_ESCAPE)), NoMenu(Key(VK_ESCAPE))},
       {1},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MessageLog().clear();
    ASSERT_TRUE(Run(c.steps)) << "a key found nothing to act on";
    EXPECT_EQ(OpenedTitles(), c.opened);
    EXPECT_EQ(Commands(), c.commands);
    // The menus are left: the next key is the window's own.
    MessageLog().clear();
    ASSERT_TRUE(Run({NoMenu(Key('K', "k"))}));
    EXPECT_EQ(ChildKeys(), std::vector<UINT>{'K'});
    EXPECT_TRUE(OpenedTitles().empty());
  }
}

TEST_F(MenuKeysTest, TheSelectedTitleIsRaisedWhileTheBarWaitsForAKey) {
  WindowImage before = RenderWholeWindow(frame_);
  WindowImage selected;
  ASSERT_TRUE(Run({NoMenu(Key(VK_F10)), NoMenu(Key(VK_RIGHT)), NoMenu([&] {
                     SnapshotWindow(frame_, "menu_keys_bar_selected");
                     selected = RenderWholeWindow(frame_);
                     PressKeyAsUser(VK_ESCAPE);
                   })}));
  ASSERT_FALSE(selected.empty());
  // The selection shows on 編集 alone, and goes with the bar.
  RECT edit = TitleInWindow(1);
  RECT file = TitleInWindow(0);
  RECT bar{file.left, file.top, TitleInWindow(3).right, file.bottom};
  int changed = 0, changedOnEdit = 0;
  for (int y = bar.top; y < bar.bottom; ++y) {
    for (int x = bar.left; x < bar.right; ++x) {
      if (selected.At(x, y) == before.At(x, y)) continue;
      ++changed;
      POINT p{x, y};
      if (PtInRect(&edit, p)) ++changedOnEdit;
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(changedOnEdit, changed);
  WindowImage after = RenderWholeWindow(frame_);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(MenuKeysTest, AltF4ClosesTheWindowThatHasTheKeyboard) {
  ASSERT_TRUE(Run({NoMenu(AltKey(VK_F4))}));
  ASSERT_EQ(Logged(WM_SYSCOMMAND).size(), 1u);
  EXPECT_EQ(Logged(WM_SYSCOMMAND)[0].hwnd, frame_);
  EXPECT_EQ(Logged(WM_SYSCOMMAND)[0].wParam & 0xFFF0, SC_CLOSE);
  EXPECT_EQ(Logged(WM_CLOSE).size(), 1u);
  EXPECT_FALSE(IsWindow(frame_));
}

}  // namespace
