// The list view's icon view: items stand in cells of an icon above its label, row by row or
// with LVS_ALIGNLEFT column by column, a click selects the item under it and tells the parent,
// and the cells are drawn with their pictures and labels; cells that need more rows than fit
// bring their scroll bar and scroll by rows.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/image_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class ListViewIconTest : public testing::Test {
 protected:
  void MakeList(DWORD style) {
    parent_ = MakeTopLevel(400, 300);
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL | style, 0, 0, 300,
                            200, parent_, HMENU(71), 0, nullptr);
    images_ = ImageList_Create(32, 32, ILC_COLOR32, 2, 0);
    for (COLORREF colour : {RGB(0, 0, 0), RGB(200, 0, 0)}) {
      std::vector<DWORD> pixels(32 * 32, DWORD(GetRValue(colour)) << 16);
      HBITMAP picture = CreateBitmap(32, 32, 1, 32, pixels.data());
      ImageList_Add(images_, picture, 0);
      DeleteObject(picture);
    }
    SendMessageA(list_, LVM_SETIMAGELIST, LVSIL_NORMAL, LPARAM(images_));
    const char* names[] = {"日予定", "日計画", "週予定", "チェックリスト", "年カレンダー"};
    for (int i = 0; i < 5; ++i) {
      LVITEMA item{LVIF_TEXT | LVIF_IMAGE, i, 0, 0, 0, const_cast<char*>(names[i]), 0, i % 2, 0};
      SendMessageA(list_, LVM_INSERTITEMA, 0, LPARAM(&item));
    }
  }
  void TearDown() override {
    ResetTestWindows();
    ImageList_Destroy(images_);
  }
  RECT Part(int item, LONG part) {
    RECT rect{part, 0, 0, 0};
    SendMessageA(list_, LVM_GETITEMRECT, WPARAM(item), LPARAM(&rect));
    return rect;
  }

  HWND parent_ = 0, list_ = 0;
  HIMAGELIST images_ = 0;
};

TEST_F(ListViewIconTest, CellsFillRowsOrColumnsAndHoldTheIconAboveTheLabel) {
  MakeList(0);
  RECT first = Part(0, LVIR_BOUNDS), second = Part(1, LVIR_BOUNDS);
  EXPECT_EQ(first.top, second.top);  // side by side
  EXPECT_EQ(second.left, first.right);
  RECT icon = Part(0, LVIR_ICON), label = Part(0, LVIR_LABEL);
  EXPECT_EQ(icon.right - icon.left, 32);
  EXPECT_LE(icon.bottom, label.top);
  EXPECT_GE(icon.left, first.left);
  EXPECT_LE(icon.right, first.right);
  // Five cells do not fit one row of 300 pixels: the last one starts a second row.
  const int across = 300 / (first.right - first.left);
  ASSERT_LT(across, 5);
  EXPECT_EQ(Part(across, LVIR_BOUNDS).top, first.bottom);
  EXPECT_EQ(Part(across, LVIR_BOUNDS).left, 0);
  DestroyWindow(list_);

  MakeList(LVS_ALIGNLEFT);
  EXPECT_EQ(Part(1, LVIR_BOUNDS).left, Part(0, LVIR_BOUNDS).left);  // one below the other
  EXPECT_EQ(Part(1, LVIR_BOUNDS).top, Part(0, LVIR_BOUNDS).bottom);
}

