// The alarm program as a process of its own, its clock running on from 09:29:55: the alarm of
// its start-up file, or of the file the main program has open and names in its notices, rings
// at 09:30 in a window of the alarm display program, whose OK tells the alarm program, which
// can then be closed.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "alarm/frame/alarm_messages.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/core/program_kind.h"
#include "data/library_frame.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/base/threads.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/main_program_run.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

std::string AlarmTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return alarm;
}

// A window titled `title` of another process than this one and `except`.
HWND WindowOfOtherProcess(const char* title, DWORD except, DWORD* pid) {
  HWND found = ::FindWindowA(nullptr, title);
  if (found == 0 || GetWindowThreadProcessId(found, pid) == 0) return 0;
  return *pid != GetCurrentProcessId() && *pid != except ? found : 0;
}

// Waits for the alarm display program's window (not one of `alarmPid`), presses its OK, waits for
// the program's end, and then for the alarm program to end on its close command.
void OkTheAlarmAndCloseTheProgram(HWND frame, DWORD alarmPid, ChildProcess* program) {
  HWND display = 0;
  DWORD displayPid = 0;
  ASSERT_TRUE(WaitFor([&] { return (display = WindowOfOtherProcess("ｱﾗｰﾑ", alarmPid, &displayPid)) != 0; }));
  ::PostMessageA(display, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return kill(pid_t(displayPid), 0) != 0; }));
  EXPECT_TRUE(WaitFor([&] {
    if (::IsWindow(frame)) ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
    return !::IsWindow(frame);
  }));
  EXPECT_EQ(program->Wait(30000), 0);
}

TEST(AlarmFireProgramTest, TheMainProgramsFileRingsItsAlarmInTheAlarmProgram) {
  ScratchFolder scratch;
  const std::string file = SaveNewDataFile(scratch.Path("Main"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "本社で会議");
  });
  ASSERT_FALSE(file.empty());
  RunMainProgram(file, "alarm_main_program.png", [&](HWND) {
    // The alarm program starts beside the running main program, which answers its first tick
    // with the notices of its open file.
    ScopedVariables variables;
    variables.Set("VRN_CLOCK", "@2026-06-10 09:29:55");
    ChildProcess program("vrnalrm", {});
    ASSERT_TRUE(program.started());
    HWND frame = 0;
    ASSERT_TRUE(WaitFor([&] { return (frame = ::FindWindowA(nullptr, AlarmTitle().c_str())) != 0; }));
    DWORD alarmPid = 0;
    GetWindowThreadProcessId(frame, &alarmPid);
    OkTheAlarmAndCloseTheProgram(frame, alarmPid, &program);
  });
}

TEST(AlarmFireProgramTest, TheAlarmRingsAtItsMinuteAndItsOKTellsTheProgram) {
  ScratchFolder scratch;
  ScopedVariables variables;
  const std::string file = SaveNewDataFile(scratch.Path("Alarm"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "定例会議");
  });
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(InitDBFile(kAlarmProgram));
  auto* prefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", file.c_str());
  ASSERT_TRUE(SetAlermPrefsPtr(prefs));
  ASSERT_TRUE(TerminateDBFile());

  variables.Set("VRN_CLOCK", "@2026-06-10 09:29:55");
  ChildProcess program("vrnalrm", {});
  ASSERT_TRUE(program.started());
  HWND frame = 0;
  ASSERT_TRUE(WaitFor([&] { return (frame = ::FindWindowA(nullptr, AlarmTitle().c_str())) != 0; }));
  DWORD alarmPid = 0;
  GetWindowThreadProcessId(frame, &alarmPid);
  // 09:30 comes five seconds on: the display program shows the alarm.
  HWND display = 0;
  DWORD displayPid = 0;
  ASSERT_TRUE(WaitFor([&] { return (display = WindowOfOtherProcess("ｱﾗｰﾑ", alarmPid, &displayPid)) != 0; }));
  // While the display is open the program does not close.
  ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
  EXPECT_EQ(program.Wait(1500), -1);
  EXPECT_TRUE(::IsWindow(frame));
  ::PostMessageA(display, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return kill(pid_t(displayPid), 0) != 0; }));
  // WM_ALARM_CLOSED has come: the close command ends the program now.
  EXPECT_TRUE(WaitFor([&] {
    if (::IsWindow(frame)) ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
    return !::IsWindow(frame);
  }));
  EXPECT_EQ(program.Wait(30000), 0);
}

}  // namespace
