// An alarm rung on a real X server, with and without openbox, as a user meets it: the alarm
// window of the alarm display program comes up at the alarm's minute with its clip and texts,
// its OK is clicked with the mouse, the window goes, and the alarm program, told of it, then
// ends on its close command.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "alarm/frame/alarm_messages.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/program_names.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"
#include "testsupport/desktop_program_test.h"
#include "testsupport/wait_for.h"

namespace {

std::string AlarmTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return alarm;
}

class AlarmRingDesktopTest : public DesktopProgramTest {
 protected:
  AlarmRingDesktopTest() : DesktopProgramTest({"xdotool"}, "alarm_ring_") {}
  std::string Output(const std::string& command) const {
    return CommandOutput("DISPLAY=" + x_->display() + " " + command);
  }
};

TEST_P(AlarmRingDesktopTest, TheAlarmWindowComesAtItsMinuteAndItsOKIsClicked) {
  const std::string file = SaveNewDataFile(scratch_->Path("Desk"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "定例会議");
  });
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(ChangeAlarmSettings(
      [&](AlermPrefs* prefs) { std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", file.c_str()); }));
  variables_.Set("VRN_CLOCK", "@2026-06-10 09:29:55");
  program_ = std::make_unique<ChildProcess>("vrnalrm", std::vector<std::string>{});
  HWND frame = 0;
  ASSERT_TRUE(WaitFor([&] { return (frame = ::FindWindowA(nullptr, AlarmTitle().c_str())) != 0; },
                      std::chrono::milliseconds(20000)));
  // The alarm window, by its caption on the X server.
  const std::string search = "xdotool search --onlyvisible --name '^" + Cp932ToUtf8("ｱﾗｰﾑ") + "$'";
  std::string id;
  ASSERT_TRUE(WaitFor([&] { return !(id = Output(search)).empty(); }, std::chrono::milliseconds(20000)));
  id = id.substr(0, id.find('\n'));
  WindowPlace place = WindowGeometry(id);
  // The clip panel stands at the left: the window is as wide as texts and clip together, with
  // its border.
  const int border = (place.right - place.left - 425) / 2;
  EXPECT_GE(border, 0);
  EXPECT_LE(border, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Screenshot("shown");
  // OK lies at the lower right of the texts; the client area ends above the lower border.
  const int x = place.left + border + 153 + 190 + 38;
  const int y = place.bottom - border - 153 + 124 + 12;
  ASSERT_EQ(x_->Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1"), 0);
  EXPECT_TRUE(WaitFor([&] { return Output(search).empty(); }, std::chrono::milliseconds(15000)));
  Screenshot("closed");
  // Told of the closed window, the program ends on its close command.
  EXPECT_TRUE(WaitFor([&] {
    if (::IsWindow(frame)) ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
    return !::IsWindow(frame);
  }));
  EXPECT_EQ(program_->Wait(20000), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, AlarmRingDesktopTest, testing::Bool(), WindowManagerName);

}  // namespace
