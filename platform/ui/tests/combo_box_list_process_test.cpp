// A drop-down list on a real X server (Xvfb, with openbox and without a window manager), taken
// with xdotool as a person takes it: a click on the box's button opens the list, a click on an
// item chooses it, a click on the desktop beside it cancels, a press dragged from the button to
// an item chooses it, and the keys work while it is open.
// Skipped where Xvfb or xdotool are not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/x_session.h"

namespace {

constexpr int kItemHeight = 14;

TEST(ComboBoxListProcessTest, TheMouseAndKeysChooseFromAnOpenListOnARealXServer) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!ProgramInstalled(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  for (bool windowManager : {false, true}) {
    SCOPED_TRACE(windowManager ? "openbox" : "no window manager");
    if (windowManager && !ProgramInstalled("openbox")) continue;
    XSession x(windowManager);
    ASSERT_TRUE(x.started()) << x.why();
    ScopedVariables variables;
    variables.Set("DISPLAY", x.display().c_str());
    variables.Set("QT_QPA_PLATFORM", "xcb");
    variables.Set("QT_IM_MODULE", "compose");  // no desktop input method in this session
    ChildProcess program("platform_ui_helper", {"combo_dialog"});
    ASSERT_TRUE(program.started());
    bool ok = false;
    std::string ready = program.ReadLine(20000, &ok);
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(ready.c_str(), "ready %d %d %d %d", &left, &top, &right, &bottom), 4) << ready;
    // The dialog is on the screen once the X server shows it (a busy machine takes its time).
    EXPECT_EQ(x.Run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(program.pid())), 0);
    usleep(500 * 1000);
    const std::string suffix = windowManager ? "_openbox" : "";
    const char* screens = std::getenv("VRN_SNAPSHOT_DIR");
    auto screenshot = [&](const std::string& name) {
      if (screens != nullptr && ProgramInstalled("import")) {
        x.Run("import -window root " + std::string(screens) + "/" + name + suffix + ".png");
      }
    };
    auto click = [&](int atX, int atY) {
      EXPECT_EQ(x.Run("xdotool mousemove " + std::to_string(atX) + " " + std::to_string(atY) + " click 1"), 0);
    };
    const int buttonX = right - 8, buttonY = (top + bottom) / 2;
    // Opens the list with a click on the box's button and waits until it shows.
    auto open = [&] {
      click(buttonX, buttonY);
      EXPECT_EQ(program.ReadLine(10000, &ok), "open");
      usleep(300 * 1000);
    };
    // The list drops below the field: a click on its fourth item (京都 under the pointer first).
    open();
    EXPECT_EQ(x.Run("xdotool mousemove " + std::to_string(left + 30) + " " +
                    std::to_string(bottom + 5 * kItemHeight + 7)),
              0);
    usleep(300 * 1000);
    screenshot("combo_list_xvfb_hover");
    click(left + 30, bottom + 3 * kItemHeight + 7);
    EXPECT_EQ(program.ReadLine(10000, &ok), "closed 3 7,1,9,8");
    // A click on the desktop far beside the list cancels it.
    open();
    click(1000, 740);
    EXPECT_EQ(program.ReadLine(10000, &ok), "closed 3 7,10,8");
    // Pressed on the button, dragged to the second item and let go there: it is chosen.
    EXPECT_EQ(x.Run("xdotool mousemove " + std::to_string(buttonX) + " " + std::to_string(buttonY) + " mousedown 1"),
              0);
    EXPECT_EQ(program.ReadLine(10000, &ok), "open");
    usleep(300 * 1000);
    EXPECT_EQ(x.Run("xdotool mousemove " + std::to_string(left + 30) + " " +
                    std::to_string(bottom + 1 * kItemHeight + 7) + " sleep 0.3 mouseup 1"),
              0);
    EXPECT_EQ(program.ReadLine(10000, &ok), "closed 1 7,1,9,8");
    // The keys: F4 opens, the arrows move, Enter chooses; Alt+Down opens, Escape cancels.
    EXPECT_EQ(x.Run("xdotool key --delay 150 F4 Down Down Return"), 0);
    EXPECT_EQ(program.ReadLine(10000, &ok), "open");
    EXPECT_EQ(program.ReadLine(10000, &ok), "closed 3 7,1,9,8");
    EXPECT_EQ(x.Run("xdotool key --delay 150 alt+Down Down Escape"), 0);
    EXPECT_EQ(program.ReadLine(10000, &ok), "open");
    EXPECT_EQ(program.ReadLine(10000, &ok), "closed 3 7,10,8");
    screenshot("combo_list_xvfb_after");
    program.Kill();
  }
}

}  // namespace
