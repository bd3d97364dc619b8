// The display options dialog on its pages: list columns per kind with the item list, the items
// the Tab key visits, the kind order, the detail items and the fonts, written only on OK; and
// the frame command that runs it and redraws the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/detail/adrs_detail_pane.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/link/adrs_link_pane.h"
#include "address/module/adrs_app.h"
#include "address/settings/display_options_dlg.h"
#include "address/settings/display_options_ids.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/adrs_view.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

// Drives the display options dialog with window messages while it runs modally, then checks what
// reached Prefs(). A script is set up before the modal call, acts in the open dialog and must
// close it with OK or Cancel, because the call returns only then. Tests that need another starting
// state change Prefs() before the dialog opens, and compare the stored tables, read through Layout
// and Table, after it has closed. The last two tests go through the frame command on a whole
// address screen and also look at the view. This operator compares columns by item and width.
inline bool operator==(const AddressColumn& a, const AddressColumn& b) { return a.item == b.item && a.width == b.width; }
// Makes a failed comparison print a column as 27:150 instead of as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const AddressColumn& c) { return out << c.item << ":" << c.width; }

namespace {

// FindDialog finds the open windows by these titles, so they must match the dialogs' captions
// character for character.
constexpr const char* kCaption = "表示ｵﾌﾟｼｮﾝの設定";
constexpr const char* kItemListCaption = "項目一覧";

// Returns a copy, so that a layout taken before the dialog runs can still be compared after the
// stored block has been replaced.
std::vector<AddressColumn> Layout(int kind) {
  LockedBlock<const AddressColumn> layout(Prefs().columnLayouts[kind], Prefs().columnLayoutCounts[kind]);
  return std::vector<AddressColumn>(layout.begin(), layout.end());
}

// Replaces the stored layout of a kind, freeing the old block first. Block and count are set
// together, as readers take the number of columns from the count.
void SetLayout(int kind, const std::vector<AddressColumn>& columns) {
  if (Prefs().columnLayouts[kind] != 0) GlobalFree(Prefs().columnLayouts[kind]);
  Prefs().columnLayouts[kind] = NewBlockOf(columns.data(), columns.size() * sizeof(AddressColumn));
  Prefs().columnLayoutCounts[kind] = uint16_t(columns.size());
}

// Reads an item table from its count and block, which Prefs() keeps in separate arrays under the
// same index.
std::vector<uint16_t> Table(uint16_t count, HGLOBAL block) {
  LockedBlock<const uint16_t> items(block, count);
  return std::vector<uint16_t>(items.begin(), items.end());
}

// Gives the selected lines in list order, whatever order they were selected in. LB_GETSEL answers
// a negative value on an error, hence the test for more than 0.
std::vector<std::string> SelectedRows(HWND dialog, int id) {
  std::vector<std::string> rows = ListBoxLines(dialog, id);
  std::vector<std::string> selected;
  for (size_t row = 0; row < rows.size(); ++row)
    if (SendDlgItemMessageA(dialog, id, LB_GETSEL, WPARAM(row), 0) > 0) selected.push_back(rows[row]);
  return selected;
}

// Selects a row of a single-selection list or a line of a combo as a click would.
void PickRow(HWND page, int id, int row) {
  SendDlgItemMessageA(page, id, LB_SETCURSEL, WPARAM(row), 0);
  // LB_SETCURSEL sends no notification, so it is sent by hand. Without it the page would not learn
  // of the new row and its buttons would keep their old state.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), LPARAM(GetDlgItem(page, id)));
}
// Toggles a row of a multiple-selection list.
void ToggleRow(HWND page, int id, int row) {
  const BOOL selected = SendDlgItemMessageA(page, id, LB_GETSEL, WPARAM(row), 0) > 0;
  // LB_SETSEL takes the state first and the row second, the other way round from LB_GETSEL.
  SendDlgItemMessageA(page, id, LB_SETSEL, !selected, LPARAM(row));
}
int ComboLine(HWND page, int id) { return int(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0)); }
// Reads the text of the chosen line, not of the edit field, and is empty when no line is chosen.
// Typed sizes are read with ControlText instead. CB_GETLBTEXT knows no buffer length, so lines
// read here must fit in 80 bytes.
std::string ComboText(HWND page, int id) {
  const int line = ComboLine(page, id);
  char text[80] = {};
  if (line >= 0) SendDlgItemMessageA(page, id, CB_GETLBTEXT, WPARAM(line), LPARAM(text));
  return text;
}

