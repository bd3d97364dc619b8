// The colour picker of the classification settings: its fifteen colours, the colour it
// remembers, and its lines as drawn.
#include <gtest/gtest.h>

#include "address/view/color_combo.h"
#include "platform/ui/controls.h"
#include "platform/afx/window_classes.h"
#include "platform/ui/window_snapshot.h"

TEST(ColorComboTest, ItOffersFifteenColoursAndRemembersTheOneChosen) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, 0, 0));
  HWND parent = host.m_hWnd;
  HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10, 10,
                               120, 200, parent, HMENU(300), 0, nullptr);
  CColorCombo colours;
  ASSERT_TRUE(colours.SubclassWindow(combo));
  EXPECT_EQ(colours.Color(), kNoColour);
  ASSERT_EQ(colours.GetCount(), 15);
  EXPECT_EQ(colours.GetItemData(0), 0xFF0000u);
  EXPECT_EQ(colours.GetItemData(14), 0x000000u);
  colours.SelectColor(0x008080);
  EXPECT_EQ(colours.GetCurSel(), 9);
  EXPECT_EQ(colours.Color(), 0x008080u);
  colours.SelectColor(0x123456);
  EXPECT_EQ(colours.GetCurSel(), -1);
  EXPECT_EQ(colours.Color(), kNoColour);
  colours.SelectColor(0x0000FF);
  const WindowImage image = SnapshotWindow(parent, "address_color_combo");
  RECT field;
  ::GetWindowRect(combo, &field);
  ::ScreenToClient(parent, reinterpret_cast<POINT*>(&field.left));
  // The selection field shows the chosen colour's swatch.
  EXPECT_EQ(image.At(field.left + 6, field.top + 8), COLORREF(0x0000FF));
  colours.UnsubclassWindow();
  host.DestroyWindow();
}