TEST_F(ListViewIconTest, AClickSelectsTheItemUnderItAndTellsTheParent) {
  MakeList(LVS_SHOWSELALWAYS);
  std::vector<int> changed;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_NOTIFY) return std::nullopt;
    auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (change->hdr.code == LVN_ITEMCHANGED && (change->uNewState & LVIS_SELECTED)) changed.push_back(change->iItem);
    return 0;
  });
  RECT label = Part(3, LVIR_LABEL);
  LVHITTESTINFO hit{{(label.left + label.right) / 2, label.top + 2}, 0, -1, 0};
  EXPECT_EQ(SendMessageA(list_, LVM_HITTEST, 0, LPARAM(&hit)), 3);
  EXPECT_EQ(hit.flags, UINT(LVHT_ONITEMLABEL));
  RECT icon = Part(1, LVIR_ICON);
  ClickAsUser(list_, (icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
  ProcessQtEvents();
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 1);
  EXPECT_EQ(changed, std::vector<int>{1});
  // Below the last row there is no item.
  LVHITTESTINFO empty{{290, 195}, 0, -1, 0};
  EXPECT_EQ(SendMessageA(list_, LVM_HITTEST, 0, LPARAM(&empty)), -1);

  // The picture of the selected item is drawn in its cell, the labels below.
  WindowImage image = SnapshotWindow(list_, "list_view_icon_view");
  ASSERT_FALSE(image.empty());
  EXPECT_NE(image.At((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2), image.At(290, 195));
}

TEST_F(ListViewIconTest, CellsBeyondTheLastRowThatFitsScrollIntoViewByRows) {
  MakeList(WS_BORDER);
  RECT client{};
  GetClientRect(list_, &client);
  const LONG width = client.right;  // five cells fit: no scroll bar
  for (int i = 5; i < 12; ++i) {
    LVITEMA item{LVIF_TEXT | LVIF_IMAGE, i, 0, 0, 0, const_cast<char*>("月カレンダー"), 0, 0, 0};
    SendMessageA(list_, LVM_INSERTITEMA, WPARAM(i), LPARAM(&item));
  }
  GetClientRect(list_, &client);
  EXPECT_LT(client.right, width) << "the scroll bar takes its room";
  const RECT first = Part(0, LVIR_BOUNDS);
  const int across = int(client.right / (first.right - first.left));
  const int rows = (12 + across - 1) / across, shown = int(client.bottom / (first.bottom - first.top));
  ASSERT_GT(rows, shown);
  SCROLLINFO info{sizeof info, SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(list_, SB_VERT, &info));
  EXPECT_EQ(info.nMax, rows - 1);
  EXPECT_EQ(info.nPage, UINT(shown));

  // One row down: the second row is at the top and takes the clicks there.
  SendMessageA(list_, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(Part(across, LVIR_BOUNDS).top, 0);
  EXPECT_EQ(Part(0, LVIR_BOUNDS).bottom, 0);
  LVHITTESTINFO hit{{5, 5}, 0, -1, 0};
  EXPECT_EQ(SendMessageA(list_, LVM_HITTEST, 0, LPARAM(&hit)), across);
  // Past the end it stops at the last page; the first item brought into view goes back up.
  SendMessageA(list_, WM_VSCROLL, SB_BOTTOM, 0);
  RECT last = Part(11, LVIR_BOUNDS);
  EXPECT_GE(last.top, 0);
  EXPECT_LE(last.bottom, client.bottom);
  SendMessageA(list_, LVM_ENSUREVISIBLE, 0, FALSE);
  EXPECT_EQ(Part(0, LVIR_BOUNDS).top, 0);
  SendMessageA(list_, LVM_ENSUREVISIBLE, 11, FALSE);
  EXPECT_EQ(Part(11, LVIR_BOUNDS).top, last.top);
  EXPECT_FALSE(SnapshotWindow(list_, "list_view_icon_view_scrolled").empty());
}

// A list made without a border still scrolls its rows: by the bar, the wheel and the keys,
// which go a whole row up or down.
TEST_F(ListViewIconTest, WithoutABorderTheRowsScrollByTheBarTheWheelAndTheArrows) {
  MakeList(0);
  for (int i = 5; i < 30; ++i) {
    LVITEMA item{LVIF_TEXT | LVIF_IMAGE, i, 0, 0, 0, const_cast<char*>("月カレンダー"), 0, 0, 0};
    SendMessageA(list_, LVM_INSERTITEMA, WPARAM(i), LPARAM(&item));
  }
  RECT client{};
  GetClientRect(list_, &client);
  EXPECT_LT(client.right, 300) << "the scroll bar takes its room";
  const RECT first = Part(0, LVIR_BOUNDS);
  const int across = int(client.right / (first.right - first.left));
  ASSERT_GT(across, 1);
  ASSERT_GT((30 + across - 1) / across, int(client.bottom / (first.bottom - first.top)));

  ClickScrollBar(list_, true, true);
  EXPECT_EQ(Part(across, LVIR_BOUNDS).top, 0) << "the bar's arrow brings the second row up";
  SendMessageA(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
  EXPECT_EQ(Part(4 * across, LVIR_BOUNDS).top, 0) << "a notch of the wheel, three rows more";
  EXPECT_FALSE(SnapshotWindow(list_, "list_view_icon_view_borderless").empty());

  SendMessageA(list_, WM_VSCROLL, SB_TOP, 0);
  auto focused = [&] { return int(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED)); };
  const int last = 29, lastRowStart = last / across * across;
  struct Step {
    UINT key;
    int from;
    int to;
  };
  const Step steps[] = {
      {VK_DOWN, 0, across},
      {VK_DOWN, 1, 1 + across},
      {VK_UP, across + 1, 1},
      {VK_UP, 1, 1},  // no row above
      {VK_RIGHT, 1, 2},
      {VK_LEFT, 2, 1},
      {VK_DOWN, lastRowStart, lastRowStart},  // no row below
  };
  for (const Step& step : steps) {
    LVITEMA move{};
    move.mask = LVIF_STATE;
    move.state = move.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageA(list_, LVM_SETITEMSTATE, WPARAM(step.from), LPARAM(&move));
    ASSERT_EQ(focused(), step.from);
    SendMessageA(list_, WM_KEYDOWN, step.key, 0);
    EXPECT_EQ(focused(), step.to) << step.key << " from " << step.from;
  }
}

}  // namespace
