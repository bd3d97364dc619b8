// The memo window's panes for a text memo and a picture memo: no two panes lie over each other
// (the title band's text stays clear of the format bar), the picture pane takes the editor's
// place in its empty state, and the link pane follows the horizontal splitter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "memo/frame/main_wnd.h"
#include "memo/tests/module/memo_host.h"
#include "memo/tests/records/memo_file.h"
#include "memo/view/memo_view.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr COLORREF kBand = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Opens the memo window on a folder that holds one text memo and one picture memo. A test picks a
// memo with Select, then compares the real child windows, through PaneRect, with the view's
// layout. Both are in the view's client coordinates, so their numbers can be compared directly.
class MemoPanesTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    folder_ = NewMemo(1, RecKey{}, "資料", true);
    text_ = NewMemo(1, folder_, "文章のﾒﾓ");
    MemoRecord memo = MemoRecord::Read(text_);
    memo.SetByte(kMemoFormAt, 1);
    memo.SetText("本文");
    EXPECT_EQ(memo.Rewrite(), kRecordDone);
    picture_ = NewMemo(1, folder_, "絵のﾒﾓ");
    MemoRecord drawn = MemoRecord::Read(picture_);
    drawn.SetByte(kMemoPictureAt, 1);
    EXPECT_EQ(drawn.Rewrite(), kRecordDone);

    // The preferences are written before the host starts, so they are in place when the memo
    // window is made.
    auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
    data->activeFunction = 4;
    data->memoPanes[0] = 30;
    data->memoPanes[1] = 70;
    host_ = std::make_unique<MemoHost>(1000, 700);
    host_->Start();
    host_->Command(kFileNewCommand);
    host_->Pump();
  }
  void TearDown() override {
    host_.reset();
    MemoFileTest::TearDown();
  }

  CMemoView& View() const { return *host_->Frame()->View(); }
  // Clicks the memo's label as a user would. Gives false when the memo has no item, when the item
  // is not in view, or when the click did not make it the selected one.
  bool Select(const RecKey& key) {
    CMemoTreeCtrl& tree = *View().m_pTree;
    HTREEITEM item = tree.FindItem(key);
    CRect r;
    if (item == 0 || !tree.GetItemRect(item, &r, TRUE)) return false;
    const CPoint at = r.CenterPoint();
    // The button-up is posted before the button-down is sent: a tree control waits in its own
    // message loop inside WM_LBUTTONDOWN, and the queued button-up ends that wait. The other way
    // round, the send could stay stuck in it.
    tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    host_->Pump();
    return tree.GetSelectedItem() == item;
  }
  // A pane's rectangle in the memo window; empty when it is hidden.
  RECT PaneRect(UINT id) const {
    HWND pane = GetDlgItem(View().m_hWnd, int(id));
    // A pane that does not exist and one that is hidden give the same empty rectangle.
    if (pane == 0 || !IsWindowVisible(pane)) return RECT{};
    RECT r;
    GetWindowRect(pane, &r);
    // A RECT is mapped as two points, hence the 2; window 0 stands for the screen.
    MapWindowPoints(0, View().m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  bool Hidden(UINT id) const {
    RECT r = PaneRect(id);
    // A visible pane without width or height counts as hidden too.
    return IsRectEmpty(&r) != FALSE;
  }
  // Every two visible panes lie apart; only the two splitters cross where they meet.
  void ExpectNoPaneCovers() const {
    struct Shown {
      HWND window;
      UINT id;
      RECT r;
    };
    std::vector<Shown> shown;
    // Walks the direct children only, so a control inside a pane is not held against the pane
    // around it.
    for (HWND child = GetWindow(View().m_hWnd, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      RECT r;
      GetWindowRect(child, &r);
      MapWindowPoints(0, View().m_hWnd, reinterpret_cast<POINT*>(&r), 2);
      shown.push_back({child, UINT(GetDlgCtrlID(child)), r});
    }
    const HWND splitters[] = {View().m_pVSplitter->m_hWnd, View().m_pHSplitter->m_hWnd};
    for (size_t i = 0; i < shown.size(); ++i) {
      // Starting at i + 1 takes each pair once and never compares a pane with itself.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Only the pair of both splitters is let off; a splitter lying over a pane still fails.
        bool bothSplitters = (shown[i].window == splitters[0] || shown[i].window == splitters[1]) &&
                             (shown[j].window == splitters[0] || shown[j].window == splitters[1]);
        RECT both;
        // Right and bottom edges are exclusive, so panes that merely touch pass: a splitter from
        // 419 to 422 and a pane starting at 422 do not intersect.
        EXPECT_TRUE(bothSplitters || !IntersectRect(&both, &shown[i].r, &shown[j].r))
            << "panes " << shown[i].id << " and " << shown[j].id << " overlap";
      }
    }
  }

  std::unique_ptr<MemoHost> host_;
  RecKey folder_, text_, picture_;
};

TEST_F(MemoPanesTest, ATextMemoShowsTheFormatBarBelowTheTitleAndAboveTheRuler) {
  ASSERT_TRUE(Select(text_));
  const MemoLayout& layout = View().Layout();
  RECT bar = PaneRect(kFormatBarId);
  ASSERT_FALSE(IsRectEmpty(&bar)) << "the format bar is shown for a text memo";
  RECT ruler = PaneRect(kRulerId);
  ASSERT_FALSE(IsRectEmpty(&ruler));
  EXPECT_TRUE(View().m_bRulerShown);
  EXPECT_GE(bar.top, layout.titleText.bottom) << "the title's line stays uncovered";
  EXPECT_LE(bar.bottom, ruler.top);
  const int icon = GetSystemMetrics(SM_CYICON);
  // With an icon 32 high the bar has to end at 35 or above.
  EXPECT_LE(bar.bottom, icon + 3) << "inside the title band";
  EXPECT_EQ(bar.left, layout.formatBar.left);
  EXPECT_EQ(bar.right, layout.formatBar.right);
  RECT edit = PaneRect(kEditId);
  EXPECT_EQ(edit.top, ruler.bottom);
  EXPECT_TRUE(Hidden(kPictViewId));
  ExpectNoPaneCovers();

  WindowImage image = SnapshotWindow(host_->host(), "memo_panes_text_memo");
  ASSERT_FALSE(image.empty());
  // The picture is of the host window while the panes are in view coordinates, so the view's
  // corner in the host is added to each position looked up below.
  RECT view;
  GetWindowRect(View().m_hWnd, &view);
  MapWindowPoints(0, host_->host(), reinterpret_cast<POINT*>(&view), 2);
  // The title is drawn whole: its ink in the band's top line above the bar, and the band's
  // navy again between the bar and the band's bottom.
  RECT title = layout.titleText;
  title.top = 1;  // under the window's black frame
  OffsetRect(&title, view.left, view.top);
  // More than 20 pixels of another colour prove that text is there without tying the test to the
  // shape of the glyphs.
  EXPECT_GT(image.CountOther(title, kBand), 20);
  // The bottom edge is exclusive, so this is the second row below the bar, 40 to the right of its
  // left edge.
  EXPECT_EQ(image.At(view.left + bar.left + 40, view.top + bar.bottom + 1), kBand);
}

TEST_F(MemoPanesTest, APictureMemoShowsTheEmptyPicturePaneInTheEditorsPlace) {
  ASSERT_TRUE(Select(picture_));
  const MemoLayout& layout = View().Layout();
  EXPECT_TRUE(View().m_bPictureShown);
  EXPECT_TRUE(Hidden(kEditId));
  EXPECT_TRUE(Hidden(kFormatBarId));
  EXPECT_TRUE(Hidden(kRulerId));
  EXPECT_FALSE(View().m_bRulerShown);
  RECT picture = PaneRect(kPictViewId);
  EXPECT_TRUE(EqualRect(&picture, &layout.picture));
  EXPECT_EQ(picture.bottom, View().m_nEditBottom);
  const int icon = GetSystemMetrics(SM_CYICON);
  // With an icon 32 high the pane starts at 37.
  EXPECT_EQ(picture.top, icon + 5) << "directly under the title band";
  ExpectNoPaneCovers();

  WindowImage image = SnapshotWindow(host_->host(), "memo_panes_picture_memo");
  RECT view;
  GetWindowRect(View().m_hWnd, &view);
  MapWindowPoints(0, host_->host(), reinterpret_cast<POINT*>(&view), 2);
  // Drawn in from all four edges, more at the right and bottom, so that just the inner area of the
  // pane is counted.
  RECT inside{picture.left + 4, picture.top + 4, picture.right - 24, picture.bottom - 24};
  OffsetRect(&inside, view.left, view.top);
  EXPECT_EQ(image.CountOther(inside, kWhite), 0) << "an empty picture: the window's white";

  // Back to a text memo: the editor and its bars again.
  ASSERT_TRUE(Select(text_));
  EXPECT_TRUE(Hidden(kPictViewId));
  EXPECT_FALSE(Hidden(kEditId));
  EXPECT_FALSE(Hidden(kFormatBarId));
}

TEST_F(MemoPanesTest, TheLinkPaneFollowsTheHorizontalSplitter) {
  ASSERT_TRUE(Select(text_));
  HWND splitter = View().m_pHSplitter->m_hWnd;
  // Up, then down. Each round measures from where the last one ended, so after both drags the
  // split line is 40 above its first place.
  for (int dy : {-120, 80}) {
    SCOPED_TRACE(dy);
    const int before = View().m_nEditBottom;
    // The y of 1 lies within the splitter's 3 pixels. The messages go straight to its window, so
    // it gets the move even though 1 - 120 = -119 is far outside it; that y travels as a signed
    // 16-bit half of lParam.
    SendMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 1));
    SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 1 + dy));
    SendMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(100, 1 + dy));
    host_->Pump();
    // The line moves by the distance dragged, not to the pointer, so the point where the splitter
    // was gripped does not shift it.
    EXPECT_EQ(View().m_nEditBottom, before + dy);
    RECT link = PaneRect(kLinkPaneId);
    RECT edit = PaneRect(kEditId);
    EXPECT_EQ(edit.bottom, View().m_nEditBottom);
    EXPECT_EQ(link.top, View().m_nEditBottom + 3) << "under the splitter";
    RECT hsplit;
    GetWindowRect(splitter, &hsplit);
    MapWindowPoints(0, View().m_hWnd, reinterpret_cast<POINT*>(&hsplit), 2);
    EXPECT_EQ(hsplit.top, View().m_nEditBottom);
    // The link pane begins exactly where the splitter ends, with no gap and no overlap.
    EXPECT_EQ(hsplit.bottom, link.top);
    ExpectNoPaneCovers();
  }
  SnapshotWindow(host_->host(), "memo_panes_link_pane_raised");
}

}  // namespace
