// The find command on the address screen: the simple search dialog fills the conditions, the
// hits narrow the table (extract) or show in the results window (search).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_commit.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/search/search_dlg.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/tests/search/search_steps.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/joint_name_record.h"
#include "util/records/pending_change.h"

namespace {

// Drives the find command on an open address screen and checks three outcomes: the rows of the
// table, the names in the results window, and the two record lists, one for an extract and one for
// an open search. The tests refer to records by their index in `stored_`, which is also the number
// given to Subkey(): 0 and 2 are the two 山田太郎, 1 is 青木花子, 3 is 佐藤一郎, 4 is Smith and 5 is the 鈴木次郎
// added in SetUp. Records have to be stored before Open() for the screen to start with them.
class FindFlowTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "FAX", 0)});
    // The one record here given a telephone number, so that a search of all items for "12" can hit
    // it through "03-1234-5678". It is appended after StoreAddress() has had the pointer, which
    // keeps `stored_` equal to the record as storing left it.
    AddressRecord withPhone = Address(kPersonDivision, "鈴木次郎", "ｽｽﾞｷｼﾞﾛｳ");
    std::strcpy(withPhone.phones[0], "03-1234-5678");
    withPhone.phoneTypes[0] = 1;
    StoreAddress(&withPhone);
    stored_.push_back(withPhone);
  }

  // Runs the find command as the frame passes it on to the view; `steps` act in the simple
  // dialog.
  void Find(const std::function<void(HWND)>& steps) {
    // The script must exist before the command is sent, because SendMessageA returns only after
    // the modal dialog has closed. For the same reason `steps` has to end with a click that closes
    // the dialog. A failed ASSERT here leaves the lambda or Find() alone, and the calling test
    // goes on.
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      steps(dialog);
    }});
    SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
    // Handles what the command posted, so that the table and the results window are up to date
    // when the caller reads them.
    host_->Pump();
    ASSERT_TRUE(script.Done());
  }

  // A results window that does not exist and one that is hidden both give an empty list. Closing
  // the window hides it, so an empty list means that no results are on show, not that a search ran
  // without hits.
  std::vector<std::string> ResultNames() const {
    HWND dialog = FindDialog("検索結果の表示");
    if (dialog == 0 || !IsWindowVisible(dialog)) return {};
    return ResultRowTexts(dialog, 0);
  }

  // Answers the message boxes and keeps them in asked(), which grows over the whole test. A size
  // of 1 after the second find therefore also proves that the first find asked nothing.
  ScriptedResponder answers_;
};

// Telephone labels share one id for home and one for the company: TEL and 携帯 both give 7 and 会社FAX
// gives 33, so the kind of number is told by the label and not by the id. The beginning 会社 does
// not decide it alone, since 会社名 and 会社住所 have ids of their own. The name item has id 0, so 0
// cannot be read as "no item".
TEST(SimpleSearchItems, LabelsGiveTheirItemIds) {
  struct Case {
    const char* label;
    uint16_t id;
  };
  for (Case c : std::vector<Case>{{"全て", 5000}, {"区分", 5001}, {"氏名(社名・店名)", 0}, {"ﾌﾘｶﾞﾅ", 1},
                                  {"郵便番号", 4}, {"住所", 6}, {"生年月日", 56}, {"血液型", 57},
                                  {"会社名", 27}, {"ｶﾅ会社名", 28}, {"役職", 55}, {"所属", 54},
                                  {"内線", 53}, {"敬称", 60}, {"宛先", 59}, {"会社郵便番号", 30},
                                  {"会社住所", 32}, {"分類１", 1041}, {"分類３", 1043}, {"旧姓", 1044},
                                  {"備考", 58}, {"マーク", 77}, {"TEL", 7}, {"会社FAX", 33}, {"携帯", 7}})
    EXPECT_EQ(CSimpleSearchDlg::ItemIdFromLabel(c.label), c.id) << c.label;
}

