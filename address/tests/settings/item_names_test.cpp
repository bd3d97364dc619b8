// The item-names dialog: titles, issue-history names and companies edited on their pages and
// written only on OK; the list-column layouts repaired on the way.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/data/company_table.h"
#include "address/frame/address_commands.h"
#include "address/settings/item_names_dlg.h"
#include "address/settings/list_column_repair.h"
#include "address/settings/settings_ids.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/tests/settings/item_names_fixture.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/global_memory.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/list_view_rows.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/records/prefs_tables.h"

// Runs the dialog with steps inside its modal loop and, once it has closed, reads the preference
// tables back to see what was kept. The tables are global memory blocks held as a handle and a
// count, so the helpers replace both together before a run and copy entries out after it. Pages
// are reached by index: 1 for titles, 3 for history names, 4 for companies. The layout tests call
// the repair directly, without a dialog, and the last test starts the dialog through the frame's
// command. The comparison here lets vectors of columns go into EXPECT_EQ.
inline bool operator==(const AddressColumn& a, const AddressColumn& b) { return a.item == b.item && a.width == b.width; }

namespace {

// Copies the titles out while the block is locked. The stored count decides how many slots are
// read, and strnlen stops at the slot's end, so a title that fills its slot without a terminating
// zero does not run into the next one.
std::vector<std::string> Titles() {
  std::vector<std::string> titles;
  LockedBlock<const char[kTitleBytes]> table(Prefs().jobTitles, Prefs().jobTitleCount);
  for (const auto& title : table) titles.emplace_back(title, strnlen(title, kTitleBytes));
  return titles;
}

// Replaces the whole title table. Title i starts at byte i * kTitleBytes of a zero-filled buffer,
// so shorter titles are padded with zeros. A title must fit its slot, because the copy does not
// cut it. An empty list leaves a null handle and a count of 0.
void SetTitles(const std::vector<std::string>& titles) {
  std::vector<char> slots(titles.size() * kTitleBytes, 0);
  for (size_t i = 0; i < titles.size(); ++i) std::memcpy(&slots[i * kTitleBytes], titles[i].data(), titles[i].size());
  // The old block is freed before its handle is overwritten, or it would leak. A null handle means
  // there is no table to free.
  if (Prefs().jobTitles != 0) GlobalFree(Prefs().jobTitles);
  Prefs().jobTitles = titles.empty() ? 0 : NewBlockOf(slots.data(), slots.size());
  Prefs().jobTitleCount = uint16_t(titles.size());
}

// Returns companyCount entries as they stand; inUse is not looked at, so the count alone decides
// what belongs to the table.
std::vector<std::string> Companies() {
  std::vector<std::string> names;
  LockedBlock<const CompanyEntry> table(Prefs().companies, Prefs().companyCount);
  for (const CompanyEntry& company : table) names.emplace_back(company.name, strnlen(company.name, sizeof company.name));
  return names;
}

// Builds zeroed entries with a name and the inUse mark, then swaps the block and count as
// SetTitles does. A name must be shorter than the name field, since strcpy also writes a
// terminating zero.
void SetCompanies(const std::vector<std::string>& names) {
  std::vector<CompanyEntry> entries(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    std::memset(&entries[i], 0, sizeof entries[i]);
    std::strcpy(entries[i].name, names[i].c_str());
    entries[i].inUse = 1;
  }
  if (Prefs().companies != 0) GlobalFree(Prefs().companies);
  Prefs().companies = names.empty() ? 0 : NewBlockOf(entries.data(), entries.size() * sizeof(CompanyEntry));
  Prefs().companyCount = uint16_t(names.size());
}

// Empty slots are returned too, so index n of the result is slot n of the table and edit n of the
// page.
std::vector<std::string> HistoryNames() {
  std::vector<std::string> names;
  for (const auto& name : Prefs().greetingNames) names.emplace_back(name, strnlen(name, sizeof name));
  return names;
}


class ItemNamesTest : public ItemNamesDialogTest {};

// The titles a new data file starts with. Row numbers in the tests count from here: row 0 is 主任,
// row 1 係長, row 3 課長.
const std::vector<std::string> kNewFileTitles = {"主任", "係長", "次長", "課長", "課長代理", "部長",
                                                 "常務", "専務", "代表取締役", "社長", "会長"};

// Traced through: 部長代理 goes in at row 3, above 課長, is renamed 担当 and moves up to row 2, above 次長.
// Deleting rows 0 and 1 (主任 and 係長) leaves 担当 first, so eleven titles plus one less two make the
// ten stored.
TEST_F(ItemNamesTest, TitlesAreAddedChangedMovedAndDeletedAndStoredOnOk) {
  // Cleared first, so that the flag found set after the run can only come from the run itself.
  SetFileDirty(99, FALSE);
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              // The page's window and its rows exist before its tab is chosen, so the checks down
              // to the tab change work on a page that need not be on screen.
              HWND page = dialog.PageWindow(1);
              HWND list = GetDlgItem(page, kTitleList);
              EXPECT_EQ(ListViewTexts(list), kNewFileTitles);
              EXPECT_EQ(ListViewSelection(list), std::vector<int>{0});
              EXPECT_EQ(ControlText(page, kTitleEdit), "主任");
              EXPECT_FALSE(Enabled(page, kTitleUp));
              EXPECT_TRUE(Enabled(page, kTitleDown));
              ChooseItemNamesTab(window, 1);
              EXPECT_TRUE(IsWindowVisible(page));
              SnapshotWindow(window, "address_item_names_titles");

              SelectListViewRows(list, {3});
              EXPECT_EQ(ControlText(page, kTitleEdit), "課長") << "a selected row's title goes into the edit";
              TypeInto(page, kTitleEdit, "部長代理");
              ClickControl(page, kTitleAdd);
              EXPECT_EQ(ListViewTexts(list)[3], "部長代理") << "inserted at the selected row";
              EXPECT_EQ(ListViewSelection(list), std::vector<int>{3});

              TypeInto(page, kTitleEdit, "担当");
              ClickControl(page, kTitleChange);
              ClickControl(page, kTitleUp);
              EXPECT_EQ(ListViewSelection(list), std::vector<int>{2});
              // With two rows selected there is no single row to insert at, rename or move, so
              // those buttons go grey. Delete still works, as it takes several rows at once.
              SelectListViewRows(list, {0, 1});
              EXPECT_FALSE(Enabled(page, kTitleAdd));
              EXPECT_FALSE(Enabled(page, kTitleChange));
              EXPECT_FALSE(Enabled(page, kTitleUp));
              ClickControl(page, kTitleDelete);
              EXPECT_EQ(ListViewSelection(list), std::vector<int>{0}) << "the row at the smallest deleted index";
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"担当", "次長", "課長", "課長代理", "部長", "常務", "専務",
                                                "代表取締役", "社長", "会長"}));
  EXPECT_TRUE(GetFileDirty(99));
  EXPECT_TRUE(answers_.asked().empty());
}

