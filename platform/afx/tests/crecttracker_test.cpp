// The tracker finds its handles and inside, follows a person's drag to move or size the
// rectangle (bent by AdjustRect, never smaller than its least size), puts it back on Escape,
// leaves no trace of the moving rectangle, and draws its dotted frame and handles.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT kStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;

const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnAfxTrackerHost";
    RegisterClassA(&wc);
    return "VrnAfxTrackerHost";
  }();
  return name;
}

void Pump() {
  ProcessQtEvents();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Keeps the rectangle twice as wide as high when a corner is dragged, as a picture keeps its
// shape.
class AspectTracker : public CRectTracker {
 public:
  using CRectTracker::CRectTracker;
  void AdjustRect(int handle, LPRECT rect) override {
    CRectTracker::AdjustRect(handle, rect);
    if (handle == hitBottomRight) rect->right = rect->left + 2 * (rect->bottom - rect->top);
  }
};

// A pane whose press starts tracking, as a picture pane does with its selected object.
class Pane : public CWnd {
 public:
  explicit Pane(CRectTracker& tracker) : tracker_(tracker) {}
  std::optional<BOOL> tracked;
  std::optional<WindowImage> whileTracking;

 protected:
  void OnLButtonDown(UINT, CPoint point) {
    tracked = tracker_.Track(this, point);
  }
  void OnPaint() {
    CPaintDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    tracker_.Draw(&dc);
  }
  DECLARE_MESSAGE_MAP()

 private:
  CRectTracker& tracker_;
};

BEGIN_MESSAGE_MAP(Pane, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_PAINT()
END_MESSAGE_MAP()

class CRectTrackerTest : public testing::Test {
 protected:
  void Make(CRectTracker& tracker) {
    pane_ = std::make_unique<Pane>(tracker);
    ASSERT_TRUE(pane_->CreateEx(0, PlainClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 240, 180, 0, 0));
    pane_->UpdateWindow();
    Pump();
  }
  void TearDown() override {
    if (pane_ && pane_->m_hWnd != 0) pane_->DestroyWindow();
    Pump();
  }
  std::unique_ptr<Pane> pane_;
};

TEST(CRectTrackerHits, PointsFallOnHandlesInsideOrNothing) {
  CRectTracker tracker(CRect(20, 20, 120, 80), kStyle);
  struct Case {
    POINT at;
    int hit;
  };
  const Case cases[] = {
      {{22, 22}, CRectTracker::hitTopLeft},     {{117, 22}, CRectTracker::hitTopRight},
      {{117, 77}, CRectTracker::hitBottomRight}, {{22, 77}, CRectTracker::hitBottomLeft},
      {{70, 22}, CRectTracker::hitTop},         {{117, 50}, CRectTracker::hitRight},
      {{70, 77}, CRectTracker::hitBottom},      {{22, 50}, CRectTracker::hitLeft},
      {{70, 50}, CRectTracker::hitMiddle},      {{10, 10}, CRectTracker::hitNothing},
      {{120, 50}, CRectTracker::hitNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    EXPECT_EQ(tracker.HitTest(c.at), c.hit);
  }
  // Without handles the whole rectangle is its inside.
  tracker.m_nHandleSize = 0;
  EXPECT_EQ(tracker.HitTest(CPoint(22, 22)), CRectTracker::hitMiddle);
  // Handles outside lie beyond the edges.
  tracker.m_nHandleSize = 6;
  tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;
  EXPECT_EQ(tracker.HitTest(CPoint(17, 17)), CRectTracker::hitTopLeft);
  CRect whole;
  tracker.GetTrueRect(&whole);
  EXPECT_EQ(whole, CRect(14, 14, 126, 86));
  // Sides too short for a middle handle have none.
  tracker.m_rect = CRect(0, 0, 10, 40);
  EXPECT_EQ(tracker.GetHandleMask(), 0xFFu & ~((1u << CRectTracker::hitTop) | (1u << CRectTracker::hitBottom)));
}

TEST(CRectTrackerHits, AHandleOfAnInsideOutRectangleNamesTheStoredCorner) {
  CRectTracker tracker(CRect(120, 80, 20, 20), kStyle);
  EXPECT_EQ(tracker.HitTest(CPoint(22, 22)), CRectTracker::hitTopLeft);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitBottomRight);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitBottom);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);
  tracker.m_rect = CRect(120, 20, 20, 80);  // only left and right swapped
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitTopRight);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitLeft), CRectTracker::hitRight);
}

