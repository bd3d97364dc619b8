// Windows of other processes of the session. Each process that has windows listens on a local
// socket in the session's runtime folder; the registry there records which process took each
// block of window handles and the class and title of every top-level window, so that
// FindWindowA, IsWindow, SendMessageA, PostMessageA and WM_COPYDATA reach other processes.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ui_types.h"

struct Window;

struct COPYDATASTRUCT {
  ULONG_PTR dwData;
  DWORD cbData;
  PVOID lpData;
};
using PCOPYDATASTRUCT = COPYDATASTRUCT*;

// The largest WM_COPYDATA block that travels between processes.
inline constexpr DWORD kMaxCopyDataBytes = 16u << 20;

// Records that this process owns a block of window handles, and starts listening; the first
// time, it removes what processes that are gone left in the registry.
void ClaimHandleBlock(uint32_t block);
// Removes the registry's records of processes that are gone (ended, or killed though the system
// may still be taking them down): their sockets, blocks of handles and top-level windows, and
// records they left half written. How many were removed.
int RemoveRecordsOfGoneProcesses();
// Publishes or withdraws a top-level window's class and title for other processes.
void PublishTopLevel(const Window& window);
void WithdrawTopLevel(HWND hwnd);
// True when the handle belongs to a live window of another process.
bool IsRemoteWindow(HWND hwnd);
// A top-level window of another process with this class and title (null: any), or 0.
HWND FindRemoteWindow(const char* className, const char* windowName);
// The process that serves a window of another process, as the kernel reports the peer of its
// socket; 0 when the window's process is gone or is not the one the registry names for it.
DWORD RemoteWindowProcessId(HWND hwnd);
// Sends to a window of another process and waits for its answer, handling what is sent to
// this thread meanwhile. Pointers do not travel: only WM_COPYDATA carries a block. False when
// the window is gone.
bool SendRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// Posts to a window of another process; false when it is gone.
bool PostRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
