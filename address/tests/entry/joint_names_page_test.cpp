// The joint-name page of the entry dialog and its dialog, driven by messages over a data file
// with today held at 10 June 2026: six names entered with their birthdays and saved with the
// address in the one slot layout, birthdays before the first era kept, a stored record of more
// than six names shown six at most and left whole while unchanged, and after a kind change the
// rewrite of the stored record under its own key.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/data/tests/loaded_addresses.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_ids.h"
#include "address/tests/entry/entry_dialog_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/stored_addresses.h"
#include "util/list_ctrl_ex.h"
#include "util/records/found_records.h"
#include "util/records/joint_name_record.h"

namespace {

// One row of input for AddName, also compared with the stored slot afterwards. An empty birthday
// means none; `printed` says whether the print box gets clicked.
struct Name {
  const char* name;
  const char* birthday;  // as typed
  const char* relation;
  const char* honorific;
  bool printed;
};

// The fixture checks the joint names at two levels. AddName, Row and Rows go through the page and
// its dialog, while StoredJointNames returns the raw records, whose bytes the tests compare by
// offset. StoreNames builds such a record directly, which allows more slots than the page accepts.
// The tests rely on one record per address, with its length following the number of names.
class JointNamesPageTest : public AddressEntryTest {
 protected:
  // Add on the page with the dialog filled as a person fills it; `look` sees the dialog before
  // OK.
  static void AddName(CJointNamesPage& page, const Name& n, const std::function<void(HWND)>& look = {}) {
    // The script is set up before Add is clicked, since its steps run while the dialog is open.
    // Done() fails the test if they didn't run.
    ModalScript script({[&] {
      HWND dialog = FindDialog("連名の設定");
      ASSERT_NE(dialog, HWND(0));
      TypeInto(dialog, IDC_JOINT_NAME, n.name);
      TypeInto(dialog, IDC_JOINT_BIRTHDAY, n.birthday);
      // Leaving the birthday shows it in era form with the age.
      ::SetFocus(::GetDlgItem(dialog, IDC_JOINT_RELATION));
      ::SetDlgItemTextA(dialog, IDC_JOINT_RELATION, n.relation);
      ::SetDlgItemTextA(dialog, IDC_JOINT_HONORIFIC, n.honorific);
      // The box starts cleared in a new entry, so one click sets it and no click leaves the name
      // unprinted.
      if (n.printed) ClickControl(dialog, IDC_JOINT_PRINTED);
      // This comes after the focus has left the birthday and before OK closes the dialog, so
      // `look` sees the converted date and the age.
      if (look) look(dialog);
      ClickControl(dialog, IDOK);
    }});
    ClickControl(page.m_hWnd, IDC_JOINT_ADD);
    EXPECT_TRUE(script.Done()) << n.name;
  }
  static std::vector<std::string> Row(const CJointNamesPage& page, int row) {
    std::vector<std::string> cells;
    // The six columns are name, birthday, age, relation, honorific and the print flag, shown as 有
    // or 無.
    for (int c = 0; c < 6; ++c) cells.push_back(ListCellText(::GetDlgItem(page.m_hWnd, IDC_JOINT_LIST), row, c, 256));
    return cells;
  }
  static int Rows(const CJointNamesPage& page) {
    return int(::SendDlgItemMessageA(page.m_hWnd, IDC_JOINT_LIST, LVM_GETITEMCOUNT, 0, 0));
  }
  // The joint-name records of the data file, as stored.
  static std::vector<RecordBytes> StoredJointNames() { return FindAllRecords(kJointNamesType, RKEY_FND, nullptr); }
  // A joint-name record of `count` slots named 連名1... stored for the address as raw bytes.
  static void StoreNames(const AddressRecord& address, uint16_t count) {
    // The buffer is sized for the requested count, not for the six names of the page, and is
    // zeroed so that a slot has no birthday or relation unless one is set.
    std::vector<char> bytes(JointNameRecordSize(count), 0);
    JointNameHead head{};
    std::memcpy(&head.addressKey, &address.key, sizeof address.key);
    head.count = count;
    ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &head.key, 0, &address.key, nullptr));
    std::memcpy(bytes.data(), &head, sizeof head);
    for (uint16_t i = 0; i < count; ++i) {
      JointNameSlot slot{};
      std::snprintf(slot.name, sizeof slot.name, "連名%d", i + 1);
      std::strcpy(slot.honorific, "様");
      slot.printFlag = 1;
      std::memcpy(bytes.data() + sizeof head + i * sizeof slot, &slot, sizeof slot);
    }
    // The length passed is that of the whole buffer, head and slots: 28 + 66 * count bytes, so 160
    // for two names.
    ASSERT_EQ(WriteDBRecord(kJointNamesType, bytes.data(), DWORD(bytes.size())), kRecordDone);
  }
};

