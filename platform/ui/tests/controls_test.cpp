#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class ControlsTest : public testing::Test {
 protected:
  void SetUp() override { parent_ = MakeTopLevel(400, 300); }
  void TearDown() override { ResetTestWindows(); }

  HWND Make(const char* className, const char* text, DWORD style, int id, int x = 10, int y = 10,
            int width = 120, int height = 24) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent_, HMENU(id), 0, nullptr);
  }
  // The notifications the parent received from a control, in order.
  std::vector<WORD> Notifications(int id) {
    std::vector<WORD> codes;
    for (const LoggedMessage& m : Logged(WM_COMMAND)) {
      if (m.hwnd == parent_ && LOWORD(m.wParam) == id) codes.push_back(HIWORD(m.wParam));
    }
    return codes;
  }
  std::string Text(HWND hwnd) {
    char buffer[256];
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
  }

  HWND parent_ = 0;
};

TEST_F(ControlsTest, APushButtonClickedByTheMouseNotifiesItsParent) {
  HWND button = Make("Button", "OK", BS_DEFPUSHBUTTON, 1);
  MessageLog().clear();
  ClickWindow(button, 10, 10);
  PumpMessages();
  EXPECT_EQ(Notifications(1), std::vector<WORD>{BN_CLICKED});
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  MessageLog().clear();
  SendMessageA(button, BM_CLICK, 0, 0);
  EXPECT_EQ(Notifications(1), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ControlsTest, AReleaseOutsideTheButtonDoesNotClick) {
  HWND button = Make("Button", "OK", BS_PUSHBUTTON, 1);
  MessageLog().clear();
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
  EXPECT_TRUE(Notifications(1).empty());
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(ControlsTest, AutoCheckBoxesToggleAndThreeStatesCycle) {
  HWND check = Make("Button", "確認", BS_AUTOCHECKBOX, 2);
  HWND three = Make("Button", "3", BS_AUTO3STATE, 3, 10, 40);
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
  std::vector<LRESULT> states;
  for (int i = 0; i < 3; ++i) {
    SendMessageA(three, BM_CLICK, 0, 0);
    states.push_back(SendMessageA(three, BM_GETCHECK, 0, 0));
  }
  EXPECT_EQ(states, (std::vector<LRESULT>{1, 2, 0}));
  HWND manual = Make("Button", "m", BS_CHECKBOX, 4, 10, 70);
  SendMessageA(manual, BM_CLICK, 0, 0);  // a plain check box leaves the state to its owner
  EXPECT_EQ(SendMessageA(manual, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
}

TEST_F(ControlsTest, AutoRadioButtonsAreExclusiveWithinTheirGroup) {
  HWND a = Make("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP, 11, 10, 10);
  HWND b = Make("Button", "B", BS_AUTORADIOBUTTON, 12, 10, 40);
  HWND c = Make("Button", "C", BS_AUTORADIOBUTTON | WS_GROUP, 13, 10, 70);  // the next group
  SendMessageA(a, BM_CLICK, 0, 0);
  SendMessageA(c, BM_CLICK, 0, 0);
  SendMessageA(b, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
}

TEST_F(ControlsTest, AnOwnerDrawnButtonDrawsThroughItsParent) {
  SetMessageHandler([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_DRAWITEM) return std::nullopt;
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    EXPECT_EQ(item->CtlType, ODT_BUTTON);
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    return TRUE;
  });
  HWND button = Make("Button", "", BS_OWNERDRAW, 5, 20, 20, 40, 30);
  WindowImage image = SnapshotWindow(parent_, "owner_drawn_button");
  EXPECT_EQ(image.Count(RECT{20, 20, 60, 50}, RGB(0, 128, 0)), 40 * 30);
  std::vector<LoggedMessage> draws = Logged(WM_DRAWITEM);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].wParam, WPARAM(5));
  (void)button;
}

TEST_F(ControlsTest, ButtonsAndStaticsRenderTheirText) {
  Make("Button", "保存", BS_PUSHBUTTON, 1, 10, 10, 80, 26);
  Make("Static", "氏名", SS_LEFT, 2, 10, 50, 80, 20);
  Make("Button", "既定", BS_AUTOCHECKBOX, 3, 10, 80, 80, 20);
  Make("msctls_progress32", "", 0, 4, 10, 110, 100, 16);
  SendMessageA(GetDlgItem(parent_, 4), PBM_SETPOS, 50, 0);
  WindowImage image = SnapshotWindow(parent_, "controls");
  // Dark ink of the labels lies inside each control.
  auto dark = [&](RECT r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        COLORREF c = image.At(x, y);
        n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(dark(RECT{20, 14, 80, 32}), 20);
  EXPECT_GT(dark(RECT{10, 50, 60, 70}), 20);
  EXPECT_GT(dark(RECT{30, 80, 90, 100}), 20);
  // Half the progress bar is in the highlight colour.
  EXPECT_GT(image.Count(RECT{10, 110, 60, 126}, GetSysColor(COLOR_HIGHLIGHT)), 300);
  EXPECT_EQ(image.Count(RECT{62, 110, 108, 126}, GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(ControlsTest, ProgressBarsKeepTheirPositionInRange) {
  HWND bar = Make("msctls_progress32", "", 0, 4);
  SendMessageA(bar, PBM_SETRANGE32, 10, 20);
  EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 15, 0), 10);  // the old position, clamped to 10
  SendMessageA(bar, PBM_DELTAPOS, 100, 0);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 20);
  EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, TRUE, 0), 10);
}

TEST_F(ControlsTest, EditTextAndSelectionCountCodePage932Bytes) {
  HWND edit = Make("Edit", "山田太郎", ES_AUTOHSCROLL, 20);
  EXPECT_EQ(GetWindowTextLengthA(edit), 8);
  EXPECT_EQ(Text(edit), "山田太郎");
  SendMessageA(edit, EM_SETSEL, 2, 6);  // the second and third characters
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 6u);
  MessageLog().clear();
  SendMessageA(edit, EM_REPLACESEL, TRUE, LPARAM("ab"));
  EXPECT_EQ(Text(edit), "山ab郎");
  EXPECT_EQ(Notifications(20), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(end, 6u);
}

TEST_F(ControlsTest, TheEditLimitCountsBytesAndRefusesWhatDoesNotFit) {
  HWND edit = Make("Edit", "", ES_AUTOHSCROLL, 21);
  SendMessageA(edit, EM_LIMITTEXT, 5, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 5);
  MessageLog().clear();
  SendMessageA(edit, EM_REPLACESEL, TRUE, LPARAM("あいう"));  // six bytes: two characters fit
  EXPECT_EQ(Text(edit), "あい");
  std::vector<WORD> codes = Notifications(21);
  EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());
  SendMessageA(edit, WM_CHAR, 'x', 0);  // one byte left
  SendMessageA(edit, WM_CHAR, 'y', 0);
  EXPECT_EQ(Text(edit), "あいx");
}

TEST_F(ControlsTest, CharactersSentToAnEditAreTypedIncludingDoubleByteOnes) {
  HWND edit = Make("Edit", "", ES_AUTOHSCROLL, 22);
  std::string typed = "Aか";
  for (unsigned char c : typed) SendMessageA(edit, WM_CHAR, c, 0);
  SendMessageA(edit, WM_CHAR, '\b', 0);
  SendMessageA(edit, WM_CHAR, 'z', 0);
  EXPECT_EQ(Text(edit), "Az");
  HWND number = Make("Edit", "", ES_NUMBER, 23, 10, 40);
  for (char c : std::string("1a2")) SendMessageA(number, WM_CHAR, WPARAM(c), 0);
  EXPECT_EQ(Text(number), "12");
  HWND upper = Make("Edit", "", ES_UPPERCASE, 24, 10, 70);
  SendMessageA(upper, WM_CHAR, 'q', 0);
  EXPECT_EQ(Text(upper), "Q");
  HWND locked = Make("Edit", "固定", ES_READONLY, 25, 10, 100);
  SendMessageA(locked, WM_CHAR, 'q', 0);
  EXPECT_EQ(Text(locked), "固定");
}

TEST_F(ControlsTest, MultiLineEditsReportTheirLines) {
  HWND edit = Make("Edit", "一行目\r\n二行目", ES_MULTILINE | ES_WANTRETURN, 26, 10, 10, 200, 80);
  EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 1, 0), 8);  // six bytes and CR LF
  char line[32] = {};
  WORD size = sizeof line - 1;
  std::memcpy(line, &size, sizeof size);
  LRESULT n = SendMessageA(edit, EM_GETLINE, 1, LPARAM(line));
  EXPECT_EQ(std::string(line, size_t(n)), "二行目");
  EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
}