// Runs the dialog by itself, without the view, and leaves it through the button for more
// conditions, so the stored row can be read with no search having used it. Items with a typed
// value must be stored as kContains and items with a fixed list as kEquals: "03" for 会社TEL matches
// a part of the number, "AB型" for 血液型 the whole value.
TEST_F(FindFlowTest, TheDialogStoresTheItemItsValueAndHowItMatches) {
  Open(900, 560);
  struct Case {
    const char* item;
    const char* value;  // typed, or the combo's line for a fixed-value item
    uint16_t id;
    uint16_t mode;
  };
  for (Case c : std::vector<Case>{{"全て", "12", 5000, kContains},
                                  {"区分", "会社", 5001, kEquals},
                                  {"血液型", "AB型", 57, kEquals},
                                  {"会社TEL", "03", 33, kContains},
                                  {"FAX", "06", 7, kContains},
                                  {"敬称", "尊台", 60, kEquals},
                                  {"マーク", "なし", 77, kEquals}}) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      Choose(dialog, kSearchItemCombo, c.item);
      // The text field and the value list take turns according to the item, so the unused one must
      // be hidden once the item has been chosen. The item therefore has to be chosen before the
      // value.
      if (CSimpleSearchDlg::IsComboItem(c.item)) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kSearchTextEdit))) << c.item;
        Choose(dialog, kSearchValueCombo, c.value);
      } else {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kSearchValueCombo))) << c.item;
        TypeInto(dialog, kSearchTextEdit, c.value);
      }
      ClickControl(dialog, kMoreConditions);
    }});
    // A new dialog and zeroed conditions for each case keep the item and value of one case from
    // showing up in the next. `m_conditions` is where the dialog reads and stores its row, so it
    // is set before DoModal().
    CSimpleSearchDlg dialog(nullptr);
    SearchConditions conditions{};
    dialog.m_conditions = &conditions;
    EXPECT_EQ(dialog.DoModal(), kMoreConditions);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(int(conditions.searchKind), int(kSimpleSearch));
    EXPECT_EQ(int(conditions.row1.used), 1);
    EXPECT_STREQ(conditions.row1.itemLabel, c.item);
    EXPECT_EQ(int(conditions.row1.itemId), int(c.id)) << c.item;
    EXPECT_STREQ(conditions.row1.value, c.value) << c.item;
    EXPECT_EQ(int(conditions.row1.matchMode), int(c.mode)) << c.item;
    EXPECT_EQ(int(conditions.row2.used), 0);
    // No case chooses groups, not even the one for 区分 with 会社, so the row must hold no block of
    // group keys.
    EXPECT_EQ(HGLOBAL(conditions.row1.groupKeys), HGLOBAL(0));
  }
}

