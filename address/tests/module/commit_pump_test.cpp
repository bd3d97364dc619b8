// The pump inside a long commit keeps the windows painting, but a close or a command posted
// meanwhile waits for the commit: the program cannot end, nor start another command, under it.
#include <gtest/gtest.h>

#include <vector>

#include "address/data/commit_pump.h"
#include "platform/ui/ui.h"
#include "util/tests/test_windows.h"

namespace {

std::vector<UINT> received;

LRESULT CALLBACK Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE || message == WM_COMMAND || message == WM_TIMER || message == WM_SYSCOMMAND) {
    received.push_back(message);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(CommitPumpTest, ACloseOrCommandPostedDuringTheCommitWaitsForItsEnd) {
  TestWindows windows;
  HWND window = windows.TopLevel();
  SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(&Recording));
  received.clear();
  PostMessageA(window, WM_COMMAND, 32817, 0);
  PostMessageA(window, WM_TIMER, 1, 0);
  PostMessageA(window, WM_CLOSE, 0, 0);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  // Each record of a commit pumps; what waits is still there after the last.
  PumpCommitMessages();
  PumpCommitMessages();
  EXPECT_EQ(received, std::vector<UINT>{WM_TIMER});
  // Once the commit is done the program's own loop handles them in their order.
  MSG message;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(received, (std::vector<UINT>{WM_TIMER, WM_COMMAND, WM_CLOSE, WM_SYSCOMMAND}));
}

}  // namespace