// Win32 counts a multi-line edit's line break as the two bytes CR LF in every text, position and
// the limit; callers store those texts and positions as they are.
TEST_F(ControlsTest, MultiLineEditsCountLineBreaksAsCrLf) {
  HWND edit = Make("Edit", "一行目\r\n二行目", ES_MULTILINE | ES_WANTRETURN, 27, 10, 10, 200, 80);
  char text[64] = {};
  EXPECT_EQ(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0), 14);
  EXPECT_EQ(SendMessageA(edit, WM_GETTEXT, sizeof text, LPARAM(text)), 14);
  EXPECT_STREQ(text, "一行目\r\n二行目");
  struct Position {
    int offset;  // given to EM_SETSEL
    int reported;  // by EM_GETSEL
    int line;      // EM_LINEFROMCHAR
  };
  const Position positions[] = {{0, 0, 0}, {6, 6, 0}, {7, 6, 0} /* between CR and LF */, {8, 8, 1}, {10, 10, 1},
                                {14, 14, 1}, {99, 14, 1}};
  for (const Position& p : positions) {
    SCOPED_TRACE(p.offset);
    SendMessageA(edit, EM_SETSEL, WPARAM(p.offset), LPARAM(p.offset));
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(int(start), p.reported);
    EXPECT_EQ(int(end), p.reported);
    EXPECT_EQ(SendMessageA(edit, EM_LINEFROMCHAR, WPARAM(p.offset), 0), p.line);
  }
  EXPECT_EQ(SendMessageA(edit, EM_LINELENGTH, 8, 0), 6);
  // A selection across the break is copied with CR LF.
  SendMessageA(edit, EM_SETSEL, 4, 10);
  SendMessageA(edit, WM_COPY, 0, 0);
  ASSERT_TRUE(OpenClipboard(edit));
  HANDLE copied = GetClipboardData(CF_TEXT);
  ASSERT_NE(copied, HANDLE(0));
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(copied)), "目\r\n二");
  GlobalUnlock(copied);
  CloseClipboard();
  // Enter and a replacing text make CR LF; the limit counts both bytes.
  SetWindowTextA(edit, "ab");
  SendMessageA(edit, EM_LIMITTEXT, 5, 0);
  SendMessageA(edit, EM_SETSEL, 2, 2);
  SendMessageA(edit, WM_CHAR, '\r', 0);
  SendMessageA(edit, WM_CHAR, 'c', 0);
  SendMessageA(edit, WM_CHAR, 'd', 0);  // no room left
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "ab\r\nc");
  SendMessageA(edit, EM_LIMITTEXT, 0, 0);
  SendMessageA(edit, EM_SETSEL, 0, 2);
  SendMessageA(edit, EM_REPLACESEL, 0, LPARAM("x\r\ny"));
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "x\r\ny\r\nc");
  EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 2, 0), 6);
}

