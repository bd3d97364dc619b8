// A window's placement keeps its normal rectangle while it is maximised, and setting one
// places and shows the window as asked.
#include "platform/ui/normal_position.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"

namespace {

// Reads and sets WINDOWPLACEMENT on a top-level window and compares it with what GetWindowRect,
// IsZoomed and IsWindowVisible report. The normal rectangle has to survive maximising, and one set
// together with a maximised state has to be used at the next restore. The last checks cover hiding
// and the refused calls.
class WindowPlacementTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

WINDOWPLACEMENT PlacementOf(HWND hwnd) {
  WINDOWPLACEMENT placement{};
  // The length must be filled in before the call, since a structure of another size is refused.
  placement.length = sizeof placement;
  EXPECT_TRUE(GetWindowPlacement(hwnd, &placement));
  return placement;
}

TEST_F(WindowPlacementTest, AMaximisedWindowKeepsItsNormalRectangle) {
  HWND frame = MakeTopLevel(300, 200);
  MoveWindow(frame, 40, 50, 300, 200, TRUE);
  RECT normal;
  GetWindowRect(frame, &normal);
  WINDOWPLACEMENT placement = PlacementOf(frame);
  EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
  EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &normal));

  ShowWindow(frame, SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(frame));
  placement = PlacementOf(frame);
  EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
  EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &normal));
}

TEST_F(WindowPlacementTest, SettingAPlacementPlacesAndShowsTheWindow) {
  HWND frame = MakeTopLevel(300, 200);
  WINDOWPLACEMENT placement = PlacementOf(frame);
  placement.rcNormalPosition = RECT{60, 70, 460, 370};
  placement.showCmd = SW_SHOWMAXIMIZED;
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_TRUE(IsZoomed(frame));
  WINDOWPLACEMENT maximised = PlacementOf(frame);
  EXPECT_TRUE(EqualRect(&maximised.rcNormalPosition, &placement.rcNormalPosition));
  // The window has not yet been shown at this rectangle, so restoring proves that it was stored:
  // 60,70 to 460,370, a size of 400 x 300 instead of the original 300 x 200.
  ShowWindow(frame, SW_RESTORE);
  RECT r;
  GetWindowRect(frame, &r);
  EXPECT_TRUE(EqualRect(&r, &placement.rcNormalPosition));

  placement.showCmd = SW_HIDE;
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_FALSE(IsWindowVisible(frame));
  // A placement of another size is refused, as is no window.
  placement.length = 12;
  EXPECT_FALSE(SetWindowPlacement(frame, &placement));
  EXPECT_FALSE(GetWindowPlacement(frame, &placement));
  // The size is made right again, so the refusal below can come only from the handle.
  placement.length = sizeof placement;
  EXPECT_FALSE(GetWindowPlacement(HWND(0x7FFFFFF0), &placement));
}

}  // namespace