class DisplayOptionsTest : public NewDataFileTest {
 protected:
  // Runs the dialog; `steps` act in it on the page of `tab` (shown first); returns its result.
  INT_PTR Run(int tab, const std::function<void(HWND dialog, HWND page)>& steps) {
    CDisplayOptionsDlg dialog;
    // The script has to exist before DoModal, which does not return until the dialog closes.
    // `steps` must therefore end by clicking OK or Cancel.
    ModalScript script({[&] {
      HWND window = FindDialog(kCaption);
      // A failed ASSERT leaves only this lambda, not the test, so the steps are skipped when the
      // dialog is not found.
      ASSERT_NE(window, 0);
      dialog.ShowTab(tab);
      steps(window, dialog.PageWindow(tab));
    }});
    INT_PTR result = dialog.DoModal();
    // Catches a dialog that never opened, in which case none of the checks inside the steps would
    // have run.
    EXPECT_TRUE(script.Done());
    return result;
  }
  // Clicks a page button that opens the item list, where `steps` act.
  void WithItemList(HWND page, int button, const std::function<void(HWND list)>& steps) {
    // The item list is modal too: the click returns only once the list has closed, so this inner
    // script is set before it and `steps` must close the list.
    ModalScript script({[&] {
      HWND window = FindDialog(kItemListCaption);
      ASSERT_NE(window, 0);
      steps(window);
    }});
    ClickControl(page, button);
    EXPECT_TRUE(script.Done());
  }

  // The i-th question asked, an empty one when there were fewer.
  MessageBoxRequest Asked(size_t i) const { return i < answers_.asked().size() ? answers_.asked()[i] : MessageBoxRequest{}; }

  // Takes the message boxes the dialog puts up, so that tests can count them and read their text.
  ScriptedResponder answers_;
};

TEST_F(DisplayOptionsTest, ColumnsAreAddedBeforeTheSelectedRowMovedChangedAndStoredOnOk) {
  // Cleared first, so that the flag found set at the end can only come from the dialog's OK.
  SetFileDirty(99, FALSE);
  EXPECT_EQ(Run(0, [&](HWND window, HWND page) {
              EXPECT_EQ(ComboText(page, kFirstColumnCombo), "氏名");
              EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"会社名", "TEL", "住所"}));
              EXPECT_TRUE(Enabled(page, kColumnDelete));
              EXPECT_EQ(GetFocus(), GetDlgItem(page, kColumnPersonRadio));
              SnapshotWindow(window, "address_display_options_columns");

              PickRow(page, kColumnList, 2);
              WithItemList(page, kColumnAdd, [&](HWND list) {
                HWND box = GetDlgItem(list, kItemListBox);
                EXPECT_EQ(GetFocus(), box);
                // The person catalog has 38 items for eight telephone types. Column 1 and the
                // three rows are already in use, which leaves 34.
                EXPECT_EQ(SendMessageA(box, LB_GETCOUNT, 0, 0), 38 - 4);
                SnapshotWindow(list, "address_display_options_item_list");
                // The list runs ﾌﾘｶﾞﾅ, ｸﾞﾙｰﾌﾟ名, ｼｰｸﾚｯﾄ, 郵便番号, so rows 0, 2 and 3 skip the group
                // name. The three go in together before 住所, and the selection moves to the first
                // of them, at row 2.
                for (int row : {0, 2, 3}) SendMessageA(box, LB_SETSEL, TRUE, row);
                ClickControl(list, kItemListOk);
              });
              EXPECT_EQ(ListBoxLines(page, kColumnList),
                        (std::vector<std::string>{"会社名", "TEL", "ﾌﾘｶﾞﾅ", "ｼｰｸﾚｯﾄ", "郵便番号", "住所"}));
              EXPECT_EQ(SendDlgItemMessageA(page, kColumnList, LB_GETCURSEL, 0, 0), 2);
              EXPECT_TRUE(Enabled(page, kColumnUp));

              ClickControl(page, kColumnUp);  // ﾌﾘｶﾞﾅ above TEL
              EXPECT_EQ(SendDlgItemMessageA(page, kColumnList, LB_GETCURSEL, 0, 0), 1);
              PickRow(page, kColumnList, 0);
              EXPECT_FALSE(Enabled(page, kColumnUp));
              WithItemList(page, kColumnChange, [&](HWND list) {
                HWND box = GetDlgItem(list, kItemListBox);
                EXPECT_EQ(SendMessageA(box, LB_GETCURSEL, 0, 0), 0) << "Change starts on the first row";
                char first[64] = {};
                SendMessageA(box, LB_GETTEXT, 0, LPARAM(first));
                // ﾌﾘｶﾞﾅ became a column in the step before and is no longer offered, so the list
                // now starts with the next free item.
                EXPECT_EQ(std::string(first), "ｸﾞﾙｰﾌﾟ名");
                ClickControl(list, kItemListOk);
              });
              PickRow(page, kColumnList, 5);
              // A cancelled list leaves the rows and the selection alone, so the Delete that
              // follows still takes 住所 at row 5.
              WithItemList(page, kColumnAdd, [&](HWND list) { ClickControl(list, kItemListCancel); });
              ClickControl(page, kColumnDelete);
              EXPECT_EQ(SendDlgItemMessageA(page, kColumnList, LB_GETCURSEL, 0, 0), 4) << "the new last row";
              ClickControl(window, IDOK);
            }),
            IDOK);
  // ｸﾞﾙｰﾌﾟ名 (99) has replaced 会社名, and ﾌﾘｶﾞﾅ (1) stands above TEL (100). Added and changed columns
  // are 80 wide, while TEL keeps its 100 through the move.
  EXPECT_EQ(Layout(kPersonKind), (std::vector<AddressColumn>{
                                     {0, 150}, {99, 80}, {1, 80}, {100, 100}, {1001, 80}, {4, 80}}));
  EXPECT_TRUE(GetFileDirty(99));
  EXPECT_TRUE(answers_.asked().empty());
}

