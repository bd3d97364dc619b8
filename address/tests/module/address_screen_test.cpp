// The address screen in the module built into the test program, on a data file of known
// addresses: the table's order with its subkey tie, the index tabs enabled only where records
// are, selection with Shift and Ctrl, a row dropped on the host's trash, a column border
// dragged to nothing, and the screen rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/data/record_marks.h"
#include "address/frame/address_commands.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_screen_fixture.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/stored_addresses.h"

namespace {

TEST_F(AddressScreenTest, RowsGoByReadingAndEqualRecordsBySubkey) {
  Open(800, 560);
  std::vector<std::string> expected = {"Smith#" + Subkey(4), "青木花子#" + Subkey(1), "佐藤一郎#" + Subkey(3),
                                       "山田太郎#" + Subkey(0), "山田太郎#" + Subkey(2)};
  // Latin readings sort before the half-width kana bytes.
  EXPECT_EQ(RowNames(), expected);
  // The rows are followed by the 50 filler rows, and the first record is current and selected.
  EXPECT_EQ(SendMessageA(host_->Table(), LB_GETCOUNT, 0, 0), 5 + 50);
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
  SnapshotWindow(host_->host(), "address_table_with_detail_area");
}

TEST_F(AddressScreenTest, IndexTabsAreEnabledWhereRecordsAreAndFilterTheRows) {
  Open(800, 560);
  RenderWindow(host_->host());
  struct Tab {
    int index;
    bool enabled;
  } tabs[] = {{0, true}, {1, false}, {2, true}, {7, true}, {9, false}, {10, true}, {11, false}, {12, true}};
  for (const Tab& tab : tabs) {
    HWND button = GetDlgItem(host_->View(), int(kIndexTabCommands[tab.index]));
    EXPECT_EQ(IsWindowEnabled(button) != 0, tab.enabled) << tab.index;
  }
  // The や tab: the two 山田 alone.
  host_->Command(kIndexTabCommands[7]);
  host_->Pump();
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"山田太郎#" + Subkey(0), "山田太郎#" + Subkey(2)}));
  SnapshotWindow(host_->host(), "address_table_tab_ya");
  host_->Command(kAllTabCommand);
  host_->Pump();
  EXPECT_EQ(RowNames().size(), 5u);
}

TEST_F(AddressScreenTest, ShiftAndCtrlClicksSelectRangesAndSingleRows) {
  Open(800, 560);
  Click(1, 0);
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  Click(3, MK_SHIFT);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3}));
  // Ctrl toggles one row and keeps the others.
  Click(2, MK_CONTROL);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3}));
  Click(0, MK_CONTROL);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 3}));
  // Ctrl+Shift adds the range from the anchor to what is there.
  Click(4, MK_CONTROL | MK_SHIFT);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2, 3, 4}));
  // A plain click on a selected row leaves it alone selected at button-up.
  Click(2, 0);
  EXPECT_EQ(SelectedRows(), std::vector<int>{2});
  SnapshotWindow(host_->host(), "address_table_selection");
}

TEST_F(AddressScreenTest, ARowDroppedOnTheTrashPostsTheDeleteCommand) {
  Open(800, 560);
  HWND table = host_->Table();
  for (LRESULT answer : {LRESULT(0), LRESULT(1)}) {
    host_->commands.clear();
    host_->trashQuestions.clear();
    host_->trashAnswer = answer;
    POINT p = RowPoint(1);
    SendMessageA(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(table, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x + 40, p.y + 60));
    SendMessageA(table, WM_LBUTTONUP, 0, MAKELPARAM(p.x + 40, p.y + 60));
    host_->Pump();
    EXPECT_EQ(host_->trashQuestions, (std::vector<WPARAM>{1, 0}));
    auto deletes = std::count(host_->commands.begin(), host_->commands.end(),
                              std::pair<UINT, LPARAM>{kDeleteCommand, LPARAM(table)});
    EXPECT_EQ(deletes, answer != 0 ? 1 : 0) << answer;
  }
}

TEST_F(AddressScreenTest, AColumnBorderDraggedLeftOfItsColumnLeavesItNoWidth) {
  Open(800, 560);
  std::vector<ListColumn> before = CurrentListColumns();
  ASSERT_GE(before.size(), 2u);
  HWND table = host_->Table();
  std::vector<ListColumn> columns = before;
  // Column 1's right border: after the mark column (three widest characters), column 0, the
  // border pixel and column 1.
  HDC dc = GetDC(table);
  TEXTMETRICA metrics{};
  HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(table, WM_GETFONT, 0, 0)));
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(table, dc);
  int x0 = 3 * metrics.tmMaxCharWidth;
  int border1 = x0 + columns[0].width + 1 + columns[1].width;
  SendMessageA(table, WM_MOUSEMOVE, 0, MAKELPARAM(border1, 5));
  SendMessageA(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(border1, 5));
  SendMessageA(table, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x0 + columns[0].width - 10, 5));
  SendMessageA(table, WM_LBUTTONUP, 0, MAKELPARAM(x0 + columns[0].width - 10, 5));
  host_->Pump();
  std::vector<ListColumn> after = CurrentListColumns();
  EXPECT_EQ(after[1].width, 0);
  EXPECT_EQ(after[0].width, before[0].width);
  SnapshotWindow(host_->host(), "address_table_column_dragged_to_nothing");
}

TEST_F(AddressScreenTest, TheMarkCellAndTheMarkCommandMarkTheRightRecords) {
  Open(800, 560);
  auto marks = [&] {
    std::vector<int> marked;
    HWND table = host_->Table();
    for (int row = 0; row < GetDisplayCount(); ++row) {
      int number = int(SendMessageA(table, LB_GETITEMDATA, WPARAM(row), 0));
      if (GetRecordMark(number - 1) != 0) marked.push_back(row);
    }
    return marked;
  };
  // A click in the mark cell of the current row marks it, a second one clears it, and the
  // selection stays as it was.
  Click(1, 0);
  RECT row;
  SendMessageA(host_->Table(), LB_GETITEMRECT, 1, LPARAM(&row));
  auto clickMark = [&] {
    SendMessageA(host_->Table(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 3, row.top + 3));
    SendMessageA(host_->Table(), WM_LBUTTONUP, 0, MAKELPARAM(row.left + 3, row.top + 3));
    host_->Pump();
  };
  clickMark();
  EXPECT_EQ(marks(), std::vector<int>{1});
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  clickMark();
  EXPECT_TRUE(marks().empty());
  // The mark command flips the mark of each selected row; clearing takes every mark.
  Click(3, MK_SHIFT);
  host_->Command(kToggleMarkCommand);
  host_->Pump();
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3}));
  Click(2, 0);
  host_->Command(kToggleMarkCommand);
  host_->Pump();
  EXPECT_EQ(marks(), (std::vector<int>{1, 3}));
  SnapshotWindow(host_->host(), "address_table_marks");
  host_->Command(kClearMarksCommand);
  host_->Pump();
  EXPECT_TRUE(marks().empty());
}

TEST_F(AddressScreenTest, ANarrowWindowAndASplitScreenShowTheTableAlone) {
  Open(420, 400);
  SnapshotWindow(host_->host(), "address_narrow_window");
  RECT view;
  GetWindowRect(host_->View(), &view);
  EXPECT_GT(view.right - view.left, 0);
  EXPECT_EQ(RowNames().size(), 5u);
}

}  // namespace
