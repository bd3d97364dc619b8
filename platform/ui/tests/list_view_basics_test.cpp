#include "platform/ui/list_view.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

class ListViewBasicsTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(400, 300);
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 200, parent_,
                            HMENU(70), 0, nullptr);
    const char* headings[] = {"氏名", "電話"};
    for (int i = 0; i < 2; ++i) {
      LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH, 0, 120, const_cast<char*>(headings[i]), 0, i};
      SendMessageA(list_, LVM_INSERTCOLUMNA, WPARAM(i), LPARAM(&column));
    }
    const char* names[] = {"鈴木", "佐藤", "田中"};
    for (int i = 0; i < 3; ++i) {
      LVITEMA item{LVIF_TEXT | LVIF_PARAM, i, 0, 0, 0, const_cast<char*>(names[i]), 0, 0, LPARAM(30 - i * 10)};
      SendMessageA(list_, LVM_INSERTITEMA, 0, LPARAM(&item));
      LVITEMA sub{0, 0, 1, 0, 0, const_cast<char*>("03-1234"), 0, 0, 0};
      SendMessageA(list_, LVM_SETITEMTEXTA, WPARAM(i), LPARAM(&sub));
    }
    MessageLog().clear();
  }
  void TearDown() override { ResetTestWindows(); }

  std::string Text(int item, int sub) {
    char buffer[64] = {};
    LVITEMA request{0, 0, sub, 0, 0, buffer, sizeof buffer, 0, 0};
    SendMessageA(list_, LVM_GETITEMTEXTA, WPARAM(item), LPARAM(&request));
    return buffer;
  }
  // Records the code and sub-item of every notification while it is being sent.
  void RecordNotifications() {
    SetMessageHandler([this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message != WM_NOTIFY) return std::nullopt;
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      codes_.push_back(header->code);
      if (header->code == LVN_COLUMNCLICK) clickedColumn_ = reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem;
      return 0;
    });
  }

  std::vector<UINT> codes_;
  int clickedColumn_ = -1;

  HWND parent_ = 0, list_ = 0;
};

int ByData(LPARAM a, LPARAM b, LPARAM descending) { return descending ? int(b - a) : int(a - b); }

TEST_F(ListViewBasicsTest, ItemsSubItemsDataAndSorting) {
  EXPECT_EQ(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(1, 0), "佐藤");
  EXPECT_EQ(Text(1, 1), "03-1234");
  LVFINDINFOA find{LVFI_PARAM, nullptr, 10, {0, 0}, 0};
  EXPECT_EQ(SendMessageA(list_, LVM_FINDITEMA, WPARAM(-1), LPARAM(&find)), 2);
  SendMessageA(list_, LVM_SORTITEMS, 0, LPARAM(&ByData));
  EXPECT_EQ(Text(0, 0), "田中");  // data 10, 20, 30
  EXPECT_EQ(Text(2, 0), "鈴木");
  EXPECT_EQ(Text(0, 1), "03-1234");  // sub-items travel with their item
  SendMessageA(list_, LVM_DELETEITEM, 0, 0);
  EXPECT_EQ(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageA(list_, LVM_GETCOLUMNWIDTH, 1, 0), 120);
}

TEST_F(ListViewBasicsTest, ClickingSelectsAndTellsTheParent) {
  RecordNotifications();
  RECT row;
  SendMessageA(list_, LVM_GETITEMRECT, 1, LPARAM(&row));
  ClickWindow(list_, 10, row.top + 2);
  PumpMessages();
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), MAKELPARAM(LVNI_SELECTED, 0)), 1);
  EXPECT_EQ(SendMessageA(list_, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  EXPECT_NE(std::find(codes_.begin(), codes_.end(), LVN_ITEMCHANGED), codes_.end());
  EXPECT_NE(std::find(codes_.begin(), codes_.end(), NM_CLICK), codes_.end());
  ClickWindow(list_, 130, 3);  // the second column's heading
  PumpMessages();
  EXPECT_EQ(clickedColumn_, 1);
  SendMessageA(list_, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageA(list_, LVM_GETNEXTITEM, WPARAM(-1), MAKELPARAM(LVNI_SELECTED, 0)), 2);
}

TEST_F(ListViewBasicsTest, TheReportViewRendersHeadingsAndTheSelection) {
  // The band shows while the list has the focus; it covers the row with full-row selection.
  SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  SetFocus(list_);
  LVITEMA select{LVIF_STATE, 0, 0, LVIS_SELECTED, LVIS_SELECTED, nullptr, 0, 0, 0};
  SendMessageA(list_, LVM_SETITEMSTATE, 0, LPARAM(&select));
  WindowImage image = SnapshotWindow(parent_, "list_view");
  RECT row;
  SendMessageA(list_, LVM_GETITEMRECT, 0, LPARAM(&row));
  EXPECT_GT(image.Count(RECT{200, row.top, 240, row.bottom}, GetSysColor(COLOR_HIGHLIGHT)), 100);
  EXPECT_GT(image.CountOther(RECT{0, 0, 120, row.top}, GetSysColor(COLOR_BTNFACE)), 20);  // heading
}

}  // namespace