TEST_F(DisplayOptionsTest, EachKindKeepsItsEditsAndCancelDiscardsThemAll) {
  // All four kinds are recorded, not just the two edited, since OK and Cancel concern the whole
  // dialog.
  const std::vector<AddressColumn> before[4] = {Layout(0), Layout(1), Layout(2), Layout(3)};
  SetFileDirty(99, FALSE);
  EXPECT_EQ(Run(0, [&](HWND window, HWND page) {
              ClickControl(page, kColumnCompanyRadio);
              EXPECT_EQ(ComboText(page, kFirstColumnCombo), "会社名");
              EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"氏名", "会社TEL", "会社住所"}));
              PickRow(page, kColumnList, 0);
              ClickControl(page, kColumnDelete);
              ClickControl(page, kColumnShopRadio);
              EXPECT_EQ(ComboText(page, kFirstColumnCombo), "社名・店名");
              // The shop's first column is fixed: the combo shows it but gives no choice.
              EXPECT_FALSE(Enabled(page, kFirstColumnCombo));
              EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"TEL", "住所"}));
              SnapshotWindow(window, "address_display_options_columns_shop");
              WithItemList(page, kColumnAdd, [&](HWND list) {
                // The shop catalog less the shop's three columns.
                EXPECT_EQ(SendDlgItemMessageA(list, kItemListBox, LB_GETCOUNT, 0, 0), 16 - 3);
                ClickControl(list, kItemListCancel);
              });
              ClickControl(page, kColumnCompanyRadio);
              // The deletion made before turning to the shop is still there: each kind's edits are
              // held in the dialog until OK or Cancel.
              EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"会社TEL", "会社住所"}));
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
  for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(Layout(kind), before[kind]) << kind;
  EXPECT_FALSE(GetFileDirty(99));
}

TEST_F(DisplayOptionsTest, Column1RefusesAnItemListedBelowIt) {
  // The person layout has 会社名 below column 1, and the group layout has 氏名 there. Each first-column
  // choice tried in this test therefore names an item already in use.
  SetLayout(kPersonKind, {{0, 150}, {27, 150}, {6, 200}});
  SetLayout(kGroupKind, {{27, 120}, {0, 150}});
  EXPECT_EQ(Run(0, [&](HWND window, HWND page) {
              ChooseComboLine(page, kFirstColumnCombo, 1);
              EXPECT_EQ(answers_.asked().size(), 1u);
              EXPECT_EQ(Asked(0).text, "会社名は列２～に選択されています｡");
              EXPECT_EQ(Asked(0).caption, "エラー");
              // After the message the combo goes back to the item it had, so that what it shows
              // agrees with the layout.
              EXPECT_EQ(ComboText(page, kFirstColumnCombo), "氏名");
              // Two columns: one row, and it cannot be deleted.
              ClickControl(page, kColumnGroupRadio);
              EXPECT_EQ(ListBoxLines(page, kColumnList), std::vector<std::string>{"氏名"});
              EXPECT_FALSE(Enabled(page, kColumnDelete));
              ChooseComboLine(page, kFirstColumnCombo, 0);
              EXPECT_EQ(answers_.asked().size(), 2u);
              EXPECT_EQ(Asked(1).text, "氏名は列２～に選択されています｡");
              EXPECT_EQ(ComboText(page, kFirstColumnCombo), "会社名");
              // With the name gone from below, column 1 takes it at the new width.
              // The last row is not changed: no item list opens.
              PickRow(page, kColumnList, 0);
              // Clicked without WithItemList, because no list may open. One that did would have no
              // script to close it and would hold up the click.
              ClickControl(page, kColumnChange);
              EXPECT_EQ(ListBoxLines(page, kColumnList), std::vector<std::string>{"氏名"});
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(Layout(kPersonKind), (std::vector<AddressColumn>{{0, 150}, {27, 150}, {6, 200}}));
  EXPECT_EQ(Layout(kGroupKind), (std::vector<AddressColumn>{{27, 120}, {0, 150}}));
}

TEST_F(DisplayOptionsTest, AnEmptyLayoutTakesNoColumnsAndKeepsItsTable) {
  if (Prefs().columnLayouts[kGroupKind] != 0) GlobalFree(Prefs().columnLayouts[kGroupKind]);
  Prefs().columnLayouts[kGroupKind] = 0;
  // Block and count disagree on purpose: the odd 7 will show whether OK wrote to this kind.
  Prefs().columnLayoutCounts[kGroupKind] = 7;  // a count without a block
  Run(0, [&](HWND window, HWND page) {
    ClickControl(page, kColumnGroupRadio);
    EXPECT_TRUE(ListBoxLines(page, kColumnList).empty());
    // With no columns there is no first one to show, so the combo has no chosen line.
    EXPECT_EQ(ComboLine(page, kFirstColumnCombo), -1);
    EXPECT_FALSE(Enabled(page, kColumnAdd));
    ClickControl(page, kColumnPersonRadio);
    // The button state follows the kind on show and is worked out again when the kind changes.
    EXPECT_TRUE(Enabled(page, kColumnAdd));
    ClickControl(window, IDOK);
  });
  // An untouched 7 proves that a kind without columns is skipped when storing, not written with a
  // count of 0.
  EXPECT_EQ(+Prefs().columnLayoutCounts[kGroupKind], 7);
  EXPECT_EQ(+Prefs().columnLayouts[kGroupKind], HGLOBAL(0));
}

TEST_F(DisplayOptionsTest, AColumnWithoutACatalogEntryStaysWhereItIsWhileItsNeighboursChange) {
  // 250 names no telephone type of the file.
  SetLayout(kPersonKind, {{0, 150}, {27, 150}, {250, 60}, {6, 200}, {58, 90}});
  Run(0, [&](HWND window, HWND page) {
    EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"会社名", "住所", "備考"}));
    PickRow(page, kColumnList, 1);
    // Row 1 is 住所 at position 3 of the layout and row 0 is 会社名 at position 1. The two trade places
    // around the hidden 250, which stays at position 2.
    ClickControl(page, kColumnUp);
    PickRow(page, kColumnList, 2);
    // Row 2 is 備考, at position 4. Deleting by row number alone would take the hidden 250 at
    // position 2.
    ClickControl(page, kColumnDelete);
    EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"住所", "会社名"}));
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(Layout(kPersonKind), (std::vector<AddressColumn>{{0, 150}, {6, 200}, {250, 60}, {27, 150}}));
}

