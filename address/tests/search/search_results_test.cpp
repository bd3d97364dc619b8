// The search results window on the address screen: its rows and ticks, and what its actions
// do with the ticked records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/frame/address_commands.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/tests/search/search_steps.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/found_records.h"
#include "util/records/joint_name_record.h"
#include "util/records/link_records.h"

namespace {

class SearchResultsTest : public AddressScreenTest {
 protected:
  // A simple search for a part of the name into the results window; the window.
  HWND Search(const char* name) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
      TypeInto(dialog, kSearchTextEdit, name);
      ClickControl(dialog, kSimpleSearchButton);
    }});
    SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
    host_->Pump();
    EXPECT_TRUE(script.Done());
    return FindDialog("検索結果の表示");
  }

  // Extracts the records whose name holds the text into the table.
  void Extract(const char* name) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
      TypeInto(dialog, kSearchTextEdit, name);
      ClickControl(dialog, kSimpleExtractButton);
    }});
    SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
    host_->Pump();
    EXPECT_TRUE(script.Done());
  }

  // A click on a row, as the list reports it.
  static void ClickRow(HWND results, int row) {
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = GetDlgItem(results, kResultList);
    click.hdr.idFrom = UINT_PTR(kResultList);
    click.hdr.code = NM_CLICK;
    click.iItem = row;
    SendMessageA(results, WM_NOTIFY, WPARAM(kResultList), LPARAM(&click));
  }
  static void Notify(HWND results, UINT code) {
    NMHDR header{GetDlgItem(results, kResultList), UINT_PTR(kResultList), code};
    SendMessageA(results, WM_NOTIFY, WPARAM(kResultList), LPARAM(&header));
  }
  static std::vector<std::string> Names(HWND results) { return ResultRowTexts(results, 0); }
  static std::string CountText(HWND results) { return ControlText(results, kResultCount); }

  // The subkeys of the records the results' row data name.
  static std::vector<DWORD> RowKeys(HWND results) {
    HWND list = GetDlgItem(results, kResultList);
    std::vector<DWORD> keys;
    for (int row = 0; row < int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
      LVITEMA item{};
      item.mask = LVIF_PARAM;
      item.iItem = row;
      SendMessageA(list, LVM_GETITEMA, 0, LPARAM(&item));
      keys.push_back(DWORD(item.lParam));
    }
    return keys;
  }

  ScriptedResponder answers_;
};

TEST_F(SearchResultsTest, TicksCountAndDecideWhichActionsAreOpen) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  EXPECT_EQ(Names(results), (std::vector<std::string>{"山田太郎", "山田太郎"}));
  EXPECT_EQ(CountText(results), "0/2件");
  for (int button : {kResultReplace, kResultPrint, kResultJump, kResultDelete}) EXPECT_FALSE(Enabled(results, button));
  EXPECT_TRUE(Enabled(results, kResearchButton));
  struct Step {
    int row;
    const char* count;
    bool jump;
  };
  for (Step s : std::vector<Step>{{0, "1/2件", true}, {1, "2/2件", false}, {0, "1/2件", true}, {1, "0/2件", false}}) {
    ClickRow(results, s.row);
    EXPECT_EQ(CountText(results), s.count);
    EXPECT_EQ(Enabled(results, kResultJump), s.jump) << s.count;
    EXPECT_EQ(Enabled(results, kResultDelete), std::string(s.count) != "0/2件") << s.count;
  }
  // A new search from the open results fills the rows again, ticks and all.
  ASSERT_EQ(Search("山田"), results);
  EXPECT_EQ(CountText(results), "0/2件");
  ClickRow(results, 1);
  SnapshotWindow(results, "address_search_results_ticked");
  int16_t count = 0;
  HGLOBAL list = GetWorkingResultList(&count);
  ASSERT_EQ(count, 2);
  const std::vector<DisplayListEntry> entries = CopyOfBlock<DisplayListEntry>(list, count);
  ASSERT_EQ(entries.size(), 2u);
  int ticked = entries[0].selected + entries[1].selected;
  EXPECT_EQ(ticked, 1) << "the tick reaches the entry of the row's record";
}

