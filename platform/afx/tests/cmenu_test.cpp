/*
 * Checks that a CMenu object receives the owner-draw callbacks of its menu, and who destroys a
 * menu handle. The first test tracks a menu of colour swatches and compares what was measured,
 * drawn and shown. The second follows one submenu through a temporary object, a handle passed
 * between two CMenu objects, and the end of the last holder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/afx/afx.h"
#include "testsupport/qt_menu_input.h"

namespace {

const char* HostClass() {
  // The initialiser runs on the first call only, so later calls do not register the class again.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnAfxMenuHost";
    RegisterClassA(&wc);
    return "VrnAfxMenuHost";
  }();
  return name;
}

// Like the colour menu: every entry owner-drawn, a swatch of its own colour.
class SwatchMenu : public CMenu {
 public:
  std::vector<UINT> measured;
  std::vector<UINT> drawn;

  void MeasureItem(LPMEASUREITEMSTRUCT item) override {
    measured.push_back(item->itemID);
    item->itemWidth = 60;
    item->itemHeight = 20;
  }
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    drawn.push_back(item->itemID);
    CBrush brush(COLORREF(item->itemData));
    FillRect(item->hDC, &item->rcItem, HBRUSH(brush.m_hObject));
  }
};

TEST(CMenuTest, AnOwnerDrawnMenuMeasuresAndDrawsItsOwnItems) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0));
  SwatchMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  // With MF_OWNERDRAW the last argument is no text but a value handed back as itemData, here the
  // colour DrawItem fills with.
  menu.AppendMenu(MF_OWNERDRAW, 33120, reinterpret_cast<LPCSTR>(uintptr_t(RGB(255, 0, 0))));
  menu.AppendMenu(MF_OWNERDRAW, 33121, reinterpret_cast<LPCSTR>(uintptr_t(RGB(0, 128, 0))));
  EXPECT_EQ(CMenu::FromHandle(menu.m_hMenu), &menu);
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(1, MenuPick::Enter, &shown);
  EXPECT_EQ(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 10, 10, &host), 33121);
  EXPECT_EQ(menu.measured, (std::vector<UINT>{33120, 33121}));
  // Painting may repeat, so this only looks for the entry, whereas the measuring calls are
  // compared exactly.
  EXPECT_NE(std::find(menu.drawn.begin(), menu.drawn.end(), 33120u), menu.drawn.end());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].height, 20);
  EXPECT_EQ(shown[0].centre, RGB(255, 0, 0));
  EXPECT_EQ(shown[1].centre, RGB(0, 128, 0));
  host.DestroyWindow();
}

TEST(CMenuTest, ObjectsHoldTheirMenusAndTemporariesDoNot) {
  HMENU loose = CreatePopupMenu();
  AppendMenuA(loose, MF_STRING, 32784, "時計の表示(&H)");
  {
    CMenu outer;
    ASSERT_TRUE(outer.CreatePopupMenu());
    // MF_POPUP hands the submenu to the outer menu, which destroys it along with itself.
    outer.AppendMenu(MF_POPUP, UINT_PTR(loose), "表示");
    CMenu* sub = outer.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->m_hMenu, loose);
    EXPECT_EQ(CMenu::FromHandlePermanent(loose), nullptr);
    sub->ModifyMenu(32784, MF_BYCOMMAND | MF_STRING, 32784, "時計の消去(&H)");
    CString text;
    EXPECT_EQ(sub->GetMenuString(0, text, MF_BYPOSITION), int(std::strlen("時計の消去(&H)")));
    EXPECT_STREQ(LPCSTR(text), "時計の消去(&H)");
    // Ends the temporary objects, so sub must not be used past this point.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(IsMenu(loose));  // a temporary's end leaves the menu
    HMENU held = outer.m_hMenu;
    CMenu other;
    EXPECT_FALSE(other.Attach(0));
    // Detach leaves outer with nothing to destroy; other now holds the handle and destroys it,
    // submenu included, at the closing brace.
    EXPECT_TRUE(other.Attach(outer.Detach()));
    EXPECT_EQ(CMenu::FromHandle(held), &other);
  }
  EXPECT_FALSE(IsMenu(loose));  // gone with the menu that held it
}

}  // namespace