TEST_F(DisplayOptionsTest, TheItemListIsEmptyWhenEveryItemIsAColumnAndALayoutStopsAtEighty) {
  std::vector<AddressColumn> every;
  // Makes a column of every item the shop catalog offers, which leaves nothing for the item list.
  for (const ItemCatalogEntry& entry : ListColumnCatalog(kShopKind, Prefs())) every.push_back({entry.item, 50});
  SetLayout(kShopKind, every);
  std::vector<AddressColumn> full = {{0, 150}, {27, 150}};
  // Fills the layout up to 79 columns with 77 items that the catalog does not name. They have no
  // rows but still count towards the limit of 80.
  for (uint16_t i = 0; full.size() < 79; ++i) full.push_back({uint16_t(300 + i), 20});  // listed as nothing
  SetLayout(kPersonKind, full);
  Run(0, [&](HWND window, HWND page) {
    const auto addRows = [&](std::vector<int> rows) {
      WithItemList(page, kColumnAdd, [&](HWND list) {
        for (int row : rows) SendDlgItemMessageA(list, kItemListBox, LB_SETSEL, TRUE, row);
        ClickControl(list, kItemListOk);
      });
    };
    // 79 + 2 = 81 is refused as a whole: neither item is added, and the rows stay as they were.
    addRows({0, 1});
    EXPECT_EQ(answers_.asked().size(), 1u) << "two more would make 81";
    EXPECT_EQ(Asked(0).text, "表示できる列は80列までです｡");
    EXPECT_EQ(Asked(0).caption, "エラー");
    EXPECT_EQ(ListBoxLines(page, kColumnList), std::vector<std::string>{"会社名"});
    // 79 + 1 = 80 is still allowed, and the next single column is then refused.
    addRows({0});
    EXPECT_EQ(ListBoxLines(page, kColumnList), (std::vector<std::string>{"会社名", "ﾌﾘｶﾞﾅ"}));
    addRows({0});
    EXPECT_EQ(answers_.asked().size(), 2u) << "the 81st";
    ClickControl(page, kColumnShopRadio);
    WithItemList(page, kColumnAdd, [&](HWND list) {
      EXPECT_EQ(SendDlgItemMessageA(list, kItemListBox, LB_GETCOUNT, 0, 0), 0);
      // With no row to choose, Cancel is the only button that closes the list.
      EXPECT_FALSE(Enabled(list, kItemListOk));
      SnapshotWindow(list, "address_display_options_item_list_empty");
      ClickControl(list, kItemListCancel);
    });
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(Layout(kPersonKind).size(), 80u);
  // The one accepted column stands after the 77 hidden ones, though the page shows it directly
  // under 会社名.
  EXPECT_EQ(Layout(kPersonKind).back(), (AddressColumn{1, 80}));
  EXPECT_EQ(Layout(kShopKind), every);
}

TEST_F(DisplayOptionsTest, DetailItemsKeepEachPlacesChoiceAndStoreInCatalogOrder) {
  // The page's home and work choices are slots 0 and 1 of the tables. Slot 2 is recorded to show
  // that OK leaves it as it was.
  const std::vector<uint16_t> slot2 = Table(Prefs().firstItemCounts[2], Prefs().firstItems[2]);
  Run(3, [&](HWND window, HWND page) {
    const std::vector<std::string> home = SelectedRows(page, kDetailList);
    EXPECT_EQ(ListBoxLines(page, kDetailList).size(), 41u);
    EXPECT_EQ(home.empty() ? "" : home[0], "氏名");
    SnapshotWindow(window, "address_display_options_detail");
    ToggleRow(page, kDetailList, 0);   // 氏名 off
    ToggleRow(page, kDetailList, 13);  // 役職 on
    ClickControl(page, kDetailWorkRadio);
    EXPECT_EQ(SelectedRows(page, kDetailList)[0], "氏名") << "work shows its own choice";
    // Clears the work choice, so that the two rows toggled next are all that is stored for it.
    for (int row = 0; row < 41; ++row) SendDlgItemMessageA(page, kDetailList, LB_SETSEL, FALSE, row);
    // Row 40 is selected before row 6 on purpose. The stored table still reads 27, 58, because the
    // items are written in catalog order and not in the order of the clicks.
    ToggleRow(page, kDetailList, 40);
    ToggleRow(page, kDetailList, 6);
    ClickControl(page, kDetailHomeRadio);
    std::vector<std::string> expected(home.begin() + 1, home.end());
    // Confirms that 役職 was not selected at the start, so toggling it switched it on.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "役職"), 0);
    const std::vector<std::string> shown = SelectedRows(page, kDetailList);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "役職"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "氏名"), 0);
    ClickControl(window, IDOK);
  });
  const std::vector<uint16_t> home = Table(Prefs().firstItemCounts[0], Prefs().firstItems[0]);
  // Item 0 is 氏名, which was switched off, and 55 is 役職, which was switched on.
  EXPECT_EQ(std::count(home.begin(), home.end(), 0), 0);
  EXPECT_EQ(std::count(home.begin(), home.end(), 55), 1);
  // Compares by position in the detail catalog, since item numbers do not rise along a catalog and
  // a plain numeric sort check would prove nothing.
  EXPECT_TRUE(std::is_sorted(home.begin(), home.end(), [](uint16_t a, uint16_t b) {
    const ItemCatalog catalog = DetailCatalog();
    auto at = [&](uint16_t item) { return std::find_if(catalog.begin(), catalog.end(), [item](auto& e) { return e.item == item; }); };
    return at(a) < at(b);
  })) << "catalog order";
  EXPECT_EQ(Table(Prefs().firstItemCounts[1], Prefs().firstItems[1]), (std::vector<uint16_t>{27, 58}));
  EXPECT_EQ(Table(Prefs().firstItemCounts[2], Prefs().firstItems[2]), slot2);
  EXPECT_EQ(Table(Prefs().firstItemCounts[3], Prefs().firstItems[3]),
            (std::vector<uint16_t>{0, 1, 1041, 1042, 1043, 4, 6, 7, 58}));
}