TEST_F(SearchResultsTest, JumpPostsACopyOfTheKeyOfTheFirstTickedRow) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  std::vector<DWORD> keys = RowKeys(results);
  ASSERT_EQ(keys.size(), 2u);
  ClickRow(results, 1);
  ClickControl(results, kResultJump);
  // The loaded records change before the host reads the message.
  std::vector<AddressRecord> before;
  {
    LockedBlock<AddressRecord> records(GetRecordsHandle(), size_t(GetRecordCount()));
    before.assign(records.begin(), records.end());
    for (AddressRecord& record : records) record.key = RecKey{};
  }
  host_->Pump();
  {
    LockedBlock<AddressRecord> records(GetRecordsHandle(), before.size());
    std::copy(before.begin(), before.end(), records.begin());
  }
  ASSERT_EQ(host_->shownRecords.size(), 1u);
  EXPECT_EQ(host_->shownRecords[0].first, WPARAM(kAddressType));
  RecKey shown;
  std::memcpy(&shown, host_->shownRecords[0].second.data(), sizeof shown);
  EXPECT_EQ(shown.word[1], keys[1]);
}

TEST_F(SearchResultsTest, SecretRecordsRefuseTheActionsWhileHidden) {
  AddressRecord secret = Address(kPersonDivision, "山田秘子", "ﾔﾏﾀﾞﾋｺ");
  secret.secret = 1;
  std::strcpy(secret.companyName, "秘密商事");
  StoreAddress(&secret);
  Prefs().showSecret = 1;  // the search sees it
  Open(900, 560);
  HWND results = Search("秘子");
  ASSERT_NE(results, 0);
  ASSERT_EQ(Names(results).size(), 1u);
  ClickRow(results, 0);
  Prefs().showSecret = 0;
  struct Case {
    int button;
    const char* text;
  };
  for (Case c : std::vector<Case>{
           {kResultPrint, "選択された住所録はｼｰｸﾚｯﾄﾃﾞｰﾀです。\n[氏名：山田秘子][会社名：秘密商事]\nｼｰｸﾚｯﾄ解除後に印刷を実行してください。"},
           {kResultJump, "選択された住所録はｼｰｸﾚｯﾄﾃﾞｰﾀです。\nｼｰｸﾚｯﾄ解除後にｼﾞｬﾝﾌﾟを実行してください。"},
           {kResultDelete, "選択された住所録はｼｰｸﾚｯﾄﾃﾞｰﾀです。\n[氏名：山田秘子][会社名：秘密商事]\nｼｰｸﾚｯﾄ解除後に削除を実行してください。"}}) {
    size_t asked = answers_.asked().size();
    ClickControl(results, c.button);
    host_->Pump();
    ASSERT_EQ(answers_.asked().size(), asked + 1) << c.button;
    EXPECT_EQ(answers_.asked().back().text, c.text);
    EXPECT_EQ(answers_.asked().back().caption, "警告");
  }
  EXPECT_TRUE(host_->shownRecords.empty());
  EXPECT_EQ(Names(results).size(), 1u);
  EXPECT_EQ(ReadRecord(kAddressType, secret.key).size(), sizeof(AddressRecord)) << "nothing was deleted";
}