// A title is compared with the other rows' titles, byte for byte. Changing row 1 to 主任 clashes
// with row 0, but giving it its own 係長 again does not. 課長 with a trailing space counts as a new
// title, so the text is not trimmed before comparing.
TEST_F(ItemNamesTest, ADuplicateTitleIsRefusedButARowKeepsItsOwnName) {
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(1);
              HWND list = GetDlgItem(page, kTitleList);
              TypeInto(page, kTitleEdit, "課長");
              ClickControl(page, kTitleAdd);
              ASSERT_EQ(answers_.asked().size(), 1u);
              EXPECT_EQ(answers_.asked()[0].text, "入力された役職は既に登録されています。");
              EXPECT_EQ(answers_.asked()[0].caption, "ｴﾗｰ");
              EXPECT_EQ(answers_.beeps().size(), 1u);
              SelectListViewRows(list, {1});
              TypeInto(page, kTitleEdit, "主任");
              ClickControl(page, kTitleChange);
              EXPECT_EQ(answers_.asked().size(), 2u) << "another row's title is a duplicate";
              TypeInto(page, kTitleEdit, "係長");
              ClickControl(page, kTitleChange);
              TypeInto(page, kTitleEdit, "課長 ");
              ClickControl(page, kTitleAdd);
              EXPECT_EQ(answers_.asked().size(), 2u) << "the row's own name and a different text pass";
              // Of the two adds and two changes tried, the last add is the one that brings a new
              // row, hence one more than at the start.
              EXPECT_EQ(ListViewTexts(list).size(), kNewFileTitles.size() + 1);
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(Titles(), kNewFileTitles) << "Cancel writes nothing";
}