TEST_F(DisplayOptionsTest, InputItemsDropWhatTheCatalogLacksAndAnEmptyKindHasNoBlock) {
  const std::vector<uint16_t> stored = Table(Prefs().secondItemCounts[0], Prefs().secondItems[0]);
  // The stored table must hold an item the catalog lacks, or the check for its removal would pass
  // without testing anything.
  ASSERT_EQ(std::count(stored.begin(), stored.end(), 13), 1) << "a new file's person items hold 13";
  Run(1, [&](HWND window, HWND page) {
    EXPECT_EQ(ListBoxLines(page, kInputList).size(), 32u);
    EXPECT_EQ(SelectedRows(page, kInputList).size(), 32u);
    SnapshotWindow(window, "address_display_options_input");
    ClickControl(page, kInputShopRadio);
    EXPECT_EQ(ListBoxLines(page, kInputList).size(), 13u);
    // Deselects all thirteen shop rows, so that OK has an empty choice to store for that kind.
    for (int row = 0; row < 13; ++row) SendDlgItemMessageA(page, kInputList, LB_SETSEL, FALSE, row);
    ClickControl(window, IDOK);
  });
  const std::vector<uint16_t> person = Table(Prefs().secondItemCounts[0], Prefs().secondItems[0]);
  EXPECT_EQ(person.size(), 32u);
  // The person rows were never touched, yet OK writes that table again from the list. Items with
  // no row, such as 13 and 77, cannot survive that.
  EXPECT_EQ(std::count(person.begin(), person.end(), 13), 0);
  EXPECT_EQ(std::count(person.begin(), person.end(), 77), 0);
  // An empty choice is stored as a count of 0 with a null block.
  EXPECT_EQ(+Prefs().secondItemCounts[3], 0);
  EXPECT_EQ(+Prefs().secondItems[3], HGLOBAL(0));
}

