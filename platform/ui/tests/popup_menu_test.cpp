#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_menu_input.h"

namespace {

class PopupMenuTest : public testing::Test {
 protected:
  void TearDown() override {
    if (menu_ != 0) DestroyMenu(menu_);
    ResetTestWindows();
  }

  // Runs the menu as a context menu of `owner` does and returns the commands that arrived.
  std::vector<WPARAM> Track(HWND owner, UINT flags = TPM_LEFTALIGN | TPM_RIGHTBUTTON) {
    MessageLog().clear();
    TrackPopupMenu(menu_, flags, 30, 30, 0, owner, nullptr);
    PumpMessages();
    std::vector<WPARAM> commands;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) commands.push_back(m.wParam);
    return commands;
  }

  HMENU menu_ = 0;
};

TEST_F(PopupMenuTest, TheChosenItemDeliversItsIdAndADisabledItemNothing) {
  HWND owner = MakeTopLevel();
  menu_ = CreatePopupMenu();
  AppendMenuA(menu_, MF_STRING, 32801, "時計の表示(&H)");
  AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu_, MF_STRING | MF_GRAYED, 32802, "終了(&X)");
  AppendMenuA(menu_, MF_STRING, 32803, "設定(&S)...\tCtrl+S");
  struct Case {
    int position;
    MenuPick how;
    std::vector<WPARAM> commands;
  };
  const Case cases[] = {
      {0, MenuPick::Enter, {MAKEWPARAM(32801, 0)}},
      {3, MenuPick::Click, {MAKEWPARAM(32803, 0)}},
      {2, MenuPick::Enter, {}},
      {2, MenuPick::Click, {}},
      {0, MenuPick::Close, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " pick " << int(c.how));
    PickInNextPopupMenu(c.position, c.how, nullptr);
    EXPECT_EQ(Track(owner), c.commands);
  }
  // Enabled again by command, the same item delivers.
  EXPECT_EQ(EnableMenuItem(menu_, 32802, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  PickInNextPopupMenu(2, MenuPick::Click, nullptr);
  EXPECT_EQ(Track(owner), (std::vector<WPARAM>{MAKEWPARAM(32802, 0)}));
  // Disabled by position, and asked for the id instead of a message.
  EnableMenuItem(menu_, 3, MF_BYPOSITION | MF_DISABLED);
  MessageLog().clear();
  PickInNextPopupMenu(3, MenuPick::Enter, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 30, 30, 0, owner, nullptr), 0);
  PickInNextPopupMenu(0, MenuPick::Enter, nullptr);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 30, 30, 0, owner, nullptr), 32801);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_COMMAND).empty());
}

TEST_F(PopupMenuTest, TheMenuShowsTextsStatesAndChangesMadeInInitMenuPopup) {
  HWND owner = MakeTopLevel();
  menu_ = CreatePopupMenu();
  AppendMenuA(menu_, MF_STRING, 100, "あ");
  AppendMenuA(menu_, MF_STRING | MF_CHECKED, 101, "か");
  AppendMenuA(menu_, MF_STRING, 102, "さ");
  // As the address view does: the owner rebuilds and greys items as the menu opens.
  SetMessageHandler([](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_INITMENUPOPUP) return std::nullopt;
    HMENU menu = HMENU(wParam);
    ModifyMenuA(menu, 0, MF_BYPOSITION | MF_STRING, 200, "ア");
    EnableMenuItem(menu, 102, MF_BYCOMMAND | MF_GRAYED);
    DeleteMenu(menu, 1, MF_BYPOSITION);
    return 0;
  });
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Enter, &shown);
  EXPECT_EQ(Track(owner), (std::vector<WPARAM>{MAKEWPARAM(200, 0)}));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "ア");
  EXPECT_TRUE(shown[0].enabled);
  EXPECT_EQ(shown[1].text, "さ");
  EXPECT_FALSE(shown[1].enabled);
  SetMessageHandler(nullptr);
  CheckMenuItem(menu_, 0, MF_BYPOSITION | MF_CHECKED);
  shown.clear();
  PickInNextPopupMenu(-1, MenuPick::Close, &shown);
  Track(owner);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].checked);
}

