// The wizard's first page "　印刷対象のはがきを選択する　": New Year or ordinary postcards, shown
// by their paper pictures. It opens the wizard: the job starts from the stored print choice on
// the first postcard paper.
#pragma once

#include "addressprint/wizard/wizard_page.h"

inline constexpr int kNewYearCardButton = 4062;
inline constexpr int kOrdinaryCardButton = 4063;

class CCardTypePage : public CWizardPage {
 public:
  // `job` is the caller's; it is filled at once.
  CCardTypePage(CWnd* parent, PrintJobRecord* job);

  // IDOK only when the last page asked for printing.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* message) override;

 private:
  void PrepareJob();
  void ChoosePaper(int paper);
  void OnNext() override;

  WizardRun run_;
};
