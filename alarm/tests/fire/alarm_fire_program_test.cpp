// The alarm program as a process of its own, its clock running on from 09:29:55: the alarm of
// its start-up file, or of the file the main program has open and names in its notices, rings
// at 09:30 in a window of the alarm display program, whose OK tells the alarm program, which
// can then be closed.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "alarm/frame/alarm_messages.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/program_names.h"
#include "platform/base/threads.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/main_program_run.h"
#include "testsupport/private_audio_server.h"
#include "testsupport/wave_bytes.h"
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

// Whether a recording of the audio server's monitor holds sound: a sample that is not silence
// after the wave header.
bool HoldsSound(const std::string& recording) {
  const std::string bytes = ReadWholeFile(recording);
  for (size_t i = 44; i + 1 < bytes.size(); i += 2)
    if (bytes[i] != 0 || bytes[i + 1] != 0) return true;
  return false;
}

TEST(AlarmFireProgramTest, TheAlarmRingsAtItsMinuteAndItsOKTellsTheProgram) {
  ScratchFolder scratch;
  ScopedVariables variables;
  // The program's sound goes to an audio server of the test's own, whose output is recorded.
  std::unique_ptr<PrivateAudioServer> audio;
  std::unique_ptr<ChildProcess> recorder;
  const std::string recording = scratch.Path("monitor.wav");
  if (PrivateAudioServer::Available() && access("/usr/bin/parec", X_OK) == 0) {
    audio = std::make_unique<PrivateAudioServer>(scratch);
    ASSERT_TRUE(audio->Ready());
    recorder = std::make_unique<ChildProcess>(
        "/usr/bin/parec", std::vector<std::string>{"-d", "silent.monitor", "--file-format=wav", "--format=s16le",
                                                   "--rate=8000", "--channels=1", recording});
  }
  WaveShape shape;
  shape.frames = 8000 * 2;  // two seconds
  const std::string bell = scratch.Path("bell.wav");
  ASSERT_TRUE(WriteWholeFile(bell, MakeWaveBytes(shape)));
  const std::string file = SaveNewDataFile(scratch.Path("Alarm"), [&] {
    RecKey sound = WriteSound(bell.c_str());
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "定例会議", 1, 0, sound);
  });
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(ChangeAlarmSettings(
      [&](AlermPrefs* prefs) { std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", file.c_str()); }));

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
  if (recorder != nullptr) {
    EXPECT_TRUE(WaitFor([&] { return HoldsSound(recording); })) << "the alarm's sound reached no audio output";
    recorder->Kill();
  }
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