TEST_F(DisplayOptionsTest, ChoosingAKindForARankSwapsItWithTheKindThatHadIt) {
  Prefs().displayPriority = 0;
  Run(2, [&](HWND window, HWND page) {
    // The four rank combos are reached by adding the rank to kFirstRankCombo, so their control ids
    // must stay consecutive. Row 0 has the kinds in the order 0, 1, 2, 3.
    for (int rank = 0; rank < 4; ++rank) EXPECT_EQ(ComboLine(page, kFirstRankCombo + rank), rank);
    // The combo of whole orders is hidden, but its chosen line is still the row of the current
    // order, so the test can read the result from it.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, kOrderCombo)));
    // Giving the first rank kind 1 sends kind 0 to the second rank, where kind 1 was. The order 1,
    // 0, 2, 3 is row 6.
    ChooseComboLine(page, kFirstRankCombo, 1);
    EXPECT_EQ(ComboText(page, kFirstRankCombo), "会社");
    EXPECT_EQ(ComboText(page, kFirstRankCombo + 1), "個人");
    EXPECT_EQ(ComboText(page, kOrderCombo), "会社 > 個人 > ｸﾞﾙｰﾌﾟ > 社名・店名");
    ChooseComboLine(page, kFirstRankCombo + 1, 0);  // what it shows already
    EXPECT_EQ(ComboLine(page, kOrderCombo), 6);
    SnapshotWindow(window, "address_display_options_priority");
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(+Prefs().displayPriority, 6);
  // A stored row outside the table shows row 0 and a cancelled dialog keeps it.
  Prefs().displayPriority = 99;
  Run(2, [&](HWND window, HWND page) {
    EXPECT_EQ(ComboLine(page, kOrderCombo), 0);
    ClickControl(window, IDCANCEL);
  });
  EXPECT_EQ(+Prefs().displayPriority, 99);
}

// Fills one of the stored fonts. A face name of the full 32 bytes would have no terminator, so
// readers must stop at 32 themselves.
void SetFont(int which, const char* face, uint16_t points) {
  std::memset(Prefs().addressFonts[which].faceName, 0, 32);
  std::strncpy(Prefs().addressFonts[which].faceName, face, 32);
  Prefs().addressFonts[which].points = points;
}

// Limits the length to the 32 bytes of the field, because the stored name need not end in a null.
std::string StoredFace(int which) {
  return std::string(Prefs().addressFonts[which].faceName, strnlen(Prefs().addressFonts[which].faceName, 32));
}

TEST_F(DisplayOptionsTest, FontSizesAreCheckedWhenLeftAndStoredAsWholePoints) {
  SetFont(0, "IPAGothic", 12);
  // The detail font gets a face that is not installed. The page then has no line to choose and no
  // sizes to list, but still shows the stored 300 as text.
  SetFont(1, "NoSuchFace", 300);
  Run(4, [&](HWND window, HWND page) {
    EXPECT_EQ(ComboText(page, kListFaceCombo), "IPAGothic");
    EXPECT_GT(SendDlgItemMessageA(page, kListSizeCombo, CB_GETCOUNT, 0, 0), 10);
    EXPECT_EQ(ControlText(page, kListSizeCombo), "12");
    EXPECT_EQ(ComboLine(page, kDetailFaceCombo), -1);
    EXPECT_EQ(SendDlgItemMessageA(page, kDetailSizeCombo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(ControlText(page, kDetailSizeCombo), "300");
    SnapshotWindow(window, "address_display_options_fonts");
    struct Case {
      const char* typed;
      const char* after;  // once the field is left
    };
    // The cases build on each other: a refused entry goes back to the last accepted one. The first
    // 0.5 therefore returns to 12, and the second, after 10.5 was taken, to 10.5. An empty field
    // is accepted.
    const Case cases[] = {{"0.5", "12"}, {"abc", "12"}, {"2000", "12"}, {"10.5", "10.5"}, {"0.5", "10.5"}, {"", ""}};
    for (const Case& c : cases) {
      // Drops the chosen list line first, so that the field holds only what is typed.
      SendDlgItemMessageA(page, kListSizeCombo, CB_SETCURSEL, WPARAM(-1), 0);
      SetDlgItemTextA(page, kListSizeCombo, c.typed);
      // The size is checked when the field loses the focus. The focus does not move here, so the
      // notification is sent by hand.
      SendMessageA(page, WM_COMMAND, MAKEWPARAM(kListSizeCombo, CBN_KILLFOCUS), LPARAM(GetDlgItem(page, kListSizeCombo)));
      EXPECT_EQ(ControlText(page, kListSizeCombo), c.after) << c.typed;
    }
    SetDlgItemTextA(page, kListSizeCombo, "10.5");
    ClickControl(window, IDOK);
  });
  EXPECT_EQ(StoredFace(0), "IPAGothic");
  // The field may show 10.5, but only the whole points are stored.
  EXPECT_EQ(+Prefs().addressFonts[0].points, 10);
  EXPECT_EQ(StoredFace(1), "") << "a face that is not there is not kept";
  // The face is lost but the size is not: each is stored from its own field.
  EXPECT_EQ(+Prefs().addressFonts[1].points, 300);
}

TEST_F(DisplayOptionsTest, ANewFilesFontsAreOfferedAndKeptByOk) {
  Run(4, [&](HWND window, HWND page) {
    EXPECT_EQ(ComboText(page, kListFaceCombo), "ＭＳ Ｐゴシック");
    EXPECT_EQ(ComboText(page, kDetailFaceCombo), "ＭＳ Ｐゴシック");
    EXPECT_EQ(ControlText(page, kDetailSizeCombo), "10");
    ClickControl(window, IDOK);
  });
  // Both faces are found in the lists, so OK writes the same names back instead of clearing them.
  EXPECT_EQ(StoredFace(0), "ＭＳ Ｐゴシック");
  EXPECT_EQ(StoredFace(1), "ＭＳ Ｐゴシック");
  EXPECT_EQ(+Prefs().addressFonts[1].points, 10);
}

TEST_F(DisplayOptionsTest, ConfirmedSettingsAreSavedWithTheFile) {
  Run(0, [&](HWND window, HWND) {
    // Run hands over one page only, and this test edits all five. FromHandlePermanent returns the
    // object already attached to the window, here the dialog that Run created, and that gives the
    // other pages.
    CDisplayOptionsDlg* dialog = static_cast<CDisplayOptionsDlg*>(CWnd::FromHandlePermanent(window));
    HWND columns = dialog->PageWindow(0);
    ClickControl(columns, kColumnShopRadio);
    PickRow(columns, kColumnList, 1);
    // Moves 住所 (6) above TEL (100) on the shop's page.
    ClickControl(columns, kColumnUp);
    HWND input = dialog->PageWindow(1);
    ToggleRow(input, kInputList, 3);
    HWND priority = dialog->PageWindow(2);
    // Giving the last rank kind 0 sends kind 3 to the front. The order 3, 1, 2, 0 is row 21.
    ChooseComboLine(priority, kFirstRankCombo + 3, 0);
    HWND detail = dialog->PageWindow(3);
    ToggleRow(detail, kDetailList, 40);
    HWND fonts = dialog->PageWindow(4);
    // The size is typed but the field is never left, so OK itself has to pick up the text.
    SetDlgItemTextA(fonts, kDetailSizeCombo, "12");
    ClickControl(window, IDOK);
  });
  const std::vector<AddressColumn> shop = Layout(kShopKind);
  EXPECT_EQ(shop, (std::vector<AddressColumn>{{0, 150}, {6, 200}, {100, 100}}));
  // The tables are copied out before saving, because reopening the file reads Prefs() in again.
  const std::vector<uint16_t> input = Table(Prefs().secondItemCounts[0], Prefs().secondItems[0]);
  const std::vector<uint16_t> detail = Table(Prefs().firstItemCounts[0], Prefs().firstItems[0]);
  const uint16_t priority = Prefs().displayPriority;
  EXPECT_EQ(priority, 21);
  SaveAndReopen();
  EXPECT_EQ(Layout(kShopKind), shop);
  EXPECT_EQ(Table(Prefs().secondItemCounts[0], Prefs().secondItems[0]), input);
  EXPECT_EQ(Table(Prefs().firstItemCounts[0], Prefs().firstItems[0]), detail);
  EXPECT_EQ(+Prefs().displayPriority, priority);
  EXPECT_EQ(+Prefs().addressFonts[1].points, 12);
}

TEST_F(DisplayOptionsTest, HelpShowsTheTopicOfTheTabOnShow) {
  HelpFileApp help(scratch_.path());
  RecordingHelpViewer viewer;
  // Declared outside the steps so that the handle can be compared after the dialog is gone; only
  // its value is used then.
  HWND list = 0;
  Run(3, [&](HWND window, HWND page) {
    // One answer for each call to the viewer: the Help button makes two and the WM_HELP message
    // the third.
    viewer.Answer({window, window, window});
    ClickControl(window, kDisplayOptionsHelp);
    list = GetDlgItem(page, kDetailList);
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, kDetailList, HANDLE(list), 0, {0, 0}};
    // Stands for F1 on the list. The list does not handle WM_HELP itself; the default window
    // procedure passes it on to the parent.
    SendMessageA(list, WM_HELP, 0, LPARAM(&info));
    ClickControl(window, IDCANCEL);
  });
  // The topic, the contents pane beside it, then the pop-up.
  ASSERT_EQ(viewer.calls().size(), 3u);
  EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(viewer.calls()[0].data, 6090u);
  EXPECT_EQ(viewer.calls()[2].caller, list);
  // The pop-up call carries pairs of a control id and its topic, and both the list and the tab
  // control must be among them.
  const std::vector<std::pair<DWORD, DWORD>> pairs = TopicPairs(viewer.calls()[2].data);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<DWORD, DWORD>(kDetailList, 1303)), 1);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<DWORD, DWORD>(kDisplayOptionsTabs, 1300)), 1)
      << "the tab control's pop-up follows the tab";
}

