// What the five pages of the postcard wizard "はがきの印刷" share: the job and the run they fill,
// the buttons "ﾍﾙﾌﾟ(&H)", "戻る(&B)", "次へ(&N)" and "終了(&X)", and the way one page opens the
// next modally and hides itself behind it.
#pragma once

#include "addressprint/job/print_job_record.h"
#include "platform/afx/afx.h"
#include "platform/ui/dialog.h"

// One call of the wizard.
struct WizardRun {
  PrintJobRecord* job = nullptr;
  int printRequested = 0;  // 1 after "印刷(&P)"
  HWND hostTop = 0;        // the topmost ancestor of the window the wizard was opened for
};

inline constexpr char kWizardCaption[] = "はがきの印刷";
inline constexpr char kPaperReadError[] = "用紙情報の読み込みｴﾗｰ。設定を終了して下さい。";

// Controls every page has (back only from the second page on).
inline constexpr int kWizardBack = 1;  // IDOK
inline constexpr int kWizardExit = 2;  // IDCANCEL
inline constexpr int kWizardHelp = 9;
inline constexpr int kWizardNext = 1051;

// The page's templates: the same size for all five, the page's own controls first.
DialogTemplate WizardPageTemplate(std::vector<DialogItemTemplate> controls, bool back, bool next);

class CWizardPage : public CDialog {
 public:
  // `helpIds` are {control, context} pairs ended by zeroes, kept by the page's caller.
  CWizardPage(const DialogTemplate* dialog, CWnd* parent, WizardRun* run, DWORD helpContext, const DWORD* helpIds);

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override { EndDialog(IDCANCEL); }

 protected:
  // Runs `next` modally: when it ends with Cancel this page ends so too, after Back this page
  // shows again.
  void RunNext(CWizardPage& next);
  // What "戻る" and the next page keep of this page's controls.
  virtual void StoreSettings() {}
  virtual void OnNext() {}
  // Warns with the paper-information message.
  void WarnPaperRead();

  WizardRun* run_;
  PrintJobRecord& job() { return *run_->job; }

 private:
  DWORD helpContext_;
  const DWORD* helpIds_;
};
