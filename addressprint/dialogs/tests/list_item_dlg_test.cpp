#include "addressprint/dialogs/list_item_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressprint/dialogs/tests/run_dialog.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/global_memory.h"
#include "platform/ui/window_snapshot.h"

namespace {

TelTypeItem Phone(DWORD key, const char* name) {
  TelTypeItem item{};
  item.key = key;
  std::strncpy(item.name, name, sizeof item.name);
  return item;
}

class ListItemDialogTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    // Slot 1 is free; "住所" and its company form are also fixed entries.
    UsePhoneTypes({Phone(1, "自宅"), Phone(0, "空き"), Phone(3, "住所"), Phone(4, "携帯")});
  }

  std::string Selected(HWND dialog) {
    const LRESULT row = ::SendDlgItemMessageA(dialog, kListItemCombo, CB_GETCURSEL, 0, 0);
    if (row < 0) return "(none)";
    char text[80] = "";
    ::SendDlgItemMessageA(dialog, kListItemCombo, CB_GETLBTEXT, WPARAM(row), LPARAM(text));
    return text;
  }
  void Choose(HWND dialog, const std::string& name) {
    const LRESULT row = ::SendDlgItemMessageA(dialog, kListItemCombo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name.c_str()));
    ASSERT_GE(row, 0) << name;
    ::SendDlgItemMessageA(dialog, kListItemCombo, CB_SETCURSEL, WPARAM(row), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kListItemCombo, CBN_SELCHANGE), 0);
  }
};

TEST_F(ListItemDialogTest, OffersTheDataFilesTelephoneNamesOnceEach) {
  const std::vector<ListItemEntry> entries = ListItemEntries();
  std::vector<std::string> names;
  for (const ListItemEntry& entry : entries) names.push_back(entry.name + "=" + std::to_string(entry.fieldId));
  const std::vector<std::string> head(names.begin(), names.begin() + 19);
  EXPECT_EQ(head, (std::vector<std::string>{"ﾀｲﾄﾙ=101", "ﾍﾟｰｼﾞ=102", "No.=100", "氏名=0", "ﾌﾘｶﾞﾅ=1", "郵便番号=4",
                                            "住所=6", "自宅=200", "携帯=203", "生年月日=56", "血液型=57", "会社名=27",
                                            "ｶﾅ会社名=28", "所属=54", "役職=55", "内線番号=53", "会社郵便番号=30",
                                            "会社住所=32", "会社自宅=400"}));
  EXPECT_EQ(names[19], "会社携帯=403");
  EXPECT_EQ(names[20], "連名1名前=2001");
  EXPECT_EQ(names[43], "連名6続柄=2054");
  EXPECT_EQ(names.back(), "備考=58");
  EXPECT_EQ(names.size(), 51u);
}

TEST_F(ListItemDialogTest, ATelephoneCountBeyondItsBlockReadsOnlyTheBlock) {
  Prefs().telTypeCount = 500;  // the block holds four
  const std::vector<ListItemEntry> entries = ListItemEntries();
  EXPECT_EQ(entries.size(), 51u);
}

struct EditCase {
  int fieldId;
  std::string selected;
  bool lineBreakEnabled;
};

TEST_F(ListItemDialogTest, EditingOpensOnTheEntryOfTheField) {
  const EditCase cases[] = {
      {4, "郵便番号", true},
      {7, "自宅", true},      // the first telephone of an older form
      {10, "携帯", true},
      {33, "会社自宅", true},
      {2052, "連名6生年月日", true},
      {101, "ﾀｲﾄﾙ", false},
      {102, "ﾍﾟｰｼﾞ", false},
      {8, "(none)", true},    // a telephone slot not in use
      {999, "(none)", true},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.fieldId);
    int fieldId = c.fieldId, lineBreak = 1;
    char heading[kHeadingBytes] = "見出し";
    CListItemDlg dialog(nullptr, &fieldId, &lineBreak, heading, 1);
    RunDialog(dialog, "項目選択", [&](HWND window) {
      EXPECT_EQ(Selected(window), c.selected);
      EXPECT_EQ(ControlText(window, kHeadingEdit), "見出し");
      EXPECT_TRUE(Checked(window, kLineBreakCheck));
      EXPECT_EQ(Enabled(window, kLineBreakCheck), c.lineBreakEnabled);
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, kListItemCombo));
      if (c.fieldId == 7) SnapshotWindow(window, "list_item_dialog_editing");
      ClickControl(window, IDCANCEL);
    });
    EXPECT_EQ(fieldId, c.fieldId);
  }
}

TEST_F(ListItemDialogTest, AddingStartsOnTheTitleAndAChoiceBringsItsName) {
  int fieldId = 0, lineBreak = 1;
  char heading[kHeadingBytes];
  std::memset(heading, 'x', sizeof heading);
  CListItemDlg dialog(nullptr, &fieldId, &lineBreak, heading, 0);
  EXPECT_EQ(RunDialog(dialog, "項目選択",
                      [&](HWND window) {
                        EXPECT_EQ(Selected(window), "ﾀｲﾄﾙ");
                        EXPECT_EQ(ControlText(window, kHeadingEdit), "ﾀｲﾄﾙ");
                        EXPECT_FALSE(Checked(window, kLineBreakCheck));
                        Choose(window, "会社携帯");
                        EXPECT_EQ(ControlText(window, kHeadingEdit), "会社携帯");
                        TypeInto(window, kHeadingEdit, "携帯(会社)");
                        ::CheckDlgButton(window, kLineBreakCheck, BST_CHECKED);
                        SnapshotWindow(window, "list_item_dialog_adding");
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_EQ(fieldId, 403);
  EXPECT_EQ(lineBreak, 1);
  EXPECT_STREQ(heading, "携帯(会社)");
  for (size_t i = std::strlen(heading); i < sizeof heading; ++i) ASSERT_EQ(heading[i], '\0') << i;
}

struct HeadingCase {
  std::string item;
  std::string heading;
  bool accepted, beeps, asks;
};

TEST_F(ListItemDialogTest, HeadingsAreCheckedBeforeTheDialogCloses) {
  const HeadingCase cases[] = {
      {"氏名", std::string(63, 'h'), true, false, false},
      {"氏名", std::string(64, 'h'), false, true, false},  // put in past the limit
      {"氏名", "", true, false, false},                    // a column may go without
      {"ﾀｲﾄﾙ", "", false, false, true},
      {"ﾍﾟｰｼﾞ", "", false, false, true},
      {"ﾍﾟｰｼﾞ", "頁", true, false, false},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.item + " " + std::to_string(c.heading.size()));
    ScriptedResponder responder;
    int fieldId = 0, lineBreak = 0;
    char heading[kHeadingBytes] = {};
    CListItemDlg dialog(nullptr, &fieldId, &lineBreak, heading, 0);
    const INT_PTR result = RunDialog(dialog, "項目選択", [&](HWND window) {
      Choose(window, c.item);
      TypeInto(window, kHeadingEdit, c.heading);
      ClickControl(window, IDOK);
      if (c.accepted) return;
      EXPECT_EQ(FindDialog("項目選択"), window);
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, kHeadingEdit));
      ClickControl(window, IDCANCEL);
    });
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    EXPECT_EQ(responder.beeps().size(), c.beeps ? 1u : 0u);
    ASSERT_EQ(responder.asked().size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(responder.asked()[0].text, "見出しに文字を入力して下さい。");
      EXPECT_EQ(responder.asked()[0].caption, "警告");
    }
    EXPECT_EQ(std::string(heading), c.accepted ? c.heading : "");
  }
}

}  // namespace