class DisplayOptionsCommandTest : public AddressScreenTest {
 protected:
  CAdrsView* View() const { return AdrsApp().Frame()->View(); }
  // Copies the captions from left to right, so that they can be compared after the view has
  // rebuilt its columns.
  std::vector<std::string> Captions() const {
    std::vector<std::string> texts;
    for (size_t i = 0; i < View()->ColumnCaptionCount(); ++i) texts.push_back(LPCSTR(View()->ColumnCaption(i)->Caption()));
    return texts;
  }
};

TEST_F(DisplayOptionsCommandTest, OkRedrawsTheTableWithTheNewColumnsAndFontCancelChangesNothing) {
  // The font is set before Open, so that the screen is built with the small size and the later
  // growth can be measured.
  SetFont(0, "IPAGothic", 10);
  Open(900, 560);
  const std::vector<std::string> before = Captions();
  const LRESULT rowHeight = SendMessageA(host_->Table(), LB_GETITEMHEIGHT, 0, 0);
  // The pane windows are looked up once and used again after OK, so the redraw has to give them
  // new fonts without recreating them.
  HWND detail = View()->Detail()->m_hWnd;
  HWND links = View()->Links()->m_hWnd;
  const LRESULT detailHeight = SendMessageA(detail, LB_GETITEMHEIGHT, 0, 0);
  const LRESULT linkHeight = SendMessageA(links, LB_GETITEMHEIGHT, 0, 0);
  // The same edits are made twice, first cancelled and then confirmed. Had Cancel let the deletion
  // through, the second round would take one more column and the final captions would differ.
  for (int answer : {IDCANCEL, IDOK}) {
    ModalScript script({[&] {
      HWND window = FindDialog(kCaption);
      ASSERT_NE(window, 0);
      // The frame command creates the dialog, so there is no dialog object here to ask for its
      // pages. They are found by a control that each of them holds.
      HWND columns = PageWithControl(window, kColumnList), fonts = PageWithControl(window, kListSizeCombo);
      if (columns == 0 || fonts == 0) {
        ADD_FAILURE() << "no page of the columns or the fonts";
        // The dialog must be closed even when the test has failed, or the command would never
        // return.
        ClickControl(window, IDCANCEL);
        return;
      }
      PickRow(columns, kColumnList, 0);
      ClickControl(columns, kColumnDelete);
      SetDlgItemTextA(fonts, kListSizeCombo, "20");
      SetDlgItemTextA(fonts, kDetailSizeCombo, "16");
      ClickControl(window, answer);
    }});
    host_->Command(kDisplayOptionsCommand);
    // Lets waiting messages run, so that the redraw is finished before the table is measured.
    host_->Pump();
    EXPECT_TRUE(script.Done());
    if (answer == IDCANCEL) {
      EXPECT_EQ(Captions(), before);
      EXPECT_EQ(SendMessageA(host_->Table(), LB_GETITEMHEIGHT, 0, 0), rowHeight);
    }
  }
  std::vector<std::string> after = before;
  // Row 0 of the page is the second column, as column 1 has its own combo, so the caption at index
  // 1 goes.
  after.erase(after.begin() + 1);
  EXPECT_EQ(Captions(), after) << "the company column is gone";
  EXPECT_GT(SendMessageA(host_->Table(), LB_GETITEMHEIGHT, 0, 0), rowHeight);
  EXPECT_GT(SendMessageA(detail, LB_GETITEMHEIGHT, 0, 0), detailHeight) << "the detail pane's font";
  EXPECT_GT(SendMessageA(links, LB_GETITEMHEIGHT, 0, 0), linkHeight) << "the link pane's font";
  EXPECT_TRUE(IsWindowVisible(host_->Table()));
  SnapshotWindow(host_->host(), "address_display_options_applied");
}

