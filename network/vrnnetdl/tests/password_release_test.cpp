// Releasing a group's update password needs that password and lasts only as its flag in the
// preferences, where the confirmation then finds it; Cancel keeps every flag as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/dialog_controls.h"
#include "network/vrnnetdl/tests/group_fixture.h"
#include "network/vrnnetdl/vrnnetdl.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"

namespace {

constexpr char kCaption[] = "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの解除";
constexpr char kConfirmCaption[] = "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの確認";
constexpr int IDC_LIST = 1009;
constexpr int IDC_WRITABLE = 1006;
constexpr int IDC_READ_ONLY = 1007;

HWND List(HWND dialog) { return ::GetDlgItem(dialog, IDC_LIST); }

// Clicks the middle of a row, counted from the top of the list, so the list must not be scrolled.
// With rows 16 high, item 2 is clicked at 2 * 16 + 8 = 40.
void ClickItem(HWND dialog, int item) {
  int height = int(::SendMessageA(List(dialog), LB_GETITEMHEIGHT, 0, 0));
  ClickWindow(List(dialog), 30, item * height + height / 2);
}

bool Checked(HWND dialog, int control) { return ::SendMessageA(::GetDlgItem(dialog, control), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The password dialog that a release opens, answered with each text in turn, then cancelled
// if it is still open.
std::unique_ptr<ModalScript> AnswerPassword(std::vector<std::string> texts) {
  // The caller keeps the returned script alive during the click that opens the password dialog.
  // The texts are captured by value because the step runs after this function has returned.
  return std::make_unique<ModalScript>(std::vector<std::function<void()>>{[texts] {
    HWND c = FindDialog(kConfirmCaption);
    for (const std::string& text : texts) {
      TypeInto(c, 1000, text);
      ClickControl(c, IDOK);
    }
    // The right password has already closed the dialog; after a wrong one it is still open and has
    // to be cancelled, or the click that opened it would not return.
    if (::IsWindowVisible(c)) ClickControl(c, IDCANCEL);
  }});
}

// The deleted group is not listed but stays in the stored data. 総務 is therefore row 2 in the
// dialog and index 3 in the stored groups, while 営業 is 0 in both.
class PasswordReleaseTest : public GroupFileTest {
 protected:
  void SetUp() override {
    GroupFileTest::SetUp();
    SetServers({{77, "本社"}});
    SetGroups({
        Entry({.key = 3, .name = "営業", .update = "kousin", .server = 77}),
        Entry({.key = 4, .name = "経理"}),
        Entry({.key = 5, .name = "削除済", .update = "x", .mark = 1}),
        Entry({.key = 6, .name = "総務", .update = "soumu", .released = true}),
    });
  }
};

TEST_F(PasswordReleaseTest, AGroupIsReleasedOnlyForItsUpdatePassword) {
  struct Seen {
    bool enabled, writable;
    std::string where;
  };
  std::vector<Seen> seen;
  auto look = [&](HWND d) { seen.push_back({Enabled(d, IDC_WRITABLE), Checked(d, IDC_WRITABLE), ControlText(d, 1033)}); };
  // Starts as true so that the later check for false passes only if the step has really read the
  // button after the wrong password.
  bool releasedAfterWrong = true;
  ModalScript script({
      [&] {
        HWND d = FindDialog(kCaption);
        look(d);
        ClickItem(d, 1);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        look(d);
        ClickItem(d, 0);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        {
          // Each answer lives in its own block, so it serves just the one click below it and is
          // gone before the next answer is made.
          auto wrong = AnswerPassword({"kousim"});
          ClickControl(d, IDC_WRITABLE);
        }
        releasedAfterWrong = Checked(d, IDC_WRITABLE);
        {
          auto right = AnswerPassword({"kousin"});
          ClickControl(d, IDC_WRITABLE);
        }
        look(d);
        // Selects 総務, which starts out released; the double click in the next step acts on this
        // selection.
        ClickItem(d, 2);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        // A released group becomes write-protected again without a question.
        ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_DBLCLK), LPARAM(List(d)));
        look(d);
        SnapshotWindow(d, "group_password_release");
        ClickControl(d, IDOK);
      },
  });
  ASSERT_TRUE(NetDlgGrpPassword(0));
  // The steps look four times, and the checks below index these results, so a step that did not
  // run must stop the test here.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[0].enabled);
  EXPECT_FALSE(seen[0].writable);
  EXPECT_EQ(seen[0].where, "本社");
  EXPECT_FALSE(seen[1].enabled) << "経理 has no update password";
  EXPECT_TRUE(seen[1].writable);
  EXPECT_EQ(seen[1].where, "ローカル");
  EXPECT_FALSE(releasedAfterWrong);
  EXPECT_TRUE(seen[2].writable);
  EXPECT_FALSE(seen[3].writable) << "総務 write-protected again";
  // The single message comes from "kousim". Neither the right password nor protecting 総務 again
  // raises one.
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ﾊﾟｽﾜｰﾄﾞに誤りがあります。");

  std::vector<DivisionInf> stored = StoredGroups();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[0].reserved77, 1);
  EXPECT_EQ(stored[3].reserved77, 0);
  // The confirmation now lets writes into 営業 through and asks for 総務's password.
  EXPECT_TRUE(NetDlgGrpPasswordConfirm(0, 3, 2));
  // Made only now because the call for 営業 above opens no dialog; 総務 is protected again, so its
  // dialog must be cancelled.
  ModalScript cancel({[] { ClickControl(FindDialog(kConfirmCaption), IDCANCEL); }});
  EXPECT_FALSE(NetDlgGrpPasswordConfirm(0, 6, 2));
}

TEST_F(PasswordReleaseTest, CancelKeepsEveryFlag) {
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    ClickItem(d, 2);
  }, [&] {
    HWND d = FindDialog(kCaption);
    // Protecting 総務 would clear its flag if the dialog were closed with OK. After Cancel the
    // stored flag must still be the 1 it started with.
    ClickControl(d, IDC_READ_ONLY);
    ClickControl(d, IDCANCEL);
  }});
  EXPECT_FALSE(NetDlgGrpPassword(0));
  EXPECT_EQ(StoredGroups()[3].reserved77, 1);
}

}  // namespace
