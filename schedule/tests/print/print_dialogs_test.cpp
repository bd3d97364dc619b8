// The schedule print and to-do print dialogs driven by their controls' messages: what
// they show for the stored settings, what OK stores in the print settings and hands to the
// job, and that a cancelled dialog changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/print_dialog_ids.h"
#include "schedule/print/schedule_print_dlg.h"
#include "schedule/print/todo_print_dlg.h"
#include "schedule/tests/print/print_host.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr char kPrintCaption[] = "印刷";

bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Chooses a list entry as a person does: the selection, then the notification.
void Choose(HWND dialog, int id, const char* text) {
  HWND combo = ::GetDlgItem(dialog, id);
  ASSERT_GE(::SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1), LPARAM(text)), 0) << text;
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo));
}

std::string Selected(HWND dialog, int id) {
  HWND combo = ::GetDlgItem(dialog, id);
  int item = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  char text[128] = "";
  if (item >= 0) ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(item), LPARAM(text));
  return text;
}

// Chooses a layout of the schedule print dialog's list, as a click on it does.
void ChooseLayout(HWND dialog, int layout) {
  LVITEMA state{};
  state.state = state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendDlgItemMessageA(dialog, IDC_PRINT_LAYOUTS, LVM_SETITEMSTATE, WPARAM(layout), LPARAM(&state));
}

class PrintDialogsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    SchedApp().SetCurrentDate(CTime(2027, 3, 8, 0, 0, 0));
    host_ = std::make_unique<PrintHost>();
  }
  void TearDown() override {
    host_.reset();
    NewDataFileTest::TearDown();
  }

  // Runs a dialog with the steps, each with the dialog's window; a dialog still open afterwards
  // is cancelled.
  INT_PTR Run(CDialog& dialog, const char* caption, std::vector<std::function<void(HWND)>> steps) {
    std::vector<std::function<void()>> script;
    for (auto& step : steps)
      script.push_back([caption, step] {
        HWND shown = FindDialog(caption);
        if (shown != 0 && ::IsWindowVisible(shown)) step(shown);
      });
    script.push_back([caption] {
      if (HWND shown = FindDialog(caption); shown != 0 && ::IsWindowVisible(shown)) ClickControl(shown, IDCANCEL);
    });
    ModalScript modal(std::move(script));
    return dialog.DoModal();
  }

  DataPrefs* prefs_ = nullptr;
  std::unique_ptr<PrintHost> host_;
  ScriptedResponder responder_;
};

TEST_F(PrintDialogsTest, TheLayoutDecidesTheTypesAndTheOptionsItTakes) {
  prefs_->schedulePrintForm = 5;
  prefs_->schedulePrintOptions[0] = 2;  // three months, summary
  SchedulePrintJob job;
  CSchedulePrintDlg dialog(&job, FALSE, host_.get());
  Run(dialog, kPrintCaption,
      {[&](HWND shown) {
        // The stored year plan type, not the default.
        EXPECT_EQ(ComboLines(shown, IDC_PRINT_TYPE).size(), 7u);
        EXPECT_EQ(Selected(shown, IDC_PRINT_TYPE), "３ヶ月（概要）");
        EXPECT_EQ(ControlText(shown, IDC_PRINTER_NAME), "PDF");
        EXPECT_EQ(ControlText(shown, IDC_RANGE_START), "2027.3.8");
        SnapshotWindow(shown, "schedule_print_dialog");
        ChooseLayout(shown, 8);
        EXPECT_EQ(ComboLines(shown, IDC_PRINT_TYPE), (std::vector<std::string>{"６行×２列", "３行×４列", "４行×３列"}));
        EXPECT_EQ(Selected(shown, IDC_PRINT_TYPE), "４行×３列");
        EXPECT_TRUE(Enabled(shown, IDC_FILL_HOLIDAYS));
        EXPECT_FALSE(Enabled(shown, IDC_FILL_BANNERS));
        ChooseLayout(shown, 5);
        EXPECT_EQ(Selected(shown, IDC_PRINT_TYPE), "１２ヶ月（詳細）");
        EXPECT_TRUE(Enabled(shown, IDC_FILL_BANNERS));
        ChooseLayout(shown, 0);
        EXPECT_FALSE(Enabled(shown, IDC_PRINT_TYPE));
        EXPECT_FALSE(Enabled(shown, IDC_PRINT_TYPE_LABEL));
        EXPECT_FALSE(Enabled(shown, IDC_FILL_HOLIDAYS));
        EXPECT_TRUE(Enabled(shown, IDC_PRINT_IN_BLACK));
        ChooseLayout(shown, 7);
        ClickControl(shown, IDOK);
      }});
  EXPECT_EQ(prefs_->schedulePrintForm, 7);
  EXPECT_EQ(job.rangeStart, CTime(2027, 3, 8, 0, 0, 0).GetTime());
  EXPECT_EQ(job.preview, 0);
}

