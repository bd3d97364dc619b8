// The group select dialog lists the live groups, shows a group with a connection password only
// for that password, and on OK stores the shown flags and the new order with the groups it
// does not list kept; Cancel and a list that does not fit its block change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/vrnnetdl/group_help.h"
#include "testsupport/dialog_controls.h"
#include "network/vrnnetdl/server_name.h"
#include "network/vrnnetdl/tests/group_fixture.h"
#include "network/vrnnetdl/vrnnetdl.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/modal_script.h"
#include "testsupport/program_help_file.h"
#include "testsupport/qt_input.h"

namespace {

constexpr char kCaption[] = "ｸﾞﾙｰﾌﾟの選択";
constexpr char kConfirmCaption[] = "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認";
constexpr int IDC_LIST = 1009;
constexpr int IDC_SHOW = 1010;
constexpr int IDC_HIDE = 1011;
constexpr int IDC_WHERE = 1033;
constexpr int IDC_UP = 1034;
constexpr int IDC_DOWN = 1035;

HWND List(HWND dialog) { return ::GetDlgItem(dialog, IDC_LIST); }

std::vector<std::string> Items(HWND dialog) {
  std::vector<std::string> items;
  int count = int(::SendMessageA(List(dialog), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = "";
    ::SendMessageA(List(dialog), LB_GETTEXT, i, LPARAM(text));
    items.push_back(text);
  }
  return items;
}

// Clicks (or double-clicks) the item as the mouse does.
void ClickItem(HWND dialog, int item, bool twice = false) {
  int height = int(::SendMessageA(List(dialog), LB_GETITEMHEIGHT, 0, 0));
  int y = item * height + height / 2;
  if (twice) {
    DoubleClickWindow(List(dialog), 30, y);
  } else {
    ClickWindow(List(dialog), 30, y);
  }
}

// The double-click as the list reports it, so that the password dialog it opens runs inside.
void DoubleClickSelected(HWND dialog) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_DBLCLK), LPARAM(List(dialog)));
}

bool Checked(HWND dialog, int control) { return ::SendMessageA(::GetDlgItem(dialog, control), BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::vector<DWORD> Keys(const std::vector<DivisionInf>& entries) {
  std::vector<DWORD> keys;
  for (const DivisionInf& e : entries) keys.push_back(DWORD(e.key));
  return keys;
}

class GroupSelectTest : public GroupFileTest {
 protected:
  void SetUp() override {
    GroupFileTest::SetUp();
    SetServers({{77, "営業部ｻｰﾊﾞ~1A2B3C4D"}});
    SetGroups({
        Entry({.key = 3, .name = "営業", .connection = "setsuzoku", .shown = true, .server = 77}),
        Entry({.key = 4, .name = "経理"}),
        Entry({.key = 5, .name = "削除済", .mark = 1}),
        Entry({.key = 6, .name = "総務", .connection = "soumu"}),
        Entry({.key = 7, .name = "初期化済", .mark = 9999}),
    });
  }
};

TEST_F(GroupSelectTest, ListsTheLiveGroupsAndStoresTheirNewOrder) {
  std::vector<std::string> items, moved;
  bool show = false, hide = true, up = true, down = false;
  std::string where, whereLocal;
  ModalScript script({
      [&] {
        HWND d = FindDialog(kCaption);
        items = Items(d);
        show = Checked(d, IDC_SHOW);
        hide = Checked(d, IDC_HIDE);
        up = Enabled(d, IDC_UP);
        down = Enabled(d, IDC_DOWN);
        where = ControlText(d, IDC_WHERE);
        ClickItem(d, 2);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        whereLocal = ControlText(d, IDC_WHERE);
        ClickControl(d, IDC_UP);
        moved = Items(d);
        SnapshotWindow(d, "group_select");
        ClickControl(d, IDOK);
      },
  });
  ASSERT_TRUE(NetDlgGrpSelect(0));
  EXPECT_EQ(items, (std::vector<std::string>{"営業", "経理", "総務"}));
  EXPECT_TRUE(show);
  EXPECT_FALSE(hide);
  EXPECT_FALSE(up) << "the first group is selected";
  EXPECT_TRUE(down);
  EXPECT_EQ(where, "営業部ｻｰﾊﾞ");
  EXPECT_EQ(whereLocal, "ローカル");
  EXPECT_EQ(moved, (std::vector<std::string>{"営業", "総務", "経理"}));
  // The listed groups in their new order, then the deleted and the initialised ones.
  EXPECT_EQ(Keys(StoredGroups()), (std::vector<DWORD>{3, 6, 4, 5, 7}));
  EXPECT_EQ(Prefs()->divisionKeyCounter, 9);
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(GroupSelectTest, AGroupWithAConnectionPasswordIsShownOnlyForIt) {
  std::vector<std::string> messages;
  bool hiddenAfterWrong = false;
  ModalScript script({
      [&] {
        HWND d = FindDialog(kCaption);
        // A shown group hides without a question.
        ClickItem(d, 0, true);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        ClickItem(d, 2);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        ModalScript wrong({
            [] {
              HWND c = FindDialog(kConfirmCaption);
              TypeInto(c, 1000, "sOumu");
              ClickControl(c, IDOK);
              ClickControl(c, IDCANCEL);
            },
        });
        DoubleClickSelected(d);
        hiddenAfterWrong = Checked(d, IDC_HIDE);
        ModalScript right({
            [] {
              HWND c = FindDialog(kConfirmCaption);
              TypeInto(c, 1000, "soumu");
              ClickControl(c, IDOK);
            },
        });
        ClickControl(d, IDC_SHOW);
        // Shown already: asks nothing.
        ClickControl(d, IDC_SHOW);
        ClickItem(d, 1);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        // A hidden group without a password is shown without a question.
        ClickControl(d, IDC_SHOW);
        ClickControl(d, IDOK);
      },
  });
  ASSERT_TRUE(NetDlgGrpSelect(0));
  EXPECT_TRUE(hiddenAfterWrong);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ﾊﾟｽﾜｰﾄﾞに誤りがあります。");
  std::vector<DivisionInf> stored = StoredGroups();
  ASSERT_EQ(Keys(stored), (std::vector<DWORD>{3, 4, 6, 5, 7}));
  EXPECT_EQ(stored[0].onServer, 0) << "営業 hidden";
  EXPECT_EQ(stored[1].onServer, 1) << "経理 shown";
  EXPECT_EQ(stored[2].onServer, 1) << "総務 shown for its password";
}

TEST_F(GroupSelectTest, CancelKeepsTheStoredList) {
  std::vector<DivisionInf> before = StoredGroups();
  ModalScript script({
      [&] { ClickItem(FindDialog(kCaption), 0, true); },
      [&] {
        HWND d = FindDialog(kCaption);
        ClickControl(d, IDC_DOWN);
        ClickControl(d, IDCANCEL);
      },
  });
  EXPECT_FALSE(NetDlgGrpSelect(0));
  std::vector<DivisionInf> after = StoredGroups();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(DivisionInf)), 0);
}

TEST_F(GroupSelectTest, WithoutGroupsTheListIsEmptyAndOkKeepsTheLastKey) {
  SetGroups({}, 12);
  bool enabled = true, checked = true;
  size_t items = 1;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    items = Items(d).size();
    enabled = Enabled(d, IDC_SHOW) || Enabled(d, IDC_HIDE);
    checked = Checked(d, IDC_SHOW) || Checked(d, IDC_HIDE);
    SnapshotWindow(d, "group_select_empty");
    ClickControl(d, IDOK);
  }});
  ASSERT_TRUE(NetDlgGrpSelect(0));
  EXPECT_EQ(items, 0u);
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(checked);
  EXPECT_EQ(Prefs()->divisionCount, 0);
  EXPECT_EQ(Prefs()->divisionKeyCounter, 12);
}

