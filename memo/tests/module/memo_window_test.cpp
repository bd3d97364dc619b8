// The memo window in the host: its panes with their ids (the tree and the editor among them),
// the title bands and the counter it paints, alone and as a side pane, and its link-type strip.
#include <gtest/gtest.h>

#include "memo/tests/module/memo_screen_fixture.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr COLORREF kBand = RGB(0, 0, 128);
constexpr COLORREF kGround = RGB(192, 192, 192);

bool Visible(HWND parent, UINT id) {
  HWND child = GetDlgItem(parent, int(id));
  return child != 0 && IsWindowVisible(child);
}

TEST_F(MemoScreenTest, AloneItFillsTheAreaTheMarginsLeaveWithEveryPaneInPlace) {
  Open(1000, 700);
  HWND view = host_->View();
  ASSERT_NE(view, 0);
  EXPECT_TRUE(IsWindowVisible(view));
  RECT r = ViewRect();
  EXPECT_EQ(r.left, 17);
  EXPECT_EQ(r.top, 47);
  EXPECT_EQ(r.right, 1000 - 108);
  EXPECT_EQ(r.bottom, 700 - 34);
  // The panes stand under their ids, the hidden ones too.
  for (UINT id : {kTreeId, kEditId, kLinkPaneId, kPrevButtonId, kNextButtonId}) EXPECT_TRUE(Visible(view, id)) << id;
  for (UINT id : {kLoadTreeId, kEdit2Id, kEdit3Id, kPictViewId, kPictView2Id, kPictView3Id})
    EXPECT_FALSE(Visible(view, id)) << id << " hidden";
  for (UINT id = kLinkTypeButtonFirstId; id < kLinkTypeButtonFirstId + 5; ++id)
    EXPECT_NE(GetDlgItem(view, int(id)), 0) << id;

  // The tree takes 30 %, the editor 70 % of the height.
  RECT tree;
  GetWindowRect(GetDlgItem(view, int(kTreeId)), &tree);
  RECT client;
  GetClientRect(view, &client);
  EXPECT_EQ(View().m_nTreeWidth, int(double(client.right) * double(0.29999998f)));
  EXPECT_EQ(View().m_nEditBottom, int(double(client.bottom) * double(0.7f)));

  WindowImage image = SnapshotWindow(host_->host(), "memo_window_alone");
  ASSERT_FALSE(image.empty());
  // Both title bands in navy, the ground grey.
  EXPECT_EQ(image.At(r.left + 2, r.top + 2), kBand);
  EXPECT_EQ(image.At(r.left + View().m_nTreeWidth + 40, r.top + 4), kBand);
  EXPECT_EQ(image.At(r.left + View().m_nTreeWidth, r.bottom - 3), kGround);
  // The logo and the title "目次" draw white into the bands.
  const int icon = GetSystemMetrics(SM_CYICON);
  EXPECT_GT(image.CountOther(RECT{r.left + 3, r.top + 1, r.left + 80, r.top + icon + 3}, kBand), 20);
  const int w = View().m_nTreeWidth;
  EXPECT_GT(image.CountOther(RECT{r.left + w + 8, r.top + 1, r.left + w + 60, r.top + icon + 3}, kBand), 10);
}

TEST_F(MemoScreenTest, TheCounterShowsOnlyBesideATreeOfAtLeast176) {
  Open(1000, 700);
  RECT r = ViewRect();
  auto inkUnderTree = [&] {
    WindowImage image = RenderWindow(host_->host());
    return image.CountOther(RECT{r.left + 16, r.bottom - 22, r.left + 110, r.bottom - 4}, kGround);
  };
  EXPECT_GT(inkUnderTree(), 20) << "選択：    0／    0件 under a tree of 262";
  Data().memoPanes[0] = 15;  // 131 wide
  View().m_fSplitX = 0.15f;
  host_->Resize(1000, 701);
  EXPECT_LT(View().m_nTreeWidth, 176);
  r = ViewRect();
  EXPECT_EQ(inkUnderTree(), 0);
}

