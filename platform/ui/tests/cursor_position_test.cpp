// The cursor position follows the mouse input the layer delivers and SetCursorPos, so that a
// window reading GetCursorPos while it handles a drop sees where the button came up.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

class CursorPositionTest : public testing::Test {
 protected:
  void SetUp() override {
    top_ = MakeTopLevel(300, 200);
    child_ = MakeChild(top_, 1, 20, 30, 200, 120);
  }
  void TearDown() override { ResetTestWindows(); }

  POINT OnScreen(POINT client) const {
    ClientToScreen(child_, &client);
    return client;
  }

  HWND top_ = 0;
  HWND child_ = 0;
};

void ExpectCursorAt(POINT expected) {
  POINT at{-1, -1};
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at.x, expected.x);
  EXPECT_EQ(at.y, expected.y);
}

TEST_F(CursorPositionTest, TheCursorIsWhereTheLastMouseInputWas) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    POINT last;  // client point of the child
  };
  const Case cases[] = {
      {"move", [](HWND w) { MoveMouseAsUser(w, 40, 25); }, {40, 25}},
      {"click", [](HWND w) { ClickAsUser(w, 150, 90); }, {150, 90}},
      {"double click", [](HWND w) { DoubleClickAsUser(w, 7, 8); }, {7, 8}},
      {"drag", [](HWND w) { DragAsUser(w, {10, 10}, {120, 70}); }, {120, 70}},
      {"move past the client area", [](HWND w) { MoveMouseAsUser(w, 210, 125); }, {210, 125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(child_);
    PumpMessages();
    ExpectCursorAt(OnScreen(c.last));
  }
}

TEST_F(CursorPositionTest, AWindowHandlingTheReleaseOfItsCaptureReadsTheReleasePoint) {
  // As a drop: the window that holds the mouse asks where the pointer is when the button
  // comes up over another window.
  HWND other = MakeChild(top_, 2, 230, 30, 60, 120);
  POINT seen{-1, -1};
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == child_ && message == WM_LBUTTONDOWN) SetCapture(child_);
    if (hwnd == child_ && message == WM_LBUTTONUP) {
      GetCursorPos(&seen);
      ReleaseCapture();
    }
    return std::nullopt;
  });
  POINT drop{250, 60};  // over `other`, in the child's coordinates
  PressAndMoveAsUser(child_, {10, 10}, {100, 50});
  PumpMessages();
  MoveMouseAsUser(child_, drop.x, drop.y);
  PumpMessages();
  ReleaseAsUser(child_, drop);
  PumpMessages();
  POINT expected = OnScreen(drop);
  EXPECT_EQ(seen.x, expected.x);
  EXPECT_EQ(seen.y, expected.y);
  EXPECT_EQ(WindowFromPoint(expected), other);
}

TEST_F(CursorPositionTest, SetCursorPosMovesItUntilTheNextMouseInput) {
  ClickAsUser(child_, 5, 5);
  PumpMessages();
  POINT placed = OnScreen({60, 40});
  EXPECT_TRUE(SetCursorPos(placed.x, placed.y));
  PumpMessages();
  ExpectCursorAt(placed);
  MoveMouseAsUser(child_, 90, 100);
  PumpMessages();
  ExpectCursorAt(OnScreen({90, 100}));
}

}  // namespace