// Starts one below the limit. The first add makes 200 and greys the Add button, so the second
// click has no effect and 超過 never reaches the list.
TEST_F(ItemNamesTest, TheTwoHundredthTitleIsTheLast) {
  std::vector<std::string> titles;
  for (int i = 1; i <= 199; ++i) titles.push_back("役職" + std::to_string(i));
  SetTitles(titles);
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(1);
              EXPECT_TRUE(Enabled(page, kTitleAdd));
              TypeInto(page, kTitleEdit, "最後");
              ClickControl(page, kTitleAdd);
              EXPECT_FALSE(Enabled(page, kTitleAdd));
              TypeInto(page, kTitleEdit, "超過");
              ClickControl(page, kTitleAdd);
              EXPECT_EQ(ListViewTexts(GetDlgItem(page, kTitleList)).size(), 200u);
              ClickControl(window, IDOK);
            }),
            IDOK);
  ASSERT_EQ(Titles().size(), 200u);
  // Row 0 was selected when the page opened and an add inserts at the selected row, so the newest
  // title is the first.
  EXPECT_EQ(Titles()[0], "最後");
  EXPECT_EQ(GlobalSize(Prefs().jobTitles), 200u * kTitleBytes);
}

// DoModal is called directly here, as the key ends the dialog rather than a click on a button.
// Enter stores the added title, making 2; Esc leaves the 1 that was set.
TEST_F(ItemNamesTest, EnterInAPageConfirmsTheDialogAndEscCancelsIt) {
  for (int key : {VK_RETURN, VK_ESCAPE}) {
    SetTitles({"主任"});
    CItemNamesDlg dialog;
    ModalScript script({[&] {
      HWND page = dialog.PageWindow(1);
      TypeInto(page, kTitleEdit, "係長");
      ClickControl(page, kTitleAdd);
      // The key is posted, not sent: a queued message passes the modal loop, where a dialog
      // handles Enter and Esc, while a sent one would go straight to the edit's window procedure.
      PostMessageA(GetDlgItem(page, kTitleEdit), WM_KEYDOWN, WPARAM(key), 0);
    }});
    EXPECT_EQ(dialog.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
    EXPECT_EQ(Titles().size(), key == VK_RETURN ? 2u : 1u);
  }
}

// Deleting the last title must end in a null handle and a count of 0, the same state SetTitles
// gives for an empty list, and not in a block of no bytes.
TEST_F(ItemNamesTest, NoTitlesLeaveNoBlock) {
  SetTitles({"主任"});
  Run([&](CItemNamesDlg& dialog, HWND window) {
    HWND page = dialog.PageWindow(1);
    // Nothing is selected by the steps: the page opens with row 0 selected, which here is the one
    // title there is.
    ClickControl(page, kTitleDelete);
    EXPECT_EQ(ControlText(page, kTitleEdit), "");
    EXPECT_TRUE(Enabled(page, kTitleAdd));
    EXPECT_FALSE(Enabled(page, kTitleDelete));
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(Prefs().jobTitleCount, 0);
  EXPECT_EQ(Prefs().jobTitles, HGLOBAL(0));
}

// An edit left empty keeps what its slot held: slot 0 stays 年賀, while slots 3 and 4, empty before,
// stay empty. A longer text is cut to 11 bytes, so 123456789012345 is stored as 12345678901.
TEST_F(ItemNamesTest, HistoryNamesKeepTheStoredNameWhenEmptied) {
  std::memset(Prefs().greetingNames, 0, sizeof Prefs().greetingNames);
  std::strcpy(Prefs().greetingNames[0], "年賀");
  std::strcpy(Prefs().greetingNames[1], "暑中");
  std::strcpy(Prefs().greetingNames[5], "喪中");
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(3);
              // Slots 6 and 7 were cleared above, yet the page shows その他２ and その他３ for them. OK
              // then stores these two names, as the expected result shows; the other empty slots
              // are shown empty.
              const std::vector<std::string> shown = {"年賀", "暑中", "", "", "", "喪中", "その他２", "その他３"};
              for (int n = 0; n < 8; ++n) EXPECT_EQ(ControlText(page, kHistoryNameEdits[n]), shown[size_t(n)]) << n;
              ChooseItemNamesTab(window, 3);
              EXPECT_TRUE(IsWindowVisible(page));
              EXPECT_FALSE(IsWindowVisible(dialog.PageWindow(1)));
              SnapshotWindow(window, "address_item_names_history");
              TypeInto(page, kHistoryNameEdits[0], "");
              TypeInto(page, kHistoryNameEdits[1], "残暑");
              TypeInto(page, kHistoryNameEdits[2], "123456789012345");
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(HistoryNames(), (std::vector<std::string>{"年賀", "残暑", "12345678901", "", "", "喪中", "その他２",
                                                      "その他３"}));
}

TEST_F(ItemNamesTest, CompaniesCanOnlyBeRemoved) {
  SetCompanies({"山田商事", "鈴木工業", "佐藤物産"});
  EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
              HWND page = dialog.PageWindow(4);
              HWND list = GetDlgItem(page, kCompanyList);
              EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
              ChooseItemNamesTab(window, 4);
              SnapshotWindow(window, "address_item_names_companies");
              ClickControl(page, kCompanyDelete);
              EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3) << "nothing selected, nothing removed";
              SendMessageA(list, LB_SETCURSEL, 1, 0);
              ClickControl(page, kCompanyDelete);
              EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1) << "the line at the same position";
              ClickControl(page, kCompanyDelete);
              EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0) << "the new last line";
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(Companies(), std::vector<std::string>{"山田商事"});
  EXPECT_EQ(GlobalSize(Prefs().companies), sizeof(CompanyEntry));
}

