/*
 * Tests the up-down control through the window messages a program would send it and the mouse and
 * key input a user would give it. The fixture makes a parent window, and a test then builds an
 * edit and a spin control beside it before doing anything else. Clicks and arrow keys go in at one
 * end. The results are read back from the control's position, the edit's text, the scroll messages
 * logged for the parent and the step notifications caught by a handler. That handler's answer
 * decides whether a step takes effect.
 */
#include "platform/ui/up_down.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kEditId = 2628;
constexpr int kSpinId = 2604;

class UpDownTest : public testing::Test {
 protected:
  void SetUp() override { parent_ = MakeTopLevel(300, 200); }
  void TearDown() override { ResetTestWindows(); }

  // An edit and, right after it, an up-down that takes it as its buddy.
  void MakeSpin(DWORD style) {
    // The edit has to exist before the up-down, because UDS_AUTOBUDDY picks the window that
    // precedes the control in z-order.
    edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 80, 24, parent_,
                            HMENU(kEditId), 0, nullptr);
    spin_ = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | style, 0, 0, 16, 16,
                            parent_, HMENU(kSpinId), 0, nullptr);
    ASSERT_NE(spin_, 0u);
    // Drops what creation logged, so that later checks on the log see only what the test itself
    // caused.
    MessageLog().clear();
  }
  std::string EditText() {
    char buffer[32] = {};
    GetWindowTextA(edit_, buffer, sizeof buffer);
    return buffer;
  }
  // With UDS_SETBUDDYINT this reads the number back from the edit's text, so it also notices text
  // set after the last UDM_SETPOS32.
  int Position() { return int(SendMessageA(spin_, UDM_GETPOS32, 0, 0)); }
  void ClickButton(bool up) {
    RECT client{};
    GetClientRect(spin_, &client);
    // The buttons are stacked, so the height of the click chooses one: in a client area 16 high, y
    // is 2 for up and 13 for down.
    ClickWindow(spin_, client.right / 2, up ? 2 : client.bottom - 3);
    PumpMessages();
  }
  // Records each UDN_DELTAPOS and answers it with `veto_`.
  void RecordSteps() {
    SetMessageHandler([this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message != WM_NOTIFY) return std::nullopt;
      auto* step = reinterpret_cast<NMUPDOWN*>(lParam);
      EXPECT_EQ(step->hdr.code, UDN_DELTAPOS);
      EXPECT_EQ(step->hdr.hwndFrom, spin_);
      steps_.push_back({step->iPos, step->iDelta});
      // A nonzero answer to UDN_DELTAPOS cancels the step; zero lets it go ahead.
      return veto_ ? 1 : 0;
    });
  }
  // The scroll codes and positions the parent received.
  std::vector<std::pair<WORD, int>> Scrolls(UINT message = WM_VSCROLL) {
    std::vector<std::pair<WORD, int>> codes;
    for (const LoggedMessage& m : Logged(message)) {
      EXPECT_EQ(HWND(m.lParam), spin_);
      // The position travels in the high word, and the SHORT cast keeps its sign. Only positions
      // that fit 16 bits survive this.
      codes.push_back({LOWORD(m.wParam), int(SHORT(HIWORD(m.wParam)))});
    }
    return codes;
  }

  std::vector<std::pair<int, int>> steps_;
  bool veto_ = false;
  HWND parent_ = 0, edit_ = 0, spin_ = 0;
};