TEST_F(ControlsTest, AListBoxSortsFindsAndKeepsItemData) {
  HWND list = Make("ListBox", "", LBS_SORT | LBS_NOTIFY, 30, 10, 10, 150, 100);
  for (const char* name : {"佐藤", "Beta", "alpha", "Gamma"}) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(name));
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);
  char text[32];
  SendMessageA(list, LB_GETTEXT, 0, LPARAM(text));
  EXPECT_STREQ(text, "alpha");  // case does not count in the order
  SendMessageA(list, LB_GETTEXT, 3, LPARAM(text));
  EXPECT_STREQ(text, "佐藤");
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM("GA")), 2);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, 2, LPARAM("b")), 1);  // wraps round
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("gam")), LB_ERR);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM("佐")), 3);
  SendMessageA(list, LB_SETITEMDATA, 1, 0x1234);
  EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 1, 0), 0x1234);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  MessageLog().clear();
  RECT row;
  SendMessageA(list, LB_GETITEMRECT, 2, LPARAM(&row));
  ClickWindow(list, 5, row.top + 2);
  PumpMessages();
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
  std::vector<WORD> codes = Notifications(30);
  EXPECT_NE(std::find(codes.begin(), codes.end(), LBN_SELCHANGE), codes.end());
  EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);  // the selection moves with its item
}

