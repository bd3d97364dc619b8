// The alarm display program as a process of its own, started by DisplayAlerm of aux_dll: its
// window appears and tells its owner once when OK closes it; a display whose program is killed
// is told all the same; a line it cannot read, or none, is said and ends it.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdint>
#include <string>

#include "picture/common/alarm_display.h"
#include "picture/common/alarm_display_window.h"
#include "platform/base/modules.h"
#include "platform/base/text_encoding.h"
#include "platform/base/threads.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

using DisplayAlermProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, const char*, int32_t,
                                     int32_t);

int g_notices = 0;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ALARM_CLOSED_NOTICE) {
    ++g_notices;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Pumps this thread's messages while waiting.
template <class Ready>
bool PumpUntil(Ready ready) {
  return WaitFor([&] {
    Pump();
    return ready();
  });
}

bool ProcessGone(DWORD pid) { return kill(pid_t(pid), 0) != 0; }

class AlarmDisplayProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_notices = 0;
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "AlarmProgramTestOwner";
    RegisterClassA(&wc);
    owner_ = CreateWindowExA(0, "AlarmProgramTestOwner", "alarm owner", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    library_ = LoadLibraryA("aux_dll.dll");
    ASSERT_NE(library_, 0u);
    display_ = reinterpret_cast<DisplayAlermProc>(GetProcAddress(library_, "DisplayAlerm"));
    ASSERT_NE(display_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(owner_);
    if (library_ != 0) FreeLibrary(library_);
  }
  // The alarm window of the program once it shows; 0 when none came.
  HWND WaitForAlarmWindow(DWORD* pid) {
    HWND found = 0;
    PumpUntil([&] {
      found = FindWindowA(nullptr, "ｱﾗｰﾑ");
      return found != 0 && GetWindowThreadProcessId(found, pid) != 0 && *pid != GetCurrentProcessId();
    });
    return found;
  }

  ScratchFolder scratch_;
  HWND owner_ = 0;
  HMODULE library_ = 0;
  DisplayAlermProc display_ = nullptr;
};

TEST_F(AlarmDisplayProgramTest, TheWindowOfTheProgramTellsItsOwnerOnceWhenOKClosesIt) {
  EXPECT_EQ(display_(owner_, nullptr, "", "会議 \"第二\"", "PM 07:30", "二行の\r\n知らせ", 0, 0), 0);
  DWORD pid = 0;
  HWND window = WaitForAlarmWindow(&pid);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(g_notices, 0);
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([] { return g_notices >= 1; }));
  EXPECT_TRUE(PumpUntil([&] { return ProcessGone(pid); }));
  // The program ended as it should: nothing more is told for it.
  for (int i = 0; i < 20; ++i) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(g_notices, 1);
}

TEST_F(AlarmDisplayProgramTest, AKilledDisplayIsToldAsClosed) {
  display_(owner_, "", "", "会議", "09:30", "", 1, 0);
  DWORD pid = 0;
  HWND window = WaitForAlarmWindow(&pid);
  ASSERT_NE(window, 0u);
  ASSERT_EQ(kill(pid_t(pid), SIGKILL), 0);
  EXPECT_TRUE(PumpUntil([] { return g_notices >= 1; }));
  EXPECT_EQ(g_notices, 1);
}

// A display whose program cannot start, or ends without its window, counts as closed: the owner
// is told once.
TEST_F(AlarmDisplayProgramTest, AProgramThatCannotStartOrEndsWithoutItsWindowIsToldAsClosed) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("not-a-program"), "text"));
  AlarmDisplayArguments arguments;
  arguments.owner = owner_;
  arguments.title = "会議";
  const std::string programs[] = {scratch_.Path("missing"), scratch_.Path("not-a-program"), "/bin/false"};
  int expected = 0;
  for (const std::string& program : programs) {
    StartAlarmDisplayProgram(program, arguments);
    ++expected;
    EXPECT_TRUE(PumpUntil([&] { return g_notices >= expected; })) << program;
    EXPECT_EQ(g_notices, expected) << program;
  }
}

TEST_F(AlarmDisplayProgramTest, ALineItCannotReadOrNoneIsSaidAndEndsIt) {
  const std::string script = scratch_.Path("answers");
  ASSERT_TRUE(WriteWholeFile(script, ""));
  ScopedVariables variables;
  variables.Set("VRN_ANSWER_SCRIPT", script.c_str());
  const std::vector<std::vector<std::string>> lines = {{}, {"00001A2B1"}, {"0000XYZW100008C:\\a.avi"}};
  for (const auto& arguments : lines) {
    ChildProcess program("alrshow", arguments);
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.Wait(30000), kAlarmLineRefusedExitCode);
  }
  const std::string asked = ReadWholeFile(script + ".asked");
  const std::string line = "box\tｱﾗｰﾑ\tこのﾌﾟﾛｸﾞﾗﾑは、dazi&zododuから起動されます。\n";
  EXPECT_EQ(asked, Cp932ToUtf8(line + line + line));
}

}  // namespace
