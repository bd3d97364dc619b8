// Dialog 221: the tree's font and the editor's wrap mode read from and written to the data-file
// preferences, 12 and the window font's face shown when never set, a size that is no number
// kept, its help topic; and the memo window's command that runs it and sets the font on the tree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "memo/tests/module/memo_screen_fixture.h"
#include "memo/view/display_options_dlg.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

namespace {

constexpr char kCaption[] = "表示ｵﾌﾟｼｮﾝの設定";
constexpr char kGothic[] = "IPAGothic";

// Reads at most 32 bytes, so a name without a terminating zero in them does not run on into the
// next field.
std::string FaceOf(const FontSetting& font) { return std::string(font.faceName, strnlen(font.faceName, 32)); }

// Runs the dialog with `steps` acting in it; returns its result.
INT_PTR RunDialog(const std::function<void(HWND)>& steps) {
  CDisplayOptionsDlg dialog(nullptr);
  // The script has to be in place before DoModal, which returns only when the dialog closes. So
  // `steps` must end with a click that closes it, or the test hangs.
  ModalScript script({[&] {
    HWND window = FindDialog(kCaption);
    ASSERT_NE(window, 0);
    steps(window);
  }});
  INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(script.Done());
  return result;
}

int LineOf(HWND dialog, int combo, const char* text) {
  // Starting at -1 searches the whole list. No match gives CB_ERR, which is -1, hence the check
  // for >= 0 before the line is used.
  return int(SendDlgItemMessageA(dialog, combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text)));
}

TEST_F(MemoScreenTest, DisplayOptionsShowTwelveForASizeNeverSetAndStoreTheirChoicesOnOk) {
  // An empty face, 0 points and 0 for the wrap mode are the state of preferences never set.
  std::memset(Data().memoFont.faceName, 0, sizeof Data().memoFont.faceName);
  Data().memoFont.points = 0;
  Data().memoSetting = 0;
  EXPECT_EQ(RunDialog([&](HWND window) {
              EXPECT_EQ(ControlText(window, kTreeSizeCombo), "12");
              // The face the tree is drawn in, not an empty choice.
              EXPECT_EQ(DefaultTreeFace(), "ＭＳ Ｐゴシック");
              EXPECT_EQ(ChosenLine(window, kTreeFaceCombo), DefaultTreeFace());
              EXPECT_EQ(IsDlgButtonChecked(window, kWrapAtWindowCheck), UINT(BST_UNCHECKED));
              SnapshotWindow(window, "memo_display_options");
              int line = LineOf(window, kTreeFaceCombo, kGothic);
              ASSERT_GE(line, 0) << "the IPA fonts are installed";
              ChooseComboLine(window, kTreeFaceCombo, line);
              TypeInto(window, kTreeSizeCombo, "14");
              ClickControl(window, kWrapAtWindowCheck);
              SnapshotWindow(window, "memo_display_options_chosen");
              ClickControl(window, IDOK);
            }),
            IDOK);
  EXPECT_EQ(FaceOf(Data().memoFont), kGothic);
  EXPECT_EQ(int16_t(Data().memoFont.points), 14);
  EXPECT_EQ(Data().memoSetting, 1);

  // Shown again as stored.
  RunDialog([&](HWND window) {
    // RunDialog makes a new dialog object, so these values come from the stored preferences and
    // not from controls left over from the first run.
    EXPECT_EQ(ControlText(window, kTreeSizeCombo), "14");
    EXPECT_EQ(ChosenLine(window, kTreeFaceCombo), kGothic);
    EXPECT_EQ(IsDlgButtonChecked(window, kWrapAtWindowCheck), UINT(BST_CHECKED));
    ClickControl(window, IDCANCEL);
  });
}

TEST_F(MemoScreenTest, ASizeThatIsNoNumberKeepsTheStoredOneAndCancelStoresNothing) {
  std::strcpy(Data().memoFont.faceName, kGothic);
  Data().memoFont.points = 11;
  // Letters, zero, an empty box and 99999, which is too large for 16 bits, all leave the 11. The
  // "9" shows that a good number does get through, so the other cases do not pass just because
  // nothing is ever written.
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"abc", 11}, {"0", 11}, {"99999", 11}, {"", 11}, {"9", 9}};
  for (const Case& c : cases) {
    // Set back for each case, so that no result depends on the case before it.
    Data().memoFont.points = 11;
    RunDialog([&](HWND window) {
      TypeInto(window, kTreeSizeCombo, c.typed);
      ClickControl(window, IDOK);
    });
    EXPECT_EQ(int16_t(Data().memoFont.points), c.stored) << '"' << c.typed << '"';
  }
  // The parsing alone: a leading blank is skipped and a minus sign is kept.
  EXPECT_EQ(TreeFontSizeOf(" 16"), 16);
  EXPECT_EQ(TreeFontSizeOf("-3"), -3);

  Data().memoSetting = 0;
  RunDialog([&](HWND window) {
    ClickControl(window, kWrapAtWindowCheck);
    TypeInto(window, kTreeSizeCombo, "20");
    ClickControl(window, IDCANCEL);
  });
  EXPECT_EQ(Data().memoSetting, 0);
  // The 9 is what the last case above stored, so the 20 typed before the cancel left no trace.
  EXPECT_EQ(int16_t(Data().memoFont.points), 9);
}

TEST_F(MemoScreenTest, TheHelpButtonOpensTheDialogsTopic) {
  HelpFileApp help(scratch_.path());
  RecordingHelpViewer viewer;
  RunDialog([&](HWND window) {
    viewer.Answer({window});
    // 9 is IDHELP. Help leaves the dialog open, so the cancel after it is what ends the modal
    // loop.
    ClickControl(window, 9);
    ClickControl(window, IDCANCEL);
  });
  ASSERT_EQ(viewer.calls().size() >= 1, true);
  EXPECT_EQ(viewer.calls()[0].data, 7050u);
}

TEST_F(MemoScreenTest, TheOptionsCommandSetsTheTreeFontAndMarksTheFileChanged) {
  Open(1000, 700);
  // Cleared after opening, so the flag found at the end was set by the command.
  SetFileDirty(99, FALSE);
  // Takes the dialog's place: it writes the preferences and answers IDOK, so what the command does
  // after an OK runs without a modal loop.
  View().m_runDisplayOptions = [](CWnd*) -> INT_PTR {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    std::strcpy(prefs->memoFont.faceName, kGothic);
    prefs->memoFont.points = 16;
    prefs->memoSetting = 1;
    return IDOK;
  };
  HWND tree = GetDlgItem(host_->View(), int(kTreeId));
  HFONT before = HFONT(SendMessageA(tree, WM_GETFONT, 0, 0));
  host_->Command(kDisplayOptionsCommand);
  HFONT after = HFONT(SendMessageA(tree, WM_GETFONT, 0, 0));
  EXPECT_NE(after, before);
  // WM_SETFONT hands over the handle and not a copy, so the view's font has to live as long as the
  // tree draws with it.
  EXPECT_EQ(after, View().m_treeFont);
  EXPECT_TRUE(View().WrapsAtWindow());
  EXPECT_NE(GetFileDirty(99), 0);
}

}  // namespace