TEST_F(ControlsTest, AListBoxWithoutNotificationsStillTellsItsParentOfTheFocus) {
  HWND list = Make("ListBox", "", 0, 32, 10, 10, 150, 100);
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM("一"));
  MessageLog().clear();
  SetFocus(list);
  RECT row;
  SendMessageA(list, LB_GETITEMRECT, 0, LPARAM(&row));
  ClickWindow(list, 5, row.top + 2);
  PumpMessages();
  SetFocus(0);
  std::vector<WORD> codes = Notifications(32);
  EXPECT_EQ(codes, (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));  // no LBN_SELCHANGE
}

// A line with item data tells the parent before it goes, whichever way it goes; the lines
// without data do not. A list box told that its data holds nothing to free tells it of none.
TEST_F(ControlsTest, AListBoxTellsItsParentOfTheLinesWithDataThatGo) {
  std::vector<std::pair<UINT, ULONG_PTR>> told;  // the line's index and data, in order
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != parent_ || message != WM_DELETEITEM) return std::nullopt;
    const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
    EXPECT_EQ(item->CtlType, ODT_LISTBOX);
    EXPECT_EQ(item->CtlID, UINT(wParam));
    EXPECT_EQ(item->CtlID, UINT(GetWindowLongA(item->hwndItem, GWL_ID)));
    told.emplace_back(item->itemID, item->itemData);
    return TRUE;
  });
  struct Case {
    const char* name;
    DWORD style;
    bool skip;
    std::vector<std::pair<UINT, ULONG_PTR>> expected;  // delete line 1, empty, add one and destroy
  };
  const Case cases[] = {
      {"plain", 0, false, {{1, 20}, {2, 40}, {0, 10}, {0, 50}}},
      {"owner-drawn", LBS_OWNERDRAWFIXED, false, {{1, 20}, {2, 40}, {0, 10}, {0, 50}}},
      {"told to skip", LBS_OWNERDRAWFIXED, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told.clear();
    HWND list = Make("ListBox", "", c.style | LBS_HASSTRINGS, 35, 10, 10, 150, 100);
    if (c.skip) EXPECT_EQ(SendMessageA(list, LB_SKIPDELETENOTICES, TRUE, 0), LB_OKAY);
    for (ULONG_PTR data : {10, 20, 0, 40}) {
      LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, LPARAM("行"));
      SendMessageA(list, LB_SETITEMDATA, WPARAM(at), LPARAM(data));
    }
    SendMessageA(list, LB_DELETESTRING, 1, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    SendMessageA(list, LB_SETITEMDATA, WPARAM(SendMessageA(list, LB_ADDSTRING, 0, LPARAM("行"))), 50);
    DestroyWindow(list);
    EXPECT_EQ(told, c.expected);
  }
  // Told again, the list box tells of its lines as before.
  told.clear();
  HWND list = Make("ListBox", "", LBS_OWNERDRAWFIXED, 36, 10, 10, 150, 100);
  SendMessageA(list, LB_SKIPDELETENOTICES, TRUE, 0);
  SendMessageA(list, LB_SKIPDELETENOTICES, FALSE, 0);
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM(70));
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(told, (std::vector<std::pair<UINT, ULONG_PTR>>{{0, 70}}));
}

TEST_F(ControlsTest, ASortedListBoxPutsALineAfterItsEquals) {
  HWND list = Make("ListBox", "", LBS_SORT, 31, 10, 10, 150, 100);
  // Lines of equal text (without case) keep the order they came in; each goes after its equals.
  const std::pair<const char*, LPARAM> lines[] = {{"2b", 1}, {"2A", 2}, {"1z", 3}, {"2a", 4}, {"3", 5}, {"2B", 6}, {"", 7}};
  for (const auto& [text, data] : lines) {
    LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, LPARAM(text));
    SendMessageA(list, LB_SETITEMDATA, WPARAM(at), data);
  }
  std::vector<LPARAM> order;
  for (int i = 0; i < 7; ++i) order.push_back(SendMessageA(list, LB_GETITEMDATA, WPARAM(i), 0));
  EXPECT_EQ(order, (std::vector<LPARAM>{7, 3, 2, 4, 1, 6, 5}));
  // The index returned is where the line went.
  EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, LPARAM("2a")), 4);
}

