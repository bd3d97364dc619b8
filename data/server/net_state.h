// The server-access state of a process: the message mode of the library's boxes, the
// communication flag that keeps server operations from overlapping, the synchronising and
// cancel flags, the server-access task that lets a series of record calls share one
// connection, and the running of server workers.
#pragma once

#include "platform/base/types.h"

inline constexpr int kMessageSilent = 2;

// Clears the whole state (message mode 1, no task, flags clear).
void ResetServerAccessState();

// Sets the message mode (2 silent) and returns the previous one.
VRN_API int SetMessageEnable(int mode);
VRN_API int GetMessageEnable();

// Test-and-set of the communication flag: 1 when it was clear and is now set, 0 when set.
BOOL SetNetFlag();
void ClearNetFlag();
BOOL IsNetFlag();

// The communication flag held for one operation. Take() sets the flag when it is clear; a hold
// that took it clears it when it is destroyed, whichever way the operation leaves, or earlier
// at Release() (before calls that take the flag themselves). A hold that did not take the
// flag never clears it: the flag then belongs to another operation.
class NetFlagHold {
 public:
  NetFlagHold() = default;
  ~NetFlagHold() { Release(); }
  NetFlagHold(const NetFlagHold&) = delete;
  NetFlagHold& operator=(const NetFlagHold&) = delete;

  // False when another operation holds the flag.
  bool Take();
  void Release();

 private:
  bool held_ = false;
};

// Sets the synchronising flag and returns the previous value.
int SetSynchronizing(int value);
VRN_API BOOL IsSynchronizing();

void RequestCancel();
void ClearCancel();
// Whether a cancel was requested; clears the request.
BOOL TakeCancel();
// Kept for the programs that call it; memo links need no repair.
VRN_API void ReLinkMemoData();

// The server-access task: state 0 none, 1 started, 2 with its connection open.
struct ServerTask {
  int id;
  int type;
  int state;
  HANDLE connection;
  int keepAlive;  // exchanges on the task's connection, for the keep-alive every 10th
};
VRN_API void StartServerAccessTask(int id, int type);
// Closes the task's connection when id and type match the running task and it is open; the
// task is cleared in every case.
VRN_API void EndServerAccessTask(int id, int type);
// 1 when `id` is the running task and it has started.
int IsServerTask(int id);
// Clears a started task with id 1 without closing anything (after a failed server call).
void ResetServerTask();
ServerTask CurrentServerTask();
// The exchange counter of the running task's connection.
int* ServerTaskKeepAlive();
// Records the connection a server record call opened for the running task (state 2).
void SetServerTaskConnection(HANDLE connection);

// Client mode: runs the worker on the caller's thread and returns 1. Server mode: starts it on
// a thread of its own and returns that result.
uintptr_t StartNetThread(void (*worker)(void*), unsigned stackSize, void* argument);
// Server mode: waits while the thread is still active.
void WaitNetThread(HANDLE thread);
// A worker's last step: ends the thread in server mode, stores the code in client mode.
void EndNetWorker(int code);
// The code the last worker on the caller's thread ended with.
int LastNetWorkerResult();