// Reads a text field of N bytes at a byte offset. strnlen stops at N, so text that fills its field
// without a terminator doesn't run on into the next field.
template <size_t N>
std::string At(const RecordBytes& record, size_t offset) {
  return std::string(reinterpret_cast<const char*>(record.data()) + offset,
                     strnlen(reinterpret_cast<const char*>(record.data()) + offset, N));
}

TEST_F(JointNamesPageTest, SixNamesWithBirthdaysAreEnteredAndStoredWithTheAddressInTheSlotLayout) {
  // The birthdays cover the accepted ways of typing, which are western with dots, western with
  // slashes and era form, and the special cases: the first day of an era, no date, and a date
  // before the first era.
  const Name names[] = {
      {"花子", "1970.5.3", "妻", "様", true},       {"一郎", "H7.6.10", "長男", "君", true},
      {"次郎", "2000/6/11", "次男", "くん", false}, {"梅", "1926.12.25", "母", "様", true},
      {"桜", "", "長女", "さん", false},            {"翁", "1860.3.3", "祖父", "殿", true},
  };
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 2);
    CJointNamesPage& page = d.JointNamesPage();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(Enabled(page, IDC_JOINT_ADD));
    EXPECT_FALSE(Enabled(page, IDC_JOINT_CHANGE));
    for (size_t i = 0; i < std::size(names); ++i) {
      AddName(page, names[i], [&](HWND dialog) {
        if (i == 0) {
          // 1970 is the 45th year of Showa, counted from 1926 as the first. The birthday on 3 May
          // has passed by 10 June 2026, so the age is 56.
          EXPECT_EQ(ControlText(dialog, IDC_JOINT_BIRTHDAY), "S45.5.3");
          EXPECT_EQ(ControlText(dialog, IDC_JOINT_AGE), " 56");
          SnapshotWindow(dialog, "address_joint_name_dialog");
        }
      });
    }
    ASSERT_EQ(Rows(page), 6);
    // Each new row goes after the selected one, which is the row just added.
    EXPECT_EQ(Row(page, 0), (std::vector<std::string>{"花子", "S45.5.3", " 56", "妻", "様", "有"}));
    // Heisei 7 is 1995, and the birthday falls on the very day the tests hold as today, so the
    // year already counts: 31.
    EXPECT_EQ(Row(page, 1), (std::vector<std::string>{"一郎", "H7.6.10", " 31", "長男", "君", "有"}));
    // The day before the birthday counts one year less.
    EXPECT_EQ(Row(page, 2), (std::vector<std::string>{"次郎", "H12.6.11", " 25", "次男", "くん", "無"}));
    // 25 December 1926 is the first day of Showa and must appear as S1. The birthday is still to
    // come in 2026, so the age is 99, not 100.
    EXPECT_EQ(Row(page, 3), (std::vector<std::string>{"梅", "S1.12.25", " 99", "母", "様", "有"}));
    EXPECT_EQ(Row(page, 4), (std::vector<std::string>{"桜", "", "", "長女", "さん", "無"}));
    // Before the first era: shown western, with its age.
    EXPECT_EQ(Row(page, 5), (std::vector<std::string>{"翁", "1860.3.3", "166", "祖父", "殿", "有"}));
    // Six rows are the limit of the page, so Add is disabled while Change stays available.
    EXPECT_FALSE(Enabled(page, IDC_JOINT_ADD));
    EXPECT_TRUE(Enabled(page, IDC_JOINT_CHANGE));
    EXPECT_EQ(page.IsModified(), 1);
    Click(page, IDC_JOINT_PRINT_ALL);
    SnapshotWindow(d.m_hWnd, "address_entry_joint_names");
    Click(d, IDOK);
  });
  std::vector<RecordBytes> stored = StoredJointNames();
  ASSERT_EQ(stored.size(), 1u);
  const RecordBytes& record = stored[0];
  ASSERT_EQ(record.size(), 28u + 66 * 6);
  const AddressRecord address = LoadedRecords().at(0);
  // The address key takes bytes 8 to 15, after the record's own key. It ties the names to an
  // address that was itself new when OK was clicked.
  EXPECT_EQ(std::memcmp(record.data() + 8, &address.key, 8), 0);
  EXPECT_EQ(FieldAt<int16_t>(record, 16), 1);  // print-all
  EXPECT_EQ(FieldAt<uint16_t>(record, 26), 6);
  // Birthdays are stored as western year, month and day however they were typed: H7.6.10 becomes
  // 1995, 6, 10. A name without a birthday has three zeros.
  const int16_t birthdays[6][3] = {{1970, 5, 3}, {1995, 6, 10}, {2000, 6, 11}, {1926, 12, 25}, {0, 0, 0}, {1860, 3, 3}};
  for (int i = 0; i < 6; ++i) {
    // Slots follow the head of 28 bytes at steps of 66, so the sixth starts at 28 + 330 = 358.
    // Within a slot the name takes 32 bytes and the birthday three 16-bit numbers at 32, 34 and
    // 36.
    const size_t slot = 28 + 66 * size_t(i);
    EXPECT_EQ(At<32>(record, slot), names[i].name);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(FieldAt<int16_t>(record, slot + 32 + 2 * size_t(f)), birthdays[i][f]) << i;
    // The honorific at 38, the relation at 46, the print flag at 62.
    EXPECT_EQ(At<8>(record, slot + 38), names[i].honorific) << i;
    EXPECT_EQ(At<16>(record, slot + 46), names[i].relation) << i;
    EXPECT_EQ(FieldAt<int16_t>(record, slot + 62), names[i].printed ? 1 : 0) << i;
  }
}

