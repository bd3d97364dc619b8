// The toolbar control: its buttons' layout, states, clicks, pictures and the tips' texts.
#include "platform/ui/toolbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// MakeToolbar fills both handles and TearDown releases them. A test makes one toolbar, since a
// second call would overwrite top_ and bitmap_ and lose the first bitmap.
class ToolbarTest : public testing::Test {
 protected:
  void TearDown() override {
    if (bitmap_ != 0) DeleteObject(bitmap_);
    ResetTestWindows();
  }

  // A toolbar in a top-level window with three pictures (red, green, blue squares on the
  // transparent grey) and the given buttons.
  HWND MakeToolbar(const std::vector<TBBUTTON>& buttons, DWORD style = 0) {
    top_ = MakeTopLevel(300, 80);
    // CCS_NORESIZE keeps the control at the given 300 x 28 instead of letting it fit itself to its
    // parent, so the item rectangles stay predictable.
    HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | CCS_NORESIZE | style, 0,
                                   0, 300, 28, top_, HMENU(100), 0, nullptr);
    // The control must know the size of TBBUTTON before it receives an array of them, so this goes
    // ahead of TB_ADDBUTTONSA.
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 15));
    SendMessageA(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(24, 22));
    // The three 16 x 15 pictures lie side by side in one strip 48 pixels wide, stored row by row.
    std::vector<uint32_t> pixels(48 * 15, 0xC0C0C0);
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int picture = 0; picture < 3; ++picture) {
      for (int y = 3; y < 12; ++y) {
        // The squares leave a margin of 3 pixels at the left, right, top and bottom of their cell.
        // The first pixel of picture 1 is at index 3 * 48 + 1 * 16 + 3 = 163.
        for (int x = 3; x < 13; ++x) pixels[size_t(y * 48 + picture * 16 + x)] = colours[picture];
      }
    }
    bitmap_ = CreateBitmap(48, 15, 1, 32, pixels.data());
    // With a null instance, the second field is read as a bitmap handle and not as a resource id.
    TBADDBITMAP add{0, UINT_PTR(bitmap_)};
    // The answer is the index of the first added picture. It is 0 here, so the iBitmap values 0, 1
    // and 2 mean red, green and blue.
    EXPECT_EQ(SendMessageA(toolbar, TB_ADDBITMAP, 3, LPARAM(&add)), 0);
    SendMessageA(toolbar, TB_ADDBUTTONSA, buttons.size(), LPARAM(buttons.data()));
    // Messages sent while the toolbar was being built must not count in a test's expectations.
    MessageLog().clear();
    return toolbar;
  }

  static TBBUTTON Button(int picture, int id, BYTE style = TBSTYLE_BUTTON, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = picture;
    b.idCommand = id;
    b.fsState = state;
    b.fsStyle = style;
    return b;
  }
  // iBitmap stays 0, which leaves the separator at its default width, 8 pixels in the layout test.
  static TBBUTTON Separator() {
    TBBUTTON b{};
    b.fsStyle = TBSTYLE_SEP;
    return b;
  }

  static RECT ItemRect(HWND toolbar, int index) {
    RECT r{};
    SendMessageA(toolbar, TB_GETITEMRECT, WPARAM(index), LPARAM(&r));
    return r;
  }

  static void Click(HWND toolbar, int index) {
    RECT r = ItemRect(toolbar, index);
    ClickWindow(toolbar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PumpMessages();
  }

  // The commands the top-level window heard, as (id, code, from).
  std::vector<LoggedMessage> Commands() const {
    std::vector<LoggedMessage> result;
    // The log covers other windows too, so commands that went to another owner are left out here.
    for (const LoggedMessage& m : Logged(WM_COMMAND)) {
      if (m.hwnd == top_) result.push_back(m);
    }
    return result;
  }

  HWND top_ = 0;
  HBITMAP bitmap_ = 0;
};