TEST_F(PopupMenuTest, ASubMenuIsAskedForWhenItOpensAndDeliversItsItems) {
  HWND owner = MakeTopLevel();
  menu_ = CreatePopupMenu();
  HMENU rows = CreatePopupMenu();
  AppendMenuA(rows, MF_STRING, 500, "仮");
  AppendMenuA(menu_, MF_STRING, 400, "全");
  AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu_, MF_POPUP, UINT_PTR(rows), "あ行");
  // The owner fills the sub-menu as it opens, greying one cell.
  SetMessageHandler([rows](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_INITMENUPOPUP || HMENU(wParam) != rows) return std::nullopt;
    while (GetMenuItemCount(rows) > 0) DeleteMenu(rows, 0, MF_BYPOSITION);
    AppendMenuA(rows, MF_STRING, 501, "あ");
    AppendMenuA(rows, MF_STRING | MF_GRAYED, 502, "い");
    AppendMenuA(rows, MF_STRING, 503, "う");
    return 0;
  });
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(std::vector<int>{2, 2}, MenuPick::Enter, &shown);
  EXPECT_EQ(Track(owner), (std::vector<WPARAM>{MAKEWPARAM(503, 0)}));
  std::vector<LoggedMessage> asked = Logged(WM_INITMENUPOPUP);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(HMENU(asked[0].wParam), menu_);
  EXPECT_EQ(HMENU(asked[1].wParam), rows);
  EXPECT_EQ(LOWORD(asked[1].lParam), 2);  // its position in the menu above
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "あ");
  EXPECT_FALSE(shown[1].enabled);
  PickInNextPopupMenu(std::vector<int>{2, 1}, MenuPick::Enter, nullptr);
  EXPECT_TRUE(Track(owner).empty());
  // Not opened, a sub-menu is not asked for.
  PickInNextPopupMenu(0, MenuPick::Click, nullptr);
  EXPECT_EQ(Track(owner), (std::vector<WPARAM>{MAKEWPARAM(400, 0)}));
  EXPECT_EQ(Logged(WM_INITMENUPOPUP).size(), 1u);
}

TEST_F(PopupMenuTest, ModifyingASubMenuItemDestroysTheSubMenuItOpened) {
  menu_ = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  HMENU other = CreatePopupMenu();
  AppendMenuA(menu_, MF_POPUP, UINT_PTR(sub), "表示");
  EXPECT_TRUE(ModifyMenuA(menu_, 0, MF_BYPOSITION | MF_POPUP, UINT_PTR(sub), "表示(&V)"));
  EXPECT_TRUE(IsMenu(sub));  // the same sub-menu kept
  EXPECT_TRUE(ModifyMenuA(menu_, 0, MF_BYPOSITION | MF_POPUP, UINT_PTR(other), "その他"));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_EQ(GetSubMenu(menu_, 0), other);
  EXPECT_FALSE(ModifyMenuA(menu_, 0, MF_BYPOSITION | MF_POPUP, 0x7654321, "無効"));
  EXPECT_EQ(GetSubMenu(menu_, 0), other);  // a bad handle changes nothing
  EXPECT_TRUE(ModifyMenuA(menu_, 0, MF_BYPOSITION | MF_STRING, 600, "閉じる"));
  EXPECT_FALSE(IsMenu(other));
  EXPECT_EQ(GetMenuItemID(menu_, 0), 600u);
}

