#include "platform/ui/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

class MenuBarTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = MakeTopLevel(300, 200);
    bar_ = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 57601, "開く(&O)...\tCtrl+O");
    AppendMenuA(file, MF_STRING, 57665, "終了(&X)");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 57634, "コピー(&C)\tCtrl+C");
    AppendMenuA(bar_, MF_POPUP, UINT_PTR(file), "ファイル(&F)");
    AppendMenuA(bar_, MF_POPUP, UINT_PTR(edit), "編集(&E)");
    AppendMenuA(bar_, MF_STRING, 57664, "ヘルプ(&&H)");
    AppendMenuA(bar_, MF_STRING | MF_GRAYED, 57666, "&Q");
    ASSERT_TRUE(SetMenu(frame_, bar_));
  }
  void TearDown() override {
    SetMenu(frame_, 0);
    DestroyMenu(bar_);
    ResetTestWindows();
  }

  // The middle of a title of the bar, in the frame's client coordinates.
  POINT TitleMiddle(int position) const {
    RECT title = MenuBarTitleOnScreen(frame_, position);
    POINT middle{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
    ScreenToClient(frame_, &middle);
    return middle;
  }
  // The positions of the titles whose menus opened, in order.
  std::vector<int> OpenedTitles() const {
    std::vector<int> titles;
    for (const LoggedMessage& m : Logged(WM_INITMENUPOPUP)) {
      for (int i = 0; i < GetMenuItemCount(bar_); ++i) {
        if (HMENU(m.wParam) == GetSubMenu(bar_, i)) titles.push_back(i);
      }
    }
    return titles;
  }

  HWND frame_ = 0;
  HMENU bar_ = 0;
};

TEST_F(MenuBarTest, ATitleOpensItsMenuAfterTheFrameIsAskedAndTheCommandArrives) {
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Enter, &shown);
  EXPECT_TRUE(OpenMenuBarItem(frame_, 1));
  PumpMessages();
  ASSERT_EQ(Logged(WM_INITMENU).size(), 1u);
  EXPECT_EQ(HMENU(Logged(WM_INITMENU)[0].wParam), bar_);
  ASSERT_EQ(Logged(WM_INITMENUPOPUP).size(), 1u);
  EXPECT_EQ(HMENU(Logged(WM_INITMENUPOPUP)[0].wParam), GetSubMenu(bar_, 1));
  EXPECT_EQ(LOWORD(Logged(WM_INITMENUPOPUP)[0].lParam), 1);
  ASSERT_EQ(Logged(WM_COMMAND).size(), 1u);
  EXPECT_EQ(Logged(WM_COMMAND)[0].wParam, MAKEWPARAM(57634, 0));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "コピー(&C)\tCtrl+C");
}

TEST_F(MenuBarTest, TitlesWithoutAMenuAreCommandsUnlessDisabled) {
  struct Case {
    int position;
    BOOL opened;
    std::vector<WPARAM> commands;
  };
  const Case cases[] = {
      {2, TRUE, {MAKEWPARAM(57664, 0)}},
      {3, FALSE, {}},
      {4, FALSE, {}},
      {-1, FALSE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    MessageLog().clear();
    EXPECT_EQ(OpenMenuBarItem(frame_, c.position), c.opened);
    PumpMessages();
    std::vector<WPARAM> commands;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) commands.push_back(m.wParam);
    EXPECT_EQ(commands, c.commands);
  }
  PickInNextPopupMenu(-1, MenuPick::Close, nullptr);
  EXPECT_FALSE(OpenMenuBarItem(frame_, 0));
  EXPECT_FALSE(OpenMenuBarItem(MakeTopLevel(), 0));  // no bar
}

// With a title's menu open, the pointer moving over another title that has a menu, or pressed on
// any other title, closes the open menu and goes on with that title; pressed on the open title
// it closes the menu. Over a title without a menu, or a disabled one, the open menu stays.
TEST_F(MenuBarTest, WithAMenuOpenThePointerOnAnotherTitleGoesOnWithThatTitle) {
  struct Case {
    const char* what;
    int title;
    bool press;
    bool menuAfter;  // a menu is open once the pointer has acted: its first item is chosen
    std::vector<int> opened;
    std::vector<WPARAM> commands;
  };
  const Case cases[] = {
      {"moved over the next title", 1, false, true, {0, 1}, {MAKEWPARAM(57634, 0)}},
      {"pressed on the next title", 1, true, true, {0, 1}, {MAKEWPARAM(57634, 0)}},
      {"moved over a title that is a command", 2, false, true, {0}, {MAKEWPARAM(57601, 0)}},
      {"pressed on a title that is a command", 2, true, false, {0}, {MAKEWPARAM(57664, 0)}},
      {"moved over a disabled title", 3, false, true, {0}, {MAKEWPARAM(57601, 0)}},
      {"pressed on the open title", 0, true, false, {0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageLog().clear();
    const POINT to = TitleMiddle(c.title);
    OnNextPopupMenu([&] {
      if (c.press) ClickAsUser(frame_, to.x, to.y);
      else MoveMouseAsUser(frame_, to.x, to.y);
      if (c.menuAfter) PickInNextPopupMenu(0, MenuPick::Enter, nullptr);
    });
    const POINT file = TitleMiddle(0);
    ClickAsUser(frame_, file.x, file.y);
    PumpMessages();
    EXPECT_EQ(OpenedTitles(), c.opened);
    std::vector<WPARAM> commands;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) commands.push_back(m.wParam);
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(Logged(WM_INITMENU).size(), 1u) << "one pass over the bar";
  }
}

// A menu opened by a click takes the keys as one opened from the keyboard does: Right goes on to
// the next title's menu.
TEST_F(MenuBarTest, AMenuOpenedByAClickMovesToTheNextTitleWithTheRightKey) {
  OnNextPopupMenu([] {
    PressKeyAsUser(VK_RIGHT);
    PickInNextPopupMenu(0, MenuPick::Enter, nullptr);
  });
  const POINT file = TitleMiddle(0);
  ClickAsUser(frame_, file.x, file.y);
  PumpMessages();
  EXPECT_EQ(OpenedTitles(), (std::vector<int>{0, 1}));
  ASSERT_EQ(Logged(WM_COMMAND).size(), 1u);
  EXPECT_EQ(Logged(WM_COMMAND)[0].wParam, MAKEWPARAM(57634, 0));
}

TEST_F(MenuBarTest, AccessKeysFindTheirTitles) {
  const std::pair<char, int> cases[] = {{'F', 0}, {'f', 0}, {'E', 1}, {'H', -1}, {'Q', 3}, {'Z', -1}};
  for (const auto& [key, position] : cases) {
    EXPECT_EQ(MenuBarItemOfKey(bar_, key), position) << key;
  }
  EXPECT_EQ(MenuBarItemOfKey(0, 'F'), -1);
}

}  // namespace