TEST_F(ControlsTest, ListBoxSelectionKinds) {
  HWND multiple = Make("ListBox", "", LBS_MULTIPLESEL, 31, 10, 10, 100, 100);
  HWND extended = Make("ListBox", "", LBS_EXTENDEDSEL, 32, 150, 10, 100, 100);
  for (HWND list : {multiple, extended}) {
    for (const char* s : {"a", "b", "c", "d"}) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(s));
  }
  SendMessageA(multiple, LB_SETSEL, TRUE, 1);
  SendMessageA(multiple, LB_SETSEL, TRUE, 3);
  EXPECT_EQ(SendMessageA(multiple, LB_GETSELCOUNT, 0, 0), 2);
  int selected[4];
  EXPECT_EQ(SendMessageA(multiple, LB_GETSELITEMS, 4, LPARAM(selected)), 2);
  EXPECT_EQ(selected[1], 3);
  EXPECT_EQ(SendMessageA(multiple, LB_SETCURSEL, 0, 0), LB_ERR);
  RECT row;
  SendMessageA(extended, LB_GETITEMRECT, 0, LPARAM(&row));
  int h = row.bottom - row.top;
  SendMessageA(extended, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 1));
  SendMessageA(extended, WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(5, 2 * h + 1));
  EXPECT_EQ(SendMessageA(extended, LB_GETSELCOUNT, 0, 0), 3);
  SendMessageA(extended, WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(5, h + 1));
  EXPECT_EQ(SendMessageA(extended, LB_GETSEL, 1, 0), 0);
  EXPECT_EQ(SendMessageA(extended, LB_GETSELCOUNT, 0, 0), 2);
}

TEST_F(ControlsTest, AMultiColumnListBoxFillsItsColumnsTopToBottom) {
  // 100 pixels of 20-pixel rows: five rows a column, columns 30 pixels wide.
  HWND list = Make("ListBox", "", LBS_MULTICOLUMN | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT, 34, 10, 10, 210, 100);
  SendMessageA(list, LB_SETITEMHEIGHT, 0, 20);
  SendMessageA(list, LB_SETCOLUMNWIDTH, 30, 0);
  for (int i = 0; i < 35; ++i) SendMessageA(list, LB_ADDSTRING, 0, LPARAM("x"));
  RECT rect;
  SendMessageA(list, LB_GETITEMRECT, 7, LPARAM(&rect));
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right, 60);
  EXPECT_EQ(rect.bottom, 60);
  ClickWindow(list, 45, 45);
  ProcessQtEvents();
  EXPECT_EQ(SendMessageA(list, LB_GETSEL, 7, 0), 1);
  EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 1);
  // The space bar flips the caret line.
  SendMessageA(list, LB_SETCARETINDEX, 12, 0);
  PressKey(list, VK_SPACE, " ");
  ProcessQtEvents();
  EXPECT_EQ(SendMessageA(list, LB_GETSEL, 12, 0), 1);
}

TEST_F(ControlsTest, AnOwnerDrawnListBoxMeasuresAndDrawsThroughItsParent) {
  SetMessageHandler([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_MEASUREITEM) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 20;
      return TRUE;
    }
    if (message == WM_DRAWITEM) {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      EXPECT_EQ(item->CtlType, ODT_LISTBOX);
      COLORREF color = COLORREF(item->itemData);  // the item's data is its colour
      HBRUSH brush = CreateSolidBrush(color);
      FillRect(item->hDC, &item->rcItem, brush);
      DeleteObject(brush);
      return TRUE;
    }
    return std::nullopt;
  });
  HWND list = Make("ListBox", "", LBS_OWNERDRAWFIXED, 33, 10, 10, 100, 100);
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM(RGB(255, 0, 0)));
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM(RGB(0, 0, 255)));
  EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM(RGB(0, 0, 255))), 1);  // by data
  WindowImage image = SnapshotWindow(parent_, "owner_drawn_list");
  EXPECT_EQ(image.Count(RECT{10, 10, 110, 30}, RGB(255, 0, 0)), 100 * 20);
  EXPECT_EQ(image.Count(RECT{10, 30, 110, 50}, RGB(0, 0, 255)), 100 * 20);
  EXPECT_EQ(image.Count(RECT{10, 50, 110, 110}, RGB(0, 0, 255)), 0);
}

TEST_F(ControlsTest, ADropDownListComboSelectsAndDropsDown) {
  HWND combo = Make("ComboBox", "", CBS_DROPDOWNLIST, 40, 10, 10, 150, 200);
  for (const char* s : {"東京", "大阪", "名古屋"}) SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(s));
  SendMessageA(combo, CB_SETITEMDATA, 2, 77);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(Text(combo), "大阪");
  EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("名古屋")), 2);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 2, 0), 77);
  char text[32];
  EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 0, LPARAM(text)), LRESULT(std::strlen("東京")));
  EXPECT_STREQ(text, "東京");
  MessageLog().clear();
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(Notifications(40), std::vector<WORD>{CBN_DROPDOWN});
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  MessageLog().clear();
  SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Notifications(40), std::vector<WORD>{CBN_SELCHANGE});
}