// Opens the dialog on a row that holds just a label and a value, and checks that both lists come
// back to them. The lists are copied while the dialog is open, because its controls are gone once
// DoModal() has returned.
TEST_F(FindFlowTest, TheItemListFollowsTheTelephoneItemsAndComesBackToTheStoredRow) {
  Open(900, 560);
  SearchConditions conditions{};
  std::strcpy(conditions.row1.itemLabel, "区分");
  std::strcpy(conditions.row1.value, "ｸﾞﾙｰﾌﾟ");
  std::vector<std::string> items, divisions;
  bool groupButton = false;
  ModalScript script({[&] {
    HWND dialog = FindDialog("住所録の簡易検索");
    ASSERT_NE(dialog, 0);
    items = ComboLines(dialog, kSearchItemCombo);
    divisions = ComboLines(dialog, kSearchValueCombo);
    EXPECT_EQ(ComboLine(dialog, kSearchItemCombo), "区分");
    EXPECT_EQ(ComboLine(dialog, kSearchValueCombo), "ｸﾞﾙｰﾌﾟ");
    // The group button belongs to values that include ｸﾞﾙｰﾌﾟ, alone or in a combination. It is
    // checked for ｸﾞﾙｰﾌﾟ alone, then without it in 個人+会社, then inside a combination of three.
    groupButton = IsWindowVisible(GetDlgItem(dialog, kSearchGroupButton));
    SnapshotWindow(dialog, "address_simple_search_division");
    Choose(dialog, kSearchValueCombo, "個人+会社");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kSearchGroupButton)));
    Choose(dialog, kSearchValueCombo, "会社+ｸﾞﾙｰﾌﾟ+社名・店名");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kSearchGroupButton)));
    ClickControl(dialog, IDCANCEL);
  }});
  CSimpleSearchDlg dialog(nullptr);
  dialog.m_conditions = &conditions;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(groupButton);
  // The telephone types TEL and FAX from SetUp appear twice: after 住所 as they are, and after 会社住所
  // with 会社 in front.
  EXPECT_EQ(items, (std::vector<std::string>{"全て", "区分", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "郵便番号", "住所", "TEL",
                                             "FAX", "生年月日", "血液型", "会社名", "ｶﾅ会社名", "所属", "役職",
                                             "内線", "会社郵便番号", "会社住所", "会社TEL", "会社FAX", "分類１",
                                             "分類２", "分類３", "宛先", "敬称", "旧姓", "備考", "マーク"}));
  // The values are the combinations of four divisions with at least one chosen: 4 single, 6 pairs,
  // 4 triples and 1 of all four make 15. The pairs thus begin at index 4 and the full combination
  // stands at index 14.
  ASSERT_EQ(divisions.size(), 15u);
  EXPECT_EQ(divisions[4], "個人+会社");
  EXPECT_EQ(divisions[14], "個人+会社+ｸﾞﾙｰﾌﾟ+社名・店名");
  EXPECT_STREQ(conditions.row1.itemLabel, "区分") << "cancel stores nothing";
}

// An extract keeps its hits in the search result list, which narrows the table and limits the next
// find. A find without hits must leave that list alone, and the clear command releases it.
TEST_F(FindFlowTest, ExtractNarrowsTheTableAndALaterFindSearchesOnlyThose) {
  Open(900, 560);
  Find([](HWND dialog) {
    SnapshotWindow(dialog, "address_simple_search");
    Choose(dialog, kSearchItemCombo, "全て");
    TypeInto(dialog, kSearchTextEdit, "12");
    ClickControl(dialog, kSimpleExtractButton);
  });
  // Of the six records only 鈴木次郎 contains "12", in the "1234" of his telephone number.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"鈴木次郎#" + Subkey(5)}));
  int16_t kept = 0;
  EXPECT_NE(GetSearchResultList(&kept), HGLOBAL(0));
  EXPECT_EQ(kept, 1);
  // Starts at 0 so that the expected -1 must have been written by the call. With no list the
  // handle is null and the count is -1, which keeps "no list" apart from a list with no entries.
  int16_t working = 0;
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));
  EXPECT_EQ(working, -1);
  EXPECT_EQ(int(TheAddressBook().conditions.row1.used), 0) << "the conditions are cleared after an extract";
  SnapshotWindow(host_->host(), "address_extracted");

  // 山田 is loaded but not among the extracted records.
  Find([](HWND dialog) {
    Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, kSimpleExtractButton);
  });
  // 山田 is in the file twice, so this message shows that the search covered the extracted record
  // alone.
  ASSERT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(answers_.asked()[0].text, "該当の住所録は存在しません。");
  EXPECT_EQ(answers_.asked()[0].caption, "エラー");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"鈴木次郎#" + Subkey(5)})) << "the extraction stays";
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));

  // Releasing the extraction brings back all six rows, and the count returns to -1 together with
  // the null handle.
  host_->Command(kClearExtractCommand);
  host_->Pump();
  EXPECT_EQ(RowNames().size(), stored_.size()) << "released, the table shows every record";
  EXPECT_EQ(GetSearchResultList(&kept), HGLOBAL(0));
  EXPECT_EQ(kept, -1);
}

