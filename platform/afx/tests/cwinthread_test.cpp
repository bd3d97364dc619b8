// A class-library thread object with a thread of its own: created suspended it waits for
// ResumeThread, runs its Run as the current thread, and ends with Run's result.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/afx/afx.h"
#include "platform/base/handle_table.h"
#include "platform/base/threads.h"

namespace {

class CountingThread : public CWinThread {
 public:
  // Runs on the new thread and notes which object that thread takes for its own. The 7 becomes the
  // thread's exit code.
  int Run() override {
    ranAs = AfxGetThread();
    runs++;
    return 7;
  }
  // Atomic because the worker writes these while they belong to an object on the test's thread.
  std::atomic<CWinThread*> ranAs{nullptr};
  std::atomic<int> runs{0};
};

class FailingStartThread : public CountingThread {
 public:
  // FALSE skips Run, and the exit code then comes from ExitInstance: 3, with runs still 0.
  BOOL InitInstance() override { return FALSE; }
  int ExitInstance() override { return 3; }
};

TEST(CWinThreadTest, ASuspendedThreadRunsOnceResumedAndEndsWithRunsResult) {
  CWinThread* own = AfxGetThread();
  CountingThread thread;
  // The object is on the stack, so it must not delete itself when the thread ends; its handle is
  // also still needed for the exit code.
  thread.m_bAutoDelete = FALSE;
  ASSERT_TRUE(thread.CreateThread(CREATE_SUSPENDED));
  ASSERT_NE(thread.m_hThread, 0u);
  // A wait of 0 only asks for the state: a suspended thread hasn't ended, so it times out.
  EXPECT_EQ(WaitForSingleObject(thread.m_hThread, 0), WAIT_TIMEOUT) << "it waits for ResumeThread";
  EXPECT_TRUE(thread.SetThreadPriority(THREAD_PRIORITY_IDLE));
  thread.ResumeThread();
  ASSERT_EQ(WaitForSingleObject(thread.m_hThread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread.m_hThread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(thread.runs, 1);
  EXPECT_EQ(thread.ranAs, &thread);
  EXPECT_EQ(AfxGetThread(), own) << "the thread that made the worker stays its own";
}

TEST(CWinThreadTest, AFailedStartRunsNothingAndEndsWithExitInstance) {
  FailingStartThread thread;
  thread.m_bAutoDelete = FALSE;
  ASSERT_TRUE(thread.CreateThread());
  ASSERT_EQ(WaitForSingleObject(thread.m_hThread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread.m_hThread, &code));
  EXPECT_EQ(code, 3u);
  EXPECT_EQ(thread.runs, 0);
}

}  // namespace
