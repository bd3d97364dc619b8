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
#include "address/data/tests/address_test_support.h"
#include "address/data/tests/stored_addresses.h"
#include "address/frame/address_commands.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_host.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/new_data_file.h"

namespace {

class AddressScreenTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // Two 山田 equal in every compared field: the later subkey goes second.
    for (auto [division, name, reading] : std::vector<std::tuple<DWORD, const char*, const char*>>{
             {kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"},
             {kPersonDivision, "青木花子", "ｱｵｷﾊﾅｺ"},
             {kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"},
             {kCompanyDivision, "佐藤一郎", "ｻﾄｳｲﾁﾛｳ"},
             {kPersonDivision, "Smith", "smith"},
         }) {
      AddressRecord record = Address(division, name, reading);
      std::strcpy(record.companyName, "株式会社ヴォルナ");
      StoreAddress(&record);
      stored_.push_back(record);
    }
    Prefs().addressDivisionFlags = kPersonBit | kCompanyBit | kGroupBit | kShopBit;
    Prefs().addressEntry[0] = 1;
  }
  void TearDown() override {
    host_.reset();
    NewDataFileTest::TearDown();
  }

  void Open(int width, int height) {
    host_ = std::make_unique<AddressHost>(width, height);
    host_->Start();
    host_->ShowAddressBook();
  }

  // The names of the table's record rows, top first.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    HWND table = host_->Table();
    int rows = int(SendMessageA(table, LB_GETCOUNT, 0, 0));
    auto* records = static_cast<const AddressRecord*>(GlobalLock(GetRecordsHandle()));
    for (int row = 0; row < rows; ++row) {
      int number = int(SendMessageA(table, LB_GETITEMDATA, WPARAM(row), 0));
      if (number == 0) continue;
      names.push_back(records[number - 1].name + std::string("#") + std::to_string(records[number - 1].key.word[1]));
    }
    GlobalUnlock(GetRecordsHandle());
    return names;
  }

  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < GetDisplayCount(); ++i)
      if (GetEntrySelection(i) != 0) rows.push_back(i);
    return rows;
  }

  // The client point in the middle of a row of the table.
  POINT RowPoint(int row) const {
    RECT rect;
    SendMessageA(host_->Table(), LB_GETITEMRECT, WPARAM(row), LPARAM(&rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  void Click(int row, WPARAM keys) {
    POINT p = RowPoint(row);
    HWND table = host_->Table();
    SendMessageA(table, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
    SendMessageA(table, WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
    host_->Pump();
  }

  std::string Subkey(int i) const { return std::to_string(stored_[size_t(i)].key.word[1]); }

  std::vector<AddressRecord> stored_;
  std::unique_ptr<AddressHost> host_;
};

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

TEST_F(AddressScreenTest, ANarrowWindowAndASplitScreenShowTheTableAlone) {
  Open(420, 400);
  SnapshotWindow(host_->host(), "address_narrow_window");
  RECT view;
  GetWindowRect(host_->View(), &view);
  EXPECT_GT(view.right - view.left, 0);
  EXPECT_EQ(RowNames().size(), 5u);
}

}  // namespace