// The index tabs hold records where the loaded records say so, counted afresh: tab i of 0..11
// enabled when a record falls on it, the last when there is any.
std::vector<bool> TabsWithRecords() {
  // The expected state of the 13 tabs, worked out from the loaded records and not from the counts
  // that the view keeps. A narrowed table makes no difference to it.
  std::vector<bool> tabs(13, false);
  for (const AddressRecord& record : CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount())) {
    // IndexTabOf() counts from 1, the vector from 0: a reading on や gives 8 and sets tabs[7].
    // There is no range check, so the result has to be at least 1.
    tabs[size_t(IndexTabOf(record, 1) - 1)] = true;
    // The last tab stands for all records, so any record enables it.
    tabs[12] = true;
  }
  return tabs;
}

// The tabs' counts are kept between refreshes: after an extract, every change of the records
// (a rewrite onto another tab, a delete, its undo, an add, a reload) shows in the tabs and the
// narrowed table at the next refresh.
TEST_F(FindFlowTest, TheTabsAndTheNarrowedTableFollowEveryChangeOfTheRecordsAfterAFind) {
  // One sequence in which every step builds on the one before: find, rewrite, delete, undo, add,
  // reload. After each change the tabs are compared with TabsWithRecords(), and single tabs are
  // checked as well, so that an error shared by both sides would still show.
  Open(900, 560);
  auto enabledTabs = [&] {
    std::vector<bool> tabs;
    // The command numbers serve as the control ids of the tab buttons. The order of
    // kIndexTabCommands gives the positions in the vector, which must match those of
    // TabsWithRecords().
    for (UINT command : kIndexTabCommands) tabs.push_back(IsWindowEnabled(GetDlgItem(host_->View(), int(command))) != 0);
    return tabs;
  };
  auto refresh = [&] {
    // The view's own refresh, as its settings dialogs end.
    SendMessageA(host_->View(), WM_COMMAND, kDisplayOptionsCommand, 0);
    host_->Pump();
  };
  // Commits a single record the way an edit does. Pending changes are cleared first so that this
  // record is the only one staged, and again afterwards so that nothing is left for the next
  // commit. An add passes 1 to CommitPendingChanges() and an update 0. The refresh comes last,
  // since it is what brings the view up to date.
  auto commit = [&](int16_t kind, const AddressRecord& record) {
    ClearPendingChange();
    ASSERT_TRUE(StagePart(GetPendingChange()->addresses, kind, &record, sizeof record, 1));
    EXPECT_EQ(CommitPendingChanges(kind == kAddChange ? 1 : 0), kCommitDone);
    ClearPendingChange();
    refresh();
  };
  // Both records have the same name, so the subkey is needed to tell which of them is in which
  // row.
  const std::vector<std::string> yamada = {"山田太郎#" + Subkey(0), "山田太郎#" + Subkey(2)};
  Find([](HWND dialog) {
    Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, kSimpleExtractButton);
  });
  ASSERT_EQ(RowNames(), yamada);
  // The table is narrowed to the two 山田, yet the tab of 青木 stays enabled: the tabs follow the
  // loaded records and not the rows on show.
  ASSERT_EQ(enabledTabs(), TabsWithRecords());
  ASSERT_TRUE(enabledTabs()[0]) << "青木 on あ";
  ASSERT_FALSE(enabledTabs()[4]) << "nobody on な";

  // 青木 rewritten onto な: あ empties, な fills; the narrowed table keeps its two.
  AddressRecord aoki = stored_[1];
  // The reading alone decides the tab here; the name stays 青木花子.
  std::strcpy(aoki.reading, "ﾅｶﾑﾗ");
  commit(kUpdateChange, aoki);
  EXPECT_FALSE(enabledTabs()[0]);
  EXPECT_TRUE(enabledTabs()[4]);
  EXPECT_EQ(enabledTabs(), TabsWithRecords());
  EXPECT_EQ(RowNames(), yamada);

  // Both 山田 deleted from the narrowed table: や empties and they leave the table.
  Click(0, 0);
  // With shift held the selection runs from row 0 to row 1, so the delete command takes both.
  Click(1, MK_SHIFT);
  host_->Command(kDeleteCommand);
  host_->Pump();
  // Six records were loaded, so four remain. The table is nevertheless empty, because the
  // extraction still holds and both of its records are gone.
  EXPECT_EQ(GetRecordCount(), int16_t(stored_.size() - 2));
  EXPECT_FALSE(enabledTabs()[7]);
  EXPECT_EQ(enabledTabs(), TabsWithRecords());
  EXPECT_TRUE(RowNames().empty());

  // The undo brings them back onto や.
  host_->Command(kUndoCommand);
  host_->Pump();
  // The count alone would not show that the right records returned; the や tab, empty after the
  // delete, does.
  EXPECT_EQ(GetRecordCount(), int16_t(stored_.size()));
  EXPECT_TRUE(enabledTabs()[7]);
  EXPECT_EQ(enabledTabs(), TabsWithRecords());

  // An address added on は, then the file's addresses read again with 青木 back on あ.
  EXPECT_FALSE(enabledTabs()[5]);
  // A new record has no key from `stored_` and goes in through the add path, so from here on there
  // is one record more than `stored_` holds.
  commit(kAddChange, Address(kPersonDivision, "林一郎", "ﾊﾔｼ"));
  EXPECT_TRUE(enabledTabs()[5]);
  EXPECT_EQ(enabledTabs(), TabsWithRecords());
  std::strcpy(aoki.reading, "ｱｵｷ");
  // Writes past the pending changes straight to the store, so the loaded records still have the
  // old reading until LoadAddressRecords() reads them again. Without the reload, 青木 would still
  // count on な.
  ASSERT_EQ(RewriteDBRecord(kAddressType, &aoki, sizeof aoki), kRecordDone);
  ASSERT_TRUE(LoadAddressRecords(0, 0, 0));
  // Releasing the extraction also refreshes the view, so no separate refresh is needed before the
  // tabs are read.
  host_->Command(kClearExtractCommand);
  host_->Pump();
  EXPECT_TRUE(enabledTabs()[0]);
  EXPECT_FALSE(enabledTabs()[4]);
  EXPECT_EQ(enabledTabs(), TabsWithRecords());
  // The six stored records and the added 林一郎 make seven rows.
  EXPECT_EQ(RowNames().size(), stored_.size() + 1);
}

