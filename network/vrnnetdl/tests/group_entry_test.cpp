// The registration dialog adds a group through the new-group and password dialogs and stores
// it with its record, derived password and memo folder on OK; its form refuses an empty or
// doubled name, a move of a group with data and a password taken off without it; deleting the
// default division's group moves the default to the personal division; Cancel stores nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "network/vrnnetdl/group_passwords.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/tests/group_fixture.h"
#include "network/vrnnetdl/vrnnetdl.h"
#include "platform/ui/input_method.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"
#include "util/memo/memo_chain.h"
#include "util/record_change_set.h"

namespace {

constexpr char kCaption[] = "ｸﾞﾙｰﾌﾟの登録";
constexpr char kNewCaption[] = "新規ｸﾞﾙｰﾌﾟの追加";
constexpr char kSetCaption[] = "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの設定";
constexpr char kReenterCaption[] = "ﾊﾟｽﾜｰﾄﾞの再入力";
constexpr int IDC_LIST = 1009;


int ItemCount(HWND dialog) { return int(::SendMessageA(::GetDlgItem(dialog, IDC_LIST), LB_GETCOUNT, 0, 0)); }

void Select(HWND dialog, int item) {
  HWND list = ::GetDlgItem(dialog, IDC_LIST);
  ::SendMessageA(list, LB_SETCURSEL, item, 0);
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_SELCHANGE), LPARAM(list));
}

class GroupEntryTest : public GroupFileTest {};

TEST_F(GroupEntryTest, AGroupAddedWithAPasswordIsStoredWithItsRecordAndFolder) {
  const DWORD recordsBefore = GetDBRecCount(kDivisionType, 0);
  bool addEnabledAtStart = false, changeEnabledAtStart = true, initialiseAfterAdd = true;
  std::unique_ptr<ModalScript> nested;
  // The question whether to set the checked update password now: OK.
  responder_.Script({IDOK});
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    addEnabledAtStart = Enabled(d, 1019);
    changeEnabledAtStart = Enabled(d, 1020);
    nested = std::make_unique<ModalScript>(std::vector<std::function<void()>>{[&] {
      HWND n = FindDialog(kNewCaption);
      TypeInto(n, 1014, "企画");
      ClickControl(n, 1016);
      ClickControl(n, 1017);
      SnapshotWindow(n, "group_new");
      auto setPassword = std::make_unique<ModalScript>(std::vector<std::function<void()>>{[&] {
        HWND s = FindDialog(kSetCaption);
        EXPECT_FALSE(Enabled(s, 1003)) << "no old password to check";
        TypeInto(s, 1002, "kikaku");
        SnapshotWindow(s, "group_password_set");
        auto reenter = std::make_unique<ModalScript>(std::vector<std::function<void()>>{[&] {
          HWND r = FindDialog(kReenterCaption);
          TypeInto(r, 1025, "kikaku");
          ClickControl(r, IDOK);
        }});
        ClickControl(s, IDOK);
      }});
      ClickControl(n, IDOK);
    }});
    ClickControl(d, 1019);
  }, [&] {
    HWND d = FindDialog(kCaption);
    initialiseAfterAdd = Enabled(d, 1024);
    EXPECT_EQ(ItemCount(d), 1);
    SnapshotWindow(d, "group_entry");
    ClickControl(d, IDOK);
  }});
  ASSERT_TRUE(NetDlgGrpEntry(0));
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(addEnabledAtStart);
  EXPECT_FALSE(changeEnabledAtStart);
  EXPECT_FALSE(initialiseAfterAdd) << "a group added in the dialog cannot be initialised";

  std::vector<DivisionInf> stored = StoredGroups();
  ASSERT_EQ(stored.size(), 1u);
  const DivisionInf& group = stored[0];
  EXPECT_STREQ(group.name, "企画");
  EXPECT_EQ(group.key, DWORD(Prefs()->divisionKeyCounter));
  EXPECT_EQ(group.value58, 1);
  EXPECT_NE(std::string(group.text60, 6), "kikaku") << "held only derived";
  EXPECT_TRUE(GroupPasswordMatches(group.text60, "kikaku"));
  EXPECT_FALSE(GroupPasswordMatches(group.text60, "kikak"));
  EXPECT_EQ(group.value70, 1);
  EXPECT_EQ(group.value72, 0xFF0000);
  EXPECT_EQ(GetDBRecCount(kDivisionType, 0), recordsBefore + 1);
  RecKey key;
  std::memcpy(&key, group.recordKey, sizeof key);
  std::vector<char> record = ReadStoredRecord(kDivisionType, key);
  ASSERT_EQ(record.size(), sizeof(DivisionRecord));
  EXPECT_EQ(std::memcmp(reinterpret_cast<const DivisionRecord*>(record.data())->text56, group.text60, 10), 0);
  EXPECT_NE(U_GetRootRecordKey(int(group.key), 0), 0u) << "the group's memo folder";
}