// 山田太郎 (0) has a joint name and a link to 青木花子 (1); the second 山田太郎 (2) was deleted
// from the data file behind the module's back, so the data store refuses its delete.
TEST_F(SearchResultsTest, ARefusedDeleteKeepsItsRecordInTheExtractionAndTheResults) {
  JointNameRecord names{};
  names.head.addressKey = stored_[0].key;
  names.head.count = 1;
  std::strcpy(names.slots[0].name, "花子");
  ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &names.head.key, 0, &stored_[0].key, nullptr));
  ASSERT_EQ(WriteDBRecord(kJointNamesType, &names, JointNameRecordSize(1)), kRecordDone);
  for (auto [from, to] : {std::pair{0, 1}, std::pair{1, 0}}) {
    LinkRecord link{};
    link.ownerType = kAddressType;
    link.ownerKey = stored_[size_t(from)].key;
    link.targetType = kAddressType;
    link.targetKey = stored_[size_t(to)].key;
    RecKey owner = link.ownerKey;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &link.key, 0, &owner, &link.targetKey));
    ASSERT_EQ(WriteDBRecord(kLinkType, &link, sizeof link), kRecordDone);
  }
  Open(900, 560);
  Extract("田");  // 山田太郎 twice
  ASSERT_EQ(RowNames().size(), 2u);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  ASSERT_EQ(DeleteDBRecord(kAddressType, &stored_[2].key), 1);
  answers_.Script({IDOK, IDOK, IDOK});
  // Rows in the order of their subkeys: the record of the row that goes first is stored first.
  std::vector<DWORD> keys = RowKeys(results);
  ASSERT_EQ(keys, (std::vector<DWORD>{stored_[0].key.word[1], stored_[2].key.word[1]}));
  ClickRow(results, 0);
  ClickRow(results, 1);
  ClickControl(results, kResultDelete);
  host_->Pump();

  EXPECT_TRUE(ReadRecord(kAddressType, stored_[0].key).empty()) << "the first went";
  RecKey deleted = stored_[0].key;
  EXPECT_TRUE(FindLinks({uint16_t(kAddressType), deleted, kAnyTargetType, RecKey{}}).empty());
  EXPECT_TRUE(FindLinks({uint16_t(kAddressType), stored_[1].key, kAnyTargetType, RecKey{}}).empty())
      << "the link back to it went too";
  struct {
    RecKey key;
    int16_t selector;
  } find{deleted, 14};
  EXPECT_TRUE(FindAllRecords(kJointNamesType, 10, &find).empty()) << "its joint names went";
  bool failureShown = false;
  for (const auto& asked : answers_.asked())
    failureShown = failureShown || asked.text.rfind("住所録データの削除に失敗しました。(内部ｺｰﾄﾞ=", 0) == 0;
  EXPECT_TRUE(failureShown);

  // The refused one stays in the results, ticked, and in the extraction.
  EXPECT_EQ(RowKeys(results), (std::vector<DWORD>{stored_[2].key.word[1]}));
  EXPECT_EQ(CountText(results), "1/1件");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"山田太郎#" + Subkey(2)}));
  int16_t kept = 0;
  EXPECT_NE(GetSearchResultList(&kept), HGLOBAL(0));
  EXPECT_EQ(kept, 1);
  ClickControl(results, kResultJump);
  host_->Pump();
  ASSERT_EQ(host_->shownRecords.size(), 1u);
  RecKey shown;
  std::memcpy(&shown, host_->shownRecords[0].second.data(), sizeof shown);
  EXPECT_EQ(shown.word[1], stored_[2].key.word[1]) << "a later jump reaches the right record";
}

// 渡辺次郎 is the unreached server's, with joint names of the server's own. Its delete here
// alone is agreed and that of its joint names declined: the delete is done, the address went,
// so its row leaves the results and the table, and no failure is shown; the joint names stay.
TEST_F(SearchResultsTest, ADeleteWhoseCompanionIsKeptTakesTheRowOutOfTheResults) {
  constexpr DWORD kServer = 9;
  AddressRecord server = Address(kPersonDivision, "渡辺次郎", "ﾜﾀﾅﾍﾞｼﾞﾛｳ");
  server.key = {{0, MakeRecKeyWord(41, kServer)}};
  ASSERT_EQ(WriteDBRecord(int16_t(kAddressType + kLocalOnlyType), &server, sizeof server), kRecordDone);
  JointNameRecord names = JointNamesOf(server.key, 2);
  names.head.key = {{0, MakeRecKeyWord(45, kServer)}};
  ASSERT_EQ(WriteDBRecord(int16_t(kJointNamesType + kLocalOnlyType), &names, JointNameRecordSize(2)), kRecordDone);
  Open(900, 560);
  HWND results = Search("渡辺");
  ASSERT_NE(results, 0);
  ASSERT_EQ(Names(results), std::vector<std::string>{"渡辺次郎"});
  ClickRow(results, 0);
  answers_.Script({IDYES, IDNO});
  ClickControl(results, kResultDelete);
  host_->Pump();
  EXPECT_EQ(answers_.asked().size(), 2u) << "no failure is shown";
  EXPECT_TRUE(ReadRecord(kAddressType, server.key).empty());
  EXPECT_EQ(FindAllRecords(kJointNamesType, RKEY_FND, nullptr).size(), 1u);
  EXPECT_TRUE(Names(results).empty());
  EXPECT_EQ(CountText(results), "0/0件");
  EXPECT_EQ(RowNames().size(), stored_.size());
  SnapshotWindow(results, "address_search_results_companion_kept");
}

