// The alarm program on a real X server with a notification area (trayer), with and without
// openbox: its icon is docked there, a right click on it opens the menu, and the menu's close
// item, chosen by its key, ends the program; its clock is on the desktop, dragged by the mouse
// to another place, and its right click opens the clock's menu.
#include <gtest/gtest.h>

#include <string>

#include "data/settings/program_names.h"
#include "platform/ui/ui.h"
#include "testsupport/desktop_program_test.h"
#include "testsupport/wait_for.h"

namespace {

std::string AlarmTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return alarm;
}

std::string ClockTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return clock;
}

class AlarmTrayDesktopTest : public DesktopProgramTest {
 protected:
  AlarmTrayDesktopTest() : DesktopProgramTest({"xdotool", "trayer"}, "alarm_tray_") {}
  void TearDown() override {
    if (tray_ > 0) EndProgram(tray_);
    DesktopProgramTest::TearDown();
  }
  std::string Output(const std::string& command) const {
    return CommandOutput("DISPLAY=" + x_->display() + " " + command);
  }
  // A shown window of the program (Qt names its windows' class after the application) whose
  // width lies between the bounds.
  bool ShownWindowOfSize(int least, int most, WindowPlace* place) const {
    std::string ids = Output("xdotool search --onlyvisible --class vrn");
    size_t at = 0;
    while (at < ids.size()) {
      size_t end = ids.find('\n', at);
      if (end == std::string::npos) end = ids.size();
      WindowPlace found = WindowGeometry(ids.substr(at, end - at));
      int width = found.right - found.left;
      if (width > least && width <= most) {
        *place = found;
        return true;
      }
      at = end + 1;
    }
    return false;
  }
  // How many windows of the program are shown.
  int ShownCount() const {
    const std::string ids = Output("xdotool search --onlyvisible --class vrn");
    int count = 0;
    for (char c : ids) count += c == '\n';
    return count;
  }
  void StartTray() {
    tray_ = StartProgram({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
                          "--transparent", "false", "--expand", "true"},
                         {"DISPLAY=" + x_->display()});
    ASSERT_GT(tray_, 0);
    ASSERT_TRUE(WaitFor([&] { return !Output("xdotool search --classname trayer").empty(); },
                        std::chrono::milliseconds(15000)));
  }
  void Click(int x, int y, int button) {
    ASSERT_EQ(x_->Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                      std::to_string(button)),
              0);
  }
  pid_t tray_ = -1;
};

TEST_P(AlarmTrayDesktopTest, TheIconsMenuOpensByMouseAndItsCloseItemEndsTheProgram) {
  tray_ = StartProgram({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
                        "--transparent", "false", "--expand", "true"},
                       {"DISPLAY=" + x_->display()});
  ASSERT_GT(tray_, 0);
  ASSERT_TRUE(WaitFor([&] { return !Output("xdotool search --classname trayer").empty(); },
                      std::chrono::milliseconds(15000)));
  program_ = std::make_unique<ChildProcess>("vrnalrm", std::vector<std::string>{});
  HWND frame = 0;
  ASSERT_TRUE(WaitFor([&] { return (frame = ::FindWindowA(nullptr, AlarmTitle().c_str())) != 0; },
                      std::chrono::milliseconds(20000)));
  // The icon docks in the tray: a small shown window of the program's.
  WindowPlace icon;
  ASSERT_TRUE(WaitFor([&] { return ShownWindowOfSize(0, 32, &icon); }, std::chrono::milliseconds(15000)));
  // With the icon in the tray the frame stays hidden.
  EXPECT_FALSE(::IsWindowVisible(frame));
  Screenshot("docked");
  int x = (icon.left + icon.right) / 2;
  int y = (icon.top + icon.bottom) / 2;
  const int shownBefore = ShownCount();
  ASSERT_EQ(x_->Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 3"), 0);
  // The menu is one more shown window of the program's (the clock is shown already).
  EXPECT_TRUE(WaitFor([&] { return ShownCount() > shownBefore; }, std::chrono::milliseconds(10000)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Screenshot("menu");
  Keys("x");
  EXPECT_EQ(program_->Wait(20000), 0);
}

TEST_P(AlarmTrayDesktopTest, TheClockStandsOnTheDesktopAndMovesWhereItIsDragged) {
  StartTray();
  program_ = std::make_unique<ChildProcess>("vrnalrm", std::vector<std::string>{});
  HWND clock = 0;
  ASSERT_TRUE(WaitFor([&] { return (clock = ::FindWindowA(nullptr, ClockTitle().c_str())) != 0; },
                      std::chrono::milliseconds(20000)));
  WindowPlace icon;
  ASSERT_TRUE(WaitFor([&] { return ShownWindowOfSize(0, 32, &icon); }, std::chrono::milliseconds(15000)));
  // The clock: the shown window of the program as wide as its face and buttons.
  WindowPlace before;
  ASSERT_TRUE(WaitFor([&] { return ShownWindowOfSize(100, 400, &before); }, std::chrono::milliseconds(10000)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Screenshot("clock_shown");

  // The tray menu by mouse, closed again with Escape.
  const int shownBefore = ShownCount();
  Click((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2, 3);
  EXPECT_TRUE(WaitFor([&] { return ShownCount() > shownBefore; }, std::chrono::milliseconds(10000)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Screenshot("clock_tray_menu");
  Keys("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  // A drag from the clock's face (its right end, away from the buttons) moves it by the way.
  const int fromX = before.right - 20;
  const int fromY = before.top + 12;
  ASSERT_EQ(x_->Run("xdotool mousemove " + std::to_string(fromX) + " " + std::to_string(fromY) +
                    " mousedown 1 sleep 0.2 mousemove " + std::to_string(fromX + 40) + " " + std::to_string(fromY + 20) +
                    " sleep 0.2 mousemove " + std::to_string(fromX + 120) + " " + std::to_string(fromY + 90) +
                    " sleep 0.2 mouseup 1"),
            0);
  WindowPlace after;
  ASSERT_TRUE(WaitFor([&] { return ShownWindowOfSize(100, 400, &after) && after.left != before.left; },
                      std::chrono::milliseconds(10000)));
  EXPECT_NEAR(after.left - before.left, 120, 2);
  EXPECT_NEAR(after.top - before.top, 90, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Screenshot("clock_moved");

  // The clock's own right click opens the program's menu; its close item ends the program.
  Click(after.right - 20, after.top + 12, 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  Screenshot("clock_menu");
  Keys("x");
  EXPECT_EQ(program_->Wait(20000), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, AlarmTrayDesktopTest, testing::Bool(), WindowManagerName);

}  // namespace