TEST_F(GroupEntryTest, DeletingTheDefaultGroupMovesTheDefaultToPersonal) {
  RegisterGroups({Entry({.key = 0, .name = "営業"}), Entry({.key = 0, .name = "経理"})});
  std::vector<DivisionInf> before = StoredGroups();
  ASSERT_EQ(before.size(), 2u);
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  app->defaultDivision = int32_t(before[1].key);
  Prefs()->defaultDivision = int32_t(before[1].key);
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    Select(d, 1);
    ClickControl(d, 1021);
    EXPECT_EQ(ItemCount(d), 1);
    ClickControl(d, IDOK);
  }});
  EXPECT_TRUE(NetDlgGrpEntry(0));
  ASSERT_EQ(StoredGroups().size(), 1u);
  EXPECT_STREQ(StoredGroups()[0].name, "営業");
  int32_t appDefault = app->defaultDivision, fileDefault = Prefs()->defaultDivision;
  EXPECT_EQ(appDefault, 1);
  EXPECT_EQ(fileDefault, 1);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].caption, "ｸﾞﾙｰﾌﾟの削除");
  RecKey key;
  std::memcpy(&key, before[1].recordKey, sizeof key);
  std::vector<char> record = ReadStoredRecord(kDivisionType, key);
  ASSERT_EQ(record.size(), sizeof(DivisionRecord));
  EXPECT_EQ(reinterpret_cast<const DivisionRecord*>(record.data())->state, 1) << "kept, marked deleted";
  EXPECT_EQ(U_GetRootRecordKey(int(before[1].key), 0), 0u) << "its empty folder went with it";
  EXPECT_NE(U_GetRootRecordKey(int(before[0].key), 0), 0u);
}

// A parent window that says the program is logged in to server 7.
LRESULT CALLBACK LoggedInParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 0x040B) return 7;
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND LoggedInParent() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = LoggedInParentProc;
  windowClass.lpszClassName = "LoggedInParent";
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, "LoggedInParent", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

