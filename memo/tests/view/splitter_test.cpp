// The splitters and arrow buttons of the memo window: a drag moves the split line within its
// limits and the new share is stored and read again; the arrows answer Enter, Space and Tab.
#include <gtest/gtest.h>

#include <vector>

#include "memo/tests/module/memo_screen_fixture.h"
#include "memo/view/arrow_buttons.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/window_snapshot.h"

namespace {

void Drag(HWND splitter, POINT from, POINT to) {
  SendMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
  SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  SendMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

TEST_F(MemoScreenTest, DraggingTheVerticalSplitterMovesTheTreeEdgeAndStoresItsShare) {
  Open(1000, 700);
  CMemoView& view = View();
  RECT client;
  GetClientRect(view.m_hWnd, &client);
  const int before = view.m_nTreeWidth;
  Drag(view.m_pVSplitter->m_hWnd, POINT{1, 200}, POINT{1 + 150, 200});
  host_->Pump();
  EXPECT_EQ(view.m_nTreeWidth, before + 150);
  EXPECT_EQ(Data().memoPanes[0], uint16_t(int(float(before + 150) / float(client.right) * 100.0f)));
  RECT tree;
  GetWindowRect(GetDlgItem(view.m_hWnd, int(kTreeId)), &tree);
  EXPECT_EQ(tree.right - tree.left, view.m_nTreeWidth - 4);
  SnapshotWindow(host_->host(), "memo_window_tree_widened");

  // The stored share is the next window's.
  const uint16_t stored = Data().memoPanes[0];
  host_.reset();
  Open(1000, 700);
  EXPECT_EQ(View().m_nTreeWidth, int(double(client.right) * double(float(int16_t(stored)) * 0.01f)));
}

TEST_F(MemoScreenTest, TheDragLineStopsAtTheLimitsAndTheLayoutClampsTheRelease) {
  Open(1000, 700);
  CMemoView& view = View();
  RECT client;
  GetClientRect(view.m_hWnd, &client);
  const MemoLayout& layout = view.Layout();
  HWND splitter = view.m_pVSplitter->m_hWnd;
  SendMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 100));
  SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3000, 100));
  EXPECT_EQ(view.m_pVSplitter->DrawnOffset().x, layout.limits.right) << "the line at the right limit";
  SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3000, 100));
  EXPECT_EQ(view.m_pVSplitter->DrawnOffset().x, layout.limits.left) << "the line at the left limit";
  SendMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(3000, 100));
  host_->Pump();
  // The release point itself went past the window: the tree ends 2 inside its right edge.
  EXPECT_EQ(view.m_nTreeWidth, client.right - 2);

  // Up and down: the editor's bottom cannot come above the title band.
  HWND lower = view.m_pHSplitter->m_hWnd;
  SendMessageA(lower, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 1));
  SendMessageA(lower, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, -3000));
  EXPECT_EQ(view.m_pHSplitter->DrawnOffset().y, view.Layout().limits.top);
  SendMessageA(lower, WM_LBUTTONUP, 0, MAKELPARAM(50, -3000));
  host_->Pump();
  EXPECT_EQ(view.m_nEditBottom, GetSystemMetrics(SM_CYICON) + 6);
  SnapshotWindow(host_->host(), "memo_window_splitters_at_limits");
}

// A parent that records the commands its children send, and draws its owner-drawn buttons
// through them as the memo window does.
class CRecordingParent : public CWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  std::vector<UINT> commands;
};

TEST(MemoArrowButtons, EnterAndSpaceSendTheCommandTabMovesOn) {
  CRecordingParent recorder;
  ASSERT_TRUE(recorder.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, 0, 0));
  HWND parent = recorder.m_hWnd;
  CWnd* owner = &recorder;
  CArrowButton prev, next;
  CStripScrollButton left;
  ASSERT_TRUE(prev.Create(owner, kPrevButtonId));
  ASSERT_TRUE(next.Create(owner, kNextButtonId));
  ASSERT_TRUE(left.Create(owner, kStripLeftId));
  prev.PlaceButton(RECT{10, 10, 23, 29});
  next.PlaceButton(RECT{24, 10, 37, 29});
  left.PlaceButton(RECT{50, 10, 62, 28});

  prev.SetFocus();
  SendMessageA(prev.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(next.m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(left.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(prev.m_hWnd, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(recorder.commands, (std::vector<UINT>{kPrevButtonId, kNextButtonId, kStripLeftId}));
  prev.SetFocus();
  SendMessageA(prev.m_hWnd, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(GetFocus(), next.m_hWnd);

  WindowImage image = SnapshotWindow(parent, "memo_arrow_buttons");
  EXPECT_EQ(image.At(11, 11), RGB(0, 0, 128)) << "the title arrows on the band's navy";
  EXPECT_EQ(image.At(28, 19), RGB(192, 192, 192)) << "the next arrow's face";
  EXPECT_EQ(image.At(56, 18), RGB(0, 0, 0)) << "the strip arrow's black triangle";

  prev.PlaceButton(RECT{-1, 0, 0, 0});
  EXPECT_FALSE(IsWindowVisible(prev.m_hWnd));
  prev.DestroyWindow();
  next.DestroyWindow();
  left.DestroyWindow();
  recorder.DestroyWindow();
}

}  // namespace
