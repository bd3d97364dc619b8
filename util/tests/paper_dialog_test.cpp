// The paper dialog on the built-in paper table: sizes shown and stored as the paper lies,
// numbers out of range corrected, the caller's copy of the table written only on OK, and the
// paper command of the to-do screen offering no refill form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "util/print/paper_dialog_ids.h"
#include "util/print/paper_dlg.h"
#include "util/print/paper_forms.h"

namespace {

constexpr char kPaperCaption[] = "用紙の設定";
constexpr int kToDoGroup = 2;

// Chooses a list entry as a person does: the selection, then the notification.
void Choose(HWND dialog, int id, const char* text) {
  HWND combo = ::GetDlgItem(dialog, id);
  ASSERT_GE(::SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1), LPARAM(text)), 0) << text;
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo));
}

class PaperDialogTest : public NewDataFileTest {
 protected:
  // Runs the dialog with the steps, each with the dialog's window; a dialog still open
  // afterwards is cancelled.
  INT_PTR Run(CDialog& dialog, std::vector<std::function<void(HWND)>> steps) {
    std::vector<std::function<void()>> script;
    for (auto& step : steps)
      script.push_back([step] {
        HWND shown = FindDialog(kPaperCaption);
        if (shown != 0 && ::IsWindowVisible(shown)) step(shown);
      });
    script.push_back([] {
      if (HWND shown = FindDialog(kPaperCaption); shown != 0 && ::IsWindowVisible(shown)) ClickControl(shown, IDCANCEL);
    });
    ModalScript modal(std::move(script));
    return dialog.DoModal();
  }
};

TEST_F(PaperDialogTest, SizesAreShownAndStoredAsThePaperLies) {
  std::vector<PrintPaperEntry> table = CopyPaperTable(static_cast<const AppPrefs*>(GetAppPrefsPtr()));
  ASSERT_FALSE(table.empty());
  CString name("A4");
  CPaperDlg dialog(&table, &name, 1, nullptr);
  ASSERT_EQ(Run(dialog, {[&](HWND shown) {
                  EXPECT_EQ(ControlText(shown, IDC_PAPER_HEIGHT), "210");
                  EXPECT_EQ(ControlText(shown, IDC_PAPER_WIDTH), "297");
                  EXPECT_EQ(ControlText(shown, IDC_PAPER_TOP), "10");
                  SnapshotWindow(shown, "paper_dialog");
                  // An out-of-range number is corrected when its edit loses the focus.
                  TypeInto(shown, IDC_PAPER_HEIGHT, "500");
                  ::SetFocus(::GetDlgItem(shown, IDC_PAPER_WIDTH));
                  ProcessQtEvents();
                  EXPECT_EQ(ControlText(shown, IDC_PAPER_HEIGHT), "420");
                  TypeInto(shown, IDC_PAPER_HEIGHT, "200");
                  TypeInto(shown, IDC_PAPER_LEFT, "15");
                  ClickControl(shown, IDOK);
                }}),
            IDOK);
  PrintPaperEntry* a4 = FindPaperEntry(table, "A4");
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->width, 200);  // the height shown sideways is the paper's width
  EXPECT_EQ(a4->height, 297);
  EXPECT_EQ(a4->margins[0], 15);
  EXPECT_EQ(dialog.m_height, 200);
  // The application's table is the print dialog's to write.
  EXPECT_EQ(CopyPaperTable(static_cast<const AppPrefs*>(GetAppPrefsPtr()))[1].width, 210);
}

TEST_F(PaperDialogTest, ThePaperCommandOfTheToDoScreenWritesTheToDoPaper) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  prefs->activeFunction = kToDoGroup;
  CPaperDlg command(nullptr);
  Run(command, {[&](HWND shown) {
        // No refill form on the to-do screen.
        for (const std::string& entry : ComboLines(shown, IDC_PAPER_NAME))
          EXPECT_EQ(entry.find("ｼｽﾃﾑ手帳"), std::string::npos) << entry;
        Choose(shown, IDC_PAPER_NAME, "B5");
        EXPECT_EQ(ControlText(shown, IDC_PAPER_HEIGHT), "257");
        ClickControl(shown, IDOK);
      }});
  EXPECT_STREQ(prefs->todoPrint.paper.name, "B5");
  EXPECT_EQ(prefs->todoPrint.paper.width, 182);
}

}  // namespace
