#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class ScrollBarControlTest : public testing::Test {
 protected:
  void SetUp() override { parent_ = MakeTopLevel(300, 240); }
  void TearDown() override { ResetTestWindows(); }

  HWND MakeBar(DWORD style, RECT r = {0, 0, 32, 32}) {
    HWND bar = CreateWindowExA(0, WC_SCROLLBARA, "", WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, parent_, HMENU(0xFFFF), 0, nullptr);
    EXPECT_NE(bar, 0u);
    MessageLog().clear();
    return bar;
  }
  // The parent moves the thumb as the view does: a line, a page, or to the dragged position.
  void FollowScrolling(HWND bar) {
    SetMessageHandler([bar](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if ((message != WM_VSCROLL && message != WM_HSCROLL) || HWND(lParam) != bar) return std::nullopt;
      int position = GetScrollPos(bar, SB_CTL);
      switch (LOWORD(wParam)) {
        case SB_LINEDOWN: ++position; break;
        case SB_LINEUP: --position; break;
        case SB_PAGEDOWN: position += 10; break;
        case SB_THUMBPOSITION: position = SHORT(HIWORD(wParam)); break;
        default: return 0;
      }
      SetScrollPos(bar, SB_CTL, position, TRUE);
      return 0;
    });
  }
  std::vector<std::pair<WORD, int>> Scrolls(UINT message, HWND bar) {
    std::vector<std::pair<WORD, int>> codes;
    for (const LoggedMessage& m : Logged(message)) {
      EXPECT_EQ(HWND(m.lParam), bar);
      codes.push_back({LOWORD(m.wParam), int(HIWORD(m.wParam))});
    }
    return codes;
  }

  HWND parent_ = 0;
};

TEST_F(ScrollBarControlTest, TheControlKeepsRangePageAndPosition) {
  HWND bar = MakeBar(SBS_VERT);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, 0};
  EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, TRUE), 90);  // the last page starts at 90
  SCROLLINFO read{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &read));
  EXPECT_EQ(read.nMin, 0);
  EXPECT_EQ(read.nMax, 99);
  EXPECT_EQ(read.nPage, 10u);
  EXPECT_EQ(read.nPos, 90);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 20, TRUE), 90);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
  EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 5, 15, TRUE));
  int low = 0, high = 0;
  EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 15);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 6);  // inside the new range less its page
  // The control's messages are the same functions.
  EXPECT_EQ(SendMessageA(bar, SBM_SETPOS, 5, TRUE), 6);
  EXPECT_EQ(SendMessageA(bar, SBM_GETPOS, 0, 0), 5);
  EXPECT_EQ(SendMessageA(bar, SBM_SETRANGE, 0, 200), 5);
  info = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 150, 0};
  EXPECT_EQ(SendMessageA(bar, SBM_SETSCROLLINFO, TRUE, LPARAM(&info)), 150);
  read = {sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
  EXPECT_TRUE(SendMessageA(bar, SBM_GETSCROLLINFO, 0, LPARAM(&read)));
  EXPECT_EQ(read.nMax, 200);
  EXPECT_EQ(read.nPos, 150);
  // A window that is no scroll-bar control has no SB_CTL bar.
  EXPECT_FALSE(GetScrollInfo(parent_, SB_CTL, &read));
  EXPECT_EQ(SetScrollPos(parent_, SB_CTL, 3, TRUE), 0);
  EXPECT_TRUE(ShowScrollBar(bar, SB_CTL, FALSE));
  EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(ScrollBarControlTest, AlignStylesTakeTheStandardThicknessAtOneEdge) {
  struct Case {
    DWORD style;
    RECT expected;  // in the parent's client area
  };
  int v = GetSystemMetrics(SM_CXVSCROLL), h = GetSystemMetrics(SM_CYHSCROLL);
  const Case cases[] = {
      {SBS_VERT | SBS_RIGHTALIGN, {100 - v, 10, 100, 60}},
      {SBS_VERT | SBS_LEFTALIGN, {20, 10, 20 + v, 60}},
      {SBS_HORZ | SBS_BOTTOMALIGN, {20, 60 - h, 100, 60}},
      {SBS_HORZ | SBS_TOPALIGN, {20, 10, 100, 10 + h}},
      {SBS_VERT, {20, 10, 100, 60}},
  };
  for (const Case& c : cases) {
    HWND bar = MakeBar(c.style, RECT{20, 10, 100, 60});
    RECT r{};
    GetWindowRect(bar, &r);
    MapWindowPoints(0, parent_, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, c.expected.left) << c.style;
    EXPECT_EQ(r.top, c.expected.top) << c.style;
    EXPECT_EQ(r.right, c.expected.right) << c.style;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.style;
    DestroyWindow(bar);
  }
}

TEST_F(ScrollBarControlTest, UsingTheBarTellsTheParentWithTheControlsHandle) {
  HWND bar = MakeBar(SBS_VERT, RECT{10, 10, 26, 210});
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  FollowScrolling(bar);
  ClickScrollBar(bar, true, true);
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
  ClickWindow(bar, 8, 150);  // the trough below the thumb
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 11);
  ClickScrollBar(bar, true, false);
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  DragScrollThumb(bar, true, 40);
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 40);
  SCROLLINFO track{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, SB_CTL, &track);
  EXPECT_EQ(track.nTrackPos, 40);
  std::vector<std::pair<WORD, int>> expected{
      {SB_LINEDOWN, 0},    {SB_ENDSCROLL, 0},      {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0},
      {SB_LINEUP, 0},      {SB_ENDSCROLL, 0},      {SB_THUMBTRACK, 40},
      {SB_THUMBPOSITION, 40}, {SB_ENDSCROLL, 0}};
  EXPECT_EQ(Scrolls(WM_VSCROLL, bar), expected);
  EXPECT_TRUE(Logged(WM_HSCROLL).empty());
}

TEST_F(ScrollBarControlTest, ABarWithBothArrowsDisabledTakesNoInput) {
  HWND bar = MakeBar(SBS_VERT, RECT{10, 10, 26, 210});
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  FollowScrolling(bar);
  EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH));
  EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH));  // already so
  ClickWindow(bar, 8, 150);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_VSCROLL).empty());
  EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LTUP));  // one arrow: still usable
  ClickWindow(bar, 8, 150);
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_ENABLE_BOTH));
  EXPECT_FALSE(EnableScrollBar(parent_, SB_CTL, ESB_DISABLE_BOTH));  // no such bar
}

TEST_F(ScrollBarControlTest, AHorizontalBarSendsHorizontalScrolling) {
  HWND bar = MakeBar(SBS_HORZ, RECT{10, 100, 210, 116});
  SetScrollRange(bar, SB_CTL, 0, 20, TRUE);
  FollowScrolling(bar);
  ClickScrollBar(bar, false, true);
  PumpMessages();
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
  std::vector<std::pair<WORD, int>> expected{{SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}};
  EXPECT_EQ(Scrolls(WM_HSCROLL, bar), expected);
  EXPECT_TRUE(Logged(WM_VSCROLL).empty());
  WindowImage image = SnapshotWindow(parent_, "scroll_bar_control");
  EXPECT_GT(image.CountOther(RECT{10, 100, 210, 116}, GetSysColor(COLOR_WINDOW)), 200);
}

}  // namespace
