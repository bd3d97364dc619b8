// The address screen's commands open the entry dialog: a new address saved from it is in the
// table, selected; a change of the current address opens on its row of the display list.
#include <gtest/gtest.h>

#include <cstring>

#include "address/data/address_book.h"
#include "address/data/tests/stored_addresses.h"
#include "address/entry/entry_ids.h"
#include "address/frame/address_commands.h"
#include "address/tests/module/address_screen_fixture.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

TEST_F(AddressScreenTest, ANewAddressFromTheCommandIsSelectedInTheTable) {
  Open(900, 560);
  const size_t rowsBefore = RowNames().size();
  HWND shown = 0;
  ModalScript script({[&] {
    shown = FindDialog("住所録");
    ASSERT_NE(shown, 0);
    TypeInto(shown, IDC_NAME_EDIT, "新井一郎");
    TypeInto(shown, IDC_READING_EDIT, "ｱﾗｲｲﾁﾛｳ");
    ClickControl(shown, IDOK);
  }});
  host_->Command(kNewAddressCommand);
  host_->Pump();
  ASSERT_TRUE(script.Done());
  const std::vector<std::string> names = RowNames();
  ASSERT_EQ(names.size(), rowsBefore + 1);
  const int16_t newIndex = int16_t(GetRecordCount() - 1);
  EXPECT_STREQ(LoadedRecords()[size_t(newIndex)].name, "新井一郎");
  const std::vector<int> selected = SelectedRows();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(DisplayedIndexes()[size_t(selected[0])], newIndex) << "the new row is the selected one";
  EXPECT_EQ(TheAddressBook().currentRecord, newIndex);
}

TEST_F(AddressScreenTest, AChangeOpensOnTheCurrentRowAndSavesIt) {
  Open(900, 560);
  Click(1, 0);
  const int16_t current = TheAddressBook().currentRecord;
  ASSERT_GE(current, 0);
  const std::string name = LoadedRecords()[size_t(current)].name;
  std::string seen;
  ModalScript script({[&] {
    HWND dialog = FindDialog("住所録");
    ASSERT_NE(dialog, 0);
    seen = ControlText(dialog, IDC_NAME_EDIT);
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dialog, IDC_NEXT_RECORD)));
    TypeInto(dialog, IDC_NAME_EDIT, name + "様");
    ClickControl(dialog, IDOK);
  }});
  host_->Command(kChangeAddressCommand);
  host_->Pump();
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(seen, name);
  EXPECT_EQ(std::string(LoadedRecords()[size_t(current)].name), name + "様");
  EXPECT_EQ(GetRecordCount(), int16_t(stored_.size()));
}