TEST_F(CRectTrackerTest, ADragMovesOrSizesTheRectangleAndLeavesNoTrace) {
  struct Case {
    const char* what;
    POINT from, to;
    CRect result;
    BOOL changed;
  };
  const Case cases[] = {
      {"moved by its inside", {70, 50}, {90, 60}, CRect(40, 30, 140, 90), TRUE},
      {"sized by its bottom right handle", {117, 77}, {150, 100}, CRect(20, 20, 153, 103), TRUE},
      {"sized by its top edge", {70, 22}, {70, 5}, CRect(20, 3, 120, 80), TRUE},
      {"never smaller than its least size", {22, 22}, {200, 170}, CRect(116, 76, 120, 80), TRUE},
      {"a click changes nothing", {70, 50}, {70, 50}, CRect(20, 20, 120, 80), FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRectTracker tracker(CRect(20, 20, 120, 80), kStyle);
    Make(tracker);
    WindowImage before = RenderWindow(pane_->m_hWnd);
    if (c.from.x == c.to.x && c.from.y == c.to.y) ClickAsUser(pane_->m_hWnd, c.from.x, c.from.y);
    else DragAsUser(pane_->m_hWnd, c.from, c.to);
    Pump();
    ASSERT_TRUE(pane_->tracked.has_value());
    EXPECT_EQ(*pane_->tracked, c.changed);
    EXPECT_EQ(tracker.m_rect, c.result);
    EXPECT_EQ(GetCapture(), 0u);
    // The moving rectangle is gone again: the pane shows what it showed.
    WindowImage after = RenderWindow(pane_->m_hWnd);
    EXPECT_EQ(after.pixels, before.pixels);
    pane_->DestroyWindow();
  }
}

TEST_F(CRectTrackerTest, EscapePutsTheRectangleBack) {
  CRectTracker tracker(CRect(20, 20, 120, 80), kStyle);
  Make(tracker);
  OnceIdle([] { PressKeyAsUser(VK_ESCAPE, "\x1b"); });  // while the button is held
  PressAndMoveAsUser(pane_->m_hWnd, POINT{70, 50}, POINT{150, 120});
  Pump();
  ReleaseAsUser(pane_->m_hWnd, POINT{150, 120});
  Pump();
  ASSERT_TRUE(pane_->tracked.has_value());
  EXPECT_FALSE(*pane_->tracked);
  EXPECT_EQ(tracker.m_rect, CRect(20, 20, 120, 80));
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(CRectTrackerTest, ADerivedTrackerBendsTheRectangle) {
  AspectTracker tracker(CRect(20, 20, 120, 80), kStyle);
  Make(tracker);
  DragAsUser(pane_->m_hWnd, POINT{117, 77}, POINT{150, 140});
  Pump();
  EXPECT_EQ(tracker.m_rect, CRect(20, 20, 20 + 2 * 123, 143));
}

TEST_F(CRectTrackerTest, TheFrameIsDottedAndTheHandlesAreBlack) {
  CRectTracker tracker(CRect(20, 20, 120, 80), kStyle);
  Make(tracker);
  pane_->Invalidate();
  WindowImage image = SnapshotWindow(pane_->m_hWnd, "crecttracker_selected");
  ASSERT_FALSE(image.empty());
  const COLORREF black = RGB(0, 0, 0), white = GetSysColor(COLOR_WINDOW);
  // Each of the eight handles is a black 6 x 6 square inside the frame.
  for (RECT square : {RECT{20, 20, 26, 26}, RECT{114, 74, 120, 80}, RECT{67, 20, 73, 26}, RECT{20, 47, 26, 53}}) {
    EXPECT_EQ(image.Count(square, black), 36);
  }
  // Between the handles the top edge is dotted: black and white pixels by turns.
  RECT edge{30, 20, 60, 21};
  EXPECT_GT(image.Count(edge, black), 5);
  EXPECT_GT(image.Count(edge, white), 5);
  // Inside, nothing is drawn.
  EXPECT_EQ(image.CountOther(RECT{30, 30, 110, 70}, white), 0);

  // Over a handle the pane shows the sizing cursor; elsewhere it keeps its own.
  POINT corner{22, 22};
  ClientToScreen(pane_->m_hWnd, &corner);
  SetCursorPos(corner.x, corner.y);
  EXPECT_TRUE(tracker.SetCursor(pane_.get(), HTCLIENT));
  EXPECT_EQ(GetCursor(), LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_SIZENWSE)));
  EXPECT_FALSE(tracker.SetCursor(pane_.get(), HTCAPTION));
  POINT outside{200, 150};
  ClientToScreen(pane_->m_hWnd, &outside);
  SetCursorPos(outside.x, outside.y);
  EXPECT_FALSE(tracker.SetCursor(pane_.get(), HTCLIENT));
}

}  // namespace
