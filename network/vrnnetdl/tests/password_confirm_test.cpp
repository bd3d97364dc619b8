// A group's password is asked only when the group needs it, is compared with its derived form,
// and anything but the right password (wrong, cancelled, an unknown group) refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_file_password.h"
#include "testsupport/dialog_controls.h"
#include "network/vrnnetdl/tests/group_fixture.h"
#include "network/vrnnetdl/vrnnetdl.h"
#include "platform/base/modules.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/modal_script.h"

namespace {

// The caption is how the scripted steps find the open dialog, and the numbers below name its
// controls. 1000 and 1023 belong to the dialog with one password, 1031 to 1034 to the one that
// asks for two.
constexpr char kConfirmCaption[] = "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認";
constexpr int IDC_PASSWORD = 1000;
constexpr int IDC_PROMPT = 1023;
constexpr int IDC_BEFORE = 1033;
constexpr int IDC_AFTER = 1032;
constexpr int IDC_BEFORE_LABEL = 1034;
constexpr int IDC_AFTER_LABEL = 1031;

// Stores six groups, each leading the check down a different path: 3 has both passwords, 4 has
// none, 5 has its update password released, 6 is marked as deleted, 7 has a nine-character update
// password and 8 holds its password as plain text. The cases below refer to them by these keys.
class GroupPasswordTest : public GroupFileTest {
 protected:
  void SetUp() override {
    GroupFileTest::SetUp();
    std::vector<DivisionInf> entries = {
        Entry({3, "営業", "setsuzoku", "kousin"}),
        Entry({4, "経理", nullptr, nullptr}),
        Entry({.key = 5, .name = "総務", .update = "soumu", .released = true}),
        Entry({.key = 6, .name = "削除済", .update = "sakujo", .mark = 1}),
        Entry({7, "開発部", nullptr, "123456789"}),
    };
    // As an earlier version stored it: the password itself.
    DivisionInf old = Entry({8, "旧形式", nullptr, nullptr});
    // Entry was given no password for this group, so these two writes alone provide it. The copy
    // takes the five characters without a terminating zero; the rest of text60 stays as Entry left
    // it.
    old.value58 = 1;
    std::memcpy(old.text60, "furui", 5);
    entries.push_back(old);
    SetGroups(entries);
  }

  // Types each entry in turn into the dialog and presses OK; a refused entry leaves the dialog
  // open for the next one, and after the last the dialog is cancelled if it is still there.
  BOOL Confirm(DWORD key, int kind, std::vector<std::string> entries, const char* snapshot = nullptr) {
    // The dialog is modal, so the call at the end returns only once it has closed. All typing and
    // clicking must therefore be queued as steps before that call.
    std::vector<std::function<void()>> steps;
    for (const std::string& entry : entries) {
      steps.push_back([this, entry, snapshot] {
        HWND d = FindDialog(kConfirmCaption);
        // A group that needs no password opens no dialog. The step then does nothing and shown_
        // stays false, which is what the test looks at.
        if (d == 0) return;
        shown_ = true;
        prompt_ = ControlText(d, IDC_PROMPT);
        TypeInto(d, IDC_PASSWORD, entry);
        if (snapshot != nullptr) SnapshotWindow(d, snapshot);
        // A refusal is recognised by the message it raises. With "kousim" the count grows by one
        // during the click, so the edit is read while the dialog is still open; after an accepted
        // entry the count stands still and the edit is not touched.
        size_t asked = responder_.asked().size();
        ClickControl(d, IDOK);
        if (responder_.asked().size() > asked) leftText_ = ControlText(d, IDC_PASSWORD);
      });
    }
    // This step is added after every list of entries. It does nothing when an accepted entry has
    // closed the dialog, and with an empty list it is the only step, so it has to set shown_
    // itself.
    steps.push_back([this] {
      HWND d = FindDialog(kConfirmCaption);
      if (d == 0 || !::IsWindowVisible(d)) return;
      shown_ = true;
      ClickControl(d, IDCANCEL);
    });
    ModalScript script(std::move(steps));
    return NetDlgGrpPasswordConfirm(0, int32_t(key), kind);
  }

