// The record list-pane base as a person uses it: clicks select with Shift and Ctrl as list
// boxes do, a press on a selected line drags a focus rectangle and asks the frame about its
// delete target, a double click changes or enters, Insert and Delete send their commands, the
// right button asks the pane for a record's menu or opens the background menu, a collapsed
// pane is disabled, lines draw in aligned columns, and each line's record copy is freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/view_messages.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr int kPaneId = 310;
constexpr int kLineHeight = 20;

// A concrete pane: lines "head\tmiddle\ttail", presses dragging the line, right clicks recorded.
class TestPane : public CRecordListPane {
 public:
  struct RightClick {
    int line;
    int targetSelected;
  };
  std::vector<RightClick> rightClicks;
  int takesRightClick = 1;
  std::vector<int> endResults;

  void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = kLineHeight; }
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    if (item->itemID == UINT(-1)) return;
    CDC* dc = CDC::FromHandle(item->hDC);
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&item->rcItem, selected ? RGB(200, 220, 255) : RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(item->itemData != 0 ? RGB(0, 0, 0) : RGB(0, 0, 160));
    CString text;
    GetText(int(item->itemID), text);
    std::string parts[3];
    int at = 0;
    for (char c : std::string(static_cast<const char*>(text))) {
      if (c == '\t' && at < 2) ++at;
      else parts[at] += c;
    }
    CString head = parts[0].c_str();
    SetMiddleText(parts[1].c_str());
    SetTailText(parts[2].c_str(), 1);
    RECT rect = item->rcItem;
    DrawItemColumns(dc, head, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  int OnItemRButtonDown(int index, int, int, RECT*) override {
    rightClicks.push_back({index, MenuTargetSelected});
    return takesRightClick;
  }

 protected:
  void OnLButtonDown(UINT flags, CPoint point) {
    int line = LineAt(point);
    if (line < 0) return;
    GetItemRect(line, &m_dragRect);
    BeginItemPress(line, flags, point.x, point.y);
  }
  void OnLButtonUp(UINT flags, CPoint point) {
    if (::GetCapture() != m_hWnd) return;
    ReleaseCapture();
    SendMessageA(ViewFrameWindow(), WM_MAIN_TRASHHITTEST, 0, 0);
    endResults.push_back(EndItemPress(flags, point.x, point.y));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestPane, CRecordListPane)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class RecordListPaneTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    host_ = std::make_unique<RecordingViewHost>(320, 200);
    ASSERT_TRUE(pane_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                 LBS_EXTENDEDSEL | LBS_NOTIFY,
                             CRect(10, 10, 310, 190), &host_->frame, kPaneId));
    pane_.SetHeadSample("00:00～00:00");
    pane_.SetMiddleSample("[会議室]");
    // Line 0 is a heading; the others hold records.
    AddLine("予定", false);
    AddLine("09:00～10:00\t[会議]\t週次定例", true);
    AddLine("10:30～\t[来客]\t見積の説明\r\n二行目", true);
    AddLine("終日・連休前の全社大掃除と棚卸し\t[総務]\t倉庫", true);
    AddLine("13:00～15:00\t\t面談", true);
    AddLine("16:00～17:00\t[長い分類の名前]\t報告", true);
  }
  void TearDown() override {
    pane_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  void AddLine(const char* text, bool record) {
    int line = pane_.AddString(text);
    if (!record) return;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    blocks_.push_back(block);
    pane_.SetItemData(line, DWORD_PTR(block));
  }
  POINT LinePoint(int line) { return {40, line * kLineHeight + kLineHeight / 2}; }
  std::vector<int> Selected() {
    std::vector<int> lines;
    for (int i = 0; i < pane_.GetCount(); ++i)
      if (pane_.GetSel(i) > 0) lines.push_back(i);
    return lines;
  }

  std::unique_ptr<RecordingViewHost> host_;
  TestPane pane_;
  std::vector<HGLOBAL> blocks_;
};

