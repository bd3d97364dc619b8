// A thread's message queue goes with the thread: the table of queues does not grow with threads
// that sent and ended (in this process or serving another's), and a post to an ended thread fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/base/last_error.h"
#include "platform/base/threads.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/child_process.h"

namespace {

constexpr UINT kPosted = WM_USER + 1;
constexpr UINT kAdd = WM_USER + 2;
constexpr UINT kCallBack = WM_USER + 3;

class ThreadQueueTest : public testing::Test {
 protected:
  void SetUp() override {
    own_ = MakeTopLevel();
    SetMessageHandler([](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (message == kAdd) return LRESULT(wParam) + lParam;
      return std::nullopt;
    });
  }
  void TearDown() override { ResetTestWindows(); }

  // Handles what other threads send until `done` is set.
  static void ServeUntil(const std::atomic<bool>& done) {
    MSG msg;
    while (!done) PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE);
  }

  HWND own_ = 0;
};

TEST_F(ThreadQueueTest, ThreadsThatSentAndEndedLeaveNoQueueBehind) {
  size_t before = ThreadQueueCount();
  DWORD ended = 0;
  for (int i = 0; i < 40; ++i) {
    std::atomic<bool> done = false;
    LRESULT answer = 0;
    std::thread sender([&] {
      ended = GetCurrentThreadId();
      answer = SendMessageA(own_, kAdd, WPARAM(i), 1);
      done = true;
    });
    ServeUntil(done);
    sender.join();
    ASSERT_EQ(answer, i + 1);
    ASSERT_EQ(ThreadQueueCount(), before) << "after thread " << i;
  }
  SetLastError(0);
  EXPECT_FALSE(PostThreadMessageA(ended, kPosted, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

TEST_F(ThreadQueueTest, APostReachesALiveThreadByItsIdAndFailsOnceItEnded) {
  std::atomic<DWORD> id = 0;
  MSG got{};
  BOOL gotResult = -1;
  std::thread waiter([&] {
    MSG msg;
    PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE);  // makes the queue
    id = GetCurrentThreadId();
    gotResult = GetMessageA(&got, 0, 0, 0);
  });
  while (id == 0) std::this_thread::yield();
  EXPECT_TRUE(PostThreadMessageA(id, kPosted, 7, 8));
  waiter.join();
  EXPECT_EQ(gotResult, TRUE);
  EXPECT_EQ(got.hwnd, 0u);
  EXPECT_EQ(got.message, kPosted);
  EXPECT_EQ(got.wParam, 7u);
  EXPECT_EQ(got.lParam, 8);

  for (DWORD gone : {DWORD(id), DWORD(0x7FFFFFF0)}) {
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageA(gone, kPosted, 0, 0)) << gone;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID) << gone;
  }
  EXPECT_TRUE(PostThreadMessageA(GetCurrentThreadId(), kPosted, 1, 2));
  MSG own;
  ASSERT_TRUE(PeekMessageA(&own, 0, kPosted, kPosted, PM_REMOVE));
  EXPECT_EQ(own.wParam, 1u);
}

TEST_F(ThreadQueueTest, ThreadsServingAnotherProcessLeaveNoQueueBehind) {
  size_t before = ThreadQueueCount();
  ChildProcess peer("platform_ui_helper", {"window_peer"});
  ASSERT_TRUE(peer.started());
  bool ok = false;
  std::string line = peer.ReadLine(10000, &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(line.rfind("ready ", 0), 0u) << line;
  HWND remote = HWND(std::stoul(line.substr(6)));
  // Each answer comes back by a send to this window, served here on a thread of its own.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(SendMessageA(remote, kCallBack, WPARAM(own_), 0), 103);
  // The serving threads end just after they have answered.
  for (int wait = 0; wait < 1000 && ThreadQueueCount() != before; ++wait) {
    usleep(10000);
  }
  EXPECT_EQ(ThreadQueueCount(), before);
  SendMessageA(remote, WM_CLOSE, 0, 0);
  EXPECT_EQ(peer.Wait(), 0);
}

}  // namespace
