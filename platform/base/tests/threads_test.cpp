#include "platform/base/threads.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/base/event.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

struct Destroyed {
  bool* flag;
  ~Destroyed() { *flag = true; }
};

DWORD ReturnParameter(LPVOID parameter) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(parameter)); }

DWORD WaitForEventThenReturn7(LPVOID event) {
  WaitForSingleObject(static_cast<HANDLE>(reinterpret_cast<uintptr_t>(event)), INFINITE);
  return 7;
}

DWORD ExitThroughExitThread(LPVOID flag) {
  Destroyed guard{static_cast<bool*>(flag)};
  ExitThread(42);
}

DWORD RecordThreadId(LPVOID out) {
  *static_cast<DWORD*>(out) = GetCurrentThreadId();
  return 0;
}

TEST(Threads, HandleIsSignalledWhenTheThreadEndsAndKeepsItsExitCode) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE thread = CreateThread(nullptr, 0, WaitForEventThenReturn7, reinterpret_cast<LPVOID>(uintptr_t(event)), 0,
                               nullptr);
  ASSERT_NE(thread, 0u);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  SetEvent(event);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  CloseHandle(thread);
  CloseHandle(event);
}

TEST(Threads, ExitThreadUnwindsTheStackAndSetsTheCode) {
  bool destroyed = false;
  HANDLE thread = CreateThread(nullptr, 0, ExitThroughExitThread, &destroyed, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(destroyed);
  CloseHandle(thread);
}

TEST(Threads, ReportsTheNewThreadsIdAndALargeStackIsGiven) {
  DWORD seen = 0, reported = 0;
  HANDLE thread = CreateThread(nullptr, 16 << 20, RecordThreadId, &seen, 0, &reported);
  ASSERT_NE(thread, 0u);
  WaitForSingleObject(thread, INFINITE);
  EXPECT_EQ(seen, reported);
  EXPECT_NE(reported, GetCurrentThreadId());
  EXPECT_NE(GetCurrentProcessId(), 0u);
  CloseHandle(thread);
}

// The id is the kernel's thread id: another thread has another, and a forked child's thread
// its own, not the one its parent's thread had.
TEST(Threads, TheCurrentThreadIdIsTheKernelsInThreadsAndForkedChildren) {
  DWORD own = GetCurrentThreadId();
  EXPECT_EQ(own, static_cast<DWORD>(gettid()));
  EXPECT_EQ(GetCurrentThreadId(), own);
  DWORD other = 0;
  std::thread([&] { other = GetCurrentThreadId(); }).join();
  EXPECT_NE(other, own);
  EXPECT_NE(other, 0u);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(GetCurrentThreadId() == static_cast<DWORD>(gettid()) && GetCurrentThreadId() != own ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Threads, ASuspendedThreadRunsOnlyAfterResume) {
  HANDLE thread = CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(uintptr_t(5)),
                               CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, 0u);
  EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_IDLE));
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_IDLE);
  EXPECT_EQ(WaitForSingleObject(thread, 50), WAIT_TIMEOUT);
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(ResumeThread(thread), 0u);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 5u);
  CloseHandle(thread);
}

TEST(Threads, CallsOnHandlesThatAreNotThreadsFail) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD code = 0;
  for (HANDLE h : {event, HANDLE(0), HANDLE(0x7654320)}) {
    SetLastError(0);
    EXPECT_FALSE(GetExitCodeThread(h, &code));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(ResumeThread(h), 0xFFFFFFFFu);
    EXPECT_FALSE(SetThreadPriority(h, THREAD_PRIORITY_NORMAL));
  }
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  CloseHandle(event);
}

struct RuntimeThreadArgs {
  HANDLE go;
  HANDLE done;
  std::atomic<int> ran{0};
};

void RuntimeThread(void* raw) {
  auto* args = static_cast<RuntimeThreadArgs*>(raw);
  WaitForSingleObject(args->go, INFINITE);
  ++args->ran;
  SetEvent(args->done);
}

TEST(Threads, BeginThreadsHandleIsClosedByTheRunTimeWhenTheThreadEnds) {
  RuntimeThreadArgs args;
  args.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  args.done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  uintptr_t thread = _beginthread(RuntimeThread, 0, &args);
  ASSERT_NE(thread, static_cast<uintptr_t>(-1));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(HANDLE(thread), &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  SetEvent(args.go);
  WaitForSingleObject(args.done, INFINITE);
  // The run-time closes the handle as the thread ends; a caller polling for STILL_ACTIVE stops.
  while (GetExitCodeThread(HANDLE(thread), &code) && code == STILL_ACTIVE) WaitForSingleObject(args.go, 1);
  EXPECT_FALSE(GetExitCodeThread(HANDLE(thread), &code));
  EXPECT_EQ(args.ran, 1);
  CloseHandle(args.go);
  CloseHandle(args.done);
}

unsigned EndThroughEndThreadEx(void*) { _endthreadex(9); }

TEST(Threads, BeginThreadExGivesAHandleTheCallerCloses) {
  unsigned id = 0;
  uintptr_t thread = _beginthreadex(nullptr, 0, EndThroughEndThreadEx, nullptr, 0, &id);
  ASSERT_NE(thread, 0u);
  EXPECT_NE(id, 0u);
  ASSERT_EQ(WaitForSingleObject(HANDLE(thread), INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(HANDLE(thread), &code));
  EXPECT_EQ(code, 9u);
  EXPECT_TRUE(CloseHandle(HANDLE(thread)));
}

}  // namespace
