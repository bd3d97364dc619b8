// The replace dialog from the view and from the search results: what it changes in which
// records, and what it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/item_replacement.h"
#include "address/frame/address_commands.h"
#include "address/search/replace_dlg.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/tests/search/search_steps.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "platform/base/global_memory.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/found_records.h"
#include "util/records/history_record.h"

namespace {

// Runs the replace dialog and then compares the records in the store, not those on the screen. The
// base fixture supplies records 0 to 4; a test that needs another kind of record stores it before
// Open() and finds it from index 5 on. The class names and the group from SetUp give the 分類 items
// and the group test something to choose.
class ReplaceTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "FAX", 3)});
    SetClassNames({ClassName(1, "取引先"), ClassName(2, "友人")});
    SetGroups({Group(3, "同窓会")});
  }

  // The stored record of test record i.
  AddressRecord Stored(int i) const {
    // Reads from the store on each call, so the result shows what has really been written. If the
    // read gives fewer bytes than a record, a zeroed record comes back, and comparisons with a
    // filled one fail.
    RecordBytes bytes = ReadRecord(kAddressType, stored_[size_t(i)].key);
    AddressRecord record{};
    if (bytes.size() >= sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }
  static std::string Text(const AddressRecord& record, int id) {
    // FormatItemText() writes a C string into a buffer of fixed size, so the text is cut at its
    // first zero byte before it is compared.
    std::string text(kItemTextSize, '\0');
    FormatItemText(record, id, text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
  }

  // The view's replace command with `steps` in the dialog; the answers of the message boxes
  // come from `answers_`.
  void ReplaceFromView(const std::function<void(HWND)>& steps) {
    // The script has to be ready before the command is sent, and `steps` must end with the dialog
    // closed. A test whose run asks for confirmation gives `answers_` its reply beforehand.
    ModalScript script({[&] {
      HWND dialog = FindDialog("置換");
      ASSERT_NE(dialog, 0);
      steps(dialog);
    }});
    SendMessageA(host_->View(), WM_COMMAND, kReplaceCommand, 0);
    host_->Pump();
    EXPECT_TRUE(script.Done());
  }

  ScriptedResponder answers_;
};

// Replacement 1 over every item of the list, on a Japanese and a foreign record: each ends as
// the data layer's own replacement of that item leaves it.
TEST_F(ReplaceTest, EveryItemOnJapaneseAndForeignRecords) {
  AddressRecord japanese = FullAddress(1);
  AddressRecord foreign = FullAddress(2);
  // Both records start as persons, so the first case, 区分 to 会社, changes both. Replacements add up:
  // later cases work on records that already carry the earlier values.
  japanese.division = foreign.division = kPersonDivision;
  StoreAddress(&japanese);
  StoreAddress(&foreign);
  stored_.push_back(japanese);
  stored_.push_back(foreign);
  Open(900, 560);
  struct Case {
    const char* item;
    const char* value;  // typed, or the line of the value list
  };
  const std::vector<Case> cases = {
      {"区分", "会社"}, {"氏名(社名・店名)", "新しい名前"}, {"ﾌﾘｶﾞﾅ", "ｱﾀﾗｼｲ"}, {"郵便番号", "123-4567"},
      {"住所", "大阪府大阪市北区1-2"}, {"TEL", "06-1111-2222/06-3333-4444"}, {"FAX", "06-5555-6666"},
      {"生年月日", "1980/5/6"}, {"血液型", "AB型"}, {"会社名", "新会社"}, {"ｶﾅ会社名", "ｼﾝｶﾞｲｼｬ"}, {"所属", "営業部"},
      {"役職", "課長"}, {"内線", "123"}, {"会社郵便番号", "765-4321"}, {"会社住所", "京都府京都市1"},
      {"会社TEL", "075-111-2222"}, {"会社FAX", "075-333-4444"}, {"分類１", "友人"}, {"分類２", "取引先"},
      {"分類３", "友人"}, {"宛先", "勤務先"}, {"敬称", "殿"}, {"旧姓", "旧山"}, {"備考", "書き換えた備考"},
      {"マーク", "あり"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    int16_t id = 0;
    ASSERT_EQ(ItemIdFromLabels(c.item, "", &id), 1);
    // Read before the dialog runs, because the expected record is the current one with just this
    // item replaced. SetItemFromText() does this in memory and writes nothing.
    AddressRecord expectedJapanese = Stored(5), expectedForeign = Stored(6);
    SetItemFromText(&expectedJapanese, id, c.value);
    SetItemFromText(&expectedForeign, id, c.value);
    // Each run asks for confirmation once, so the reply is scripted anew for every case.
    answers_.Script({IDYES});
    ReplaceFromView([&](HWND dialog) {
      ClickControl(dialog, kReplace1Check);
      Choose(dialog, kReplaceItemCombo, c.item);
      // Items with fixed values show a list and the others a text field, which is known only after
      // the item has been chosen.
      if (Shown(dialog, kReplaceValueList)) {
        Choose(dialog, kReplaceValueList, c.value);
      } else {
        TypeInto(dialog, kReplaceValueEdit, c.value);
      }
      ClickControl(dialog, kReplaceRun);
    });
    // Every item shows what the data layer's replacement leaves: the one replaced, and the
    // others (the foreign parts among them) as they were.
    for (const Case& shown : cases) {
      int16_t other = 0;
      ItemIdFromLabels(shown.item, "", &other);
      EXPECT_EQ(Text(Stored(5), other), Text(expectedJapanese, other)) << shown.item;
      EXPECT_EQ(Text(Stored(6), other), Text(expectedForeign, other)) << shown.item;
    }
  }
}

// The preference is set before the screen opens, so the secret record is not among those shown.
// The run then has to reach records 0 to 4 and pass over record 5.
TEST_F(ReplaceTest, AllDataTakesOnlyRecordsTheUserMaySee) {
  AddressRecord secret = Address(kPersonDivision, "秘密の人", "ﾋﾐﾂ");
  secret.secret = 1;
  StoreAddress(&secret);
  stored_.push_back(secret);
  Prefs().showSecret = 0;
  Open(900, 560);
  answers_.Script({IDYES});
  ReplaceFromView([](HWND dialog) {
    SnapshotWindow(dialog, "address_replace_from_view");
    ClickControl(dialog, kReplace1Check);
    Choose(dialog, kReplaceItemCombo, "備考");
    TypeInto(dialog, kReplaceValueEdit, "置換済");
    ClickControl(dialog, kReplaceRun);
  });
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(Stored(i).notes, "置換済") << i;
  EXPECT_STREQ(Stored(5).notes, "") << "the hidden secret record is not a target";
}

// The character | separates the stored numbers, so a typed one would split a number in two. The
// run is refused before anything is written, and the dialog stays open for a correction.
TEST_F(ReplaceTest, ANumberWithTheStoredDelimiterIsRefused) {
  Open(900, 560);
  bool open = false;
  ReplaceFromView([&](HWND dialog) {
    ClickControl(dialog, kReplace1Check);
    Choose(dialog, kReplaceItemCombo, "TEL");
    TypeInto(dialog, kReplaceValueEdit, "03-1111|2222");
    ClickControl(dialog, kReplaceRun);
    // Has to be read inside the steps, before the cancel closes the dialog. The cancel is needed
    // because the refused run leaves the dialog open, and the command would not return.
    open = IsWindowVisible(dialog) != FALSE;
    ClickControl(dialog, IDCANCEL);
  });
  EXPECT_TRUE(open);
  // One message in all: the refusal comes in place of the confirmation, so no reply is scripted.
  ASSERT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(answers_.asked()[0].text, "電話番号に区切り文字(|)は使用できません。");
  // Compared without the stamps, so the check covers the contents of the records.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(WithoutStamps(Stored(i)), WithoutStamps(stored_[size_t(i)])) << i;
}

TEST_F(ReplaceTest, ALockedGroupIsAskedAndARefusalWritesNothingForIt) {
  // The division of a group member is the group's key, so this record belongs to group 3, 同窓会.
  AddressRecord member = Address(3, "同窓生", "ﾄﾞｳｿｳｾｲ");
  StoreAddress(&member);
  stored_.push_back(member);
  Open(900, 560);
  // The host is the program's window, which is asked; it refuses the group alone.
  host_->lockedGroups = {3};
  answers_.Script({IDYES});
  ReplaceFromView([](HWND dialog) {
    ClickControl(dialog, kReplace1Check);
    Choose(dialog, kReplaceItemCombo, "備考");
    TypeInto(dialog, kReplaceValueEdit, "置換済");
    // Replacement 3 runs together with replacement 1, to show that a refused group is left out of
    // both the record change and the history change.
    ClickControl(dialog, kReplace3Check);
    Choose(dialog, kReplaceHistoryEntry, "一昨年の年賀");
    Choose(dialog, kReplaceHistoryMark, "出");
    ClickControl(dialog, kReplaceRun);
  });
  ASSERT_FALSE(host_->groupQuestions.empty());
  EXPECT_EQ(host_->groupQuestions[0], WPARAM(3));
  EXPECT_STREQ(Stored(5).notes, "");
  // The search key for history rows: the address key followed by the kind of row. It is used for
  // both lookups, with just the address key changed in between.
  struct {
    RecKey key;
    int16_t selector;
  } find{stored_[5].key, kIssueHistoryRow};
  EXPECT_TRUE(FindAllRecords(kHistoryType, ADRS_FND, &find).empty()) << "no history row for the refused group";
  // The others got their note and a row of the year before last with the issued mark.
  EXPECT_STREQ(Stored(0).notes, "置換済");
  find.key = stored_[0].key;
  std::vector<RecordBytes> rows = FindAllRecords(kHistoryType, ADRS_FND, &find);
  // Record 0 had no history row before, so the replacement has to create one, and no more than
  // one.
  ASSERT_EQ(rows.size(), 1u);
  HistoryRecord row;
  std::memcpy(&row, rows[0].data(), sizeof row);
  // 一昨年 is two years back: with 2026 as the current year, the row must be for 2024.
  EXPECT_EQ(IssueOf(row).year, 2024);
  EXPECT_EQ(IssueOf(row).marks[0].issued, kMarked);
}

// Covers three kinds of record: 0 is in the results and ticked, 2 is in the results but not
// ticked, and 1 is not in the results at all. Only the first may change.
TEST_F(ReplaceTest, FromTheResultsOnlyTickedRowsChange) {
  Open(900, 560);
  ModalScript find({[] {
    HWND dialog = FindDialog("住所録の簡易検索");
    ASSERT_NE(dialog, 0);
    Choose(dialog, kSearchItemCombo, "氏名(社名・店名)");
    TypeInto(dialog, kSearchTextEdit, "山田");
    ClickControl(dialog, kSimpleSearchButton);
  }});
  SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
  host_->Pump();
  ASSERT_TRUE(find.Done());
  HWND results = FindDialog("検索結果の表示");
  ASSERT_NE(results, 0);
  // Sends the results window the notification that a click on row 0 of its list would cause, which
  // ticks that row. No mouse position is needed.
  NMITEMACTIVATE click{};
  click.hdr = {GetDlgItem(results, kResultList), UINT_PTR(kResultList), NM_CLICK};
  click.iItem = 0;
  SendMessageA(results, WM_NOTIFY, WPARAM(kResultList), LPARAM(&click));
  answers_.Script({IDYES});
  // Set up after the find script is done and before the button is clicked, since the click opens
  // the replace dialog and returns once it has closed.
  ModalScript replace({[] {
    HWND dialog = FindDialog("置換");
    ASSERT_NE(dialog, 0);
    SnapshotWindow(dialog, "address_replace_from_results");
    EXPECT_EQ(GetDlgItem(dialog, kTargetAll), HWND(0)) << "the targets are the ticked rows";
    ClickControl(dialog, kReplace1Check);
    Choose(dialog, kReplaceItemCombo, "備考");
    TypeInto(dialog, kReplaceValueEdit, "一件だけ");
    ClickControl(dialog, kReplaceRun);
  }});
  ClickControl(results, kResultReplace);
  host_->Pump();
  EXPECT_TRUE(replace.Done());
  EXPECT_STREQ(Stored(0).notes, "一件だけ") << "the first row is the first 山田";
  EXPECT_STREQ(Stored(2).notes, "");
  EXPECT_STREQ(Stored(1).notes, "");
}

}  // namespace
