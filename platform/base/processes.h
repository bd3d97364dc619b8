// Starting programs and watching processes. A program is started directly (never through a
// shell), so no text of a command line can become a command. A process handle is waitable:
// it is signalled when the process has ended, and then holds its exit code.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD PROCESS_TERMINATE = 0x0001;
inline constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
inline constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;
inline constexpr DWORD PROCESS_ALL_ACCESS = 0x001FFFFF;

inline constexpr DWORD STARTF_USESHOWWINDOW = 0x0001;

struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
using LPSTARTUPINFOA = STARTUPINFOA*;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

// Starts a program. The command line is split as command_line.h describes; without
// `applicationName` its first argument names the program. A program name without a folder
// is looked for in the program folder, then in the folders of PATH (never in the current
// folder); a name ending in ".exe" also finds the program without it. `environment` is a
// block of "NAME=value" strings ended by an empty one, or null to pass this process's;
// `currentDirectory` the child's current folder or null. The show state and the standard
// handles of `startup` are not used; no handles are inherited. Fills `information`:
// hProcess is the process, hThread another handle that waits for it. Fails with
// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED (not executable),
// ERROR_BAD_EXE_FORMAT, or ERROR_DIRECTORY for a current folder that is not one.
VRN_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                            LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                            LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startup,
                            LPPROCESS_INFORMATION information);
// Starts a program from a command line and does not wait for it. Returns a value above 31
// on success, else 0 (out of memory), ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND or
// ERROR_BAD_FORMAT. The show state is not used.
VRN_API UINT WinExec(LPCSTR commandLine, UINT show);
// The exit code of a process, or STILL_ACTIVE while it runs. A process killed by a signal
// that TerminateProcess did not send reports 128 plus the signal number; the code of a
// process this one did not start is not known once it has ended, and reads as 0.
VRN_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// Ends a process at once; its exit code becomes `exitCode`. Ending one that has already
// ended fails with ERROR_ACCESS_DENIED.
VRN_API BOOL TerminateProcess(HANDLE process, UINT exitCode);
// A handle to a running process of this user, so that it can be waited for or asked whether
// it still runs; 0 with ERROR_INVALID_PARAMETER when no process has the id, or
// ERROR_ACCESS_DENIED when it belongs to another user.
VRN_API HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD processId);
