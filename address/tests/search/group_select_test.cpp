// The choice of groups for a search: the caller's marks, the order of the result and the groups
// that are never offered.
#include <gtest/gtest.h>

#include <vector>

#include "address/search/group_select_dlg.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"

namespace {

// Makes the block of group keys that a caller hands to the dialog. The number of keys is not part
// of the block, so `m_count` has to be set along with it.
HGLOBAL Keys(const std::vector<int32_t>& keys) {
  return NewBlockOf(keys.data(), keys.size() * sizeof(int32_t));
}

// Copies the keys out and leaves the block allocated, so the test still has to free it.
std::vector<int32_t> KeysOf(HGLOBAL block, int count) {
  return CopyOfBlock<int32_t>(block, count);
}

// Tests the group dialog through its two public fields, `m_keys` and `m_count`, which carry the
// caller's choice in and the user's choice out. Of the four groups, 5 has state 1 and is not
// offered, so the list rows 0, 1 and 2 stand for the keys 3, 4 and 6.
class GroupSelectTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    DivisionInf hidden = Group(5, "旧グループ");
    hidden.state = 1;
    SetGroups({Group(3, "同窓会"), Group(4, "取引先"), hidden, Group(6, "町内会")});
  }

  // Runs the dialog on the caller's keys; `steps` act in it; returns its result.
  INT_PTR Run(CGroupSelectDlg& dialog, const std::function<void(HWND)>& steps) {
    // Set up before DoModal(), which returns only when a step has closed the dialog.
    ModalScript script({[&] {
      HWND window = FindDialog("ｸﾞﾙｰﾌﾟの指定");
      ASSERT_NE(window, 0);
      steps(window);
    }});
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done());
    return result;
  }
};

// No keys are set beforehand, and the dialog then opens with all three rows marked. The block it
// returns belongs to the caller, who frees it.
TEST_F(GroupSelectTest, WithoutAListEveryOfferedGroupIsChosen) {
  CGroupSelectDlg dialog;
  int rows = 0;
  EXPECT_EQ(Run(dialog, [&](HWND window) {
              rows = int(SendDlgItemMessageA(window, kGroupList, LB_GETCOUNT, 0, 0));
              EXPECT_EQ(SendDlgItemMessageA(window, kGroupList, LB_GETSELCOUNT, 0, 0), 3);
              SnapshotWindow(window, "address_group_select");
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(rows, 3) << "a group marked as not offered is left out";
  EXPECT_EQ(dialog.m_count, 3);
  EXPECT_EQ(KeysOf(dialog.m_keys, dialog.m_count), (std::vector<int32_t>{3, 4, 6}));
  GlobalFree(dialog.m_keys);
}

// Keys 6, 5 and 3 mark the rows 2 and 0; row 1, group 4, stays unmarked. The result follows the
// list and not the caller's order, so it is 3, 6.
TEST_F(GroupSelectTest, TheCallersKeysAreMarkedAndComeBackInListOrder) {
  CGroupSelectDlg dialog;
  dialog.m_keys = Keys({6, 5, 3});
  dialog.m_count = 3;
  EXPECT_EQ(Run(dialog, [&](HWND window) {
              EXPECT_EQ(SendDlgItemMessageA(window, kGroupList, LB_GETSEL, 0, 0), 1);
              EXPECT_EQ(SendDlgItemMessageA(window, kGroupList, LB_GETSEL, 1, 0), 0);
              EXPECT_EQ(SendDlgItemMessageA(window, kGroupList, LB_GETSEL, 2, 0), 1);
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(KeysOf(dialog.m_keys, dialog.m_count), (std::vector<int32_t>{3, 6})) << "the hidden group 5 is dropped";
  GlobalFree(dialog.m_keys);
}

// OK needs at least one marked group. Although all rows are marked at the time of the cancel, the
// caller must get back the same handle and count, and so still frees its own block.
TEST_F(GroupSelectTest, ClearingAllDisablesOkAndCancelKeepsTheCallersList) {
  CGroupSelectDlg dialog;
  HGLOBAL mine = Keys({4});
  dialog.m_keys = mine;
  dialog.m_count = 1;
  EXPECT_EQ(Run(dialog, [&](HWND window) {
              ClickControl(window, kClearAllGroups);
              EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDOK)));
              ClickControl(window, kSelectAllGroups);
              EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDOK)));
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(dialog.m_keys, mine);
  EXPECT_EQ(dialog.m_count, 1);
  GlobalFree(mine);
}

// An empty list leaves OK disabled, and a click on a disabled button does nothing, so the command
// is sent to the dialog directly. The result is a null handle with count -1, which stands for no
// restriction to certain groups, whereas a count of 0 would read as none chosen.
TEST_F(GroupSelectTest, WithNoGroupsOkGivesEveryGroup) {
  SetGroups({});
  CGroupSelectDlg dialog;
  dialog.m_keys = Keys({4});
  dialog.m_count = 1;
  EXPECT_EQ(Run(dialog, [&](HWND window) {
              EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDOK)));
              SendMessageA(window, WM_COMMAND, IDOK, 0);
            }),
            IDOK);
  EXPECT_EQ(dialog.m_keys, HGLOBAL(0));
  EXPECT_EQ(dialog.m_count, -1);
}

}  // namespace
