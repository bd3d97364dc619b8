#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDD_TEST = 100;
constexpr int IDC_NAME = 1001;
constexpr int IDC_COUNT = 1002;
constexpr int IDC_AGREE = 1003;
constexpr int IDC_LABEL = 1004;

const DialogTemplate kTestDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0, 0, 200, 100,
    "テスト",
    {
        {IDC_LABEL, "Static", "名前(&N):", SS_LEFT, 7, 9, 40, 8},
        {IDC_NAME, "Edit", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 100, 12},
        {IDC_COUNT, "Edit", "12", WS_BORDER | WS_TABSTOP | ES_NUMBER, 50, 23, 40, 12},
        {IDC_AGREE, "Button", "同意する", WS_TABSTOP | BS_AUTOCHECKBOX, 50, 40, 80, 10},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 90, 78, 50, 14},
        {IDCANCEL, "Button", "キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 143, 78, 50, 14},
    },
};

// What the test's dialog procedure does, message by message.
std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> behaviour;
std::vector<UINT> dialogMessages;

INT_PTR TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  dialogMessages.push_back(message);
  if (behaviour) return behaviour(dialog, message, wParam, lParam);
  return FALSE;
}

// The usual handling: OK and Cancel end the dialog with their ids.
INT_PTR EndOnButtons(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

class DialogTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_TEST), &kTestDialog);
    owner_ = MakeTopLevel(400, 300);
    dialogMessages.clear();
  }
  void TearDown() override {
    behaviour = nullptr;
    ResetTestWindows();
  }
  HWND owner_ = 0;
};

TEST_F(DialogTest, EnterOnTheFocusedEditEndsTheDialogWithOk) {
  LPARAM seenParam = 0;
  bool ownerDisabled = false;
  behaviour = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      seenParam = lParam;
      EXPECT_EQ(HWND(wParam), GetDlgItem(dialog, IDC_NAME));  // the first tab stop
      OnceIdle([&, dialog] {
        ownerDisabled = !IsWindowEnabled(owner_);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
        PressKeyAsUser(VK_RETURN, "\r");  // a real key press, to the Qt editor that has the focus
        PostMessageA(dialog, WM_APP, 0, 0);  // after the key: ends a dialog it missed
      });
      return TRUE;
    }
    if (message == WM_APP) EndDialog(dialog, -2);
    return EndOnButtons(dialog, message, wParam);
  };
  INT_PTR result = DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 55);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(seenParam, 55);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner_));  // given back afterwards
  EXPECT_EQ(dialogMessages.front(), WM_INITDIALOG);
}

// A child given as the owner stands for its top-level window: that window is disabled while
// the dialog runs, the child keeps its state and is told nothing.
TEST_F(DialogTest, AChildAsOwnerDisablesItsTopLevelWindowOnly) {
  HWND child = MakeChild(owner_, 7, 10, 10, 100, 50);
  std::vector<HWND> told;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_ENABLE) told.push_back(hwnd);
    return std::nullopt;
  });
  bool topDisabled = false;
  bool childEnabled = false;
  behaviour = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner_);
      OnceIdle([&, dialog] {  // once the dialog runs
        topDisabled = !IsWindowEnabled(owner_);
        childEnabled = IsWindowEnabled(child) != FALSE;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      });
      return TRUE;
    }
    return EndOnButtons(dialog, message, wParam);
  };
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_TEST), child, TestDialogProc, 0), IDCANCEL);
  EXPECT_TRUE(topDisabled);
  EXPECT_TRUE(childEnabled);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(told, (std::vector<HWND>{owner_, owner_}));  // disabled, then enabled again
}

// A person's clicks and keys reach the modal dialog, not its disabled owner; the dialog's
// controls are drawn enabled.
TEST_F(DialogTest, AModalDialogTakesClicksAndKeysWhileItsOwnerIsDisabled) {
  bool ownerClicked = false;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == owner_ && message == WM_LBUTTONDOWN) ownerClicked = true;
    return std::nullopt;
  });
  char typed[32] = "";
  COLORREF editFace = 0;
  behaviour = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      OnceIdle([&, dialog] {
        ClickAsUser(owner_, 20, 20);  // blocked: the owner is disabled
        HWND count = GetDlgItem(dialog, IDC_COUNT);
        ClickAsUser(count, 5, 5);
        EXPECT_EQ(GetFocus(), count);
        PressKeyAsUser(VK_END);
        PressKeyAsUser('3', "3");
        CommitInputTextAsUser("\xEF\xBC\x94");  // a full-width 4 from the input method
        OnceIdle([&, dialog, count] {  // once the characters are typed
          WindowImage image = SnapshotWindow(dialog, "dialog_modal_typed");
          RECT r;
          GetWindowRect(count, &r);
          POINT inside{r.right - 4, r.bottom - 4};
          ScreenToClient(dialog, &inside);
          editFace = image.At(inside.x, inside.y);
          PressKeyAsUser(VK_RETURN, "\r");
          PostMessageA(dialog, WM_APP, 0, 0);  // after the key: ends a dialog it missed
        });
      });
      return TRUE;
    }
    if (message == WM_APP) EndDialog(dialog, -2);
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) GetDlgItemTextA(dialog, IDC_COUNT, typed, sizeof typed);
    return EndOnButtons(dialog, message, wParam);
  };
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0), IDOK);
  EXPECT_FALSE(ownerClicked);
  EXPECT_STREQ(typed, "123４");
  EXPECT_EQ(editFace, GetSysColor(COLOR_WINDOW));  // an enabled edit's face
}

