// A scroll view sets its bars from its size, scrolls by lines, pages, the thumb and the wheel
// within its size, and draws in logical units shifted by the scroll position.
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// A 600 x 400 sheet with a dark square at (300, 200) to (340, 240).
class SheetView : public CScrollView {
 public:
  SheetView() = default;
  void OnDraw(CDC* dc) override {
    dc->FillSolidRect(0, 0, 600, 400, RGB(255, 255, 255));
    dc->FillSolidRect(300, 200, 40, 40, RGB(0, 0, 128));
  }
  void PostNcDestroy() override {}  // the test owns it
};

class ScrollViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0));
    ASSERT_TRUE(view_.Create(nullptr, nullptr, WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, RECT{0, 0, 200, 150}, &host_, 1));
  }
  void TearDown() override { host_.DestroyWindow(); }

  SIZE Client() {
    RECT r;
    view_.GetClientRect(&r);
    return SIZE{r.right, r.bottom};
  }

  CWnd host_;
  SheetView view_;
};

TEST_F(ScrollViewTest, BarsShowWhileTheSheetIsLargerAndCoverItAll) {
  view_.SetScrollSizes(MM_TEXT, SIZE{600, 400});
  SIZE client = Client();
  EXPECT_EQ(client.cx, 200 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(client.cy, 150 - GetSystemMetrics(SM_CYHSCROLL));
  SCROLLINFO info{};
  ASSERT_TRUE(view_.GetScrollInfo(SB_VERT, &info));
  EXPECT_EQ(info.nMax, 399);
  EXPECT_EQ(int(info.nPage), client.cy);
  EXPECT_EQ(view_.GetScrollLimit(SB_VERT), 400 - client.cy);
  // A sheet that fits takes the bars away and shows its top left again.
  view_.ScrollToPosition(POINT{100, 100});
  view_.SetScrollSizes(MM_TEXT, SIZE{100, 80});
  EXPECT_EQ(Client().cx, 200);
  EXPECT_EQ(Client().cy, 150);
  EXPECT_EQ(view_.GetScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViewTest, ScrollRequestsMoveByLinesPagesAndTheThumbWithinTheSheet) {
  view_.SetScrollSizes(MM_TEXT, SIZE{600, 400}, SIZE{50, 60}, SIZE{5, 6});
  int limit = view_.GetScrollLimit(SB_VERT);
  const struct {
    WORD code;
    int position;
    int expected;
  } cases[] = {{SB_LINEDOWN, 0, 6},      {SB_PAGEDOWN, 0, 66},  {SB_LINEUP, 0, 60},
               {SB_THUMBTRACK, 123, 123}, {SB_BOTTOM, 0, limit}, {SB_PAGEDOWN, 0, limit},
               {SB_TOP, 0, 0},            {SB_LINEUP, 0, 0}};
  for (const auto& c : cases) {
    view_.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.position), 0);
    EXPECT_EQ(view_.GetScrollPosition().y, c.expected) << c.code;
  }
  // The view's own bars, worked as a person would.
  ClickScrollBar(view_.m_hWnd, false, true);
  EXPECT_EQ(view_.GetScrollPosition().x, 5);
  DragScrollThumb(view_.m_hWnd, true, 90);
  EXPECT_EQ(view_.GetScrollPosition().y, 90);
  // The wheel scrolls three lines a notch.
  view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(view_.GetScrollPosition().y, 90 + 18);
}

TEST_F(ScrollViewTest, TheSheetIsDrawnShiftedByThePosition) {
  view_.SetScrollSizes(MM_TEXT, SIZE{600, 400});
  view_.ScrollToPosition(POINT{280, 180});
  EXPECT_EQ(view_.GetScrollPosition(), CPoint(280, 180));
  EXPECT_EQ(view_.GetDeviceScrollPosition(), CPoint(280, 180));
  view_.Invalidate();
  WindowImage image = SnapshotWindow(view_.m_hWnd, "scroll_view");
  EXPECT_EQ(image.At(19, 30), RGB(255, 255, 255));
  EXPECT_EQ(image.At(20, 20), RGB(0, 0, 128));
  EXPECT_EQ(image.At(59, 59), RGB(0, 0, 128));
  EXPECT_EQ(image.At(60, 60), RGB(255, 255, 255));
  // Beyond the sheet's end it goes no further.
  view_.ScrollToPosition(POINT{5000, 5000});
  EXPECT_EQ(view_.GetScrollPosition(), CPoint(600 - Client().cx, 400 - Client().cy));
}

TEST_F(ScrollViewTest, AMetricSheetIsMeasuredInPixelsOfTheScreen) {
  // 100 mm by 50 mm in tenths of a millimetre, y upwards.
  view_.SetScrollSizes(MM_LOMETRIC, SIZE{1000, 500});
  int mode = 0;
  SIZE total, page, line;
  view_.GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(mode, MM_LOMETRIC);
  EXPECT_NEAR(total.cx, 378, 1);  // 100 mm at 96 dots per inch
  EXPECT_NEAR(total.cy, 189, 1);
  EXPECT_EQ(page.cy, total.cy / 10);
  view_.ScrollToPosition(POINT{0, -100});  // 10 mm down the sheet
  EXPECT_NEAR(view_.GetDeviceScrollPosition().y, 38, 1);
  EXPECT_NEAR(view_.GetScrollPosition().y, -100, 3);
}

}  // namespace