TEST_F(ToolbarTest, ButtonsLieInARowAndAClickSendsTheirCommandToTheOwner) {
  HWND toolbar = MakeToolbar({Button(0, 401), Separator(), Button(1, 402), Button(2, 403)});
  EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessageA(toolbar, TB_COMMANDTOINDEX, 402, 0), 2);
  EXPECT_EQ(SendMessageA(toolbar, TB_COMMANDTOINDEX, 999, 0), -1);
  // Buttons are 24 wide and the separator 8, so the left edges run 0, 24, 32, 56. The height of 22
  // starts at y = 2.
  const RECT expected[] = {{0, 2, 24, 24}, {24, 2, 32, 24}, {32, 2, 56, 24}, {56, 2, 80, 24}};
  for (int i = 0; i < 4; ++i) {
    RECT r = ItemRect(toolbar, i);
    EXPECT_TRUE(EqualRect(&r, &expected[i])) << i << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  Click(toolbar, 2);
  std::vector<LoggedMessage> commands = Commands();
  ASSERT_EQ(commands.size(), 1u);
  // The low word holds the button's command id and the high word the notification code; lParam
  // names the toolbar that sent it.
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(402, BN_CLICKED));
  EXPECT_EQ(HWND(commands[0].lParam), toolbar);
  // The separator is no button.
  Click(toolbar, 1);
  EXPECT_EQ(Commands().size(), 1u);
  // Another owner hears the commands instead.
  HWND owner = MakeTopLevel(50, 50);
  // TB_SETPARENT answers with the previous owner. The toolbar remains a child of top_; what
  // changes is where its notifications go.
  EXPECT_EQ(HWND(SendMessageA(toolbar, TB_SETPARENT, WPARAM(owner), 0)), top_);
  MessageLog().clear();
  Click(toolbar, 3);
  ASSERT_EQ(Logged(WM_COMMAND).size(), 1u);
  EXPECT_EQ(Logged(WM_COMMAND)[0].hwnd, owner);
}

TEST_F(ToolbarTest, HiddenButtonsTakeNoRoom) {
  HWND toolbar = MakeToolbar({Button(0, 401), Button(1, 402), Button(2, 403)});
  SendMessageA(toolbar, TB_HIDEBUTTON, 402, TRUE);
  EXPECT_TRUE(SendMessageA(toolbar, TB_ISBUTTONHIDDEN, 402, 0));
  // With the second button hidden, the third moves from x = 48 to x = 24.
  EXPECT_EQ(ItemRect(toolbar, 2).left, 24);
  SendMessageA(toolbar, TB_HIDEBUTTON, 402, FALSE);
  EXPECT_EQ(ItemRect(toolbar, 2).left, 48);
}

TEST_F(ToolbarTest, CheckButtonsToggleAndAGroupKeepsOneChecked) {
  HWND toolbar = MakeToolbar({Button(0, 401, TBSTYLE_CHECK), Button(1, 402, TBSTYLE_CHECKGROUP),
                              Button(2, 403, TBSTYLE_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED)});
  auto checked = [&](int id) { return SendMessageA(toolbar, TB_ISBUTTONCHECKED, WPARAM(id), 0) != 0; };
  Click(toolbar, 0);
  EXPECT_TRUE(checked(401));
  Click(toolbar, 0);
  EXPECT_FALSE(checked(401));
  Click(toolbar, 1);
  EXPECT_TRUE(checked(402));
  EXPECT_FALSE(checked(403));
  Click(toolbar, 1);  // a group's checked button stays checked
  EXPECT_TRUE(checked(402));
  // Four clicks give four commands: the last click left the group as it was, yet its command is
  // still sent.
  EXPECT_EQ(Commands().size(), 4u);
  EXPECT_EQ(SendMessageA(toolbar, TB_GETSTATE, 402, 0), TBSTATE_ENABLED | TBSTATE_CHECKED);
}

