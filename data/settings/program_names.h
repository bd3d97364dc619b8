// The names by which the programs of the system find each other, and their display names.
// Output buffers are the caller's: 64 bytes hold every name, 256 the registry key.
// Functions that report where a text came from return nonzero when the library's string table
// supplied it and leave a built-in text otherwise.
#pragma once

#include "data/core/program_kind.h"
#include "platform/base/types.h"

// The instance-mutex name of a kind; unknown kinds get the main program's name.
VRN_API int GetMutexName(int kind, char* name);
// The display name of a kind; kind 3 and unknown kinds give an empty name (nonzero result).
VRN_API int GetAppName(int kind, char* name);
// The second display name of a kind, by the same rules.
VRN_API int GetAppName2(int kind, char* name);
// The window-class name of a kind; for kind 1 window 2 is the clock window.
VRN_API int GetAppWndCalssName(int kind, int window, char* name);
// The titles of the alarm program's main window and clock window; nonzero when the clock
// title came from the string table.
VRN_API int GetAlarmWndTitle(char* alarmTitle, char* clockTitle);
// The preference ini file name and the registry key path below SOFTWARE; nonzero when the ini
// name came from the string table.
VRN_API int GetIniFileKey(char* iniName, char* key);
// The server program's ini name (left unchanged when the table lacks it) and its key, the
// key of GetIniFileKey followed by " ｻｰﾊﾞ". Returns the length of the key.
VRN_API int GetIniFileKeyServer(char* iniName, char* key);
