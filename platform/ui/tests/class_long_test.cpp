// A class's background brush and cursor changed through one window serve every window of the
// class from their next erase and cursor request, and unknown indexes and windows are refused.
#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(128, 128, 128);

const char* WhiteArrowClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hCursor = LoadCursorA(0, LPCSTR(IDC_ARROW));
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "VrnClassLongWindow";
    RegisterClassA(&wc);
    return "VrnClassLongWindow";
  }();
  return name;
}

class ClassLongTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(300, 100);
    for (int i = 0; i < 2; ++i) {
      windows_[i] = CreateWindowExA(0, WhiteArrowClass(), "", WS_CHILD | WS_VISIBLE, 10 + 140 * i, 10, 120, 60,
                                    parent_, HMENU(i + 1), 0, nullptr);
    }
  }
  void TearDown() override {
    // The class outlives the test: put its values back for the next one.
    SetClassLongA(windows_[0], GCL_HBRBACKGROUND, LONG(GetStockObject(WHITE_BRUSH)));
    SetClassLongA(windows_[0], GCL_HCURSOR, LONG(LoadCursorA(0, LPCSTR(IDC_ARROW))));
    ResetTestWindows();
  }
  int Painted(HWND window, COLORREF color) {
    InvalidateRect(window, nullptr, TRUE);
    WindowImage image = RenderWindow(window);
    return image.Count(RECT{0, 0, image.width, image.height}, color);
  }

  HWND parent_ = 0;
  HWND windows_[2] = {};
};

TEST_F(ClassLongTest, TheBrushChangedThroughOneWindowErasesEveryWindowOfTheClass) {
  HBRUSH white = HBRUSH(GetStockObject(WHITE_BRUSH));
  HBRUSH gray = HBRUSH(GetStockObject(GRAY_BRUSH));
  EXPECT_EQ(GetClassLongA(windows_[1], GCL_HBRBACKGROUND), DWORD(white));
  EXPECT_EQ(Painted(windows_[1], kWhite), 120 * 60);
  EXPECT_EQ(SetClassLongA(windows_[0], GCL_HBRBACKGROUND, LONG(gray)), DWORD(white));
  EXPECT_EQ(GetClassLongA(windows_[1], GCL_HBRBACKGROUND), DWORD(gray));
  EXPECT_EQ(Painted(windows_[1], kGray), 120 * 60);
  // Putting the old brush back, as the frame does after its progress display, restores it.
  EXPECT_EQ(SetClassLongA(windows_[1], GCL_HBRBACKGROUND, LONG(white)), DWORD(gray));
  EXPECT_EQ(Painted(windows_[0], kWhite), 120 * 60);
}

TEST_F(ClassLongTest, TheCursorChangedThroughOneWindowIsShownOverEveryWindowOfTheClass) {
  HCURSOR arrow = LoadCursorA(0, LPCSTR(IDC_ARROW));
  HCURSOR wait = LoadCursorA(0, LPCSTR(IDC_WAIT));
  ASSERT_NE(arrow, wait);
  EXPECT_EQ(SetClassLongA(windows_[0], GCL_HCURSOR, LONG(wait)), DWORD(arrow));
  for (HWND window : windows_) {
    SetCursor(arrow);
    EXPECT_TRUE(DefWindowProcA(window, WM_SETCURSOR, WPARAM(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), wait);
  }
  // A class without a cursor leaves the cursor as it is.
  EXPECT_EQ(SetClassLongA(windows_[1], GCL_HCURSOR, 0), DWORD(wait));
  SetCursor(arrow);
  EXPECT_FALSE(DefWindowProcA(windows_[0], WM_SETCURSOR, WPARAM(windows_[0]), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(ClassLongTest, UnknownIndexesAndWindowsAreRefused) {
  struct Case {
    HWND window;
    int index;
    DWORD error;
  };
  const Case kCases[] = {
      {windows_[0], -26, ERROR_INVALID_INDEX},  // the class style is not kept
      {windows_[0], 4, ERROR_INVALID_INDEX},    // no class extra bytes
      {HWND(0x7FFFFFF0), GCL_HCURSOR, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (const Case& c : kCases) {
    SetLastError(0);
    EXPECT_EQ(GetClassLongA(c.window, c.index), 0u);
    EXPECT_EQ(GetLastError(), c.error);
    SetLastError(0);
    EXPECT_EQ(SetClassLongA(c.window, c.index, 5), 0u);
    EXPECT_EQ(GetLastError(), c.error);
  }
  EXPECT_EQ(GetClassLongA(windows_[0], GCL_HBRBACKGROUND), DWORD(GetStockObject(WHITE_BRUSH)));
}

}  // namespace
