// Proves that a person's keys, input-method text, clicks and scrolling reach the rich edit as
// messages a subclass sees, and that its parent is told of changes, selections and links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_method.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/rich_edit_helpers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::vector<UINT> seen;
WNDPROC richEditProcedure = nullptr;

LRESULT WatchingRichEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.push_back(message);
  return CallWindowProcA(richEditProcedure, hwnd, message, wParam, lParam);
}

class RichEditInputTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(420, 200);
    edit_ = MakeRichEdit(parent_, 1300, 10, 10, 400, 180);
    seen.clear();
    richEditProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingRichEdit)));
    SetFocus(edit_);
    PumpMessages();
    MessageLog().clear();
    // A WM_NOTIFY block lives only while it is sent: its code is taken then.
    SetMessageHandler([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd != parent_) return std::nullopt;
      if (message == WM_COMMAND && LOWORD(wParam) == 1300) notices_.push_back(HIWORD(wParam));
      if (message == WM_NOTIFY && wParam == 1300) notices_.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
      return std::nullopt;
    });
  }
  void TearDown() override { ResetTestWindows(); }

  // The notification codes the parent got from the control since the last call, by
  // WM_COMMAND and WM_NOTIFY.
  std::vector<UINT> Notices() { return std::exchange(notices_, {}); }
  int Count(UINT message) { return int(std::count(seen.begin(), seen.end(), message)); }

  HWND parent_ = 0;
  HWND edit_ = 0;
  std::vector<UINT> notices_;
};

TEST_F(RichEditInputTest, KeysAndInputMethodTextTypeThroughTheWindowProcedure) {
  for (char c : std::string("abc")) PressKey(edit_, UINT(std::toupper(c)), std::string(1, c));
  PumpMessages();
  EXPECT_EQ(TextOf(edit_), "abc");
  EXPECT_EQ(Count(WM_KEYDOWN), 3);
  EXPECT_EQ(Count(WM_CHAR), 3);
  PressKey(edit_, VK_LEFT);
  PressKey(edit_, VK_BACK, "\b");
  PressKey(edit_, VK_RETURN, "\r");
  PumpMessages();
  EXPECT_EQ(TextOf(edit_), "a\r\nc");
  // A conversion: the subclass sees the composition and the result comes in as characters.
  ComposeInputText(edit_, Utf8(u8"めも"));
  ComposeInputText(edit_, Utf8(u8"メモ"));
  CommitInputText(edit_, Utf8(u8"メモ"));
  PumpMessages();
  EXPECT_EQ(TextOf(edit_), "a\r\nメモc");
  EXPECT_EQ(Count(WM_IME_STARTCOMPOSITION), 1);
  EXPECT_EQ(Count(WM_IME_ENDCOMPOSITION), 1);
  EXPECT_EQ(Count(WM_IME_CHAR), 2);
  EXPECT_TRUE(SendMessageA(edit_, EM_GETMODIFY, 0, 0));
  // Shift+Home selects back to the line's start; Delete takes it away.
  PressKey(edit_, VK_HOME, "", true);
  PressKey(edit_, VK_DELETE);
  PumpMessages();
  EXPECT_EQ(TextOf(edit_), "a\r\nc");
  // Read-only: keys move the caret but type nothing.
  SendMessageA(edit_, EM_SETREADONLY, TRUE, 0);
  PressKey(edit_, 'X', "x");
  CommitInputText(edit_, Utf8(u8"字"));
  PumpMessages();
  EXPECT_EQ(TextOf(edit_), "a\r\nc");
  SnapshotWindow(parent_, "rich_edit_typed");
}

TEST_F(RichEditInputTest, TheParentHearsOfChangesAndSelectionsAsItsEventMaskAsks) {
  SetWindowTextA(edit_, "abc");
  PumpMessages();
  Notices();
  PressKey(edit_, 'X', "x");
  PumpMessages();
  EXPECT_TRUE(Notices().empty());  // no mask, no notices
  EXPECT_EQ(SendMessageA(edit_, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_UPDATE | ENM_SELCHANGE), LRESULT(ENM_NONE));
  EXPECT_EQ(SendMessageA(edit_, EM_GETEVENTMASK, 0, 0), LRESULT(ENM_CHANGE | ENM_UPDATE | ENM_SELCHANGE));
  PressKey(edit_, 'Y', "y");
  PumpMessages();
  EXPECT_EQ(Notices(), (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_SELCHANGE}));
  SelectRange(edit_, 0, 2);
  EXPECT_EQ(Notices(), (std::vector<UINT>{EN_SELCHANGE}));
  SelectRange(edit_, 0, 2);  // the same selection again says nothing
  SetFocus(parent_);
  SetFocus(edit_);
  EXPECT_EQ(Notices(), (std::vector<UINT>{EN_KILLFOCUS, EN_SETFOCUS}));
  // The text limit stops typing and says so.
  SendMessageA(edit_, EM_EXLIMITTEXT, 0, 6);
  SelectRange(edit_, -1, -1);
  Notices();
  PressKey(edit_, 'Z', "z");
  PressKey(edit_, 'Z', "z");
  PumpMessages();
  EXPECT_EQ(SendMessageA(edit_, WM_GETTEXTLENGTH, 0, 0), 6);
  std::vector<UINT> notices = Notices();
  EXPECT_NE(std::find(notices.begin(), notices.end(), UINT(EN_MAXTEXT)), notices.end());
}

