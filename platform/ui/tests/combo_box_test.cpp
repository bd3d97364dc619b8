// A drop-down combo box's window is its closed field, as GetWindowRect reports it on Windows:
// the height it is made or moved with is its height with the list dropped down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDC_COMBO = 1001;
constexpr int IDC_BENEATH = 1002;

LONG HeightOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.bottom - r.top;
}

INT_PTR QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// What a dialog hears from its combo box: notification codes and the colour requests of lists.
struct Heard {
  std::vector<WORD> codes;
  int listColourRequests = 0;
};
Heard* heard = nullptr;
INT_PTR ListeningDialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (heard == nullptr) return FALSE;
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_COMBO) heard->codes.push_back(HIWORD(wParam));
  if (message == WM_CTLCOLORLISTBOX) ++heard->listColourRequests;
  return FALSE;
}

class ComboBoxTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
  // A dialog in the 9-point dialog font (12 pixels a line, 8 units) with one combo box of
  // `style` made `cy` units high, and ten items.
  HWND MakeDialog(DWORD style, short cy, DLGPROC procedure = QuietDialogProc) {
    dialog_ = DialogTemplate{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 160, 120, "地域",
                             {{IDC_BENEATH, "Button", "郵便番号も", WS_TABSTOP | BS_AUTOCHECKBOX, 10, 30, 80, 10},
                              {IDC_COMBO, "ComboBox", "", style | WS_TABSTOP | WS_VSCROLL, 10, 10, 100, cy}}};
    HWND dialog = CreateDialogIndirectParamA(0, &dialog_, 0, procedure, 0);
    for (const char* city : {"札幌", "仙台", "東京", "横浜", "名古屋", "京都", "大阪", "神戸", "広島", "福岡"}) {
      SendDlgItemMessageA(dialog, IDC_COMBO, CB_ADDSTRING, 0, LPARAM(city));
    }
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }
  DialogTemplate dialog_{};
};

// The closed field of a combo box in the 9-point font is 20 pixels high, as on Windows; the
// list below it shows all ten items, however low the box was made.
TEST_F(ComboBoxTest, TheWindowIsTheFieldAndTheListTakesTheRestOfTheHeight) {
  struct Case {
    DWORD style;
    short cy;              // dialog units
    LONG windowHeight;     // pixels
    LONG droppedBottom;    // the list's bottom below the combo box's top, 0 for no list
  };
  const Case cases[] = {
      {CBS_DROPDOWNLIST, 80, 20, 20 + 10 * 14 + 2},  // room for seven items of 14: all ten
      {CBS_DROPDOWN, 80, 20, 20 + 10 * 14 + 2},
      {CBS_DROPDOWNLIST, 12, 20, 20 + 10 * 14 + 2},  // no room below: all ten all the same
      {CBS_SIMPLE, 80, 120, 0},
  };
  for (const Case& k : cases) {
    HWND dialog = MakeDialog(k.style, k.cy);
    HWND combo = GetDlgItem(dialog, IDC_COMBO);
    EXPECT_EQ(HeightOf(combo), k.windowHeight) << k.style << " " << k.cy;
    if (k.droppedBottom != 0) {
      RECT client;
      GetClientRect(combo, &client);
      ClickAsUser(combo, client.right - 8, 10);  // on the drop-down button
      PumpMessages();
      ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << k.style;
      HWND list = FindWindowA("ComboLBox", nullptr);
      ASSERT_NE(list, 0u);
      RECT field, dropped;
      GetWindowRect(combo, &field);
      GetWindowRect(list, &dropped);
      EXPECT_EQ(dropped.top, field.bottom) << k.style << " " << k.cy;
      EXPECT_EQ(dropped.bottom - field.top, k.droppedBottom) << k.style << " " << k.cy;
      SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }
    DestroyWindow(dialog);
  }
}

// A list of more items than the box shows unasked (30) takes the room the box was made with.
TEST_F(ComboBoxTest, MovingWithANewHeightChangesTheListNotTheField) {
  HWND dialog = MakeDialog(CBS_DROPDOWNLIST, 80);
  HWND combo = GetDlgItem(dialog, IDC_COMBO);
  for (int i = 0; i < 30; ++i) SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(std::to_string(i).c_str()));
  MoveWindow(combo, 15, 15, 150, 20 + 34 * 14 + 2, TRUE);
  EXPECT_EQ(HeightOf(combo), 20);
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  RECT dropped;
  GetWindowRect(FindWindowA("ComboLBox", nullptr), &dropped);
  EXPECT_EQ(dropped.bottom - dropped.top, 34 * 14 + 2);
  EXPECT_EQ(dropped.right - dropped.left, 150);
  DestroyWindow(dialog);
}

// What lies under the list's place takes clicks and shows while the list is closed.
TEST_F(ComboBoxTest, AControlBelowTheClosedFieldTakesClicks) {
  HWND dialog = MakeDialog(CBS_DROPDOWNLIST, 80);
  HWND beneath = GetDlgItem(dialog, IDC_BENEATH);
  SendDlgItemMessageA(dialog, IDC_COMBO, CB_SETCURSEL, 2, 0);
  WindowImage image = SnapshotWindow(dialog, "combo_box_closed");
  RECT box;
  GetWindowRect(beneath, &box);
  MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&box), 2);
  EXPECT_GT(image.CountOther(box, GetSysColor(COLOR_BTNFACE)), 50);  // its box and label show
  ClickAsUser(beneath, 5, 5);
  PumpMessages();
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BENEATH), BST_CHECKED);
  EXPECT_FALSE(SendDlgItemMessageA(dialog, IDC_COMBO, CB_GETDROPPEDSTATE, 0, 0));
  DestroyWindow(dialog);
}

// The edit of a drop-down box speaks for the box: its focus comes and goes as the box's, and
// the focus leaving closes the list. The list is at least the dropped width wide, and asks the
// box's parent for its colours through the box.
TEST_F(ComboBoxTest, TheEditsFocusIsTheBoxsAndTheListsWidthAndColours) {
  Heard log;
  heard = &log;
  HWND dialog = MakeDialog(CBS_DROPDOWN, 80, ListeningDialogProc);
  HWND combo = GetDlgItem(dialog, IDC_COMBO);
  HWND edit = GetWindow(combo, GW_CHILD);
  RECT field;
  GetWindowRect(combo, &field);
  ASSERT_LT(field.right - field.left, 220);
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), field.right - field.left);
  EXPECT_EQ(SendMessageA(combo, CB_SETDROPPEDWIDTH, 220, 0), 220);
  SetFocus(edit);
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  HWND list = FindWindowA("ComboLBox", nullptr);
  ASSERT_NE(list, 0u);
  RECT dropped;
  GetWindowRect(list, &dropped);
  EXPECT_EQ(dropped.right - dropped.left, 220);
  UpdateWindow(list);
  EXPECT_GT(log.listColourRequests, 0);
  SetFocus(GetDlgItem(dialog, IDC_BENEATH));
  PumpMessages();
  EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  std::vector<WORD> focus;
  for (WORD code : log.codes)
    if (code == CBN_SETFOCUS || code == CBN_KILLFOCUS) focus.push_back(code);
  EXPECT_EQ(focus, (std::vector<WORD>{CBN_SETFOCUS, CBN_KILLFOCUS}));
  heard = nullptr;
  DestroyWindow(dialog);
}

}  // namespace
