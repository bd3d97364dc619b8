/*
 * Checks menus in two ways: one test builds a small tree and queries it by position and by command
 * id, the other runs pop-up menus whose choice is arranged in advance. ChooseNextPopupMenuItem has
 * to come before TrackPopupMenu, because that call does not return until the menu is closed.
 */
#include "platform/ui/menus.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

class MenusTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(MenusTest, ItemsKeepTheirStatesAndSubMenus) {
  HMENU menu = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 201, "詳細");
  AppendMenuA(menu, MF_STRING, 101, "開く(&O)");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_POPUP, UINT_PTR(sub), "その他");
  // Inserting at position 0 moves the rest down by one: 開く is then at 1, the separator at 2 and
  // the sub-menu at 3, which the positions below count on.
  InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, 100, "新規");
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(GetMenuItemID(menu, 0), 100u);
  // An item that opens a sub-menu has no command id, so -1 comes back.
  EXPECT_EQ(GetMenuItemID(menu, 3), UINT(-1));
  EXPECT_EQ(GetSubMenu(menu, 3), sub);
  EXPECT_EQ(CheckMenuItem(menu, 201, MF_CHECKED), 0u);  // found inside the sub-menu
  EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(menu, 101, MF_GRAYED), 0u);
  EXPECT_EQ(GetMenuState(menu, 101, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  char text[32];
  EXPECT_EQ(GetMenuStringA(menu, 101, text, sizeof text, MF_BYCOMMAND), int(std::strlen("開く(&O)")));
  EXPECT_STREQ(text, "開く(&O)");
  EXPECT_TRUE(DeleteMenu(menu, 3, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(sub));  // destroyed with its item
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(menu));
}

TEST_F(MenusTest, APopupMenuAsksForItsStateAndSendsTheChosenCommand) {
  HWND owner = MakeTopLevel();
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 301, "切り取り");
  AppendMenuA(menu, MF_STRING, 302, "貼り付け");
  std::vector<std::string> texts;
  ChooseNextPopupMenuItem(302, &texts);
  EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 20, 20, 0, owner, nullptr));
  EXPECT_EQ(texts, (std::vector<std::string>{"切り取り", "貼り付け"}));
  ASSERT_EQ(Logged(WM_INITMENUPOPUP).size(), 1u);
  EXPECT_EQ(HMENU(Logged(WM_INITMENUPOPUP)[0].wParam), menu);
  // The chosen command is posted to the owner, so it is looked for only after the queue has been
  // pumped.
  PumpMessages();
  ASSERT_EQ(Logged(WM_COMMAND).size(), 1u);
  EXPECT_EQ(LOWORD(Logged(WM_COMMAND)[0].wParam), 302);
  // With TPM_RETURNCMD the chosen id is the return value itself; choosing 0 stands for no choice
  // and gives 0.
  ChooseNextPopupMenuItem(301, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 20, 20, 0, owner, nullptr), 301);
  ChooseNextPopupMenuItem(0, nullptr);
  EXPECT_FALSE(TrackPopupMenu(menu, TPM_RETURNCMD, 20, 20, 0, owner, nullptr));
  DestroyMenu(menu);
}

}  // namespace