TEST_F(GroupEntryTest, TheFormRefusesWhatItMustNotTake) {
  RegisterGroups({Entry({.key = 0, .name = "営業", .connection = "setuzoku"}), Entry({.key = 0, .name = "経理"})});
  std::vector<DivisionInf> before = StoredGroups();
  ASSERT_EQ(before.size(), 2u);
  // 経理 holds a schedule, so it cannot move between local and server data.
  std::vector<BYTE> schedule(100, 0);
  RecKey key{};
  int division = int(before[1].key);
  ASSERT_TRUE(MakeNewRecKey(kScheduleType, &key, division, nullptr, nullptr));
  std::memcpy(schedule.data(), &key, sizeof key);
  std::memcpy(schedule.data() + 10, &division, sizeof division);
  ASSERT_EQ(WriteDBRecord(kScheduleType, schedule.data(), DWORD(schedule.size())), kRecordDone);
  Prefs()->loginServer = 7;
  HWND parent = LoggedInParent();
  ASSERT_NE(parent, 0u);

  constexpr char kToServer[] =
      "ｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀが存在するため登録先を変更できません。\r\n登録先の変更はｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀを全て削除してから行うか、\r\n"
      "または新規にｻｰﾊﾞのｸﾞﾙｰﾌﾟを追加し、各々のﾃﾞｰﾀについてｸﾞﾙｰﾌﾟを\r\n追加したｻｰﾊﾞのｸﾞﾙｰﾌﾟに変更してください。";
  struct Case {
    const char* name;
    int item;
    std::function<void(HWND)> act;
    const char* told;
    std::function<void(HWND)> check;
  };
  const Case cases[] = {
      {"empty name", 0, [](HWND d) { TypeInto(d, 1014, ""); ClickControl(d, 1020); }, "ｸﾞﾙｰﾌﾟ名が未入力です。", nullptr},
      {"another group's name, cancelled", 0,
       [&](HWND d) {
         responder_.Script({IDCANCEL});
         TypeInto(d, 1014, "経理");
         ClickControl(d, 1020);
       },
       "同一名のｸﾞﾙｰﾌﾟが存在します。重複してもよろしいですか？", nullptr},
      {"a group with data to the server", 1,
       [](HWND d) {
         ClickControl(d, 1028);
         ClickControl(d, 1020);
       },
       kToServer, [](HWND d) { EXPECT_EQ(::SendMessageA(::GetDlgItem(d, 1027), BM_GETCHECK, 0, 0), BST_CHECKED); }},
      {"a connection password taken off with a wrong one", 0,
       [](HWND d) {
         auto wrong = std::make_unique<ModalScript>(std::vector<std::function<void()>>{[] {
           HWND c = FindDialog("ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認");
           TypeInto(c, 1000, "setuzok");
           ClickControl(c, IDOK);
           ClickControl(c, IDCANCEL);
         }});
         ClickControl(d, 1015);
       },
       "ﾊﾟｽﾜｰﾄﾞに誤りがあります。",
       [](HWND d) { EXPECT_EQ(::SendMessageA(::GetDlgItem(d, 1015), BM_GETCHECK, 0, 0), BST_CHECKED); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t asked = responder_.asked().size();
    bool initialiseEnabled = false;
    ModalScript script({[&] {
      HWND d = FindDialog(kCaption);
      Select(d, c.item);
      initialiseEnabled = Enabled(d, 1024);
      c.act(d);
      if (c.check) c.check(d);
      ClickControl(d, IDOK);
    }});
    EXPECT_TRUE(NetDlgGrpEntry(parent));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(initialiseEnabled) << "a group that was there can be initialised";
    ASSERT_GT(responder_.asked().size(), asked);
    EXPECT_EQ(responder_.asked()[asked].text, c.told);
    std::vector<DivisionInf> now = StoredGroups();
    ASSERT_EQ(now.size(), before.size());
    EXPECT_EQ(std::memcmp(now.data(), before.data(), now.size() * sizeof(DivisionInf)), 0) << "nothing changed";
  }
  ::DestroyWindow(parent);
}

struct InputMethodState {
  bool open;
  DWORD conversion;
};

InputMethodState InputMethodOf(HWND window) {
  HIMC context = ImmGetContext(window);
  DWORD conversion = 0, sentence = 0;
  ImmGetConversionStatus(context, &conversion, &sentence);
  InputMethodState state{ImmGetOpenStatus(context) != FALSE, conversion};
  ImmReleaseContext(window, context);
  return state;
}

std::vector<std::string> ComboLines(HWND combo) {
  std::vector<std::string> lines;
  const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
    lines.push_back(text);
  }
  return lines;
}

// The new group's name opens the input method in hiragana, full width, and closes it when it
// leaves; its colour list names the sixteen standard colours and starts at blue, and its field
// ends above the button under it.
TEST_F(GroupEntryTest, TheNameOpensTheInputMethodAndTheColoursAreTheStandardOnes) {
  std::unique_ptr<ModalScript> nested;
  RECT field{}, button{};
  InputMethodState onName{}, afterName{};
  std::vector<std::string> colours;
  int selected = -1;
  DWORD selectedColour = 0;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    nested = std::make_unique<ModalScript>(std::vector<std::function<void()>>{[&] {
      HWND n = FindDialog(kNewCaption);
      HIMC context = ImmGetContext(n);
      ImmSetOpenStatus(context, FALSE);
      ImmSetConversionStatus(context, IME_CMODE_ALPHANUMERIC, IME_SMODE_PHRASEPREDICT);
      ImmReleaseContext(n, context);
      ::SetFocus(::GetDlgItem(n, IDOK));
      ::SetFocus(::GetDlgItem(n, 1014));
      ProcessQtEvents();
      onName = InputMethodOf(n);
      ::SetFocus(::GetDlgItem(n, IDOK));
      ProcessQtEvents();
      afterName = InputMethodOf(n);
      HWND combo = ::GetDlgItem(n, 1018);
      colours = ComboLines(combo);
      ::GetWindowRect(combo, &field);
      ::GetWindowRect(::GetDlgItem(n, IDC_GRP_NEW_MAKE_COLOR), &button);
      selected = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
      selectedColour = DWORD(::SendMessageA(combo, CB_GETITEMDATA, WPARAM(selected), 0));
      ClickControl(n, IDCANCEL);
    }});
    ClickControl(d, 1019);
  }, [&] {
    ClickControl(FindDialog(kCaption), IDCANCEL);
  }});
  NetDlgGrpEntry(0);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(onName.open);
  EXPECT_EQ(onName.conversion, DWORD(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
  EXPECT_FALSE(afterName.open);
  EXPECT_EQ(colours, (std::vector<std::string>{"青", "緑", "黄色", "赤", "ﾋﾟﾝｸ", "水色", "茶", "濃い緑", "紺", "濃い黄色",
                                               "紫", "濃い水色", "薄いｸﾞﾚｲ", "濃いｸﾞﾚｲ", "黒", "白"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(selectedColour, 0xFF0000u);
  EXPECT_GT(field.bottom, field.top);
  EXPECT_LE(field.bottom, button.top) << "the colour field runs into the button under it";
}

TEST_F(GroupEntryTest, CancelStoresNothing) {
  SetGroups({Entry({.key = 3, .name = "営業"})});
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    Select(d, 0);
    ClickControl(d, 1021);
    ClickControl(d, IDCANCEL);
  }});
  EXPECT_FALSE(NetDlgGrpEntry(0));
  ASSERT_EQ(StoredGroups().size(), 1u);
  EXPECT_EQ(StoredGroups()[0].state, 0);
}

}  // namespace
