// The address screen's commands open the entry dialog: a new address saved from it is in the
// table, selected; a change of the current address opens on its row of the display list; Tab
// in a postal candidate list steps on inside the page.
#include <gtest/gtest.h>

#include <cstring>

#include "address/data/address_book.h"
#include "address/data/tests/loaded_addresses.h"
#include "address/entry/entry_ids.h"
#include "address/frame/address_commands.h"
#include "address/tests/module/address_screen_fixture.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"
#include "testsupport/stored_addresses.h"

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

// The page of the entry dialog that holds a control.
HWND PageHolding(HWND dialog, int control) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::IsWindowVisible(child) && ::GetDlgItem(child, control) != 0) return child;
  return 0;
}

// Tab or Shift+Tab typed in a postal candidate list moves on from the field the list fills (the
// address for the addresses of a code, the code for the codes of an address) to its neighbour
// in the page, as a person steps through the page.
TEST_F(AddressScreenTest, TabFromThePostalCandidatesStepsOnInsideThePage) {
  Open(900, 560);
  struct Case {
    int lookup, typedInto;
    const char* typed;
    bool shift;
    int focused;
  } cases[] = {
      {int(IDC_HOME_ZIP_LOOKUP), int(IDC_HOME_POSTAL), "1000001", false, int(IDC_HOME_ADDRESS_LOOKUP)},
      {int(IDC_HOME_ZIP_LOOKUP), int(IDC_HOME_POSTAL), "1000001", true, int(IDC_HOME_ZIP_LOOKUP)},
      {int(IDC_HOME_ADDRESS_LOOKUP), int(IDC_HOME_ADDRESS), "東京都千代田区千代田", false, int(IDC_HOME_ZIP_LOOKUP)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lookup << (c.shift ? " shift" : ""));
    HWND page = 0;
    ModalScript script({[&] {
                          HWND dialog = FindDialog("住所録");
                          ASSERT_NE(dialog, 0);
                          page = PageHolding(dialog, c.typedInto);
                          ASSERT_NE(page, 0);
                          HWND field = ::GetDlgItem(page, c.typedInto);
                          ClickAsUser(field, 4, 4);  // the dialog takes the keys
                          ::SetWindowTextA(field, c.typed);
                          ClickControl(page, c.lookup);
                          HWND list = ::GetDlgItem(page, int(IDC_CANDIDATES));
                          ASSERT_TRUE(::IsWindowVisible(list));
                          ASSERT_EQ(::GetFocus(), list);
                          PressKeyAsUser(VK_TAB, "\t", c.shift);
                        },
                        [&] {
                          HWND dialog = FindDialog("住所録");
                          EXPECT_EQ(::GetFocus(), ::GetDlgItem(page, c.focused));
                          EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, int(IDC_CANDIDATES))));
                          if (!c.shift && c.lookup == int(IDC_HOME_ZIP_LOOKUP)) SnapshotWindow(dialog, "address_entry_tab_from_candidates");
                          ClickControl(dialog, IDCANCEL);
                        }});
    host_->Command(kNewAddressCommand);
    host_->Pump();
    EXPECT_TRUE(script.Done());
  }
}