TEST_F(RecordListPaneTest, ClicksSelectWithShiftAndControl) {
  struct Step {
    int line;
    UINT flags;
    std::vector<int> selected;
  };
  const std::vector<Step> steps = {
      {2, 0, {2}},
      {4, MK_SHIFT, {2, 3, 4}},             // from the anchor
      {3, MK_CONTROL, {2, 4}},              // a selected line toggles
      {1, MK_CONTROL, {1, 2, 4}},
      {5, MK_SHIFT | MK_CONTROL, {1, 2, 3, 4, 5}},
      {0, 0, {}},                           // a heading: nothing selected, no anchor
      {3, MK_SHIFT, {3}},                   // Shift without anchor takes the line as anchor
      {5, MK_SHIFT, {3, 4, 5}},
      {4, MK_SHIFT, {3, 4}},                // a selected line under Shift: exactly the range
      {4, 0, {3, 4}},                       // a selected line without modifiers stays as it is
  };
  for (const Step& step : steps) {
    pane_.UpdateSelection(step.line, step.flags);
    EXPECT_EQ(Selected(), step.selected) << "line " << step.line << " flags " << step.flags;
  }
}

TEST_F(RecordListPaneTest, APressOnASelectedLineDragsAndAClickSelectsItAlone) {
  pane_.UpdateSelection(1, 0);
  pane_.UpdateSelection(3, MK_CONTROL);
  // A click (press and release in place) on one of two selected lines selects it alone.
  ClickAsUser(pane_.m_hWnd, LinePoint(3).x, LinePoint(3).y);
  ProcessQtEvents();
  ASSERT_EQ(pane_.endResults, std::vector<int>{1});
  EXPECT_EQ(Selected(), std::vector<int>{3});
  EXPECT_EQ(pane_.GetCaretIndex(), 3);
  // Dragging it away is no click; each step asks the frame about its delete target.
  host_->frame.sent.clear();
  DragAsUser(pane_.m_hWnd, LinePoint(3), {200, 150});
  ProcessQtEvents();
  EXPECT_EQ(pane_.endResults.back(), 0);
  ASSERT_GE(host_->frame.Count(WM_MAIN_TRASHHITTEST), 2);
  EXPECT_EQ(host_->frame.sent.front().wParam, 1u);
  EXPECT_EQ(host_->frame.sent.back().wParam, 0u);
  EXPECT_EQ(::GetCapture(), HWND(0));
}

TEST_F(RecordListPaneTest, ADoubleClickChangesTheOnlySelectedRecordOrEntersANewOne) {
  pane_.UpdateSelection(1, 0);
  DoubleClickAsUser(pane_.m_hWnd, LinePoint(4).x, LinePoint(4).y);
  ProcessQtEvents();
  EXPECT_EQ(Selected(), std::vector<int>{4});
  EXPECT_EQ(host_->frame.Commands(), std::vector<UINT>{ID_ENTRY_CHANGE});
  EXPECT_EQ(HWND(host_->frame.LastCommandSource()), pane_.m_hWnd);
  host_->frame.sent.clear();
  DoubleClickAsUser(pane_.m_hWnd, LinePoint(0).x, LinePoint(0).y);  // the heading
  ProcessQtEvents();
  DoubleClickAsUser(pane_.m_hWnd, 40, 170);  // below the last line
  ProcessQtEvents();
  EXPECT_EQ(host_->frame.Commands(), (std::vector<UINT>{ID_ENTRY_NEW, ID_ENTRY_NEW}));
}

TEST_F(RecordListPaneTest, KeysSendTheirCommandsAndLeaveHeadingsUnselected) {
  PressKey(pane_.m_hWnd, VK_INSERT);
  PressKey(pane_.m_hWnd, VK_DELETE);
  ProcessQtEvents();
  EXPECT_EQ(host_->frame.Commands(), (std::vector<UINT>{ID_ENTRY_NEW, ID_EDIT_DELETE_RECORD}));
  EXPECT_EQ(host_->frame.LastCommandSource(), 0);
  pane_.SendMessage(LB_SETCARETINDEX, 1, 0);
  PressKey(pane_.m_hWnd, VK_UP);
  ProcessQtEvents();
  EXPECT_EQ(pane_.GetCaretIndex(), 0);
  EXPECT_EQ(pane_.GetSel(0), 0);
}