TEST_F(JointNamesPageTest, ChangeAndDeleteActOnTheSelectedRowAndABadBirthdayKeepsTheDialogOpen) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  StoreNames(records[0], 2);
  CAdrsEntryDlg dialog;
  OpenOnRows(dialog, 0);
  Run(dialog, [&](CAdrsEntryDlg& d) {
    ShowTab(d, 2);
    CJointNamesPage& page = d.JointNamesPage();
    ASSERT_EQ(Rows(page), 2);
    // Loading fills the list without counting as a change. Otherwise opening an address and
    // clicking OK would rewrite its names.
    EXPECT_EQ(page.IsModified(), 0);
    // Row 0 is selected after loading; change it, first with a date that is none.
    ModalScript script({[&] {
      HWND dlg = FindDialog("連名の設定");
      EXPECT_EQ(ControlText(dlg, IDC_JOINT_NAME), "連名1");
      EXPECT_EQ(ControlText(dlg, IDC_JOINT_HONORIFIC), "様");
      EXPECT_EQ(::IsDlgButtonChecked(dlg, IDC_JOINT_PRINTED), UINT(BST_CHECKED));
      TypeInto(dlg, IDC_JOINT_NAME, "花子");
      // There is no month 13 and no day 40, so OK must report the date and keep the dialog with
      // its input. The same window handle is then used to empty the field, which is accepted as no
      // birthday.
      TypeInto(dlg, IDC_JOINT_BIRTHDAY, "1970.13.40");
      ClickControl(dlg, IDOK);
      EXPECT_EQ(Asked(boxes_), (std::vector<std::string>{"生年月日の指定が不正です"}));
      EXPECT_NE(FindDialog("連名の設定"), HWND(0)) << "the dialog stays open";
      TypeInto(dlg, IDC_JOINT_BIRTHDAY, "");
      ClickControl(dlg, IDOK);
    }});
    Click(page, IDC_JOINT_CHANGE);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Row(page, 0)[0], "花子");
    EXPECT_EQ(Rows(page), 2);
    ::SendDlgItemMessageA(page.m_hWnd, IDC_JOINT_LIST, LVM_SETITEMSTATE, 1, 0);
    LVITEMA select{};
    select.stateMask = LVIS_SELECTED;
    select.state = LVIS_SELECTED;
    ::SendDlgItemMessageA(page.m_hWnd, IDC_JOINT_LIST, LVM_SETITEMSTATE, 1, LPARAM(&select));
    // With the same mask and a cleared state this takes the selection off row 0, leaving row 1 as
    // the one that Delete acts on.
    select.state = 0;
    ::SendDlgItemMessageA(page.m_hWnd, IDC_JOINT_LIST, LVM_SETITEMSTATE, 0, LPARAM(&select));
    Click(page, IDC_JOINT_DELETE);
    ASSERT_EQ(Rows(page), 1);
    EXPECT_EQ(Row(page, 0)[0], "花子");
    Click(d, IDOK);
  });
  std::vector<RecordBytes> stored = StoredJointNames();
  ASSERT_EQ(stored.size(), 1u);
  // The record shrinks with the names: one slot is left, which makes 28 + 66 = 94 bytes, and no
  // empty slot is kept for the deleted name.
  EXPECT_EQ(FieldAt<uint16_t>(stored[0], 26), 1);
  EXPECT_EQ(At<32>(stored[0], 28), "花子");
  EXPECT_EQ(stored[0].size(), 94u);
}

