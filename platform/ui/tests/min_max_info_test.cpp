// The tracking limits a window answers to WM_GETMINMAXINFO bind its size from then on.
#include "platform/ui/min_max_info.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"

namespace {

class MinMaxInfoTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

SIZE WindowSize(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST_F(MinMaxInfoTest, ASizableWindowIsKeptWithinTheLimitsItAnswers) {
  SetMessageHandler([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = POINT{300, 200};
    info->ptMaxTrackSize = POINT{500, 400};
    return 0;
  });
  HWND frame = MakeTopLevel(400, 300);
  const struct {
    SIZE asked, expected;
  } cases[] = {{{100, 100}, {300, 200}}, {{800, 600}, {500, 400}}, {{350, 250}, {350, 250}}};
  for (const auto& c : cases) {
    MoveWindow(frame, 10, 10, c.asked.cx, c.asked.cy, TRUE);
    SIZE size = WindowSize(frame);
    EXPECT_EQ(size.cx, c.expected.cx) << c.asked.cx;
    EXPECT_EQ(size.cy, c.expected.cy) << c.asked.cy;
  }
}

TEST_F(MinMaxInfoTest, ALimitTheWindowWorksOutLaterHoldsFromItsNextSizeOn) {
  SIZE minimum{0, 0};
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_GETMINMAXINFO) return std::nullopt;
    if (minimum.cx > 0) reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{minimum.cx, minimum.cy};
    return 0;
  });
  HWND frame = MakeTopLevel(400, 300);
  MoveWindow(frame, 10, 10, 150, 100, TRUE);
  EXPECT_EQ(WindowSize(frame).cx, 150);  // no limit yet
  minimum = SIZE{320, 240};              // as a dialog computes it while laying itself out
  MoveWindow(frame, 10, 10, 400, 300, TRUE);
  MoveWindow(frame, 10, 10, 150, 100, TRUE);
  EXPECT_EQ(WindowSize(frame).cx, 320);
  EXPECT_EQ(WindowSize(frame).cy, 240);
}

TEST_F(MinMaxInfoTest, ALimitThatShrankLetsTheNextSizeBeSmallerAtOnce) {
  SIZE minimum{320, 240};
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_GETMINMAXINFO) return std::nullopt;
    reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{minimum.cx, minimum.cy};
    return 0;
  });
  HWND frame = MakeTopLevel(400, 300);
  MoveWindow(frame, 10, 10, 150, 100, TRUE);
  EXPECT_EQ(WindowSize(frame).cx, 320);
  // A window that lays itself out anew (fewer rows) asks for less, then sizes itself.
  minimum = SIZE{140, 90};
  MoveWindow(frame, 10, 10, 150, 100, TRUE);
  EXPECT_EQ(WindowSize(frame).cx, 150);
  EXPECT_EQ(WindowSize(frame).cy, 100);
  minimum = SIZE{100, 60};
  SetWindowPos(frame, 0, 0, 0, 110, 70, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(WindowSize(frame).cx, 110);
  EXPECT_EQ(WindowSize(frame).cy, 70);
}

TEST_F(MinMaxInfoTest, APopupWithoutASizingBorderIsNotAsked) {
  HWND popup = CreateWindowExA(0, TestWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, 0, 0, 0, nullptr);
  HWND sizable = CreateWindowExA(0, TestWindowClass(), "", WS_POPUP | WS_THICKFRAME | WS_VISIBLE, 0, 0, 100, 50,
                                 0, 0, 0, nullptr);
  MoveWindow(popup, 0, 0, 120, 60, TRUE);
  MoveWindow(sizable, 0, 0, 120, 60, TRUE);
  bool askedPopup = false, askedSizable = false;
  for (const LoggedMessage& m : Logged(WM_GETMINMAXINFO)) {
    askedPopup |= m.hwnd == popup;
    askedSizable |= m.hwnd == sizable;
  }
  EXPECT_FALSE(askedPopup);
  EXPECT_TRUE(askedSizable);
  DestroyWindow(popup);
  DestroyWindow(sizable);
}

}  // namespace
