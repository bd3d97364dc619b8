// The debug log: a trace of the library's work for support, switched by the value "DebugLog"
// of the calling program's preference store (0 off, 1 one log overwritten at each start,
// 2 a new numbered log at each start). Logs lie in the user's data folder, readable by the
// user only.
#pragma once

#include "platform/base/types.h"

inline constexpr int kDebugOff = 0;
inline constexpr int kDebugOverwrite = 1;
inline constexpr int kDebugNumbered = 2;

// Makes `mode` the mode in use (the switch itself is read from the store by ReadDebugMode).
void SetDebugModeInUse(int mode);
// The mode in use.
VRN_API int IsDebugMode();
// Writes one log line with the time and the line number; 1 when written, 0 when the mode is
// off, the log is not open, or it cannot be appended to (the log then stops).
VRN_API int Debug_Print(const char* text);
// Writes a line formatted like printf through Debug_Print; the text is cut to the log's line
// size at a character boundary.
int DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The file name of a program kind's log: "Log_Alrm.txt", "Log_Srvr.txt" or "Log_Vrn.txt".
const char* DebugLogName(int programKind);
// The log file of a program kind in the user's data folder (code page 932 path).
void DebugLogPath(int programKind, char* path, size_t size);
// Opens the log: in mode 2 the first free numbered name ("Log_Vrn00.txt", ...), created by the
// first line; in other modes the path itself, emptied now. 1 when the log is active.
int OpenDebugLog(const char* path);
// Stops the log; 1 when the mode is on.
int CloseDebugLog();
// The path of the open log (empty when none was opened).
const char* DebugLogFile();