TEST_F(PopupMenuTest, AMenuCannotBecomeItsOwnSubMenu) {
  menu_ = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  HMENU inner = CreatePopupMenu();
  AppendMenuA(menu_, MF_STRING, 700, "編集");
  ASSERT_TRUE(AppendMenuA(menu_, MF_POPUP, UINT_PTR(sub), "表示"));
  ASSERT_TRUE(AppendMenuA(sub, MF_POPUP, UINT_PTR(inner), "詳細"));
  EXPECT_FALSE(AppendMenuA(menu_, MF_POPUP, UINT_PTR(menu_), "自分"));
  EXPECT_FALSE(AppendMenuA(inner, MF_POPUP, UINT_PTR(menu_), "上"));
  EXPECT_FALSE(InsertMenuA(inner, 0, MF_BYPOSITION | MF_POPUP, UINT_PTR(sub), "上"));
  EXPECT_FALSE(ModifyMenuA(menu_, 700, MF_BYCOMMAND | MF_POPUP, UINT_PTR(menu_), "自分"));
  EXPECT_EQ(GetMenuItemCount(inner), 0);
  EXPECT_EQ(GetMenuItemID(menu_, 0), 700u);
  EXPECT_TRUE(DestroyMenu(menu_));
  menu_ = 0;
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_FALSE(IsMenu(inner));
}

TEST_F(PopupMenuTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  HWND owner = MakeTopLevel();
  menu_ = CreatePopupMenu();
  static const char detail[] = "詳細";
  AppendMenuA(menu_, MF_OWNERDRAW, 33120, detail);
  AppendMenuA(menu_, MF_OWNERDRAW | MF_GRAYED, 33121, reinterpret_cast<LPCSTR>(7));
  AppendMenuA(menu_, MF_STRING, 33122, "その他の色");
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_MEASUREITEM) {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      m->itemWidth = 120;
      m->itemHeight = m->itemID == 33120 ? 40 : 18;
      measured.push_back(*m);
      return TRUE;
    }
    if (message == WM_DRAWITEM) {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      drawn.push_back(*d);
      COLORREF colour = (d->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 0, 255);
      HBRUSH brush = CreateSolidBrush(colour);
      FillRect(d->hDC, &d->rcItem, brush);
      DeleteObject(brush);
      return TRUE;
    }
    return std::nullopt;
  });
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Enter, &shown);
  EXPECT_EQ(Track(owner), (std::vector<WPARAM>{MAKEWPARAM(33120, 0)}));
  ASSERT_EQ(measured.size(), 2u);
  EXPECT_EQ(measured[0].CtlType, ODT_MENU);
  EXPECT_EQ(measured[0].itemData, ULONG_PTR(detail));
  EXPECT_EQ(measured[1].itemData, 7u);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].height, 40);
  EXPECT_EQ(shown[1].height, 18);
  EXPECT_EQ(shown[0].centre, RGB(255, 0, 0));  // the current item, drawn selected
  EXPECT_EQ(shown[1].centre, RGB(0, 0, 255));
  ASSERT_GE(drawn.size(), 2u);
  bool sawGrayed = false, sawSelected = false;
  for (const DRAWITEMSTRUCT& d : drawn) {
    EXPECT_EQ(d.CtlType, ODT_MENU);
    EXPECT_EQ(HMENU(d.hwndItem), menu_);
    EXPECT_EQ(d.rcItem.right - d.rcItem.left, shown[d.itemID == 33120 ? 0 : 1].width);
    if (d.itemID == 33121) sawGrayed = sawGrayed || (d.itemState & ODS_GRAYED);
    if (d.itemID == 33120) sawSelected = sawSelected || (d.itemState & ODS_SELECTED);
    EXPECT_EQ(d.itemData, d.itemID == 33120 ? ULONG_PTR(detail) : 7u);
  }
  EXPECT_TRUE(sawGrayed);
  EXPECT_TRUE(sawSelected);
  // A disabled owner-drawn item delivers nothing.
  PickInNextPopupMenu(1, MenuPick::Click, nullptr);
  EXPECT_TRUE(Track(owner).empty());
}

}  // namespace
