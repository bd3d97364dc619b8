// Without a window manager a press on the caption moves a top-level window and one on its
// sizing frame sizes it, following the mouse until the button is let go, within the window's
// size limits; Escape puts it back. With a manager the layer leaves that to the manager.
#include "platform/ui/move_size_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/non_client_area.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_manager.h"
#include "testsupport/qt_input.h"

namespace {

class MoveSizeLoopTest : public testing::Test {
 protected:
  void SetUp() override { SetWindowManagerPresentForTesting(false); }
  void TearDown() override {
    ResetTestWindows();
    SetWindowManagerPresentForTesting(std::nullopt);
  }
};

RECT WindowRectOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

POINT ClientOf(HWND hwnd, POINT screen) {
  ScreenToClient(hwnd, &screen);
  return screen;
}

// Runs the acts one after the other, each once the thread waits for input again.
void RunInTurn(std::shared_ptr<std::vector<std::function<void()>>> acts, size_t next = 0) {
  if (next >= acts->size()) return;
  OnceIdle([acts, next] {
    (*acts)[next]();
    RunInTurn(acts, next + 1);
  });
}

// A person's drag from a point of the window (window coordinates) through the offsets given:
// the press arrives, and the moves and the release (or Escape) come while the window follows.
void Drag(HWND hwnd, POINT from, const std::vector<POINT>& offsets, bool escape = false) {
  RECT r = WindowRectOf(hwnd);
  POINT start{r.left + from.x, r.top + from.y};
  auto acts = std::make_shared<std::vector<std::function<void()>>>();
  for (POINT offset : offsets) {
    acts->push_back([=] { MoveHeldMouseAsUser(hwnd, ClientOf(hwnd, POINT{start.x + offset.x, start.y + offset.y})); });
  }
  POINT last = offsets.empty() ? POINT{0, 0} : offsets.back();
  POINT end{start.x + last.x, start.y + last.y};
  if (escape) acts->push_back([] { PressKeyAsUser(VK_ESCAPE); });
  acts->push_back([=] { ReleaseAsUser(hwnd, ClientOf(hwnd, end)); });
  // The moves are made once the press has begun the move or size, as the hand goes on.
  bool begun = false;
  SetMessageHandler([&](HWND target, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    WPARAM command = wParam & 0xFFF0;
    if (target == hwnd && message == WM_SYSCOMMAND && (command == SC_MOVE || command == SC_SIZE) && !begun) {
      begun = true;
      RunInTurn(acts);
    }
    return std::nullopt;
  });
  PressAndMoveAsUser(hwnd, ClientOf(hwnd, start), ClientOf(hwnd, start));
  PumpMessages();
  // Acts the loop did not take (none was run) are given now, so that the button is let go.
  if (!begun) RunInTurn(acts);
  for (size_t i = 0; i <= acts->size(); ++i) PumpMessages();
  SetMessageHandler(nullptr);
}

HWND MakeFrame() {
  HWND hwnd = MakeTopLevel(300, 200);
  MoveWindow(hwnd, 100, 80, 320, 240, TRUE);
  MessageLog().clear();
  return hwnd;
}

POINT CaptionPoint(HWND hwnd) {
  RECT r = WindowRectOf(hwnd);
  NonClientLayout layout = DefaultNonClientLayout(DWORD(GetWindowLongA(hwnd, GWL_STYLE)), 0, false, r.right - r.left,
                                                  r.bottom - r.top);
  return POINT{(layout.caption.left + layout.caption.right) / 2, (layout.caption.top + layout.caption.bottom) / 2};
}

TEST_F(MoveSizeLoopTest, ADragOnTheCaptionMovesTheWindowWithTheMouse) {
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  Drag(frame, CaptionPoint(frame), {{10, 5}, {-30, 12}, {40, 25}});
  RECT after = WindowRectOf(frame);
  RECT expected = before;
  OffsetRect(&expected, 40, 25);
  EXPECT_TRUE(EqualRect(&after, &expected));
  // The window heard of each step, its size stayed, and the mouse is free again.
  EXPECT_GE(Logged(WM_MOVE).size(), 3u);
  EXPECT_TRUE(Logged(WM_SIZE).empty());
  EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(MoveSizeLoopTest, ADragOnAnEdgeOrCornerMovesThatEdgeOrCorner) {
  struct Case {
    LRESULT hit;
    double x, y;  // where on the window, as parts of its width and height
    int left, top, right, bottom;  // how far each side goes for a drag by (30, 20)
  };
  const Case cases[] = {
      {HTLEFT, 0, 0.5, 30, 0, 0, 0},           {HTRIGHT, 1, 0.5, 0, 0, 30, 0},
      {HTTOP, 0.5, 0, 0, 20, 0, 0},            {HTBOTTOM, 0.5, 1, 0, 0, 0, 20},
      {HTTOPLEFT, 0, 0, 30, 20, 0, 0},         {HTTOPRIGHT, 1, 0, 0, 20, 30, 0},
      {HTBOTTOMLEFT, 0, 1, 30, 0, 0, 20},      {HTBOTTOMRIGHT, 1, 1, 0, 0, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    HWND frame = MakeFrame();
    RECT before = WindowRectOf(frame);
    int width = before.right - before.left, height = before.bottom - before.top;
    POINT at{std::min(int(c.x * width), width - 1), std::min(int(c.y * height), height - 1)};
    ASSERT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(before.left + at.x, before.top + at.y)), c.hit);
    Drag(frame, at, {{12, 8}, {30, 20}});
    std::vector<LoggedMessage> commands = Logged(WM_SYSCOMMAND);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].wParam, SC_SIZE | WPARAM(c.hit - HTLEFT + WMSZ_LEFT));
    RECT after = WindowRectOf(frame);
    EXPECT_EQ(after.left, before.left + c.left);
    EXPECT_EQ(after.top, before.top + c.top);
    EXPECT_EQ(after.right, before.right + c.right);
    EXPECT_EQ(after.bottom, before.bottom + c.bottom);
    RECT client;
    GetClientRect(frame, &client);
    std::vector<LoggedMessage> sizes = Logged(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(client.right, client.bottom));
    ResetTestWindows();
  }
}