// The second 山田太郎 (2) is deleted by another program and the module reads the book again
// while its row stays ticked: every action says the record is gone (print in the other
// words), delete and open pass it by, and nothing else changes.
TEST_F(SearchResultsTest, ATickedRowWhoseRecordVanishedIsSaidGoneByEveryAction) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  auto* dialog = dynamic_cast<CSearchResultDlg*>(CWnd::FromHandlePermanent(results));
  ASSERT_NE(dialog, nullptr);
  int prints = 0;
  dialog->m_print = [&](HWND) { ++prints; };
  const std::vector<DWORD> keys = RowKeys(results);
  const auto vanished = std::find(keys.begin(), keys.end(), stored_[2].key.word[1]);
  ASSERT_NE(vanished, keys.end());
  ClickRow(results, int(vanished - keys.begin()));
  ASSERT_EQ(DeleteDBRecord(kAddressType, &stored_[2].key), 1);
  ASSERT_TRUE(LoadAddressRecords(0, 0, 0));
  ASSERT_EQ(GetRecordCount(), int(stored_.size()) - 1);
  const std::string moved = "選択された住所録は削除されているか、区分を\nﾛｰｶﾙからｻﾞｰﾊﾞ、ｻｰﾊﾞからﾛｰｶﾙに変更されています。\n検索を再実行してください。";
  struct Case {
    int button;
    std::string text;  // empty: nothing is said
  } cases[] = {
      {kResultJump, "選択されたｼﾞｬﾝﾌﾟ先は削除されているか、区分を\nﾛｰｶﾙからｻﾞｰﾊﾞ、ｻｰﾊﾞからﾛｰｶﾙに変更されています。\n検索を再実行してください。"},
      {kResultReplace, moved},
      {kResultPrint, "選択された住所録は削除されています。"},
      {kResultDelete, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const size_t asked = answers_.asked().size();
    ClickControl(results, c.button);
    host_->Pump();
    if (c.text.empty()) {
      EXPECT_EQ(answers_.asked().size(), asked);
      continue;
    }
    ASSERT_EQ(answers_.asked().size(), asked + 1);
    EXPECT_EQ(answers_.asked().back().text, c.text);
    EXPECT_EQ(answers_.asked().back().caption, "エラー");
  }
  Notify(results, NM_DBLCLK);  // no entry dialog opens
  host_->Pump();
  EXPECT_EQ(prints, 0);
  EXPECT_TRUE(host_->shownRecords.empty());
  EXPECT_EQ(RowKeys(results), keys) << "the rows stay, the tick too";
  EXPECT_EQ(CountText(results), "1/2件");
  for (size_t i = 0; i < stored_.size(); ++i)
    if (i != 2) EXPECT_EQ(ReadRecord(kAddressType, stored_[i].key).size(), sizeof(AddressRecord)) << i;
}

TEST_F(SearchResultsTest, DeletingEveryRowLeavesAnEmptyWindowAndNoWorkingList) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  ClickRow(results, 0);
  ClickRow(results, 1);
  ClickControl(results, kResultDelete);
  host_->Pump();
  EXPECT_TRUE(Names(results).empty());
  EXPECT_EQ(CountText(results), "0/0件");
  for (int button : {kResultReplace, kResultPrint, kResultJump, kResultDelete, kResearchButton})
    EXPECT_FALSE(Enabled(results, button)) << button;
  int16_t working = 0;
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));
  EXPECT_EQ(working, -1);
  EXPECT_EQ(RowNames().size(), stored_.size() - 2);
  EXPECT_TRUE(answers_.asked().empty());
}