TEST_F(JointNamesPageTest, AStoredRecordOfNineNamesShowsSixAndStaysWholeUntilTheNamesChange) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "大家族")};
  StoreAll(records);
  StoreNames(records[0], 9);
  const std::vector<RecordBytes> before = StoredJointNames();
  ASSERT_EQ(before.at(0).size(), 28u + 66 * 9);
  // The order of the two passes matters. The unchanged save must find all nine names still stored,
  // and the second pass then cuts the record down.
  for (bool change : {false, true}) {
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, 0);
    Run(dialog, [&](CAdrsEntryDlg& d) {
      ShowTab(d, 2);
      CJointNamesPage& page = d.JointNamesPage();
      EXPECT_EQ(Rows(page), 6);
      EXPECT_EQ(Row(page, 5)[0], "連名6");
      EXPECT_FALSE(Enabled(page, IDC_JOINT_ADD));
      // The row selected after loading is deleted, leaving five of the six shown. Once the names
      // have changed, the record is written from the list, so the seventh to ninth names go too
      // and the count is 5, not 8.
      if (change) Click(page, IDC_JOINT_DELETE);
      Click(d, IDOK);
    });
    std::vector<RecordBytes> stored = StoredJointNames();
    ASSERT_EQ(stored.size(), 1u);
    if (!change) {
      EXPECT_EQ(stored, before) << "unchanged, the names beyond six stay";
    } else {
      EXPECT_EQ(FieldAt<uint16_t>(stored[0], 26), 5);
      EXPECT_EQ(stored[0].size(), 28u + 66 * 5);
      EXPECT_EQ(std::memcmp(stored[0].data(), before[0].data(), 16), 0) << "the same record of the same address";
    }
  }
}

TEST_F(JointNamesPageTest, WithSixNamesADoubleClickBesideTheRowsOpensNothingAndADeleteEnablesAddAgain) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  StoreNames(records[0], 6);
  CAdrsEntryDlg dialog;
  OpenOnRows(dialog, 0);
  Run(dialog, [&](CAdrsEntryDlg& d) {
    ShowTab(d, 2);
    CJointNamesPage& page = d.JointNamesPage();
    ASSERT_EQ(Rows(page), 6);
    EXPECT_FALSE(Enabled(page, IDC_JOINT_ADD));
    HWND list = ::GetDlgItem(page.m_hWnd, IDC_JOINT_LIST);
    LVITEMA none{};
    none.stateMask = LVIS_SELECTED;
    // Loading leaves a row selected, so every row is cleared first. Without a selection the
    // double-click counts as one beside the rows.
    for (int i = 0; i < 6; ++i) ::SendMessageA(list, LVM_SETITEMSTATE, WPARAM(i), LPARAM(&none));
    // A dialog that opened would be closed here and counted.
    bool opened = false;
    // Done() is not checked here, unlike in the other tests, because the expected result is that
    // no dialog opens.
    ModalScript script({[&] {
      if (HWND joint = FindDialog("連名の設定")) {
        opened = true;
        ClickControl(joint, IDCANCEL);
      }
    }});
    NMHDR click{list, IDC_JOINT_LIST, NM_DBLCLK};
    page.SendMessage(WM_NOTIFY, IDC_JOINT_LIST, LPARAM(&click));
    EXPECT_FALSE(opened);
    ::SendMessageA(list, LVM_SETITEMSTATE, 2, LPARAM(&none));
    LVITEMA select{};
    select.stateMask = select.state = LVIS_SELECTED;
    ::SendMessageA(list, LVM_SETITEMSTATE, 2, LPARAM(&select));
    Click(page, IDC_JOINT_DELETE);
    EXPECT_EQ(Rows(page), 5);
    // Five names are below the limit again, so Add must be enabled at once, without the page being
    // reopened.
    EXPECT_TRUE(Enabled(page, IDC_JOINT_ADD));
    EXPECT_EQ(page.IsModified(), 1);
    Click(d, IDCANCEL);
  });
}

