#include "platform/ui/scroll_bars.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

class ScrollBarsTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(ScrollBarsTest, ABarShowsWhenTheRangeExceedsThePageAndNarrowsTheClientArea) {
  HWND top = MakeTopLevel(300, 200);
  HWND view = MakeChild(top, 1, 0, 0, 100, 80, WS_VISIBLE | WS_VSCROLL);
  RECT client;
  GetClientRect(view, &client);
  EXPECT_EQ(client.right, 100);  // no range yet: no bar
  MessageLog().clear();
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 500, 0};
  EXPECT_EQ(SetScrollInfo(view, SB_VERT, &info, TRUE), 90);  // kept inside range less page
  GetClientRect(view, &client);
  EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
  ASSERT_FALSE(Logged(WM_SIZE).empty());
  EXPECT_EQ(LOWORD(Logged(WM_SIZE).back().lParam), 100 - GetSystemMetrics(SM_CXVSCROLL));
  SCROLLINFO read{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(view, SB_VERT, &read));
  EXPECT_EQ(read.nMax, 99);
  EXPECT_EQ(read.nPage, 10u);
  EXPECT_EQ(SetScrollPos(view, SB_VERT, 5, TRUE), 90);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 5);
  ShowScrollBar(view, SB_VERT, FALSE);
  GetClientRect(view, &client);
  EXPECT_EQ(client.right, 100);
}

TEST_F(ScrollBarsTest, MovingTheBarSendsScrollMessagesAndTheWindowMovesTheThumb) {
  HWND top = MakeTopLevel(300, 200);
  HWND view = MakeChild(top, 1, 0, 0, 100, 80, WS_VISIBLE | WS_VSCROLL);
  SetScrollRange(view, SB_VERT, 0, 50, TRUE);
  SetMessageHandler([](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_VSCROLL) return std::nullopt;
    if (LOWORD(wParam) == SB_LINEDOWN) SetScrollPos(hwnd, SB_VERT, GetScrollPos(hwnd, SB_VERT) + 3, TRUE);
    if (LOWORD(wParam) == SB_THUMBPOSITION) SetScrollPos(hwnd, SB_VERT, HIWORD(wParam), TRUE);
    return 0;
  });
  ClickScrollBar(view, true, true);
  std::vector<LoggedMessage> scrolls = Logged(WM_VSCROLL);
  ASSERT_GE(scrolls.size(), 2u);
  EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_LINEDOWN);
  EXPECT_EQ(LOWORD(scrolls[1].wParam), SB_ENDSCROLL);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 3);  // the window's step, not Qt's
  MessageLog().clear();
  DragScrollThumb(view, true, 20);
  scrolls = Logged(WM_VSCROLL);
  ASSERT_FALSE(scrolls.empty());
  EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_THUMBTRACK);
  EXPECT_EQ(HIWORD(scrolls[0].wParam), 20);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 20);
}

}  // namespace