TEST_F(PrintDialogsTest, OkStoresThePaperAsItLiesAndTheOptionsTheLayoutTakes) {
  SchedulePrintJob job;
  CSchedulePrintDlg dialog(&job, FALSE, host_.get());
  ASSERT_EQ(Run(dialog, kPrintCaption,
                {[&](HWND shown) {
                  Choose(shown, IDC_PRINT_PAPER, "ｼｽﾃﾑ手帳");
                  // After a fresh print command the binder holes are on.
                  EXPECT_TRUE(Enabled(shown, IDC_FORM_MARKS));
                  EXPECT_TRUE(Checked(shown, IDC_FORM_MARKS));
                  Choose(shown, IDC_PRINT_PAPER, "A4");
                  EXPECT_FALSE(Enabled(shown, IDC_FORM_MARKS));
                  ClickControl(shown, IDC_SIDEWAYS);
                  ChooseLayout(shown, 4);
                  ClickControl(shown, IDC_FILL_BANNERS);
                  ClickControl(shown, IDC_PRINT_IN_BLACK);
                  ::SetDlgItemTextA(shown, IDC_COPIES, "3");
                  TypeInto(shown, IDC_RANGE_START, "2027.3.1");
                  TypeInto(shown, IDC_RANGE_END, "2027.4.30");
                  ClickControl(shown, IDC_PRINT_PREVIEW);
                }}),
            IDOK);
  const PrintSettings& settings = prefs_->schedulePrint;
  EXPECT_STREQ(settings.paper.name, "A4");
  EXPECT_EQ(settings.value, 1);
  EXPECT_EQ(settings.paper.width, 297);
  EXPECT_EQ(settings.paper.height, 210);
  EXPECT_EQ(prefs_->schedulePrintForm, 4);
  EXPECT_EQ(prefs_->schedulePrintOptions[4], 0);  // the binder holes of a plain paper
  EXPECT_EQ(prefs_->schedulePrintOptions[2], 1);
  EXPECT_EQ(prefs_->schedulePrintOptions[1], 1);
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.preview, 1);
  EXPECT_EQ(job.rangeStart, CTime(2027, 3, 1, 0, 0, 0).GetTime());
  EXPECT_EQ(job.rangeEnd, CTime(2027, 4, 30, 0, 0, 0).GetTime());
  // The printer takes the paper as it lies.
  DEVMODEA settingsOfPrinter = host_->Settings();
  EXPECT_EQ(settingsOfPrinter.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(settingsOfPrinter.dmPaperSize, DMPAPER_A4);
}

TEST_F(PrintDialogsTest, ACancelledPrintDialogChangesNoOptionNorThePrinter) {
  prefs_->schedulePrintOptions[1] = 1;  // print in black, from the last job
  prefs_->schedulePrintOptions[3] = 1;
  prefs_->schedulePrintOptions[4] = 0;
  const DataPrefs before = *prefs_;
  const DEVMODEA printerBefore = host_->Settings();
  SchedulePrintJob job{0, 2, 0, 0};
  CSchedulePrintDlg dialog(&job, FALSE, host_.get());
  EXPECT_EQ(Run(dialog, kPrintCaption,
                {[&](HWND shown) {
                  // A fresh print command shows the default options.
                  EXPECT_FALSE(Checked(shown, IDC_PRINT_IN_BLACK));
                  EXPECT_FALSE(Checked(shown, IDC_FILL_HOLIDAYS));
                  Choose(shown, IDC_PRINT_PAPER, "B5");
                  ClickControl(shown, IDC_SIDEWAYS);
                  EXPECT_EQ(host_->Settings().dmPaperSize, DMPAPER_B5);
                  ClickControl(shown, IDCANCEL);
                }}),
            IDCANCEL);
  EXPECT_EQ(std::memcmp(&before, prefs_, sizeof before), 0);
  EXPECT_EQ(host_->Settings().dmPaperSize, printerBefore.dmPaperSize);
  EXPECT_EQ(host_->Settings().dmOrientation, printerBefore.dmOrientation);
  EXPECT_EQ(job.copies, 2);

  // Opened again from the preview, it keeps the stored options and the job's range.
  job = SchedulePrintJob{0, 4, CTime(2027, 5, 2, 0, 0, 0).GetTime(), CTime(2027, 5, 9, 0, 0, 0).GetTime()};
  CSchedulePrintDlg again(&job, TRUE, host_.get());
  Run(again, kPrintCaption, {[&](HWND shown) {
        EXPECT_TRUE(Checked(shown, IDC_PRINT_IN_BLACK));
        EXPECT_FALSE(Checked(shown, IDC_FORM_MARKS));
        EXPECT_EQ(ControlText(shown, IDC_RANGE_START), "2027.5.2");
        EXPECT_EQ(ControlText(shown, IDC_RANGE_END), "2027.5.9");
        EXPECT_EQ(ControlText(shown, IDC_COPIES), "4");
      }});
}