// A search puts its hits in the working list and the results window and leaves the table whole.
// The working list lasts as long as the results are shown: a find without hits and the close
// button both release it.
TEST_F(FindFlowTest, SearchShowsTheHitsInTheResultsWindowUntilItIsClosed) {
  Open(900, 560);
  Find([](HWND dialog) {
    Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, kSimpleSearchButton);
  });
  EXPECT_EQ(ResultNames(), (std::vector<std::string>{"山田太郎", "山田太郎"}));
  int16_t working = 0;
  HGLOBAL list = GetWorkingResultList(&working);
  EXPECT_NE(list, HGLOBAL(0));
  EXPECT_EQ(working, 2);
  EXPECT_EQ(RowNames().size(), stored_.size()) << "the table is not narrowed";
  // Kept for the rest of the test. The window is hidden and not destroyed when there is nothing to
  // show, so this handle still works after the failed find below.
  HWND results = FindDialog("検索結果の表示");
  SnapshotWindow(results, "address_search_results");

  // A new find starts from the open results: 佐藤 is not among them.
  Find([](HWND dialog) {
    Choose(dialog, kSearchItemCombo, "全て");
    TypeInto(dialog, kSearchTextEdit, "佐藤");
    ClickControl(dialog, kSimpleSearchButton);
  });
  ASSERT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(answers_.asked()[0].text, "該当の住所録は存在しません。");
  // The failed find hides the results and drops the working list, although 佐藤一郎 is in the file.
  EXPECT_TRUE(ResultNames().empty());
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));

  // With the working list gone, this find covers all records again. No item is chosen, so the text
  // goes to whichever item the dialog opens with. 太郎 is in both 山田太郎, but not in 佐藤一郎 or 鈴木次郎.
  Find([](HWND dialog) {
    TypeInto(dialog, kSearchTextEdit, "太郎");
    ClickControl(dialog, kSimpleSearchButton);
  });
  EXPECT_EQ(ResultNames().size(), 2u);
  ClickControl(results, kResultClose);
  host_->Pump();
  EXPECT_FALSE(IsWindowVisible(results));
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));
  EXPECT_EQ(working, -1);
}