TEST_F(ItemNamesTest, DeletingEveryCompanyFreesTheTableButCancelKeepsIt) {
  for (int answer : {IDCANCEL, IDOK}) {
    // Filled anew for each answer, so the OK pass does not depend on what the Cancel pass left
    // behind.
    SetCompanies({"山田商事", "鈴木工業"});
    EXPECT_EQ(Run([&](CItemNamesDlg& dialog, HWND window) {
                HWND page = dialog.PageWindow(4);
                for (int i = 0; i < 2; ++i) {
                  SendDlgItemMessageA(page, kCompanyList, LB_SETCURSEL, 0, 0);
                  ClickControl(page, kCompanyDelete);
                }
                EXPECT_FALSE(Enabled(page, kCompanyDelete));
                ClickControl(window, answer);
              }),
              answer);
    if (answer == IDCANCEL) {
      EXPECT_EQ(Companies(), (std::vector<std::string>{"山田商事", "鈴木工業"}));
    } else {
      EXPECT_EQ(Prefs().companyCount, 0);
      EXPECT_EQ(Prefs().companies, HGLOBAL(0));
    }
  }
}

// OK writes the tables back even when nothing was edited, so the dirty flag is set although the
// contents compare equal.
TEST_F(ItemNamesTest, ConfirmingWithoutChangesKeepsEveryTableAndMarksThePreferences) {
  SetCompanies({"山田商事"});
  const std::vector<std::string> history = HistoryNames();
  SetFileDirty(99, FALSE);
  Run([&](CItemNamesDlg&, HWND window) { ClickControl(window, IDOK); });
  EXPECT_EQ(Titles(), kNewFileTitles);
  EXPECT_EQ(HistoryNames(), history);
  EXPECT_EQ(Companies(), std::vector<std::string>{"山田商事"});
  EXPECT_TRUE(GetFileDirty(99));
}

// Copies the counted columns of one layout; kind is the index into the layout and count arrays,
// which must be used together.
std::vector<AddressColumn> Layout(int kind) {
  LockedBlock<const AddressColumn> layout(Prefs().columnLayouts[kind], Prefs().columnLayoutCounts[kind]);
  return std::vector<AddressColumn>(layout.begin(), layout.end());
}