// A disabled drop-down list is greyed as Win32 draws it: a face-coloured field and grey text.
TEST_F(ControlsTest, ADisabledDropDownListIsDrawnGreyed) {
  HWND enabled = Make("ComboBox", "", CBS_DROPDOWNLIST, 42, 10, 10, 150, 200);
  HWND disabled = Make("ComboBox", "", CBS_DROPDOWNLIST, 43, 10, 60, 150, 200);
  for (HWND combo : {enabled, disabled}) {
    SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("大阪府大阪市"));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
  }
  EnableWindow(disabled, FALSE);
  WindowImage image = SnapshotWindow(parent_, "platform_combo_disabled");
  ASSERT_FALSE(image.empty());
  struct Expected {
    HWND combo;
    COLORREF field;
    COLORREF text;
    COLORREF notText;
  };
  const Expected cases[] = {
      {enabled, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_GRAYTEXT)},
      {disabled, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_WINDOWTEXT)},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.combo == enabled ? "enabled" : "disabled");
    RECT r;
    GetWindowRect(c.combo, &r);
    MapWindowPoints(0, parent_, reinterpret_cast<POINT*>(&r), 2);
    // The field left of the arrow button, inside its sunken edge.
    RECT field{r.left + 3, r.top + 3, r.left + 110, r.bottom - 3};
    const int area = (field.right - field.left) * (field.bottom - field.top);
    EXPECT_GT(image.Count(field, c.field), area / 2);
    // The other colour appears at most at a few smoothed glyph edges.
    const int text = image.Count(field, c.text);
    EXPECT_GT(text, 20);
    EXPECT_LT(image.Count(field, c.notText), text / 10);
  }
}

TEST_F(ControlsTest, ADropDownComboHasAnEditForItsText) {
  HWND combo = Make("ComboBox", "", CBS_DROPDOWN, 41, 10, 10, 150, 200);
  SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("候補"));
  SetWindowTextA(combo, "自由入力");
  EXPECT_EQ(Text(combo), "自由入力");
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(Text(combo), "候補");
  HWND edit = GetWindow(combo, GW_CHILD);
  ASSERT_NE(edit, 0u);
  MessageLog().clear();
  SendMessageA(edit, WM_CHAR, 'x', 0);
  std::vector<WORD> codes = Notifications(41);
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_EDITCHANGE), codes.end());
}

}  // namespace

namespace {

TEST(ListBoxScrolling, AListBoxWithAScrollBarScrollsItsRows) {
  HWND parent = MakeTopLevel(300, 300);
  HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 120, 100, parent,
                              HMENU(50), 0, nullptr);
  for (int i = 0; i < 30; ++i) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(std::to_string(i).c_str()));
  RECT client;
  GetClientRect(list, &client);
  EXPECT_LT(client.right, 120);  // the bar takes its place
  ClickScrollBar(list, true, true);
  ClickScrollBar(list, true, true);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 2);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 2);
  DragScrollThumb(list, true, 10);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 10);
  ResetTestWindows();
}

TEST(ListBoxScrolling, RowsAddedWhileRedrawIsOffReachTheBarWhenItIsOn) {
  HWND parent = MakeTopLevel(300, 300);
  HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 120, 100, parent,
                              HMENU(52), 0, nullptr);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < 40; ++i) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(std::to_string(i).c_str()));
  SendMessageA(list, LB_DELETESTRING, 0, 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  int minimum = -1;
  int maximum = -1;
  GetScrollRange(list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 38);
  // Switched on again, every change reaches the bar at once.
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM("40"));
  GetScrollRange(list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(maximum, 39);
  ResetTestWindows();
}