TEST_F(RecordListPaneTest, TheRightButtonAsksThePaneOrOpensTheBackgroundMenu) {
  pane_.UpdateSelection(2, 0);
  ClickAsUser(pane_.m_hWnd, LinePoint(2).x, LinePoint(2).y, MouseButton::Right);
  ClickAsUser(pane_.m_hWnd, LinePoint(4).x, LinePoint(4).y, MouseButton::Right);
  ProcessQtEvents();
  ASSERT_EQ(pane_.rightClicks.size(), 2u);
  EXPECT_EQ(pane_.rightClicks[0].line, 2);
  EXPECT_EQ(pane_.rightClicks[0].targetSelected, 1);
  EXPECT_EQ(pane_.rightClicks[1].line, 4);
  EXPECT_EQ(pane_.rightClicks[1].targetSelected, 0);
  EXPECT_EQ(MenuTargetSelected, 1);
  // A heading, or a record the pane declines, gets the background menu.
  pane_.takesRightClick = 0;
  for (int line : {0, 1}) {
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(2, MenuPick::Click, &shown);
    ClickAsUser(pane_.m_hWnd, LinePoint(line).x, LinePoint(line).y, MouseButton::Right);
    ProcessQtEvents();
    ASSERT_FALSE(shown.empty()) << line;
    EXPECT_EQ(shown.front().text, "貼り付け");
  }
  EXPECT_EQ(host_->frame.Commands(), (std::vector<UINT>{ID_VIEW_JUMP, ID_VIEW_JUMP}));
  EXPECT_EQ(HWND(host_->frame.LastCommandSource()), pane_.m_hWnd);
}

TEST_F(RecordListPaneTest, APaneCollapsedToNothingIsDisabled) {
  pane_.MoveWindow(10, 10, 300, 0);
  EXPECT_FALSE(pane_.IsWindowEnabled());
  pane_.MoveWindow(10, 10, 300, 180);
  EXPECT_TRUE(pane_.IsWindowEnabled());
}

// The x of the first dark pixel at or right of `from` in a line's band.
int FirstInkFrom(const WindowImage& image, int line, int from) {
  for (int x = from; x < image.width; ++x)
    for (int y = line * kLineHeight + 2; y < (line + 1) * kLineHeight - 2; ++y)
      if ((image.At(x, y) & 0xFF) < 0x80) return x;
  return -1;
}

TEST_F(RecordListPaneTest, LinesAlignTheirColumnsOnTheSamples) {
  pane_.UpdateSelection(2, 0);
  WindowImage image = SnapshotWindow(host_->frame.m_hWnd, "schedule_record_list_pane");
  ASSERT_FALSE(image.empty());
  WindowImage list = RenderWindow(pane_.m_hWnd);
  CClientDC dc(&pane_);
  dc.SelectObject(HGDIOBJ(pane_.GetFont()));
  auto width = [&dc](const char* text) { return dc.GetTextExtent(text, int(strlen(text))).cx; };
  const int head = width("00:00～00:00");
  const int middle = width("[会議室]");
  // The middle column starts at the head sample's width where the head fits, the tail at the
  // middle sample's width after it.
  EXPECT_NEAR(FirstInkFrom(list, 1, head - 1), head, 3);
  EXPECT_NEAR(FirstInkFrom(list, 1, head + middle - 1), head + middle, 3);
  EXPECT_NEAR(FirstInkFrom(list, 2, head - 1), head, 3);
  // A head wider than the sample pushes the rest of its own line only, by what it needs.
  const int wide = width("終日・連休前の全社大掃除と棚卸し");
  ASSERT_GT(wide, head + 20);
  EXPECT_NEAR(FirstInkFrom(list, 3, wide + width("[総務]") - 1), wide + width("[総務]"), 3);
  // No middle text: the tail takes the middle column's place; a wide middle text pushes it.
  EXPECT_NEAR(FirstInkFrom(list, 4, head - 1), head, 3);
  EXPECT_NEAR(FirstInkFrom(list, 5, head + width("[長い分類の名前]") - 1), head + width("[長い分類の名前]"), 3);
}

TEST_F(RecordListPaneTest, EachLinesRecordCopyIsFreedWithTheLine) {
  pane_.SetItemData(2, 0);  // taken over before the line goes
  pane_.DeleteString(1);
  EXPECT_EQ(GlobalSize(blocks_[0]), 0u);
  pane_.ResetContent();
  EXPECT_NE(GlobalSize(blocks_[1]), 0u);
  for (size_t i = 2; i < blocks_.size(); ++i) EXPECT_EQ(GlobalSize(blocks_[i]), 0u) << i;
  GlobalFree(blocks_[1]);
}

}  // namespace