TEST_F(DisplayOptionsCommandTest, InListEditModeTheUsersOwnLayoutIsEditedAndTheListEditLayoutStays) {
  Open(900, 560);
  const std::vector<AddressColumn> normal = Layout(kPersonKind);
  View()->EnterListEditMode();
  const std::vector<AddressColumn> listEdit = Layout(kPersonKind);
  // The two layouts must differ, or the checks below could not tell which one was shown or stored.
  ASSERT_NE(listEdit, normal);
  ModalScript script({[&] {
    HWND window = FindDialog(kCaption);
    ASSERT_NE(window, 0);
    HWND columns = PageWithControl(window, kColumnList);
    if (columns == 0) {
      ADD_FAILURE() << "no page of the columns";
      ClickControl(window, IDCANCEL);
      return;
    }
    // These are the rows of the user's own layout, although Prefs() held the list-edit one when
    // the command was given. The command has to swap the layouts before the dialog reads them.
    EXPECT_EQ(ListBoxLines(columns, kColumnList), (std::vector<std::string>{"会社名", "TEL", "住所"}));
    PickRow(columns, kColumnList, 0);
    ClickControl(columns, kColumnDelete);
    ClickControl(window, IDOK);
  }});
  host_->Command(kDisplayOptionsCommand);
  host_->Pump();
  EXPECT_TRUE(script.Done());
  // The swap is undone after OK: the edited layout is put aside and the table goes on with the
  // list-edit columns.
  EXPECT_EQ(Layout(kPersonKind), listEdit) << "the list-edit layout is in force again";
  View()->LeaveListEditMode();
  std::vector<AddressColumn> edited = normal;
  edited.erase(edited.begin() + 1);
  // Leaving the mode brings back the user's layout with the deletion made in the dialog, not the
  // copy from before the mode was entered.
  EXPECT_EQ(Layout(kPersonKind), edited);
}

}  // namespace