  // The steps only ever set this to true, so a test that calls Confirm repeatedly must clear it
  // before each call.
  bool shown_ = false;
  std::string prompt_;
  // Starts with a text no edit would hold, so the check for an emptied edit cannot pass unless a
  // refusal was really seen and the edit read.
  std::string leftText_ = "(unset)";
};

TEST_F(GroupPasswordTest, TheCheckTakesOnlyTheRightPassword) {
  struct Case {
    const char* what;
    DWORD key;
    int kind;
    std::vector<std::string> typed;  // empty: the dialog is cancelled
    BOOL result;
    bool shown;
    std::vector<std::string> messages;
  };
  const std::string wrong = "ﾊﾟｽﾜｰﾄﾞに誤りがあります。";
  const std::string missing = "指定されたｸﾞﾙｰﾌﾟﾃﾞｰﾀが存在しません。";
  const Case cases[] = {
      {"right update password", 3, 2, {"kousin"}, TRUE, true, {}},
      {"wrong, then cancelled", 3, 2, {"kousim"}, FALSE, true, {wrong}},
      {"wrong, then right", 3, 2, {"KOUSIN", "kousin"}, TRUE, true, {wrong}},
      {"the connection password is not the update password", 3, 2, {"setsuzoku"}, FALSE, true, {wrong}},
      {"cancelled", 3, 2, {}, FALSE, true, {}},
      {"right connection password", 3, 1, {"setsuzoku"}, TRUE, true, {}},
      {"an empty entry", 3, 1, {""}, FALSE, true, {wrong}},
      {"no update password set", 4, 2, {}, TRUE, false, {}},
      {"no connection password set", 5, 1, {}, TRUE, false, {}},
      {"update password released", 5, 2, {}, TRUE, false, {}},
      {"nine characters", 7, 2, {"123456789"}, TRUE, true, {}},
      {"an earlier version's plain password", 8, 2, {"furui"}, TRUE, true, {}},
      {"an unknown group", 42, 2, {}, FALSE, false, {missing}},
      {"a deleted group", 6, 2, {}, FALSE, false, {missing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_ = false;
    // responder_ collects messages over the whole test, so a case is judged only by those added
    // since this count. In "wrong, then right" one message is there from the earlier case and one
    // is added, giving a difference of 1.
    size_t before = responder_.asked().size();
    EXPECT_EQ(Confirm(c.key, c.kind, c.typed), c.result);
    EXPECT_EQ(shown_, c.shown);
    // Stops the test on a mismatch, because the loop below indexes the messages by the expected
    // count.
    ASSERT_EQ(responder_.asked().size() - before, c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      const MessageBoxRequest& asked = responder_.asked()[before + i];
      EXPECT_EQ(asked.text, c.messages[i]);
      // The caption depends on the reason: a wrong password is reported as an error, a group that
      // is not there as a warning.
      EXPECT_EQ(asked.caption, c.messages[i] == wrong ? "ｴﾗｰ" : "警告");
    }
  }
}

TEST_F(GroupPasswordTest, AskedForThePromptOfItsGroupAndEmptiedAfterAWrongEntry) {
  // The one entry is wrong, so the closing step of Confirm cancels the dialog and the result is
  // FALSE. The edit was read before that, straight after the refusal.
  EXPECT_FALSE(Confirm(3, 2, {"machigai"}, "group_password_confirm"));
  EXPECT_EQ(prompt_, "ｸﾞﾙｰﾌﾟ「営業」のﾊﾟｽﾜｰﾄﾞを入力して下さい。");
  EXPECT_EQ(leftText_, "") << "a wrong entry is wiped from the edit";
}

TEST_F(GroupPasswordTest, TheFrameFindsTheCheckByItsLibraryName) {
  HMODULE library = LoadLibraryA("vrnnetdl.dll");
  ASSERT_NE(library, HMODULE(0));
  using Confirm = int (*)(HWND, int32_t, int32_t);
  auto confirm = reinterpret_cast<Confirm>(GetProcAddress(library, "NetDlgGrpPasswordConfirm"));
  ASSERT_NE(confirm, nullptr);
  EXPECT_NE(GetProcAddress(library, "NetDlgGrpPasswordConfirm2"), nullptr);
  // Group 4 has no update password, so this call returns without a dialog and needs no script. The
  // next call, for group 3, opens one and would wait for ever without the script made before it.
  EXPECT_EQ(confirm(0, 4, 2), TRUE);
  ModalScript script({[] { ClickControl(FindDialog(kConfirmCaption), IDCANCEL); }});
  EXPECT_EQ(confirm(0, 3, 2), FALSE);
  FreeLibrary(library);
}

TEST_F(GroupPasswordTest, TwoGroupsNeedBothTheirPasswords) {
  struct Case {
    const char* what;
    DWORD after;
    DWORD before;
    const char* afterTyped;
    const char* beforeTyped;  // null: the dialog is not expected
    BOOL result;
    std::vector<std::string> messages;
  };
  // Key 3 is the group the record goes to and key 7 the one it leaves. "12345678" is the right
  // password without its ninth character, so a comparison that looked at eight characters only
  // would wrongly accept it.
  const Case cases[] = {
      {"both right", 3, 7, "kousin", "123456789", TRUE, {}},
      {"the one left wrong", 3, 7, "kousin", "12345678", FALSE, {"変更前ﾊﾟｽﾜｰﾄﾞに誤りがあります。"}},
      {"the one entered wrong", 3, 7, "kousi", "123456789", FALSE, {"変更後ﾊﾟｽﾜｰﾄﾞに誤りがあります。"}},
      {"a group not there", 3, 42, "", nullptr, FALSE, {"指定されたｸﾞﾙｰﾌﾟﾃﾞｰﾀが存在しません。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = responder_.asked().size();
    bool shown = false;
    std::string beforeLabel, afterLabel;
    ModalScript script({
        [&] {
          HWND d = FindDialog(kConfirmCaption);
          // For the unknown group beforeTyped is null, so the step must leave here before that
          // pointer is turned into a string.
          if (d == 0) return;
          shown = true;
          beforeLabel = ControlText(d, IDC_BEFORE_LABEL);
          afterLabel = ControlText(d, IDC_AFTER_LABEL);
          TypeInto(d, IDC_BEFORE, c.beforeTyped);
          TypeInto(d, IDC_AFTER, c.afterTyped);
          if (c.result) SnapshotWindow(d, "group_password_confirm2");
          size_t asked = responder_.asked().size();
          ClickControl(d, IDOK);
          // A refused entry leaves the dialog open.
          if (responder_.asked().size() > asked) ClickControl(d, IDCANCEL);
        },
    });
    EXPECT_EQ(NetDlgGrpPasswordConfirm2(0, int32_t(c.after), int32_t(c.before)), c.result);
    EXPECT_EQ(shown, c.beforeTyped != nullptr);
    if (shown) {
      EXPECT_EQ(beforeLabel, "変更前ｸﾞﾙｰﾌﾟ「開発部」のﾊﾟｽﾜｰﾄﾞ(&B)");
      EXPECT_EQ(afterLabel, "変更後ｸﾞﾙｰﾌﾟ「営業」のﾊﾟｽﾜｰﾄﾞ(&A)");
    }
    ASSERT_EQ(responder_.asked().size() - before, c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(responder_.asked()[before + i].text, c.messages[i]);
  }
}

}  // namespace