TEST_F(RichEditInputTest, ClicksPlaceTheCaretAndADoubleClickSelectsAWord) {
  SetWindowTextA(edit_, "first second third");
  PumpMessages();
  seen.clear();
  ClickWindow(edit_, 3, 8);
  PumpMessages();
  EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(WM_LBUTTONUP), 1);
  EXPECT_EQ(SelectionOf(edit_).cpMin, 0);
  SelectRange(edit_, 18, 18);
  POINT middle{60, 8};  // on "second"
  DoubleClickWindow(edit_, middle.x, middle.y);
  PumpMessages();
  EXPECT_EQ(Count(WM_LBUTTONDBLCLK), 1);
  CHARRANGE word = SelectionOf(edit_);
  EXPECT_EQ(word.cpMin, 6);
  EXPECT_EQ(word.cpMax, 12);
  // A right click asks the parent for a context menu; Qt's own editing menu never shows.
  MessageLog().clear();
  ClickWindow(edit_, 20, 8, MouseButton::Right);
  PumpMessages();
  EXPECT_EQ(Logged(WM_CONTEXTMENU).size(), 1u);
}

TEST_F(RichEditInputTest, ADetectedWebAddressIsToldToTheParentWhichMayTakeTheClick) {
  SetWindowTextA(edit_, "see http://example.jp/memo now");
  SendMessageA(edit_, EM_AUTOURLDETECT, TRUE, 0);
  SendMessageA(edit_, EM_SETEVENTMASK, 0, ENM_LINK);
  PumpMessages();
  std::vector<ENLINK> links;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != EN_LINK) return std::nullopt;
    links.push_back(*reinterpret_cast<ENLINK*>(lParam));
    return 1;  // taken: the control does not act on it
  });
  SelectRange(edit_, 0, 0);
  ClickWindow(edit_, 60, 8);  // inside the address
  PumpMessages();
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(links[0].msg, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(links[0].chrg.cpMin, 4);
  EXPECT_EQ(links[0].chrg.cpMax, 26);
  EXPECT_EQ(SelectionOf(edit_).cpMin, 0);  // the parent took the click
  links.clear();
  ClickWindow(edit_, 4, 8);  // on "see"
  PumpMessages();
  EXPECT_TRUE(links.empty());
  SnapshotWindow(parent_, "rich_edit_link");
}

TEST_F(RichEditInputTest, TheShownLinksGoWithTheTextAStreamReplaces) {
  SendMessageA(edit_, EM_AUTOURLDETECT, TRUE, 0);
  SetWindowTextA(edit_, "see http://example.jp/memo now");
  PumpMessages();
  // Each stream replaces the document the shown links pointed into.
  for (const char* rtf : {"{\\rtf1 https://example.jp/a b}", "{\\rtf1 plain}", "{\\rtf1 x mailto:a@b.jp}"}) {
    ASSERT_GT(StreamInString(edit_, SF_RTF, rtf), 0) << rtf;
    PumpMessages();
  }
  EXPECT_EQ(TextOf(edit_), "x mailto:a@b.jp");
  std::vector<ENLINK> links;
  SendMessageA(edit_, EM_SETEVENTMASK, 0, ENM_LINK);
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != EN_LINK) return std::nullopt;
    links.push_back(*reinterpret_cast<ENLINK*>(lParam));
    return 1;
  });
  ClickWindow(edit_, 50, 8);  // inside the address
  PumpMessages();
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(links[0].chrg.cpMin, 2);
}

TEST_F(RichEditInputTest, ScrollMessagesMoveTheTextAndTheScrollPosition) {
  std::string lines;
  for (int i = 0; i < 60; ++i) lines += "行 " + std::to_string(i) + "\r\n";
  SetWindowTextA(edit_, lines.c_str());
  PumpMessages();
  EXPECT_EQ(GetScrollPos(edit_, SB_VERT), 0);
  SendMessageA(edit_, WM_VSCROLL, SB_PAGEDOWN, 0);
  int afterPage = GetScrollPos(edit_, SB_VERT);
  EXPECT_GT(afterPage, 0);
  SendMessageA(edit_, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_LT(GetScrollPos(edit_, SB_VERT), afterPage);
  SendMessageA(edit_, WM_VSCROLL, SB_BOTTOM, 0);
  int minimum = 0, maximum = 0;
  GetScrollRange(edit_, SB_VERT, &minimum, &maximum);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(edit_, SB_VERT, &info);
  EXPECT_EQ(info.nPos, info.nMax - int(info.nPage) + 1);  // at the end
  SendMessageA(edit_, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(GetScrollPos(edit_, SB_VERT), 0);
}

}  // namespace