TEST_F(ToolbarTest, ADisabledButtonOrAPressLetGoElsewhereSendsNothing) {
  HWND toolbar = MakeToolbar({Button(0, 401), Button(1, 402)});
  SendMessageA(toolbar, TB_ENABLEBUTTON, 401, FALSE);
  EXPECT_FALSE(SendMessageA(toolbar, TB_ISBUTTONENABLED, 401, 0));
  Click(toolbar, 0);
  EXPECT_TRUE(Commands().empty());
  // Pressed on the second, let go off it: the button comes up again and nothing is sent.
  SendMessageA(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(36, 12));
  EXPECT_TRUE(SendMessageA(toolbar, TB_ISBUTTONPRESSED, 402, 0));
  // The press was at x = 36, the middle of the second button (24 to 48). x = 150 lies past the
  // last button.
  SendMessageA(toolbar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 12));
  EXPECT_FALSE(SendMessageA(toolbar, TB_ISBUTTONPRESSED, 402, 0));
  SendMessageA(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(150, 12));
  EXPECT_TRUE(Commands().empty());
  // A press captures the mouse so that the release is heard outside the button; the capture must
  // end with the release even when no command results.
  EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(ToolbarTest, PicturesShowOnTheFaceAndGreyWhenDisabledOrIndeterminate) {
  HWND toolbar = MakeToolbar({Button(0, 401), Button(1, 402, TBSTYLE_CHECK, TBSTATE_ENABLED | TBSTATE_CHECKED),
                              Separator(), Button(2, 403, TBSTYLE_BUTTON, 0), Button(0, 404)});
  // Button 404 stays enabled but indeterminate, and its picture changes from red to green. So
  // index 3 tests a disabled blue picture and index 4 an indeterminate green one.
  SendMessageA(toolbar, TB_INDETERMINATE, 404, TRUE);
  SendMessageA(toolbar, TB_CHANGEBITMAP, 404, 1);
  EXPECT_EQ(SendMessageA(toolbar, TB_GETBITMAP, 404, 0), 1);
  WindowImage image = SnapshotWindow(toolbar, "toolbar_control");
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  auto centre = [&](int index, int shift) {
    RECT r = ItemRect(toolbar, index);
    return image.At((r.left + r.right) / 2 + shift, (r.top + r.bottom) / 2 + shift);
  };
  EXPECT_EQ(centre(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(centre(1, 0), RGB(0, 255, 0));  // pressed in by a pixel, still over its picture
  // The grey of the pictures is transparent: the face shows around them.
  RECT first = ItemRect(toolbar, 0);
  EXPECT_EQ(image.At(first.left + 5, first.top + 4), face);
  // Index 2 is the separator and has no picture. The checks ask that something is drawn and that
  // neither original colour survives, without fixing the exact shade.
  for (int index : {3, 4}) {
    COLORREF greyed = centre(index, 0);
    EXPECT_NE(greyed, face) << index;
    EXPECT_NE(greyed, RGB(0, 0, 255)) << index;
    EXPECT_NE(greyed, RGB(0, 255, 0)) << index;
  }
}

TEST_F(ToolbarTest, TheTipOfAButtonIsAskedOfTheOwner) {
  HWND toolbar = MakeToolbar({Button(0, 401), Button(1, 402)}, TBSTYLE_TOOLTIPS);
  auto tooltip = HWND(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, HWND(0));
  // The toolbar registers one tool per button with the tooltip it created for TBSTYLE_TOOLTIPS.
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
  std::vector<UINT_PTR> asked;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != top_ || message != WM_NOTIFY) return std::nullopt;
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    if (info->hdr.code != TTN_NEEDTEXTA || info->hdr.hwndFrom != tooltip) return std::nullopt;
    asked.push_back(info->hdr.idFrom);
    // The tooltip reads this pointer after the handler has returned, so it must point to lasting
    // storage; a string literal qualifies.
    info->lpszText = const_cast<char*>("太字");
    return 0;
  });
  RECT r = ItemRect(toolbar, 1);
  MoveMouseOver(toolbar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PumpMessages();
  // TTM_POPUP shows the tip at once, so the test need not wait for the initial delay.
  SendMessageA(tooltip, TTM_POPUP, 0, 0);
  ASSERT_EQ(asked.size(), 1u);
  // The tool's id is the button's command id, not its index, so the owner can look up the text by
  // command.
  EXPECT_EQ(asked[0], UINT_PTR(402));
  EXPECT_TRUE(IsWindowVisible(tooltip));
}

}  // namespace
