// The find command on the address screen: the simple search dialog fills the conditions, the
// hits narrow the table (extract) or show in the results window (search).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/tests/address_test_support.h"
#include "address/data/tests/stored_addresses.h"
#include "address/frame/address_commands.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/tests/module/address_screen_fixture.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"

namespace {

// Picks a line of a drop-down list as a person does: the selection and its notification.
void Choose(HWND dialog, int combo, const char* line) {
  HWND control = GetDlgItem(dialog, combo);
  ASSERT_GE(SendMessageA(control, CB_SELECTSTRING, WPARAM(-1), LPARAM(line)), 0) << line;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(control));
}

std::string ComboLine(HWND dialog, int combo) {
  HWND control = GetDlgItem(dialog, combo);
  int line = int(SendMessageA(control, CB_GETCURSEL, 0, 0));
  if (line < 0) return {};
  char text[256] = {};
  SendMessageA(control, CB_GETLBTEXT, WPARAM(line), LPARAM(text));
  return text;
}

std::vector<std::string> ComboLines(HWND dialog, int combo) {
  HWND control = GetDlgItem(dialog, combo);
  std::vector<std::string> lines;
  for (int i = 0; i < int(SendMessageA(control, CB_GETCOUNT, 0, 0)); ++i) {
    char text[256] = {};
    SendMessageA(control, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
    lines.push_back(text);
  }
  return lines;
}

class FindFlowTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "FAX", 0)});
    AddressRecord withPhone = Address(kPersonDivision, "鈴木次郎", "ｽｽﾞｷｼﾞﾛｳ");
    std::strcpy(withPhone.phones[0], "03-1234-5678");
    withPhone.phoneTypes[0] = 1;
    StoreAddress(&withPhone);
    stored_.push_back(withPhone);
  }

  // Runs the find command as the frame passes it on to the view; `steps` act in the simple
  // dialog.
  void Find(const std::function<void(HWND)>& steps) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      steps(dialog);
    }});
    SendMessageA(host_->View(), WM_COMMAND, kFindCommand, 0);
    host_->Pump();
    ASSERT_TRUE(script.Done());
  }

  std::vector<std::string> ResultNames() const {
    std::vector<std::string> names;
    HWND dialog = FindDialog("検索結果の表示");
    if (dialog == 0 || !IsWindowVisible(dialog)) return names;
    HWND list = GetDlgItem(dialog, kResultList);
    for (int i = 0; i < int(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
      char text[256] = {};
      SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
      names.push_back(text);
    }
    return names;
  }

  ScriptedResponder answers_;
};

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
    SearchConditions seen{};
    ModalScript script({[&] {
      HWND dialog = FindDialog("住所録の簡易検索");
      ASSERT_NE(dialog, 0);
      Choose(dialog, kSearchItemCombo, c.item);
      if (CSimpleSearchDlg::IsComboItem(c.item)) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kSearchTextEdit))) << c.item;
        Choose(dialog, kSearchValueCombo, c.value);
      } else {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kSearchValueCombo))) << c.item;
        TypeInto(dialog, kSearchTextEdit, c.value);
      }
      ClickControl(dialog, kMoreConditions);
    }});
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
    EXPECT_EQ(HGLOBAL(conditions.row1.groupKeys), HGLOBAL(0));
  }
}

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
  EXPECT_EQ(items, (std::vector<std::string>{"全て", "区分", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "郵便番号", "住所", "TEL",
                                             "FAX", "生年月日", "血液型", "会社名", "ｶﾅ会社名", "所属", "役職",
                                             "内線", "会社郵便番号", "会社住所", "会社TEL", "会社FAX", "分類１",
                                             "分類２", "分類３", "宛先", "敬称", "旧姓", "備考", "マーク"}));
  ASSERT_EQ(divisions.size(), 15u);
  EXPECT_EQ(divisions[4], "個人+会社");
  EXPECT_EQ(divisions[14], "個人+会社+ｸﾞﾙｰﾌﾟ+社名・店名");
  EXPECT_STREQ(conditions.row1.itemLabel, "区分") << "cancel stores nothing";
}

TEST_F(FindFlowTest, ExtractNarrowsTheTableAndALaterFindSearchesOnlyThose) {
  Open(900, 560);
  Find([](HWND dialog) {
    SnapshotWindow(dialog, "address_simple_search");
    Choose(dialog, kSearchItemCombo, "全て");
    TypeInto(dialog, kSearchTextEdit, "12");
    ClickControl(dialog, kSimpleExtractButton);
  });
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"鈴木次郎#" + Subkey(5)}));
  int16_t kept = 0;
  EXPECT_NE(GetSearchResultList(&kept), HGLOBAL(0));
  EXPECT_EQ(kept, 1);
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
  ASSERT_EQ(answers_.asked().size(), 1u);
  EXPECT_EQ(answers_.asked()[0].text, "該当の住所録は存在しません。");
  EXPECT_EQ(answers_.asked()[0].caption, "エラー");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"鈴木次郎#" + Subkey(5)})) << "the extraction stays";
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));
}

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
  EXPECT_TRUE(ResultNames().empty());
  EXPECT_EQ(GetWorkingResultList(&working), HGLOBAL(0));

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

}  // namespace
