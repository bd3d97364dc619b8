/*
 * Runs the form name dialog against a 64-byte buffer and checks which names OK accepts, what
 * happens on refusal and where typing stops. Each script works inside the open modal dialog, and
 * the buffer is examined after the dialog has ended.
 */
#include "addressprint/dialogs/form_name_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "addressprint/dialogs/tests/run_dialog.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scripted_responder.h"

namespace {

struct NameCase {
  std::string typed;
  bool accepted;
};

TEST(FormNameDialog, AcceptsOneToSixtyThreeBytesAndBeepsOtherwise) {
  // The buffer has 64 bytes with its NUL, so 63 is the longest name. The limit counts bytes: 62
  // letters and one double-byte character make 64 and are refused.
  const NameCase cases[] = {
      {"年賀状2027", true},
      {"A", true},
      {std::string(63, 'n'), true},
      {std::string(31, 'n') + "名", true},   // 63 bytes with a double-byte character
      {"", false},
      {std::string(64, 'n'), false},         // put in past the limit, not typed
      {std::string(62, 'n') + "名", false},  // 64 bytes
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedResponder responder;
    char name[64] = {};
    CFormNameDlg dialog(nullptr, name);
    const INT_PTR result = RunDialog(dialog, "ﾌｫｰﾑ名入力", [&](HWND window) {
      TypeInto(window, kFormNameEdit, c.typed);
      ClickControl(window, IDOK);
      // An accepted name has already ended the dialog, so the checks below are only for one that
      // stays open.
      if (c.accepted) return;
      // Still open, the focus back on the name.
      EXPECT_EQ(FindDialog("ﾌｫｰﾑ名入力"), window);
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, kFormNameEdit));
      ClickControl(window, IDCANCEL);
    });
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    // After a refusal and a cancel the buffer must still be empty.
    EXPECT_EQ(std::string(name), c.accepted ? c.typed : "");
    EXPECT_TRUE(responder.asked().empty());
    if (c.accepted) {
      EXPECT_TRUE(responder.beeps().empty());
    } else {
      EXPECT_EQ(responder.beeps(), std::vector<UINT>{MB_ICONWARNING});
    }
  }
}

TEST(FormNameDialog, TypingStopsAtSixtyThreeCharacters) {
  char name[64] = {};
  CFormNameDlg dialog(nullptr, name);
  EXPECT_EQ(RunDialog(dialog, "ﾌｫｰﾑ名入力",
                      [&](HWND window) {
                        HWND edit = ::GetDlgItem(window, kFormNameEdit);
                        EXPECT_EQ(::GetFocus(), edit);
                        // Characters sent one at a time pass through the edit's own limit, so the
                        // last seven of the 70 are dropped.
                        for (int i = 0; i < 70; ++i) ::SendMessageA(edit, WM_CHAR, 'k', 0);
                        EXPECT_EQ(ControlText(window, kFormNameEdit), std::string(63, 'k'));
                        SnapshotWindow(window, "form_name_dialog");
                        ClickControl(window, IDOK);
                      }),
            IDOK);
  EXPECT_EQ(std::string(name), std::string(63, 'k'));
}

}  // namespace