TEST_F(JointNamesPageTest, AfterAKindChangeTheNewNamesRewriteTheStoredRecordUnderItsOwnKey) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  StoreNames(records[0], 2);
  const std::vector<RecordBytes> before = StoredJointNames();
  CAdrsEntryDlg dialog;
  OpenOnRows(dialog, 0);
  Run(dialog, [&](CAdrsEntryDlg& d) {
    // To the shop kind and back: both asked, both answered yes; the names are gone.
    boxes_.Script({IDYES, IDYES});
    Click(d, IDC_SHOP_KIND);
    Click(d, IDC_PERSON_KIND);
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 2);
    CJointNamesPage& page = d.JointNamesPage();
    // The list is empty, but the stored record still exists until OK. The page has to remember it,
    // so that the new names replace it.
    EXPECT_EQ(Rows(page), 0);
    AddName(page, {"新名", "", "妻", "様", true});
    Click(d, IDOK);
  });
  std::vector<RecordBytes> stored = StoredJointNames();
  // A second record here would mean that the new names were stored under a fresh key, leaving the
  // old names beside them for the same address.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(std::memcmp(stored[0].data(), before.at(0).data(), 16), 0) << "its key and its address";
  EXPECT_EQ(FieldAt<uint16_t>(stored[0], 26), 1);
  EXPECT_EQ(At<32>(stored[0], 28), "新名");
}

TEST_F(JointNamesPageTest, AStoredBirthdayBeforeTheFirstEraIsShownAndSavedUnchanged) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  StoreNames(records[0], 1);
  {
    // The stored name gets an early birthday.
    std::vector<RecordBytes> stored = StoredJointNames();
    // The stored bytes are copied into the full structure to edit one field, and written back with
    // their original length, so the record keeps its single slot.
    JointNameRecord names{};
    std::memcpy(&names, stored.at(0).data(), stored[0].size());
    names.slots[0].birthday = {1850, 7, 1};
    ASSERT_EQ(RewriteDBRecord(kJointNamesType, &names, DWORD(stored[0].size())), kRecordDone);
  }
  CAdrsEntryDlg dialog;
  OpenOnRows(dialog, 0);
  Run(dialog, [&](CAdrsEntryDlg& d) {
    ShowTab(d, 2);
    CJointNamesPage& page = d.JointNamesPage();
    EXPECT_EQ(Row(page, 0)[1], "1850.7.1");
    // A change of the print-all box alone is saved by OK, the early birthday with it.
    Click(page, IDC_JOINT_PRINT_ALL);
    // IsModified() stays 0 for the print-all box, so it can't be the sole test of whether there is
    // something to save. OK must store the box all the same, as the value at offset 16 shows
    // below.
    EXPECT_EQ(page.IsModified(), 0);
    Click(d, IDOK);
  });
  std::vector<RecordBytes> stored = StoredJointNames();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(FieldAt<int16_t>(stored[0], 16), 1);
  // Year, month and day are read straight from the first slot. A date that passed through an era
  // on its way back would not return as 1850.
  EXPECT_EQ(FieldAt<int16_t>(stored[0], 28 + 32), 1850);
  EXPECT_EQ(FieldAt<int16_t>(stored[0], 28 + 34), 7);
  EXPECT_EQ(FieldAt<int16_t>(stored[0], 28 + 36), 1);
}

TEST_F(JointNamesPageTest, RemovingEveryNameDeletesTheRecordAndANewAddressWithoutNamesWritesNone) {
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  StoreNames(records[0], 1);
  CAdrsEntryDlg dialog;
  OpenOnRows(dialog, 0);
  Run(dialog, [&](CAdrsEntryDlg& d) {
    ShowTab(d, 2);
    Click(d.JointNamesPage(), IDC_JOINT_DELETE);
    EXPECT_EQ(Rows(d.JointNamesPage()), 0);
    // With the last row gone there is nothing selected to delete, so the button must be disabled.
    EXPECT_FALSE(Enabled(d.JointNamesPage(), IDC_JOINT_DELETE));
    Click(d, IDOK);
  });
  // An address without names has no record at all, rather than one with a count of 0.
  EXPECT_TRUE(StoredJointNames().empty());
  // The second half takes the other way to the same state: a new address saved without visiting
  // the joint-name page must not create an empty record.
  CAdrsEntryDlg fresh;
  Run(fresh, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "新規");
    Click(d, IDOK);
  });
  EXPECT_TRUE(StoredJointNames().empty());
}

}  // namespace