TEST_F(GroupSelectTest, AListLongerThanItsBlockIsNotReadAndOnlyCancelActs) {
  Prefs()->divisionCount = 40;  // the block holds 5 entries
  bool okEnabled = true;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    okEnabled = Enabled(d, IDOK);
    ClickControl(d, IDCANCEL);
  }});
  EXPECT_FALSE(NetDlgGrpSelect(0));
  EXPECT_FALSE(okEnabled);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの読込みｴﾗｰ。");
  EXPECT_EQ(responder_.asked()[0].caption, "警告");
  EXPECT_EQ(Prefs()->divisionCount, 40) << "left for the data library to judge";
  Prefs()->divisionCount = 5;
}

TEST_F(GroupSelectTest, HelpComesFromTheProgramsHelpFile) {
  // Other test programs make the file for their own help tests meanwhile.
  const ProgramHelpFileLock noneMade(GetHelpFilePath());
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    ClickControl(d, IDHELP);
    // F1 on the list asks for its topic from the same file.
    ::SetFocus(List(d));
    PressKey(List(d), VK_F1);
  }, [&] { ClickControl(FindDialog(kCaption), IDCANCEL); }});
  EXPECT_FALSE(NetDlgGrpSelect(0));
  // No help file is installed beside the test programs: the help library names the one asked.
  const std::string missing = "ﾌｧｲﾙ[" + GetHelpFilePath() + "]が見つかりません。";
  ASSERT_EQ(responder_.asked().size(), 2u);
  EXPECT_EQ(responder_.asked()[0].text, missing);
  EXPECT_EQ(responder_.asked()[1].text, missing);
  EXPECT_NE(GetHelpFilePath().find("/bin/vornap.chm"), std::string::npos) << GetHelpFilePath();
}

TEST(ServerName, OnlyATildeAndEightCharactersAtTheEndAreCut) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"営業部ｻｰﾊﾞ~1A2B3C4D", "営業部ｻｰﾊﾞ"},
      {"server~AB", "server~AB"},
      {"server~123456789", "server~123456789"},
      {"a~b~12345678", "a~b"},
      {"a~12345678~b", "a~12345678~b"},
      {"~12345678", ""},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimServerName(c.name), c.shown) << c.name;
}

}  // namespace
