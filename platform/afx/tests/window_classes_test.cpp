// Windows made without a class name get the library's classes, PreCreateWindow decides what
// is made, and AfxRegisterWndClass names one class per set of values.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/afx.h"

namespace {

std::string ClassOf(HWND hwnd) {
  char name[128] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

WNDCLASSA InfoOf(HWND hwnd) {
  WNDCLASSA info{};
  GetClassInfoA(0, ClassOf(hwnd).c_str(), &info);
  return info;
}

TEST(WindowClasses, AWindowMadeWithoutAClassNameGetsTheLibrarysPlainClass) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "親", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "子", WS_VISIBLE, RECT{10, 10, 60, 40}, &parent, 7));
  EXPECT_EQ(child.GetDlgCtrlID(), 7);
  EXPECT_EQ(child.GetParent(), &parent);
  EXPECT_EQ(ClassOf(child.m_hWnd), AfxPlainWndClass());
  WNDCLASSA info = InfoOf(child.m_hWnd);
  EXPECT_EQ(info.style & CS_DBLCLKS, UINT(CS_DBLCLKS));
  EXPECT_EQ(info.hCursor, LoadCursorA(0, LPCSTR(IDC_ARROW)));
  child.DestroyWindow();
  parent.DestroyWindow();
}

TEST(WindowClasses, FramesGetTheFrameOrViewClassWithTheWindowColour) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "枠"));
  WNDCLASSA info = InfoOf(frame->m_hWnd);
  EXPECT_EQ(ClassOf(frame->m_hWnd), AfxFrameOrViewClass());
  EXPECT_EQ(info.hbrBackground, HBRUSH(COLOR_WINDOW + 1));
  EXPECT_EQ(info.style & (CS_HREDRAW | CS_VREDRAW), UINT(CS_HREDRAW | CS_VREDRAW));
  frame->DestroyWindow();  // deletes itself
}

TEST(WindowClasses, RegisteringTheSameValuesGivesTheSameClassAndOthersAnother) {
  HCURSOR cross = LoadCursorA(0, LPCSTR(IDC_CROSS));
  LPCSTR first = AfxRegisterWndClass(CS_DBLCLKS, cross, HBRUSH(COLOR_BTNFACE + 1));
  LPCSTR again = AfxRegisterWndClass(CS_DBLCLKS, cross, HBRUSH(COLOR_BTNFACE + 1));
  LPCSTR other = AfxRegisterWndClass(CS_DBLCLKS, cross);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, again);
  EXPECT_STRNE(first, other);
  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(0, first, &info));
  EXPECT_EQ(info.style, UINT(CS_DBLCLKS));
  EXPECT_EQ(info.hCursor, cross);
  EXPECT_EQ(info.hbrBackground, HBRUSH(COLOR_BTNFACE + 1));
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, first, "", WS_POPUP, 0, 0, 10, 10, 0, 0));
  EXPECT_EQ(ClassOf(window.m_hWnd), first);
  window.DestroyWindow();
}

// PreCreateWindow as a derived class writes it: its own class and style, or a refusal.
class Chosen : public CWnd {
 public:
  bool refuse = false;
  int ended = 0;
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override {
    if (refuse) return FALSE;
    cs.lpszClass = AfxRegisterWndClass(0, 0, HBRUSH(COLOR_BTNFACE + 1));
    cs.style |= WS_VISIBLE;
    cs.cx = 77;
    return TRUE;
  }
  void PostNcDestroy() override { ++ended; }
};

TEST(WindowClasses, PreCreateWindowDecidesWhatIsMadeAndMayRefuse) {
  Chosen window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, 0, 0));
  EXPECT_EQ(InfoOf(window.m_hWnd).hbrBackground, HBRUSH(COLOR_BTNFACE + 1));
  EXPECT_TRUE(window.IsWindowVisible());
  RECT r;
  window.GetWindowRect(&r);
  EXPECT_EQ(r.right - r.left, 77);
  window.DestroyWindow();
  EXPECT_EQ(window.ended, 1);

  Chosen refused;
  refused.refuse = true;
  EXPECT_FALSE(refused.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, 0, 0));
  EXPECT_EQ(refused.m_hWnd, HWND(0));
  EXPECT_EQ(refused.ended, 1);  // the object hears that no window will come
}

TEST(WindowClasses, AnUnknownClassIsRefusedAndTheObjectHearsIt) {
  struct Counting : CWnd {
    int ended = 0;
    void PostNcDestroy() override { ++ended; }
  } window;
  EXPECT_FALSE(window.CreateEx(0, "VrnNoSuchClass", "", WS_POPUP, 0, 0, 10, 10, 0, 0));
  EXPECT_EQ(window.m_hWnd, HWND(0));
  EXPECT_EQ(window.ended, 1);
}

}  // namespace
