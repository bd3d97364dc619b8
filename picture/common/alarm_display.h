// DisplayAlerm's two ways: the alarm window in the caller's process, or the alarm display
// program started for it. The program is started from the program folder only, with the packed
// texts as its one argument (no shell, no search); its owner hears WM_ALARM_CLOSED however the
// display ends: from the window when it closes, or from here when the program could not be
// started or ended without closing its window.
#pragma once

#include "picture/common/alarm_command_line.h"

// The alarm display program's exit code when its window was shown and closed (and so has told
// its owner); any other end of the program is told here.
inline constexpr int kAlarmShownExitCode = 0;
inline constexpr int kAlarmLineRefusedExitCode = 2;

// The program started for an alarm: its path, from the program folder.
std::string AlarmDisplayProgramPath();
// Starts `program` for the alarm with the packed texts as its one argument and returns at once;
// the owner is told when the program cannot be started or ends without having told it.
void StartAlarmDisplayProgram(const std::string& program, const AlarmDisplayArguments& arguments);
// Shows the alarm in this process (`modal` not 0, returns when closed) or starts the alarm
// display program for it and returns at once.
void DisplayAlarm(const AlarmDisplayArguments& arguments, bool modal);