TEST_F(MoveSizeLoopTest, SizingStopsAtTheLimitsTheWindowGivesAndTheOtherSideStays) {
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  auto limits = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != frame || message != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = POINT{250, 180};
    info->ptMaxTrackSize = POINT{400, 300};
    return 0;
  };
  // Drag installs its own handler for the messages it watches; the limits are asked as the
  // size begins, through the test window's procedure.
  SetMessageHandler(limits);
  ShowWindow(frame, SW_SHOW);
  auto dragWithLimits = [&](POINT at, POINT by) {
    RECT r = WindowRectOf(frame);
    POINT start{r.left + at.x, r.top + at.y};
    bool begun = false;
    auto acts = std::make_shared<std::vector<std::function<void()>>>();
    acts->push_back([=] { MoveHeldMouseAsUser(frame, ClientOf(frame, POINT{start.x + by.x, start.y + by.y})); });
    acts->push_back([=] { ReleaseAsUser(frame, ClientOf(frame, POINT{start.x + by.x, start.y + by.y})); });
    SetMessageHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd == frame && message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SIZE && !begun) {
        begun = true;
        RunInTurn(acts);
      }
      return limits(hwnd, message, wParam, lParam);
    });
    PressAndMoveAsUser(frame, ClientOf(frame, start), ClientOf(frame, start));
    PumpMessages();
    EXPECT_TRUE(begun);
    SetMessageHandler(limits);
  };
  // The left edge dragged far to the right: the window keeps its smallest width, its right
  // edge where it was.
  dragWithLimits(POINT{0, 120}, POINT{500, 0});
  RECT r = WindowRectOf(frame);
  EXPECT_EQ(r.right, before.right);
  EXPECT_EQ(r.right - r.left, 250);
  // The bottom-right corner dragged far out: the largest size, the top-left corner stays.
  RECT now = WindowRectOf(frame);
  dragWithLimits(POINT{now.right - now.left - 1, now.bottom - now.top - 1}, POINT{900, 900});
  r = WindowRectOf(frame);
  EXPECT_EQ(r.left, now.left);
  EXPECT_EQ(r.top, now.top);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
}