TEST_F(UpDownTest, RangesAndPositionsInBothForms) {
  MakeSpin(0);
  int low = 0, high = 0;
  SendMessageA(spin_, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
  EXPECT_EQ(low, 100);  // reversed until set
  EXPECT_EQ(high, 0);
  // The 16-bit form packs the upper limit in the low word and the lower limit in the high word, so
  // this is the range 0 to 59.
  SendMessageA(spin_, UDM_SETRANGE, 0, MAKELPARAM(59, 0));
  EXPECT_EQ(DWORD(SendMessageA(spin_, UDM_GETRANGE, 0, 0)), DWORD(MAKELONG(59, 0)));
  struct Case {
    UINT message;
    LPARAM value;
    LRESULT previous;
    int now;
  };
  // The rows depend on their order, as each previous value is the position left by the row before:
  // 0, 30, 59 (from 75), 0 (from -3), then 12.
  const Case cases[] = {
      {UDM_SETPOS, MAKELPARAM(30, 0), 0, 30},
      {UDM_SETPOS, MAKELPARAM(75, 0), 30, 59},  // kept inside the range
      {UDM_SETPOS, MAKELPARAM(-3, 0), 59, 0},
      {UDM_SETPOS32, 12, 0, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessageA(spin_, c.message, 0, c.value), c.previous);
    EXPECT_EQ(Position(), c.now);
    EXPECT_EQ(LOWORD(SendMessageA(spin_, UDM_GETPOS, 0, 0)), c.now);
  }
  // Limits and a position beyond 16 bits show that the 32-bit messages do not cut them off.
  SendMessageA(spin_, UDM_SETRANGE32, WPARAM(-5), 100000);
  SendMessageA(spin_, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
  EXPECT_EQ(low, -5);
  EXPECT_EQ(high, 100000);
  SendMessageA(spin_, UDM_SETPOS32, 0, 99999);
  EXPECT_EQ(Position(), 99999);
}

TEST_F(UpDownTest, TheBuddyShowsThePositionAndFeedsItBack) {
  MakeSpin(UDS_SETBUDDYINT | UDS_ALIGNRIGHT);
  ASSERT_EQ(HWND(SendMessageA(spin_, UDM_GETBUDDY, 0, 0)), edit_);
  RECT edit{}, spin{};
  GetWindowRect(edit_, &edit);
  GetWindowRect(spin_, &spin);
  EXPECT_EQ(spin.left, edit.right);  // inside the edit's old right edge, the edit narrower
  // The control takes its width of 16 out of the edit's 80, leaving 64, and grows from 16 to the
  // edit's height of 24.
  EXPECT_EQ(edit.right - edit.left, 80 - 16);
  EXPECT_EQ(spin.bottom - spin.top, 24);
  SendMessageA(spin_, UDM_SETRANGE32, 0, 5000);
  SendMessageA(spin_, UDM_SETPOS32, 0, 42);
  EXPECT_EQ(EditText(), "42");
  SendMessageA(spin_, UDM_SETPOS32, 0, 1234);
  EXPECT_EQ(EditText(), "1,234");
  struct Typed {
    const char* text;
    int position;
    bool error;
  };
  // Rejected text leaves the last good position in place, so the rows after " 2,500 " still report
  // 2500. "9999" and "-1" are numbers but lie outside 0 to 5000, which counts as an error just
  // like "abc" or empty text.
  const Typed typed[] = {{"17", 17, false}, {" 2,500 ", 2500, false}, {"abc", 2500, true},
                         {"", 2500, true},  {"9999", 2500, true},     {"-1", 2500, true}};
  for (const Typed& t : typed) {
    SetWindowTextA(edit_, t.text);
    BOOL error = FALSE;
    EXPECT_EQ(SendMessageA(spin_, UDM_GETPOS32, 0, LPARAM(&error)), t.position) << t.text;
    EXPECT_EQ(error != FALSE, t.error) << t.text;
    EXPECT_EQ(HIWORD(SendMessageA(spin_, UDM_GETPOS, 0, 0)) != 0, t.error) << t.text;
  }
  HWND other = MakeChild(parent_, 9, 100, 100, 40, 20);
  EXPECT_EQ(HWND(SendMessageA(spin_, UDM_SETBUDDY, WPARAM(other), 0)), edit_);
  EXPECT_EQ(HWND(SendMessageA(spin_, UDM_GETBUDDY, 0, 0)), other);
}

TEST_F(UpDownTest, ThousandsSeparatorsCanBeLeftOut) {
  MakeSpin(UDS_SETBUDDYINT | UDS_NOTHOUSANDS);
  // The range must be widened first; the starting limits of 100 and 0 would not admit -12345.
  SendMessageA(spin_, UDM_SETRANGE32, WPARAM(-100000), 100000);
  SendMessageA(spin_, UDM_SETPOS32, 0, -12345);
  EXPECT_EQ(EditText(), "-12345");
  EXPECT_EQ(Position(), -12345);
}

TEST_F(UpDownTest, ClicksStepAndTellTheParent) {
  MakeSpin(UDS_SETBUDDYINT);
  SendMessageA(spin_, UDM_SETRANGE, 0, MAKELPARAM(59, 0));
  SendMessageA(spin_, UDM_SETPOS, 0, MAKELPARAM(10, 0));
  RecordSteps();
  ClickButton(true);
  EXPECT_EQ(Position(), 11);
  EXPECT_EQ(EditText(), "11");
  ClickButton(false);
  EXPECT_EQ(Position(), 10);
  // Each pair holds the position before the step and the change asked for: 10 with +1, then 11
  // with -1.
  std::vector<std::pair<int, int>> expectedSteps{{10, 1}, {11, -1}};
  EXPECT_EQ(steps_, expectedSteps);
  std::vector<std::pair<WORD, int>> expected{
      {SB_THUMBPOSITION, 11}, {SB_ENDSCROLL, 11}, {SB_THUMBPOSITION, 10}, {SB_ENDSCROLL, 10}};
  EXPECT_EQ(Scrolls(), expected);
  MessageLog().clear();
  veto_ = true;
  ClickButton(true);
  EXPECT_EQ(Position(), 10);
  // A vetoed click sends no SB_THUMBPOSITION, but the closing SB_ENDSCROLL still arrives with the
  // unchanged position.
  expected = {{SB_ENDSCROLL, 10}};
  EXPECT_EQ(Scrolls(), expected);
  veto_ = false;
  SetWindowTextA(edit_, "59");  // typed by the user: the step starts from it
  ClickButton(true);
  EXPECT_EQ(Position(), 59);  // no wrap: held at the end
  // The notification goes out even at the limit, with the position taken from the typed text and
  // the full step of 1; the clamping to 59 comes afterwards.
  EXPECT_EQ(steps_.back(), std::make_pair(59, 1));
}

TEST_F(UpDownTest, WrappingAndTheReversedRange) {
  MakeSpin(UDS_WRAP);
  RecordSteps();
  SendMessageA(spin_, UDM_SETPOS32, 0, 0);
  // The up button moves towards the upper limit, which is 0 here, so the step is -1. From 0 that
  // leaves the range and lands on 100; the down button's +1 then goes from 100 back to 0.
  ClickButton(true);  // the range 100..0 counts down on the up button
  EXPECT_EQ(steps_.back(), std::make_pair(0, -1));
  EXPECT_EQ(Position(), 100);  // wrapped past the end
  ClickButton(false);
  EXPECT_EQ(Position(), 0);
  SendMessageA(spin_, UDM_SETRANGE32, 1, 12);
  SendMessageA(spin_, UDM_SETPOS32, 0, 12);
  ClickButton(true);
  EXPECT_EQ(Position(), 1);
}

TEST_F(UpDownTest, TheBuddysArrowKeysStepTheControl) {
  MakeSpin(UDS_SETBUDDYINT | UDS_ARROWKEYS);
  SendMessageA(spin_, UDM_SETRANGE, 0, MAKELPARAM(23, 0));
  SendMessageA(spin_, UDM_SETPOS, 0, MAKELPARAM(5, 0));
  SetFocus(edit_);
  PressKey(edit_, VK_UP);
  PumpMessages();
  EXPECT_EQ(Position(), 6);
  EXPECT_EQ(EditText(), "6");
  SendMessageA(edit_, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(edit_, WM_KEYUP, VK_DOWN, 0);
  EXPECT_EQ(Position(), 5);
  std::vector<std::pair<WORD, int>> expected{
      {SB_THUMBPOSITION, 6}, {SB_ENDSCROLL, 6}, {SB_THUMBPOSITION, 5}, {SB_ENDSCROLL, 5}};
  EXPECT_EQ(Scrolls(), expected);
  // With the control gone, its hold on the edit's arrow keys must end too, so the next VK_UP has
  // to leave the text at "5" rather than make it "6".
  DestroyWindow(spin_);
  spin_ = 0;
  SendMessageA(edit_, WM_KEYDOWN, VK_UP, 0);  // the edit's own again
  EXPECT_EQ(EditText(), "5");
}

TEST_F(UpDownTest, AHorizontalControlScrollsSidewaysAndDrawsItsArrows) {
  MakeSpin(UDS_HORZ);
  SendMessageA(spin_, UDM_SETRANGE32, 0, 10);
  // At 32 by 16 the two buttons are 16 wide each, so x = 28 falls on the right one and the two
  // pixel counts below cover one arrow apiece.
  MoveWindow(spin_, 100, 100, 32, 16, TRUE);
  ClickWindow(spin_, 28, 8);  // the right button counts up
  PumpMessages();
  EXPECT_EQ(Position(), 1);
  std::vector<std::pair<WORD, int>> expected{{SB_THUMBPOSITION, 1}, {SB_ENDSCROLL, 1}};
  EXPECT_EQ(Scrolls(WM_HSCROLL), expected);
  EXPECT_TRUE(Logged(WM_VSCROLL).empty());
  WindowImage image = SnapshotWindow(spin_, "up_down");
  EXPECT_GT(image.Count(RECT{0, 0, 16, 16}, GetSysColor(COLOR_BTNTEXT)), 3);  // the arrows
  EXPECT_GT(image.Count(RECT{16, 0, 32, 16}, GetSysColor(COLOR_BTNTEXT)), 3);
}

}  // namespace
