/*
 * Keeps the process-wide state of server access behind three mutexes and runs the server workers.
 * An operation sets the communication flag, usually through a hold, and others are refused until
 * it is cleared. A task goes from state 0 to 1 when started and to 2 when a connection is
 * recorded, and ending it closes that connection. Starting, waiting for and ending a worker each
 * test the client mode, so the mode must stay the same from start to end.
 */
#include "data/server/net_state.h"

#include <mutex>

#include "data/core/window_services.h"
#include "data/server/net_client.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"

namespace {

// No function here takes a second of these locks while holding one, so they have no order to keep.
std::mutex StateLock;   // message mode, synchronising flag and the task
std::mutex FlagLock;    // communication flag
std::mutex CancelLock;  // cancel request

int MessageMode = 1;
bool NetFlag = false;
int Synchronizing = 0;
bool CancelRequested = false;
ServerTask Task = {};
int WorkerResult = 0;

}  // namespace

void ResetServerAccessState() {
  {
    std::lock_guard guard(StateLock);
    MessageMode = 1;
    Synchronizing = 0;
    Task = {};
    WorkerResult = 0;
  }
  ClearNetFlag();
  ClearCancel();
}

int SetMessageEnable(int mode) {
  std::lock_guard guard(StateLock);
  int previous = MessageMode;
  MessageMode = mode;
  return previous;
}

int GetMessageEnable() {
  std::lock_guard guard(StateLock);
  return MessageMode;
}

BOOL SetNetFlag() {
  std::lock_guard guard(FlagLock);
  if (NetFlag) return FALSE;
  NetFlag = true;
  return TRUE;
}

void ClearNetFlag() {
  std::lock_guard guard(FlagLock);
  NetFlag = false;
}

BOOL IsNetFlag() {
  std::lock_guard guard(FlagLock);
  return NetFlag ? TRUE : FALSE;
}

bool NetFlagHold::Take() {
  // A repeated call on a hold that already has the flag must not test it again, or the hold would
  // be refused by its own flag.
  if (!held_) held_ = SetNetFlag() != FALSE;
  return held_;
}

void NetFlagHold::Release() {
  if (held_) ClearNetFlag();
  held_ = false;
}

int SetSynchronizing(int value) {
  std::lock_guard guard(StateLock);
  int previous = Synchronizing;
  Synchronizing = value;
  return previous;
}

BOOL IsSynchronizing() {
  std::lock_guard guard(StateLock);
  return Synchronizing != 0 ? TRUE : FALSE;
}

void RequestCancel() {
  std::lock_guard guard(CancelLock);
  CancelRequested = true;
}

void ClearCancel() {
  std::lock_guard guard(CancelLock);
  CancelRequested = false;
}

BOOL TakeCancel() {
  std::lock_guard guard(CancelLock);
  bool requested = CancelRequested;
  CancelRequested = false;
  return requested ? TRUE : FALSE;
}

void ReLinkMemoData() {}

void StartServerAccessTask(int id, int type) {
  std::lock_guard guard(StateLock);
  Task = {id, type, 1, 0, 0};
}

void EndServerAccessTask(int id, int type) {
  ServerTask ended;
  {
    // The task is copied and cleared under the lock but closed after it, so a slow network call
    // does not block the other state calls.
    std::lock_guard guard(StateLock);
    ended = Task;
    Task = {};
  }
  if (ended.id == id && ended.type == type && ended.state == 2) {
    int error = 0;
    Net().CloseConnectServer(ended.connection, 0, &error);
  }
}

int IsServerTask(int id) {
  std::lock_guard guard(StateLock);
  return Task.id == id && Task.state != 0 ? 1 : 0;
}

void ResetServerTask() {
  std::lock_guard guard(StateLock);
  if (Task.id == 1 && Task.state != 0) Task = {};
}

ServerTask CurrentServerTask() {
  std::lock_guard guard(StateLock);
  return Task;
}

int* ServerTaskKeepAlive() {
  std::lock_guard guard(StateLock);
  return &Task.keepAlive;
}

void SetServerTaskConnection(HANDLE connection) {
  std::lock_guard guard(StateLock);
  // Without a started task the connection is not recorded, and closing it stays with the caller.
  if (Task.state == 0) return;
  Task.connection = connection;
  Task.state = 2;
}

uintptr_t StartNetThread(void (*worker)(void*), unsigned stackSize, void* argument) {
  // Here the worker has finished before the call returns, and the 1 is no thread handle, which is
  // why the wait returns at once in client mode.
  if (IsClientNetMode()) {
    worker(argument);
    return 1;
  }
  return _beginthread(worker, stackSize, argument);
}

void WaitNetThread(HANDLE thread) {
  if (IsClientNetMode() || thread == 0) return;
  DWORD code = 0;
  // The caller's windows stay alive while the worker runs.
  const WindowServices* windows = InstalledWindowServices();
  // Polls every 100 ms, and a failing exit-code query ends the wait too.
  while (GetExitCodeThread(thread, &code) && code == STILL_ACTIVE) {
    if (windows != nullptr && windows->pumpMessages) windows->pumpMessages();
    Sleep(100);
  }
}

void EndNetWorker(int code) {
  // ExitThread does not return, so it must come before the lock is taken: a guard alive at that
  // point would never release it.
  if (!IsClientNetMode()) ExitThread(static_cast<DWORD>(code));
  std::lock_guard guard(StateLock);
  WorkerResult = code;
}

int LastNetWorkerResult() {
  std::lock_guard guard(StateLock);
  return WorkerResult;
}