TEST_F(DialogTest, EscapeEndsWithCancelAndUnknownTemplatesFail) {
  behaviour = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      OnceIdle([dialog] {
        PressKeyAsUser(VK_ESCAPE, "\x1b");
        PostMessageA(dialog, WM_APP, 0, 0);
      });
      return TRUE;
    }
    if (message == WM_APP) EndDialog(dialog, -2);
    return EndOnButtons(dialog, message, wParam);
  };
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0), IDCANCEL);
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(999), owner_, TestDialogProc, 0), -1);
}

TEST_F(DialogTest, TabMovesThroughTheTabStopsInTemplateOrder) {
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0);
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(GetFocus(), 0u);  // the procedure did not ask for the focus (returned FALSE)
  ShowWindow(dialog, SW_SHOW);
  ClickAsUser(GetDlgItem(dialog, IDC_NAME), 4, 4);
  ASSERT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    PressKeyAsUser(VK_TAB, "\t");
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
    }
    order.push_back(GetDlgCtrlID(GetFocus()));
  }
  EXPECT_EQ(order, (std::vector<int>{IDC_COUNT, IDC_AGREE, IDOK, IDCANCEL, IDC_NAME}));
  PressKeyAsUser(VK_TAB, "\t", /*shift=*/true);
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) IsDialogMessageA(dialog, &msg);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, ItemHelpersReadAndWriteTheControls) {
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0);
  ASSERT_NE(dialog, 0u);
  BOOL ok = FALSE;
  EXPECT_EQ(GetDlgItemInt(dialog, IDC_COUNT, &ok, FALSE), 12u);
  EXPECT_TRUE(ok);
  SetDlgItemTextA(dialog, IDC_NAME, "鈴木");
  char text[32];
  EXPECT_EQ(GetDlgItemTextA(dialog, IDC_NAME, text, sizeof text), 4u);
  EXPECT_STREQ(text, "鈴木");
  GetDlgItemInt(dialog, IDC_NAME, &ok, TRUE);
  EXPECT_FALSE(ok);
  SetDlgItemInt(dialog, IDC_NAME, UINT(-42), TRUE);
  EXPECT_EQ(int(GetDlgItemInt(dialog, IDC_NAME, &ok, TRUE)), -42);
  EXPECT_TRUE(ok);
  SetDlgItemTextA(dialog, IDC_NAME, "99999999999");
  GetDlgItemInt(dialog, IDC_NAME, &ok, FALSE);
  EXPECT_FALSE(ok);  // does not fit 32 bits
  CheckDlgButton(dialog, IDC_AGREE, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_AGREE), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_AGREE, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
  EXPECT_EQ(HIWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), DC_HASDEFID);
  EXPECT_EQ(LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), IDOK);
  RECT r{0, 0, 4, 8};
  MapDialogRect(dialog, &r);
  EXPECT_GT(r.right, 3);
  EXPECT_GT(r.bottom, 8);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, FOneAsksForHelpAndRightClickForAContextMenu) {
  HWND helpFor = 0;
  HWND menuFor = 0;
  behaviour = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_HELP) helpFor = HWND(reinterpret_cast<HELPINFO*>(lParam)->hItemHandle);
    if (message == WM_CONTEXTMENU) menuFor = HWND(wParam);
    return message == WM_HELP || message == WM_CONTEXTMENU;
  };
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0);
  HWND check = GetDlgItem(dialog, IDC_AGREE);
  SetFocus(check);
  MSG msg{check, WM_KEYDOWN, VK_F1, 0, 0, {0, 0}};
  EXPECT_TRUE(IsDialogMessageA(dialog, &msg));
  EXPECT_EQ(helpFor, check);
  ClickWindow(check, 3, 3, MouseButton::Right);
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) IsDialogMessageA(dialog, &msg);
  EXPECT_EQ(menuFor, check);
  DestroyWindow(dialog);
}

