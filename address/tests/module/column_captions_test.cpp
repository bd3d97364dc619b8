// The column captions over the address table: the pop-up of a caption with the items other
// columns show greyed, a column given another item, the first column's items that order the
// rows, and the column borders dragged in the strip between the captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/column_size_bar.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/column_menu.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

class ColumnCaptionsTest : public AddressScreenTest {
 protected:
  CAdrsView* View() const { return AdrsApp().Frame()->View(); }
  // Presses caption i and picks the entry of `command` in its pop-up (or closes it with 0);
  // the entries shown.
  std::vector<ShownMenuItem> PickInCaption(size_t i, UINT command, const std::string& snapshot = {}) {
    std::vector<ColumnMenuItem> items = ColumnMenuItems(i == 0 ? kFirstColumnPopup : kOtherColumnsPopup);
    int position = 0;
    for (size_t at = 0; at < items.size(); ++at)
      if (items[at].command == command) position = int(at);
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(std::vector<int>{position}, command != 0 ? MenuPick::Click : MenuPick::Close, &shown, snapshot);
    ClickAsUser(View()->ColumnCaption(i)->m_hWnd, 5, 5);
    host_->Pump();
    return shown;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> texts;
    for (size_t i = 0; i < View()->ColumnCaptionCount(); ++i) texts.push_back(LPCSTR(View()->ColumnCaption(i)->Caption()));
    return texts;
  }
};

TEST_F(ColumnCaptionsTest, APopUpOffersTheItemsNoOtherColumnShows) {
  Open(900, 560);
  std::vector<ListColumn> before = CurrentListColumns();
  ASSERT_GE(before.size(), 3u);
  ASSERT_EQ(before[0].item, kNameItem);
  ASSERT_EQ(before[1].item, kCompanyNameItem);
  // Column 1 takes the post ("役職", item 55).
  std::vector<ShownMenuItem> shown = PickInCaption(1, kFirstColumnItemCommand + 55, "address_column_item_menu");
  std::vector<ColumnMenuItem> items = ColumnMenuItems(kOtherColumnsPopup);
  ASSERT_EQ(shown.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    bool elsewhere = false;
    for (size_t c = 0; c < before.size(); ++c)
      if (c != 1 && before[c].item == items[i].item) elsewhere = true;
    EXPECT_EQ(shown[i].text, items[i].text);
    EXPECT_EQ(shown[i].enabled, !elsewhere) << items[i].text;
  }
  std::vector<ListColumn> after = CurrentListColumns();
  EXPECT_EQ(after[1].item, 55);
  EXPECT_EQ(Captions()[1], "役職");
  EXPECT_EQ(after[1].width, before[1].width);
  // The item the first column shows is not taken by another column.
  View()->SendMessage(WM_COMMAND, kFirstColumnItemCommand + kNameItem, 0);
  EXPECT_EQ(CurrentListColumns()[1].item, 55);
  SnapshotWindow(host_->host(), "address_column_item_chosen");
}

TEST_F(ColumnCaptionsTest, TheFirstColumnsItemOrdersTheRowsUnlessAnotherColumnShowsIt) {
  Open(900, 560);
  // The company's name is in column 1: greyed in the first column's pop-up, and refused.
  std::vector<ShownMenuItem> shown = PickInCaption(0, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "氏名");
  EXPECT_TRUE(shown[0].enabled);  // the first column's own item: choosing it changes nothing
  EXPECT_EQ(shown[1].text, "会社名");
  EXPECT_FALSE(shown[1].enabled);
  View()->SendMessage(WM_COMMAND, kFirstOrderCommand + kCompanyNameItem, 0);
  EXPECT_EQ(CurrentListColumns()[0].item, kNameItem);
  // Column 1 shows the post instead; now the first column can take the company's name.
  PickInCaption(1, kFirstColumnItemCommand + 55);
  PickInCaption(0, kFirstOrderCommand + kCompanyNameItem);
  EXPECT_EQ(CurrentListColumns()[0].item, kCompanyNameItem);
  EXPECT_FALSE(RowsByName());
  EXPECT_EQ(Captions()[0], "会社名");
}

TEST_F(ColumnCaptionsTest, ABorderDraggedInTheCaptionStripSizesTheColumn) {
  Open(900, 560);
  std::vector<ListColumn> before = CurrentListColumns();
  HWND strip = View()->CaptionStrip()->m_hWnd;
  ASSERT_TRUE(IsWindowVisible(strip));
  // The border of column 0 lies between the first two captions.
  int border = View()->Table()->MarkWidth() + before[0].width;
  RECT first;
  GetWindowRect(View()->ColumnCaption(1)->m_hWnd, &first);
  int y = 3;
  SendMessageA(strip, WM_MOUSEMOVE, 0, MAKELPARAM(border, y));
  SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(border, y));
  SendMessageA(strip, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + 20, y));
  SendMessageA(strip, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + 30, y));
  SendMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(border + 30, y));
  host_->Pump();
  std::vector<ListColumn> after = CurrentListColumns();
  EXPECT_EQ(after[0].width, before[0].width + 30);
  EXPECT_EQ(after[1].width, before[1].width);
  // The captions follow the column.
  RECT moved;
  GetWindowRect(View()->ColumnCaption(1)->m_hWnd, &moved);
  EXPECT_EQ(moved.left, first.left + 30);
  // Away from a border the strip sizes nothing.
  SendMessageA(strip, WM_MOUSEMOVE, 0, MAKELPARAM(border + 80, y));
  SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(border + 80, y));
  SendMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(border + 120, y));
  EXPECT_EQ(CurrentListColumns()[0].width, after[0].width);
  SnapshotWindow(host_->host(), "address_caption_border_dragged");
}

}  // namespace
