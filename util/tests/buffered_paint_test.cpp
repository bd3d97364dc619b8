// A window painted through BufferedPaint shows what was drawn into the buffer, on the window
// colour.
#include "util/paint/buffered_paint.h"

#include <gtest/gtest.h>

#include "platform/ui/window_snapshot.h"

namespace {

constexpr char kClass[] = "VrnBufferedPaintTest";
constexpr COLORREF kDrawn = RGB(200, 0, 0);
int drawnPaints = 0;

LRESULT CALLBACK PaintProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  BufferedPaint paint(window);
  if (paint.empty()) return 0;
  ++drawnPaints;
  HDC dc = paint.Begin();
  RECT square{10, 10, 30, 30};
  HBRUSH brush = CreateSolidBrush(kDrawn);
  FillRect(dc, &square, brush);
  DeleteObject(brush);
  return 0;
}

HWND MakeWindow(int width, int height) {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &PaintProc;
    wc.lpszClassName = kClass;
    return RegisterClassA(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  HWND window = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, 0, 0, 0, nullptr);
  return window;
}

TEST(BufferedPaint, TheBufferReachesTheWindowOnTheWindowColour) {
  HWND window = MakeWindow(60, 40);
  drawnPaints = 0;
  WindowImage image = RenderWindow(window);
  ASSERT_FALSE(image.empty());
  EXPECT_GE(drawnPaints, 1);
  EXPECT_EQ(image.Count(RECT{10, 10, 30, 30}, kDrawn), 400);
  EXPECT_EQ(image.Count(RECT{40, 0, 60, 40}, GetSysColor(COLOR_WINDOW)), 800);
  DestroyWindow(window);
}

}  // namespace