TEST_F(MoveSizeLoopTest, EscapePutsTheWindowBackWhereItWas) {
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  Drag(frame, CaptionPoint(frame), {{20, 10}, {60, 40}}, true);
  RECT after = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_FALSE(Logged(WM_MOVE).empty());  // it did follow the mouse first
  EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(MoveSizeLoopTest, AClickOnTheCaptionMovesNothingAndLeavesTheMouseFree) {
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  POINT caption = CaptionPoint(frame);
  POINT client = ClientOf(frame, POINT{before.left + caption.x, before.top + caption.y});
  ClickAsUser(frame, client.x, client.y);
  PumpMessages();
  std::vector<LoggedMessage> commands = Logged(WM_SYSCOMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, SC_MOVE | WPARAM(HTCAPTION));
  RECT after = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(MoveSizeLoopTest, AWindowThatHandsAClientPressToItsCaptionMovesAsFromTheCaption) {
  // As a frame without caption does: a press on its own face moves it.
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  POINT start{50, 50};
  ClientToScreen(frame, &start);
  bool begun = false;
  auto acts = std::make_shared<std::vector<std::function<void()>>>();
  acts->push_back([=] { MoveHeldMouseAsUser(frame, ClientOf(frame, POINT{start.x - 25, start.y + 15})); });
  acts->push_back([=] { ReleaseAsUser(frame, ClientOf(frame, POINT{start.x - 25, start.y + 15})); });
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != frame) return std::nullopt;
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE && !begun) {
      begun = true;
      RunInTurn(acts);
    }
    if (message == WM_LBUTTONDOWN) {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &p);
      SendMessageA(hwnd, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), MAKELPARAM(p.x, p.y));
      return 0;
    }
    return std::nullopt;
  });
  PressAndMoveAsUser(frame, ClientOf(frame, start), ClientOf(frame, start));
  PumpMessages();
  ASSERT_TRUE(begun);
  RECT after = WindowRectOf(frame);
  RECT expected = before;
  OffsetRect(&expected, -25, 15);
  EXPECT_TRUE(EqualRect(&after, &expected));
}

TEST_F(MoveSizeLoopTest, AMaximisedWindowStaysAndAMinimisedOneMovesWithoutSizing) {
  HWND frame = MakeFrame();
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  RECT maximised = WindowRectOf(frame);
  Drag(frame, CaptionPoint(frame), {{40, 30}});
  RECT r = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&r, &maximised));
  EXPECT_TRUE(IsZoomed(frame));

  ShowWindow(frame, SW_MINIMIZE);
  RECT bar = WindowRectOf(frame);
  Drag(frame, CaptionPoint(frame), {{70, -50}});
  r = WindowRectOf(frame);
  RECT expected = bar;
  OffsetRect(&expected, 70, -50);
  EXPECT_TRUE(EqualRect(&r, &expected));
  EXPECT_TRUE(IsIconic(frame));
}

TEST_F(MoveSizeLoopTest, WithAWindowManagerTheLayerLeavesTheMoveToIt) {
  SetWindowManagerPresentForTesting(true);
  HWND frame = MakeFrame();
  RECT before = WindowRectOf(frame);
  // Qt's offscreen platform refuses to move windows for the manager: nothing moves.
  Drag(frame, CaptionPoint(frame), {{40, 30}});
  RECT after = WindowRectOf(frame);
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_EQ(GetCapture(), HWND(0));
}

}  // namespace
