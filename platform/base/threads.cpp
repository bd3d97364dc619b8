#include "platform/base/threads.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

thread_local DWORD CurrentThreadId = 0;

struct ThreadState {
  std::mutex lock;
  std::condition_variable changed;
  std::function<DWORD()> body;
  DWORD exitCode = STILL_ACTIVE;
  bool finished = false;
  DWORD suspendCount = 0;
  int priority = THREAD_PRIORITY_NORMAL;
  DWORD threadId = 0;
  HANDLE closeWhenDone = 0;  // the handle that _beginthread's run-time closes itself
};

class ThreadObject : public KernelObject {
 public:
  explicit ThreadObject(std::shared_ptr<ThreadState> state) : state(std::move(state)) {}

  DWORD Wait(DWORD milliseconds) override {
    std::unique_lock guard(state->lock);
    auto done = [&] { return state->finished; };
    if (milliseconds == INFINITE) {
      state->changed.wait(guard, done);
    } else if (!state->changed.wait_for(guard, std::chrono::milliseconds(milliseconds), done)) {
      return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
  }

  std::shared_ptr<ThreadState> state;
};

thread_local ThreadState* t_current = nullptr;

// Marks the thread ended however it leaves its body: by returning or by ExitThread.
struct FinishOnExit {
  std::shared_ptr<ThreadState> state;
  ~FinishOnExit() {
    // The run-time's own handle goes before the thread counts as ended, so that a caller who
    // polls it while it reports STILL_ACTIVE stops because the handle is gone.
    HANDLE closeWhenDone;
    {
      std::lock_guard guard(state->lock);
      closeWhenDone = state->closeWhenDone;
    }
    if (closeWhenDone != 0) RemoveHandle(closeWhenDone);
    std::lock_guard guard(state->lock);
    state->finished = true;
    state->changed.notify_all();
  }
};

void* RunThread(void* raw) {
  std::unique_ptr<std::shared_ptr<ThreadState>> owned(static_cast<std::shared_ptr<ThreadState>*>(raw));
  FinishOnExit finish{*owned};
  owned.reset();
  ThreadState& state = *finish.state;
  t_current = &state;
  std::function<DWORD()> body;
  {
    std::unique_lock guard(state.lock);
    state.threadId = GetCurrentThreadId();
    state.changed.notify_all();
    state.changed.wait(guard, [&] { return state.suspendCount == 0; });
    body = std::move(state.body);
  }
  DWORD code = body();
  std::lock_guard guard(state.lock);
  state.exitCode = code;
  return nullptr;
}

// Starts a thread running `body`; returns its handle or 0.
HANDLE StartThread(std::function<DWORD()> body, SIZE_T stackSize, bool suspended, bool closeWhenDone,
                   DWORD* threadId) {
  auto state = std::make_shared<ThreadState>();
  state->body = std::move(body);
  state->suspendCount = suspended ? 1 : 0;
  HANDLE handle = AddHandle(std::make_shared<ThreadObject>(state));
  if (handle == 0) return 0;
  if (closeWhenDone) state->closeWhenDone = handle;

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  size_t defaultSize = 0;
  pthread_attr_getstacksize(&attributes, &defaultSize);
  if (stackSize > defaultSize) pthread_attr_setstacksize(&attributes, stackSize);
  auto* argument = new std::shared_ptr<ThreadState>(state);
  pthread_t thread;
  int error = pthread_create(&thread, &attributes, RunThread, argument);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    delete argument;
    RemoveHandle(handle);
    SetLastError(error == EAGAIN ? ERROR_NOT_ENOUGH_MEMORY : ErrorFromErrno(error));
    return 0;
  }
  // The id comes from the thread itself, which reports it before its body runs.
  std::unique_lock guard(state->lock);
  state->changed.wait(guard, [&] { return state->threadId != 0; });
  if (threadId != nullptr) *threadId = state->threadId;
  return handle;
}

std::shared_ptr<ThreadState> FindThread(HANDLE handle) {
  auto object = FindHandleAs<ThreadObject>(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return object->state;
}

[[noreturn]] void EndCurrentThread(DWORD exitCode) {
  if (t_current != nullptr) {
    std::lock_guard guard(t_current->lock);
    t_current->exitCode = exitCode;
  }
  pthread_exit(nullptr);
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD threadId) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return StartThread([start, parameter] { return start(parameter); }, stackSize, (flags & CREATE_SUSPENDED) != 0,
                     false, threadId);
}

void ExitThread(DWORD exitCode) { EndCurrentThread(exitCode); }

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  auto state = FindThread(thread);
  if (!state) return FALSE;
  if (exitCode == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  std::lock_guard guard(state->lock);
  *exitCode = state->finished ? state->exitCode : STILL_ACTIVE;
  return TRUE;
}

DWORD ResumeThread(HANDLE thread) {
  auto state = FindThread(thread);
  if (!state) return 0xFFFFFFFFu;
  std::lock_guard guard(state->lock);
  DWORD previous = state->suspendCount;
  if (previous > 0 && --state->suspendCount == 0) state->changed.notify_all();
  return previous;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
  auto state = FindThread(thread);
  if (!state) return FALSE;
  if (priority < THREAD_PRIORITY_IDLE || priority > THREAD_PRIORITY_TIME_CRITICAL) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  std::lock_guard guard(state->lock);
  state->priority = priority;
  return TRUE;
}

int GetThreadPriority(HANDLE thread) {
  auto state = FindThread(thread);
  if (!state) return THREAD_PRIORITY_ERROR_RETURN;
  std::lock_guard guard(state->lock);
  return state->priority;
}

DWORD GetCurrentThreadId() {
  // Asked at every take and release of a mutex: the id is kept per thread rather than asked of
  // the kernel each time. A forked child's one thread has a new id, so the fork forgets it.
  static const bool forgetOnFork = pthread_atfork(nullptr, nullptr, [] { CurrentThreadId = 0; }) == 0;
  (void)forgetOnFork;
  if (CurrentThreadId == 0) CurrentThreadId = static_cast<DWORD>(gettid());
  return CurrentThreadId;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

uintptr_t _beginthread(void (*start)(void*), unsigned stackSize, void* argument) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return static_cast<uintptr_t>(-1);
  }
  HANDLE handle = StartThread(
      [start, argument]() -> DWORD {
        start(argument);
        return 0;
      },
      stackSize, false, true, nullptr);
  return handle == 0 ? static_cast<uintptr_t>(-1) : handle;
}

uintptr_t _beginthreadex(void*, unsigned stackSize, unsigned (*start)(void*), void* argument, unsigned flags,
                         unsigned* threadId) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD id = 0;
  HANDLE handle = StartThread([start, argument]() -> DWORD { return start(argument); }, stackSize,
                              (flags & CREATE_SUSPENDED) != 0, false, &id);
  if (handle != 0 && threadId != nullptr) *threadId = id;
  return handle;
}

void _endthread() { EndCurrentThread(0); }

void _endthreadex(unsigned exitCode) { EndCurrentThread(exitCode); }