// The count covers the given columns only. Whole filler columns of {9, 9} follow for extraBytes,
// so the block can be larger than its count tells, and a repair that read past the count would
// show them.
void SetLayout(int kind, const std::vector<AddressColumn>& columns, size_t extraBytes = 0) {
  if (Prefs().columnLayouts[kind] != 0) GlobalFree(Prefs().columnLayouts[kind]);
  std::vector<AddressColumn> bytes = columns;
  bytes.resize(columns.size() + extraBytes / sizeof(AddressColumn), AddressColumn{9, 9});
  Prefs().columnLayouts[kind] = bytes.empty() ? 0 : NewBlockOf(bytes.data(), bytes.size() * sizeof(AddressColumn));
  Prefs().columnLayoutCounts[kind] = uint16_t(columns.size());
}

class ListColumnRepairTest : public NewDataFileTest {};

// A layout of one column gets a second, 80 wide: item 27 beside item 0, item 0 beside item 27. An
// empty layout gets the two columns of its kind, and a layout of three is left as it is. In each
// case the block must end up exactly as large as its columns, which drops the filler.
TEST_F(ListColumnRepairTest, EveryLayoutKeepsItsColumnsAndHoldsAtLeastTwo) {
  struct Case {
    int kind;
    std::vector<AddressColumn> before, after;
  };
  const std::vector<Case> cases = {
      {0, {{0, 120}}, {{0, 120}, {27, 80}}},
      {1, {{27, 150}}, {{27, 150}, {0, 80}}},
      {2, {}, {{0, 150}, {27, 150}}},
      {3, {}, {{0, 150}, {100, 100}}},
      {1, {}, {{27, 150}, {0, 150}}},
      {0, {{5, 60}, {101, 70}, {233, 90}}, {{5, 60}, {101, 70}, {233, 90}}},
  };
  for (const Case& c : cases) {
    SetLayout(c.kind, c.before, 64);
    RepairListColumns(Prefs());
    EXPECT_EQ(Layout(c.kind), c.after) << c.kind << " with " << c.before.size();
    EXPECT_EQ(GlobalSize(Prefs().columnLayouts[c.kind]), c.after.size() * sizeof(AddressColumn));
  }
}

TEST_F(ListColumnRepairTest, ACountBeyondTheBlockIsCutToIt) {
  SetLayout(0, {{0, 100}, {27, 100}});
  // Set after SetLayout, which writes the true count itself. The block holds two columns, so the
  // repair has to go by the block's size to bring 50 down to 2.
  Prefs().columnLayoutCounts[0] = 50;
  RepairListColumns(Prefs());
  EXPECT_EQ(Prefs().columnLayoutCounts[0], 2);
  EXPECT_EQ(Layout(0), (std::vector<AddressColumn>{{0, 100}, {27, 100}}));
}

class ItemNamesCommandTest : public AddressScreenTest {};

// The companies are set once, ahead of both passes. Cancel therefore has to leave both names in
// the table, or the OK pass would not end with 鈴木工業 as the one left.
TEST_F(ItemNamesCommandTest, TheFrameCommandRunsTheDialogAndTheViewStaysUsable) {
  SetCompanies({"山田商事", "鈴木工業"});
  Open(900, 560);
  for (int answer : {IDCANCEL, IDOK}) {
    ModalScript script({[&] {
      HWND window = FindDialog(kItemNamesCaption);
      ASSERT_NE(window, 0);
      // The command creates the dialog itself, so there is no dialog object to ask for a page; the
      // page is found by a control it holds.
      HWND page = PageWithControl(window, kCompanyList);
      ASSERT_NE(page, 0);
      SendDlgItemMessageA(page, kCompanyList, LB_SETCURSEL, 0, 0);
      ClickControl(page, kCompanyDelete);
      ClickControl(window, answer);
    }});
    // The script is checked only after the command and the pump, when the dialog has been closed
    // by the click in the script.
    host_->Command(kItemNamesCommand);
    host_->Pump();
    EXPECT_TRUE(script.Done());
    const std::vector<std::string> kept =
        answer == IDOK ? std::vector<std::string>{"鈴木工業"} : std::vector<std::string>{"山田商事", "鈴木工業"};
    EXPECT_EQ(Companies(), kept);
  }
  EXPECT_TRUE(IsWindowVisible(host_->Table()));
}

}  // namespace