TEST_F(PrintDialogsTest, AReversedRangeIsRefusedAndAMissingPrinterClosesTheDialog) {
  SchedulePrintJob job;
  CSchedulePrintDlg dialog(&job, FALSE, host_.get());
  EXPECT_EQ(Run(dialog, kPrintCaption,
                {[&](HWND shown) {
                   TypeInto(shown, IDC_RANGE_START, "2027.3.9");
                   TypeInto(shown, IDC_RANGE_END, "2027.3.1");
                   ClickControl(shown, IDOK);
                 },
                 [&](HWND shown) {
                   ASSERT_EQ(responder_.asked().size(), 1u);
                   EXPECT_EQ(responder_.asked()[0].text, "開始日と終了日の設定に矛盾があります。\n日付を修正してください。");
                   EXPECT_EQ(responder_.asked()[0].caption, "エラー");
                   EXPECT_TRUE(::IsWindowVisible(shown));
                   ClickControl(shown, IDCANCEL);
                 }}),
            IDCANCEL);

  PrintHost noPrinter(false);
  CSchedulePrintDlg without(&job, FALSE, &noPrinter);
  EXPECT_EQ(without.DoModal(), IDCANCEL);
  ASSERT_EQ(responder_.asked().size(), 2u);
  EXPECT_EQ(responder_.asked()[1].text,
            "通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。");
  EXPECT_EQ(responder_.asked()[1].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}

TEST_F(PrintDialogsTest, TheToDoDialogFollowsTheFormAndTheOrder) {
  prefs_->activeFunction = 2;
  prefs_->todoPrintOptions[0] = 1;  // the table, from the last job: a fresh command shows the list
  ToDoPrintJob job{0, 1, CTime(2027, 6, 1, 0, 0, 0).GetTime(), 0, 1};
  CToDoPrintDlg dialog(&job, FALSE, host_.get());
  ASSERT_EQ(Run(dialog, kPrintCaption,
                {[&](HWND shown) {
                  EXPECT_TRUE(Checked(shown, IDC_TODO_LIST_FORM));
                  EXPECT_FALSE(Enabled(shown, IDC_TODO_MONTH));
                  EXPECT_FALSE(Enabled(shown, IDC_DATE_FONT));
                  EXPECT_FALSE(Enabled(shown, IDC_CALENDAR_FONT));
                  EXPECT_TRUE(Enabled(shown, IDC_CONTENT_FONT));
                  for (const std::string& entry : ComboLines(shown, IDC_PRINT_PAPER))
                    EXPECT_EQ(entry.find("ｼｽﾃﾑ手帳"), std::string::npos) << entry;
                  EXPECT_TRUE(Checked(shown, IDC_TODO_PAGE_BREAK));
                  SnapshotWindow(shown, "todo_print_dialog");
                  Choose(shown, IDC_TODO_ORDER, "期限順");
                  EXPECT_FALSE(Enabled(shown, IDC_TODO_PAGE_BREAK));
                  EXPECT_EQ(ControlText(shown, IDC_TODO_PAGE_BREAK), "期限順別に改ﾍﾟｰｼﾞ(&F)");
                  Choose(shown, IDC_TODO_ORDER, "担当者別");
                  EXPECT_EQ(ControlText(shown, IDC_TODO_PAGE_BREAK), "担当者別に改ﾍﾟｰｼﾞ(&F)");
                  ClickControl(shown, IDC_TODO_TABLE_FORM);
                  EXPECT_TRUE(Enabled(shown, IDC_TODO_MONTH));
                  ::SetDlgItemTextA(shown, IDC_TODO_MONTH, "");
                  ClickControl(shown, IDOK);
                },
                 [&](HWND shown) {
                   ASSERT_EQ(responder_.asked().size(), 1u);
                   EXPECT_EQ(responder_.asked()[0].text, "印刷形式の表の日付が指定されてません。\n日付を指定してください。");
                   TypeInto(shown, IDC_TODO_MONTH, "2027.7.15");
                   ClickControl(shown, IDOK);
                 }}),
            IDOK);
  EXPECT_EQ(prefs_->todoPrintOptions[0], 1);
  EXPECT_EQ(job.order, 3);
  EXPECT_EQ(job.monthDate, CTime(2027, 7, 15, 0, 0, 0).GetTime());
}

}  // namespace