TEST_F(MemoScreenTest, BesideTheWeekScheduleItIsASidePaneWithoutSplittersOrArrows) {
  Data().activeFunction = 1;
  Data().scheduleSplit = 4;
  Data().scheduleSplitPosition = 50;
  Open(1000, 700);
  HWND view = host_->View();
  ASSERT_TRUE(IsWindowVisible(view));
  RECT r = ViewRect();
  // 875 between the margins: the schedule's 437 and one more.
  EXPECT_EQ(r.left, 17 + 437 + 1);
  EXPECT_EQ(r.right, 1000 - 108);
  EXPECT_TRUE(View().IsCompact());
  RECT client;
  GetClientRect(view, &client);
  EXPECT_EQ(View().m_nTreeWidth, client.right);
  EXPECT_FALSE(Visible(view, kPrevButtonId));
  EXPECT_FALSE(Visible(view, kNextButtonId));
  EXPECT_FALSE(IsWindowVisible(View().m_pVSplitter->m_hWnd));
  EXPECT_FALSE(IsWindowVisible(View().m_pHSplitter->m_hWnd));
  EXPECT_FALSE(Visible(view, kLinkPaneId) && View().m_nLinkType != 0);
  SnapshotWindow(host_->host(), "memo_window_side_pane");

  // Back to the memo pad alone: the splitters come back.
  Data().activeFunction = 4;
  host_->Command(32794);
  EXPECT_FALSE(View().IsCompact());
  EXPECT_TRUE(IsWindowVisible(View().m_pVSplitter->m_hWnd));
}

TEST_F(MemoScreenTest, ANarrowStripScrollsOneButtonAtATimeAndBeepsAtItsEnds) {
  ScriptedResponder answers;
  Data().memoPanes[0] = 60;  // 261 of 435 for the tree: 174 left for the strip
  Open(560, 600);
  HWND view = host_->View();
  // All five kinds of links, whichever modules the build put beside the program.
  View().m_bScheduleModule = View().m_bAddressModule = TRUE;
  RECT client;
  GetClientRect(view, &client);
  View().RecalcLayout(client.right, client.bottom);
  const MemoStrip& strip = View().Layout().strip;
  ASSERT_EQ(strip.scrollArrows, 2);
  ASSERT_LT(strip.shown, 5);
  ASSERT_TRUE(Visible(view, kStripLeftId));
  ASSERT_TRUE(Visible(view, kStripRightId));
  const int shown = strip.shown;
  EXPECT_TRUE(Visible(view, kLinkTypeButtonFirstId));
  EXPECT_FALSE(Visible(view, kLinkTypeButtonFirstId + 4));

  SendMessageA(view, WM_COMMAND, kStripLeftId, 0);
  EXPECT_EQ(answers.beeps().size(), 1u) << "at the first button";
  EXPECT_TRUE(Visible(view, kLinkTypeButtonFirstId));

  // Enter on the focused right arrow scrolls as a click does.
  HWND right = GetDlgItem(view, int(kStripRightId));
  SetFocus(right);
  SendMessageA(right, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(Visible(view, kLinkTypeButtonFirstId));
  EXPECT_TRUE(Visible(view, kLinkTypeButtonFirstId + shown));
  EXPECT_EQ(GetFocus(), right);
  SnapshotWindow(host_->host(), "memo_window_strip_scrolled");
  for (int i = shown; i < 5; ++i) SendMessageA(view, WM_COMMAND, kStripRightId, 0);
  EXPECT_EQ(answers.beeps().size(), 2u) << "once more at the last button";
  EXPECT_TRUE(Visible(view, kLinkTypeButtonFirstId + 4));
}

}  // namespace

namespace {

TEST_F(MemoScreenTest, WhatThePanesReportReachesItsHandlers) {
  Open(1000, 700);
  HWND view = host_->View();
  // Before the memos are loaded: a caret may move, no memo is shown to be edited, no folder
  // or drop is stored.
  EXPECT_EQ(SendMessageA(view, kTreeSelChangingMessage, 0, 0), 1);
  EXPECT_EQ(SendMessageA(view, kQueryEditMessage, WPARAM(GetDlgItem(view, int(kEditId))), 0), 0);
  EXPECT_EQ(SendMessageA(view, kTreeItemExpandedMessage, 0, 0), 0);
  EXPECT_EQ(SendMessageA(view, kTreeDropMoveMessage, 0, 0), 0);
  EXPECT_EQ(SendMessageA(view, kSelCountChangedMessage, 0, 0), 0);
  // Escape in the editor gives the tree the focus.
  SetFocus(GetDlgItem(view, int(kEditId)));
  SendMessageA(view, WM_COMMAND, kEditorEscapeCommand, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(view, int(kTreeId)));
}

TEST_F(MemoScreenTest, AClickOnTheLogoOrTheTitleAsksTheFrameToJump) {
  Open(1000, 700);
  HWND view = host_->View();
  const MemoLayout& layout = View().Layout();
  for (POINT p : {POINT{layout.logo.left + 10, layout.logo.top + 10}, POINT{layout.titleText.left + 5, 5}}) {
    host_->commands.clear();
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    ASSERT_EQ(host_->commands.size(), 1u);
    EXPECT_EQ(host_->commands[0].first, kJumpCommand);
  }
  host_->commands.clear();
  SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(layout.treeWidth + 400, 5));
  EXPECT_TRUE(host_->commands.empty()) << "the band right of the title";
}

}  // namespace
