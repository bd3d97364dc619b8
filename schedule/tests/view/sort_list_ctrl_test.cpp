// The sortable report list: rows sorted by a column break ties on the other columns, each in
// its own direction, and a click on a column's header switches that column's direction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/sort_list_ctrl.h"
#include "testsupport/qt_input.h"

namespace {

// Fills a four-column report list with five rows and reads a column back from top to bottom after
// each sort. The last column's texts are all different, so they identify the rows, while the other
// columns repeat values and produce the ties. Directions are stored per column with SetSortColumn
// and used by SortByColumn or a header click. Setting column 0 clears the stored directions, so it
// has to be set before the others.
class SortListTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<RecordingViewHost>(420, 200);
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(10, 10, 410, 190),
                             &host_->frame, 420));
    const char* headings[4] = {"日付", "分類", "区分", "件名"};
    for (int c = 0; c < 4; ++c) list_.InsertColumn(c, headings[c], LVCFMT_LEFT, 95);
    const char* rows[][4] = {{"2024/03/05", "会議", "B", "定例"},
                             {"2024/03/01", "外出", "A", "訪問"},
                             {"2024/03/05", "会議", "A", "報告"},
                             {"2024/03/01", "会議", "A", "準備"},
                             {"2024/03/05", "外出", "A", "移動"}};
    int data = 100;
    for (const auto& row : rows) {
      int at = list_.InsertItem(list_.GetItemCount(), row[0]);
      for (int c = 1; c < 4; ++c) list_.SetItemText(at, c, row[c]);
      list_.SetItemData(at, DWORD_PTR(data++));
    }
    // Runs upward from column 0, since setting that one last would wipe the directions of the
    // rest.
    for (int c = 0; c < 4; ++c) list_.SetSortColumn(c, kColumnAscending);
  }
  void TearDown() override {
    list_.DestroyWindow();
    host_.reset();
  }
  // Asks the control by message for the text it holds now; the buffer takes 63 characters and the
  // terminator.
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list_.GetItemCount(); ++row) {
      char text[64] = "";
      LVITEMA item{};
      item.iSubItem = column;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      list_.SendMessage(LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
      texts.push_back(text);
    }
    return texts;
  }

  std::unique_ptr<RecordingViewHost> host_;
  CSortListCtrl list_;
};

TEST_F(SortListTest, TiesAreBrokenByTheOtherColumnsEachInItsOwnDirection) {
  list_.SetSortColumn(1, kColumnDescending);
  // Among the four "A" rows 2024/03/01 comes first, and there 外出 precedes 会議 because column 1
  // descends: 訪問, then 準備. The later date gives 移動, 報告 in the same way, and the single "B" row
  // ends the list.
  list_.SortByColumn(2, kColumnAscending);
  // Column 2 first ("A" before "B"), then column 0 ascending, column 1 descending, column 3.
  EXPECT_EQ(Column(3), (std::vector<std::string>{"訪問", "準備", "移動", "報告", "定例"}));
  list_.SetSortColumn(0, kColumnAscending);
  EXPECT_EQ(list_.GetAttribute(1), 0u);  // column 0 starts the attributes afresh
}

TEST_F(SortListTest, AHeaderClickSwitchesTheColumnsDirection) {
  list_.SortByColumn(0, kColumnAscending);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"準備", "訪問", "報告", "定例", "移動"}));
  // Columns are 95 wide, so x = 130 falls in column 1, which spans 95 to 190. It was ascending, so
  // the first click turns it to descending and sorts by it.
  ClickAsUser(list_.m_hWnd, 130, 8);  // the header of column 1
  ProcessQtEvents();
  EXPECT_EQ(list_.GetAttribute(1), kColumnDescending);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"外出", "外出", "会議", "会議", "会議"}));
  ClickAsUser(list_.m_hWnd, 130, 8);
  ProcessQtEvents();
  EXPECT_EQ(list_.GetAttribute(1), kColumnAscending);
  // Within 会議 the date decides first, then column 2 puts 報告 ("A") before 定例 ("B").
  EXPECT_EQ(Column(3), (std::vector<std::string>{"準備", "報告", "定例", "訪問", "移動"}));
  list_.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SnapshotWindow(host_->frame.m_hWnd, "schedule_sort_list");
}

}  // namespace