// A control that wants all keys: its window procedure answers so and counts the keys it gets.
WNDPROC g_checkProc = nullptr;
int g_keysTaken = 0;
LRESULT CALLBACK WantsAllKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  if (message == WM_KEYDOWN) ++g_keysTaken;
  return CallWindowProcA(g_checkProc, window, message, wParam, lParam);
}

TEST_F(DialogTest, AControlThatWantsAllKeysGetsTheArrowsEnterAndEscape) {
  int pressed = 0;
  behaviour = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) pressed = LOWORD(wParam);
    return FALSE;
  };
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0);
  HWND check = GetDlgItem(dialog, IDC_AGREE);
  g_checkProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(check, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WantsAllKeys)));
  g_keysTaken = 0;
  for (WPARAM key : {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE, VK_TAB}) {
    SetFocus(check);
    MSG msg{check, WM_KEYDOWN, key, 0, 0, {0, 0}};
    IsDialogMessageA(dialog, &msg);
    EXPECT_EQ(GetFocus(), check) << key;
    EXPECT_EQ(pressed, 0) << key;
  }
  EXPECT_EQ(g_keysTaken, 7);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, EndingInsideInitDialogReturnsAtOnce) {
  behaviour = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) EndDialog(dialog, 7);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0), 7);
}

// Dialog units follow from the dialog font as Windows computes them: the average width of the
// alphabet and the cell height of 9-point ＭＳ Ｐゴシック (12 pixels), 6 x 12 as the layouts were
// drawn for, so that a dialog of 260 x 200 units has a client area of 390 x 300 pixels.
TEST_F(DialogTest, DialogUnitsComeFromTheAlphabetAndTheCellOfTheDialogFont) {
  const DialogTemplate big{WS_POPUP | WS_CAPTION, 0, 0, 260, 200, "大きさ", {}};
  HWND dialog = CreateDialogIndirectParamA(0, &big, owner_, TestDialogProc, 0);
  ASSERT_NE(dialog, 0u);
  RECT units{0, 0, 4, 8};
  MapDialogRect(dialog, &units);
  EXPECT_EQ(units.right, 6);
  EXPECT_EQ(units.bottom, 12);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 390);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 12));
  // The alphabet's extent in the dialog font, from which the width unit comes: (extent / 26 + 1) / 2.
  HDC dc = GetDC(dialog);
  HFONT font = HFONT(SendMessageA(dialog, WM_GETFONT, 0, 0));
  ASSERT_NE(font, 0u);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE alphabet{};
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  EXPECT_GE(alphabet.cx, 26 * 11);
  EXPECT_LT(alphabet.cx, 26 * 13);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, ADialogRendersItsControls) {
  HWND dialog = CreateDialogParamA(0, MAKEINTRESOURCEA(IDD_TEST), owner_, TestDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  WindowImage image = SnapshotWindow(dialog, "dialog");
  RECT client;
  GetClientRect(dialog, &client);
  ASSERT_EQ(image.width, client.right);
  // The dialog face is the button face colour, with dark text of the controls on it.
  EXPECT_EQ(image.At(2, client.bottom - 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_GT(image.CountOther(client, GetSysColor(COLOR_BTNFACE)), 500);
  DestroyWindow(dialog);
}

INT_PTR CALLBACK RedPaintingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT) return message == WM_INITDIALOG;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT client;
  GetClientRect(dialog, &client);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &client, red);
  DeleteObject(red);
  EndPaint(dialog, &paint);
  return TRUE;
}

// A control the template marks hidden stays hidden when the dialog shows, and does not cover
// what the dialog paints itself.
TEST_F(DialogTest, AHiddenControlStaysHiddenWhenTheDialogShows) {
  const DialogTemplate covered{WS_POPUP | WS_BORDER, 0, 0, 100, 60, "", {{1093, "Static", "", 0, 0, 0, 100, 60, 0, true}}};
  HWND dialog = CreateDialogIndirectParamA(0, &covered, owner_, RedPaintingProc, 0);
  ASSERT_NE(dialog, 0u);
  ShowWindow(dialog, SW_SHOW);
  HWND hidden = GetDlgItem(dialog, 1093);
  EXPECT_FALSE(IsWindowVisible(hidden));
  WindowImage image = RenderWindow(dialog);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(image.Count(RECT{0, 0, image.width, image.height}, RGB(255, 0, 0)), image.width * image.height);
  // Shown on purpose, it covers the dialog as any control does.
  ShowWindow(hidden, SW_SHOW);
  image = RenderWindow(dialog);
  EXPECT_EQ(image.Count(RECT{0, 0, image.width, image.height}, RGB(255, 0, 0)), 0);
  DestroyWindow(dialog);
}

}  // namespace