TEST(ListBoxScrolling, ALongLineScrollsAcrossTheHorizontalExtent) {
  HWND parent = MakeTopLevel(300, 300);
  HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL, 0, 0, 120, 100, parent,
                              HMENU(51), 0, nullptr);
  SendMessageA(list, LB_ADDSTRING, 0, LPARAM("a line far wider than the list itself"));
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 0);
  SendMessageA(list, LB_SETHORIZONTALEXTENT, 400, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 400);
  EXPECT_LT(GetClientRect(list, &client) ? client.bottom : 0, 100);  // the bar takes its place
  int minimum = -1, maximum = -1;
  GetScrollRange(list, SB_HORZ, &minimum, &maximum);
  EXPECT_EQ(maximum, 399);
  ClickScrollBar(list, false, true);
  RECT row;
  SendMessageA(list, LB_GETITEMRECT, 0, LPARAM(&row));
  EXPECT_LT(row.left, 0);
  EXPECT_EQ(row.right - row.left, 400);
  SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
  SendMessageA(list, LB_GETITEMRECT, 0, LPARAM(&row));
  EXPECT_EQ(row.left, client.right - 400);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 400 - client.right);
  // An extent narrower than the list scrolls nothing.
  SendMessageA(list, LB_SETHORIZONTALEXTENT, 50, 0);
  SendMessageA(list, LB_GETITEMRECT, 0, LPARAM(&row));
  EXPECT_EQ(row.left, 0);
  EXPECT_EQ(row.right, client.right);
  ResetTestWindows();
}

TEST(ListBoxScrolling, TheVerticalPageCountsTheRowsTheHorizontalBarLeaves) {
  HWND parent = MakeTopLevel(300, 300);
  HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 120, 100,
                              parent, HMENU(53), 0, nullptr);
  int rowHeight = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(rowHeight, 0);
  MoveWindow(list, 0, 0, 120, 6 * rowHeight, TRUE);
  for (int i = 0; i < 40; ++i) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(std::to_string(i).c_str()));
  SCROLLINFO page{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 0, 0, 0};
  GetScrollInfo(list, SB_VERT, &page);
  EXPECT_EQ(page.nPage, 6u);
  // The extent brings the horizontal bar, which takes its height from the rows.
  SendMessageA(list, LB_SETHORIZONTALEXTENT, 400, 0);
  RECT client;
  GetClientRect(list, &client);
  GetScrollInfo(list, SB_VERT, &page);
  EXPECT_LT(page.nPage, 6u);
  EXPECT_EQ(page.nPage, UINT(std::max(1, int(client.bottom) / rowHeight)));
  // Gone again, the rows have their height back.
  SendMessageA(list, LB_SETHORIZONTALEXTENT, 0, 0);
  GetScrollInfo(list, SB_VERT, &page);
  EXPECT_EQ(page.nPage, 6u);
  ResetTestWindows();
}

}  // namespace

namespace {

WNDPROC editProc = nullptr;
std::vector<UINT> editSaw;

LRESULT WatchingEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN || message == WM_CHAR) editSaw.push_back(message);
  if (message == WM_CHAR && wParam == 'x') return 0;  // the subclass swallows "x"
  return CallWindowProcA(editProc, hwnd, message, wParam, lParam);
}

TEST(EditTyping, KeysTypedIntoTheQtEditorReachASubclassAsMessages) {
  HWND parent = MakeTopLevel(300, 100);
  HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 200, 24, parent, HMENU(60),
                              0, nullptr);
  editSaw.clear();
  editProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingEdit)));
  SetFocus(edit);
  for (char c : std::string("abx")) PressKey(edit, UINT(std::toupper(c)), std::string(1, c));
  PumpMessages();
  char text[32];
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(std::count(editSaw.begin(), editSaw.end(), UINT(WM_CHAR)), 3);
  PressKey(edit, VK_LEFT);
  PressKey(edit, VK_BACK, "\b");
  PumpMessages();
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "b");  // the caret moved left, then the "a" before it went
  CommitInputText(edit, "\xE6\x97\xA5");  // 日 in UTF-8, from the input method
  PumpMessages();
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "日b");
  ResetTestWindows();
}

TEST(EditTyping, AKeyTheQtEditorIgnoresDoesNotComeBackAsAnotherMessage) {
  HWND parent = MakeTopLevel(300, 100);
  HWND edit = CreateWindowExA(0, "Edit", "ab", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 200, 24, parent,
                              HMENU(61), 0, nullptr);
  SetFocus(edit);
  PressKey(edit, VK_UP);  // a single-line editor has nowhere to go
  MSG msg;
  int dispatched = 0;
  while (dispatched < 100 && PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&msg);
    ++dispatched;
  }
  EXPECT_LE(dispatched, 2);  // WM_KEYDOWN and WM_KEYUP, once each
  char text[8];
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "ab");
  ResetTestWindows();
}

}  // namespace
