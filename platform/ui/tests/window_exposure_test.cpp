// A top-level window shown and updated is on the screen when UpdateWindow returns, as a program
// that is busy after showing its start-up picture expects: the window system has exposed it
// before the program next waits for messages.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"

namespace {

TEST(WindowExposureTest, AWindowJustShownIsOnTheScreenWhenUpdateWindowReturns) {
  HWND top = CreateWindowExA(0, TestWindowClass(), "splash", WS_POPUP, 40, 40, 120, 80, 0, 0, 0, nullptr);
  ASSERT_NE(top, 0u);
  std::shared_ptr<Window> window = FindWindowObject(top);
  ASSERT_TRUE(window && window->Outer());
  ShowWindow(top, SW_SHOW);
  UpdateWindow(top);
  QWindow* handle = window->Outer()->windowHandle();
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(handle->isExposed());
  DestroyWindow(top);
  ResetTestWindows();
}

}  // namespace
