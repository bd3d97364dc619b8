// A window answers for the thread that made it with the id GetCurrentThreadId gives there, so
// that code can tell whether it runs on a window's thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/base/threads.h"
#include "platform/ui/tests/test_window.h"

namespace {

TEST(WindowThreadTest, AWindowsThreadIsTheThreadThatMadeIt) {
  HWND window = MakeTopLevel();
  DWORD process = 0;
  EXPECT_EQ(GetWindowThreadProcessId(window, &process), GetCurrentThreadId());
  EXPECT_EQ(process, DWORD(getpid()));
  DWORD other = 0;
  DWORD seenThere = 0;
  std::thread worker([&] {
    other = GetCurrentThreadId();
    seenThere = GetWindowThreadProcessId(window, nullptr);
  });
  worker.join();
  EXPECT_NE(other, GetCurrentThreadId());
  EXPECT_EQ(seenThere, GetCurrentThreadId()) << "the same answer on any thread";
  EXPECT_EQ(GetWindowThreadProcessId(HWND(0x7FFFFFF0), nullptr), 0u);
  ResetTestWindows();
}

}  // namespace
