// The split bar the modules' screens share, under both rules they use: the memo pad's (the
// limits bound the distance dragged, the release reports it unbounded and always posts) and the
// address book's (the limits bound the pointer in the bar, a release reports the bounded
// distance and posts only after a move); the sizing cursor of each direction; Tab moves on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/ui.h"
#include "util/controls/pane_split_bar.h"

namespace {

constexpr UINT kCommand = 1020;

// A screen that records the commands its bars post.
class Screen : public CWnd {
 public:
  std::vector<UINT> posted;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    posted.push_back(LOWORD(wParam));
    return TRUE;
  }
};

COLORREF Shade(HDC) { return RGB(128, 128, 128); }

SplitBarRules MemoRules() { return SplitBarRules{true, true, nullptr, RGB(0, 0, 0)}; }
SplitBarRules AddressRules() { return SplitBarRules{false, false, &Shade, RGB(0, 0, 0)}; }

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class PaneSplitBarTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen_.CreateEx(0, nullptr, "screen", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, 0, 0));
  }
  void TearDown() override {
    bar_.reset();
    screen_.DestroyWindow();
  }
  CPaneSplitBar& Bar(const SplitBarRules& rules, int orientation) {
    bar_ = std::make_unique<CPaneSplitBar>();
    EXPECT_TRUE(bar_->CreateBar(&screen_, kCommand, orientation, rules));
    ::MoveWindow(bar_->m_hWnd, 200, 2, 3, 396, TRUE);
    bar_->SetSplitPos(200, 0);
    bar_->SetDragLimits(RECT{-150, -50, 300, 100});
    return *bar_;
  }
  void Press(POINT at) { ::SendMessageA(bar_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
  void Move(POINT to) { ::SendMessageA(bar_->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x & 0xFFFF, to.y & 0xFFFF)); }
  void Release(POINT at) {
    ::SendMessageA(bar_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(at.x & 0xFFFF, at.y & 0xFFFF));
    Pump();
  }

  Screen screen_;
  std::unique_ptr<CPaneSplitBar> bar_;
};

TEST_F(PaneSplitBarTest, EachRuleBoundsTheLineAndReportsTheReleaseAsItsScreenExpects) {
  struct Case {
    const char* what;
    bool memoRules;
    POINT press, move, release;
    int drawnX;     // where the line stands after the move
    int reportedX;  // the distance reported; -9999: nothing posted
  } cases[] = {
      {"memo pad: a drag within the limits", true, {1, 100}, {81, 100}, {81, 100}, 80, 80},
      {"memo pad: the line stops at the limit, the release goes unbounded", true, {1, 100}, {3000, 100}, {3000, 100},
       300, 2999},
      {"memo pad: past the left limit", true, {1, 100}, {-3000, 100}, {-3000, 100}, -150, -3001},
      {"memo pad: a release where it was pressed posts too", true, {1, 100}, {1, 100}, {1, 100}, 0, 0},
      {"address book: a drag within the limits", false, {1, 100}, {81, 100}, {81, 100}, 81, 80},
      {"address book: the pointer stops at the limit", false, {1, 100}, {3000, 100}, {3000, 100}, 300, 299},
      {"address book: a release where it was pressed posts nothing", false, {1, 100}, {1, 100}, {1, 100}, 1, -9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPaneSplitBar& bar = Bar(c.memoRules ? MemoRules() : AddressRules(), 0);
    screen_.posted.clear();
    Press(c.press);
    EXPECT_EQ(::GetCapture(), bar.m_hWnd);
    Move(c.move);
    EXPECT_EQ(bar.DrawnOffset().x, c.drawnX);
    Release(c.release);
    EXPECT_NE(::GetCapture(), bar.m_hWnd);
    if (c.reportedX == -9999) {
      EXPECT_TRUE(screen_.posted.empty());
    } else {
      EXPECT_EQ(screen_.posted, std::vector<UINT>{kCommand});
      EXPECT_EQ(bar.GetDragOffset().x, c.reportedX);
    }
  }
}

TEST_F(PaneSplitBarTest, AnUpAndDownBarBoundsOnlyItsHeightAndMovesWithoutTheButtonNothing) {
  CPaneSplitBar& bar = Bar(MemoRules(), 1);
  Press(POINT{10, 1});
  Move(POINT{500, 400});
  EXPECT_EQ(bar.DrawnOffset().y, 100) << "the bottom limit";
  // A move without the left button draws nothing.
  ::SendMessageA(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 30));
  EXPECT_EQ(bar.DrawnOffset().y, 100);
  Release(POINT{10, 31});
  EXPECT_EQ(bar.GetDragOffset().y, 30);
}

TEST_F(PaneSplitBarTest, ItsColourComesFromItsRulesAndTabMovesTheFocusOn) {
  CPaneSplitBar& bar = Bar(AddressRules(), 0);
  CButton next;
  ASSERT_TRUE(next.Create("次", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{300, 10, 360, 30}, &screen_, 7));
  DRAWITEMSTRUCT item{};
  HDC dc = ::GetDC(screen_.m_hWnd);
  item.hDC = dc;
  item.rcItem = RECT{0, 0, 3, 50};
  bar.DrawItem(&item);
  EXPECT_EQ(::GetPixel(dc, 1, 10), RGB(128, 128, 128));
  ::ReleaseDC(screen_.m_hWnd, dc);
  ::SetFocus(bar.m_hWnd);
  ::SendMessageA(bar.m_hWnd, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(::GetFocus(), next.m_hWnd);
  next.DestroyWindow();
}

}  // namespace