TEST_F(SearchResultsTest, ADoubleClickOpensTheFirstTickedRowNotTheOneUnderThePointer) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  Notify(results, NM_DBLCLK);  // nothing ticked: nothing opens
  host_->Pump();
  std::vector<DWORD> keys = RowKeys(results);
  ASSERT_EQ(keys.size(), 2u);
  ClickRow(results, 1);
  std::string opened, openedName;
  ModalScript script({[&] {
    HWND entry = GetActiveWindow();
    ASSERT_NE(entry, 0);
    char caption[128] = {};
    GetWindowTextA(entry, caption, sizeof caption);
    opened = caption;
    char name[64] = {};
    GetDlgItemTextA(entry, 20324, name, sizeof name);
    openedName = name;
    SetDlgItemTextA(entry, 20324, (std::string(name) + "改").c_str());
    SendMessageA(entry, WM_COMMAND, IDOK, 0);
  }});
  Notify(results, NM_DBLCLK);
  host_->Pump();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(opened, "住所録") << "the entry dialog opens";
  EXPECT_EQ(openedName, "山田太郎");
  // Saved, the rows are filled again with the new name.
  std::vector<std::string> names = Names(results);
  EXPECT_EQ(std::count(names.begin(), names.end(), "山田太郎改"), 1);
  ClickRow(results, 0);
  SnapshotWindow(results, "address_search_results_after_entry");
}

TEST_F(SearchResultsTest, TheWindowGrowsButNotBelowItsFirstSize) {
  Open(900, 560);
  HWND results = Search("山田");
  ASSERT_NE(results, 0);
  RECT first;
  GetWindowRect(results, &first);
  MINMAXINFO limits{};
  SendMessageA(results, WM_GETMINMAXINFO, 0, LPARAM(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, first.right - first.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, first.bottom - first.top);
  RECT list, close;
  GetWindowRect(GetDlgItem(results, kResultList), &list);
  GetWindowRect(GetDlgItem(results, kResultClose), &close);
  SetWindowPos(results, 0, 0, 0, first.right - first.left + 140, first.bottom - first.top + 70, SWP_NOMOVE | SWP_NOZORDER);
  host_->Pump();
  RECT grownList, grownClose;
  GetWindowRect(GetDlgItem(results, kResultList), &grownList);
  GetWindowRect(GetDlgItem(results, kResultClose), &grownClose);
  EXPECT_EQ(grownList.right - grownList.left, list.right - list.left + 140);
  EXPECT_EQ(grownList.bottom - grownList.top, list.bottom - list.top + 70);
  EXPECT_EQ(grownClose.top - close.top, 70);
  EXPECT_GT(grownClose.right - grownClose.left, close.right - close.left) << "the buttons share the new width";
  SnapshotWindow(results, "address_search_results_grown");
}

}  // namespace

// A record of a group the user does not unlock stays in the file and in the results, and no
// failure is reported for it: the refusal was the user's answer.
TEST_F(SearchResultsTest, ARecordOfAGroupNotUnlockedStaysAndNoFailureIsShown) {
  constexpr DWORD kLockedGroup = 7;
  SetGroups({Group(kLockedGroup, "営業部")});
  AddressRecord grouped = Address(kLockedGroup, "山田部長", "ﾔﾏﾀﾞ");
  StoreAddress(&grouped);
  Open(900, 560);
  host_->groupAnswer = 0;
  HWND results = Search("部長");
  ASSERT_NE(results, 0);
  ClickRow(results, 0);
  ClickControl(results, kResultDelete);
  host_->Pump();
  EXPECT_EQ(host_->groupQuestions, std::vector<WPARAM>{kLockedGroup});
  EXPECT_FALSE(ReadRecord(kAddressType, grouped.key).empty());
  EXPECT_EQ(RowKeys(results), std::vector<DWORD>{grouped.key.word[1]});
  EXPECT_TRUE(answers_.asked().empty());
}