// The text typed before the cancel must have no effect: no list, no narrowed rows and no message
// box.
TEST_F(FindFlowTest, CancelLeavesNoWorkingList) {
  Open(900, 560);
  Find([](HWND dialog) {
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, IDCANCEL);
  });
  int16_t working = 0;
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));
  EXPECT_EQ(working, -1);
  EXPECT_EQ(RowNames().size(), stored_.size());
  EXPECT_TRUE(answers_.asked().empty());
}

// This year's issued New Year card for 青木花子, a log text for Smith and a wife among 佐藤一郎's
// joint names; the detailed dialog is reached from the simple one and left and reached again.
TEST_F(FindFlowTest, DetailedConditionsFindThroughTheLoopBetweenTheTwoDialogs) {
  // The row is already in the store when it comes back, so the mark is set in a copy of its body,
  // put back with SetIssue() and written with a rewrite. Without that last step the mark would
  // exist in memory only.
  HistoryRecord row = StoreHistory(stored_[1].key, kIssueHistoryRow, 2026);
  IssueHistoryBody issue = IssueOf(row);
  issue.marks[0].issued = kMarked;
  SetIssue(row, issue);
  ASSERT_EQ(RewriteDBRecord(kHistoryType, &row, sizeof row), kRecordDone);
  // The same mark in the year before, on the second 山田. A search that ignored the year would find
  // this record along with 青木花子.
  HistoryRecord lastYear = StoreHistory(stored_[2].key, kIssueHistoryRow, 2025);
  issue = IssueOf(lastYear);
  issue.marks[0].issued = kMarked;
  SetIssue(lastYear, issue);
  ASSERT_EQ(RewriteDBRecord(kHistoryType, &lastYear, sizeof lastYear), kRecordDone);
  HistoryRecord log = StoreHistory(stored_[4].key, kLogEntry, 0);
  LogEntryBody entry = LogOf(log);
  std::strcpy(entry.item, "結婚祝");
  SetLog(log, entry);
  ASSERT_EQ(RewriteDBRecord(kHistoryType, &log, sizeof log), kRecordDone);
  JointNameRecord names{};
  names.head.addressKey = stored_[3].key;
  // The count, the filled slot and the size passed to WriteDBRecord() belong together: one name,
  // one slot, JointNameRecordSize(1).
  names.head.count = 1;
  std::strcpy(names.slots[0].name, "一子");
  std::strcpy(names.slots[0].relation, "妻");
  // The new record needs its own key before it is written. The address key in the head is what
  // ties the names to 佐藤一郎.
  ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &names.head.key, 0, &stored_[3].key, nullptr));
  ASSERT_EQ(WriteDBRecord(kJointNamesType, &names, JointNameRecordSize(1)), kRecordDone);
  Open(900, 560);

  // `conditions` fills in the detailed dialog without closing it, because the search click is
  // added by the loop. `found` is in the order of the results window, which is not the order of
  // storing: Smith, record 4, comes before 佐藤一郎, record 3.
  struct Case {
    const char* what;
    std::function<void(HWND)> conditions;
    std::vector<std::string> found;
  };
  std::vector<Case> cases = {
      {"company name and name, AND",
       [](HWND d) {
         // Row 1 is in use without a click on its box, while row 2 has to be ticked. The connector
         // is left as the dialog opens it, which joins the two rows with AND.
         Choose(d, kRow1ItemCombo, "会社名");
         TypeInto(d, kRow1Edit, "ヴォルナ");
         ClickControl(d, kRow2Check);
         Choose(d, kRow2ItemCombo, "氏名(社名・店名)");
         TypeInto(d, kRow2Edit, "山田");
       },
       {"山田太郎", "山田太郎"}},
      {"one name or another, OR",
       [](HWND d) {
         Choose(d, kRow1ItemCombo, "氏名(社名・店名)");
         TypeInto(d, kRow1Edit, "Smith");
         Choose(d, kRow1ValueCombo, "に一致する");
         Choose(d, kRow1Connector, "または");
         ClickControl(d, kRow2Check);
         Choose(d, kRow2ItemCombo, "氏名(社名・店名)");
         TypeInto(d, kRow2Edit, "佐藤");
       },
       {"Smith", "佐藤一郎"}},
      {"this year's issued New Year card",
       [](HWND d) {
         // Row 1 is in use when the dialog opens, so this click takes it out and the history
         // condition stands alone. The same holds for the log and joint name cases.
         ClickControl(d, kRow1Check);
         ClickControl(d, kHistoryCheck);
         Choose(d, kHistoryEntryCombo, "今年の年賀");
         Choose(d, kHistoryMarkCombo, "出");
       },
       {"青木花子"}},
      {"a text of the log",
       [](HWND d) {
         ClickControl(d, kRow1Check);
         ClickControl(d, kLogCheck);
         TypeInto(d, kLogEdit, "結婚");
       },
       {"Smith"}},
      {"a joint name's relation",
       [](HWND d) {
         ClickControl(d, kRow1Check);
         ClickControl(d, kJointCheck);
         Choose(d, kJointItemCombo, "続柄");
         Choose(d, kJointValueCombo, "妻");
       },
       {"佐藤一郎"}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string simpleAgain;
    // One step for each dialog that opens, in order. Most cases need two: the simple dialog, then
    // the detailed one. The first case has four, because it goes back to the simple dialog once.
    std::vector<std::function<void()>> steps = {[] {
      HWND simple = FindDialog("住所録の簡易検索");
      ASSERT_NE(simple, 0);
      ClickControl(simple, kMoreConditions);
    }};
    if (first) {
      // There and back: the simple dialog shows the detailed dialog's first row.
      steps.push_back([] {
        HWND detailed = FindDialog("住所録の検索");
        ASSERT_NE(detailed, 0);
        // The item is not chosen here. Row 1 already stands at 区分, as the text "区分:会社" read from
        // the simple dialog confirms.
        Choose(detailed, kRow1ValueCombo, "会社");
        ClickControl(detailed, kFewerConditions);
      });
      steps.push_back([&] {
        HWND simple = FindDialog("住所録の簡易検索");
        ASSERT_NE(simple, 0);
        // Read while the simple dialog is open and compared after the loop of dialogs has ended.
        simpleAgain = ComboLine(simple, kSearchItemCombo) + ":" + ComboLine(simple, kSearchValueCombo);
        ClickControl(simple, kMoreConditions);
      });
    }
    steps.push_back([&] {
      HWND detailed = FindDialog("住所録の検索");
      ASSERT_NE(detailed, 0);
      // In the first case this replaces the 区分 row left over from the trip between the dialogs.
      c.conditions(detailed);
      ClickControl(detailed, kDetailSearchButton);
    });
    ModalScript script(steps);
    SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
    host_->Pump();
    ASSERT_TRUE(script.Done());
    if (first) {
      EXPECT_EQ(simpleAgain, "区分:会社");
    }
    first = false;
    EXPECT_EQ(ResultNames(), c.found);
    EXPECT_TRUE(answers_.asked().empty());
    HWND results = FindDialog("検索結果の表示");
    ASSERT_NE(results, 0);
    // The results must be closed before the next case, because a find starts from the open
    // results. Otherwise the second case would search just the two 山田 and find neither Smith nor
    // 佐藤一郎.
    ClickControl(results, kResultClose);
    host_->Pump();
  }

  // Extract from the detailed dialog narrows the table.
  ModalScript script({[] { ClickControl(FindDialog("住所録の簡易検索"), kMoreConditions); },
                      [] {
                        HWND detailed = FindDialog("住所録の検索");
                        ASSERT_NE(detailed, 0);
                        ClickControl(detailed, kRow1Check);
                        ClickControl(detailed, kLogCheck);
                        TypeInto(detailed, kLogEdit, "結婚");
                        ClickControl(detailed, kDetailExtractButton);
                      }});
  SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
  host_->Pump();
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Smith#" + Subkey(4)}));
}

}  // namespace
