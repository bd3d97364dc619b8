// The alarm program as a process of its own: a second start finds the first, raises it and
// ends; the start-up waits for the main program's; a system clock outside 1988 to 2031 gets the date message and the end; the close
// command ends the program; the main program's notices reach it across processes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alarm/frame/alarm_messages.h"
#include "data/settings/program_names.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"
#include "util/startup_mutex.h"

namespace {

std::string AlarmTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return alarm;
}

HWND WaitForAlarmWindow() {
  HWND window = 0;
  WaitFor([&] { return (window = ::FindWindowA(nullptr, AlarmTitle().c_str())) != 0; }, std::chrono::milliseconds(20000));
  return window;
}

// What the program asked, in code page 932 as the texts of the test are.
std::string ReadAsked(const std::string& script) { return Utf8ToCp932(ReadWholeFile(script + ".asked")); }

// What a window with the alarm program's title was posted.
std::vector<std::pair<WPARAM, LPARAM>> g_trayNotices;

LRESULT FirstInstanceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ALARM_TRAYNOTIFY) {
    g_trayNotices.emplace_back(wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class AlarmProgramTest : public ::testing::Test {
 protected:
  ScratchFolder scratch_;
  ScopedVariables variables_;
};

TEST_F(AlarmProgramTest, ASecondStartRaisesTheFirstAndEnds) {
  variables_.Set("VRN_CLOCK", "@2026-06-10 09:29:55");
  ChildProcess first("vrnalrm", {});
  HWND window = WaitForAlarmWindow();
  ASSERT_NE(window, 0u);
  ChildProcess second("vrnalrm", {});
  EXPECT_EQ(second.Wait(30000), 0);
  // One program still runs, with the same window.
  EXPECT_EQ(::FindWindowA(nullptr, AlarmTitle().c_str()), window);
  EXPECT_TRUE(::IsWindow(window));
  // A notice of the main program across processes is taken.
  std::string path = scratch_.Path("none.VR4");
  COPYDATASTRUCT block{0xFFFF, DWORD(path.size() + 1), path.data()};
  EXPECT_EQ(::SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block)), 1);
  ::PostMessageA(window, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  EXPECT_EQ(first.Wait(30000), 0);
  EXPECT_FALSE(::IsWindow(window));
}

// The second start's side: it finds the window of the first, acts on it as a left click on its
// icon does, and ends without a window of its own.
TEST_F(AlarmProgramTest, ASecondStartActsOnTheFirstAsALeftClickOnItsIcon) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FirstInstanceProc;
  windowClass.lpszClassName = "AlarmFirstInstance";
  RegisterClassA(&windowClass);
  HWND first = CreateWindowExA(0, "AlarmFirstInstance", AlarmTitle().c_str(), WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  ASSERT_NE(first, 0u);
  g_trayNotices.clear();
  ChildProcess second("vrnalrm", {});
  EXPECT_EQ(second.Wait(30000), 0);
  WaitFor([] {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    return !g_trayNotices.empty();
  }, std::chrono::milliseconds(10000));
  EXPECT_EQ(g_trayNotices, (std::vector<std::pair<WPARAM, LPARAM>>{{0, WM_LBUTTONDOWN}}));
  EXPECT_EQ(::FindWindowA(nullptr, AlarmTitle().c_str()), first);
  DestroyWindow(first);
  UnregisterClassA("AlarmFirstInstance", 0);
}

// While the main program starts (holding the start-up mutex), the alarm program waits.
TEST_F(AlarmProgramTest, TheStartUpWaitsForTheMainProgramsStartUp) {
  auto mainStartUp = std::make_unique<StartupMutex>();
  ASSERT_TRUE(mainStartUp->owned());
  ChildProcess program("vrnalrm", {});
  EXPECT_FALSE(WaitFor([] { return ::FindWindowA(nullptr, AlarmTitle().c_str()) != 0; }, std::chrono::milliseconds(3000)));
  mainStartUp.reset();
  HWND window = WaitForAlarmWindow();
  ASSERT_NE(window, 0u);
  ::PostMessageA(window, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  EXPECT_EQ(program.Wait(30000), 0);
}

TEST_F(AlarmProgramTest, ADateOutsideTheRangeShowsTheMessageAndEnds) {
  const std::string script = scratch_.Path("answers");
  ASSERT_TRUE(WriteWholeFile(script, ""));
  variables_.Set("VRN_ANSWER_SCRIPT", script.c_str());
  for (const char* clock : {"2032-01-01 12:00", "1987-12-31 12:00"}) {
    variables_.Set("VRN_CLOCK", clock);
    ChildProcess program("vrnalrm", {});
    EXPECT_EQ(program.Wait(30000), 0) << clock;
  }
  std::string asked = ReadAsked(script);
  EXPECT_NE(asked.find("日付が２０３２年以降のためご使用できません。\\n対応範囲は１９８８年から２０３１年までです。"), std::string::npos)
      << asked;
  // 2031 still starts.
  variables_.Set("VRN_CLOCK", "@2031-12-31 12:00");
  ChildProcess program("vrnalrm", {});
  HWND window = WaitForAlarmWindow();
  ASSERT_NE(window, 0u);
  ::PostMessageA(window, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  EXPECT_EQ(program.Wait(30000), 0);
}

}  // namespace
