// The wizard's last page "　印刷するﾌﾟﾘﾝﾀを指定する　": the printer with its setup, orientation,
// copies and whether the address-image window shows the run. "印刷(&P)" ends the wizard for
// printing.
#pragma once

#include "addressprint/wizard/wizard_page.h"

inline constexpr int kWizardPrinterName = 112;
inline constexpr int kWizardPortrait = 1010;
inline constexpr int kWizardLandscape = 1011;
inline constexpr int kWizardCopies = 1154;
inline constexpr int kWizardCopiesSpin = 116;
inline constexpr int kWizardPrinterSetup = 1024;
inline constexpr int kWizardNoImage = 118;
inline constexpr int kWizardImage = 119;
inline constexpr int kWizardConfirmPages = 120;
inline constexpr int kWizardPrint = 1053;

class CPrinterPage : public CWizardPage {
 public:
  CPrinterPage(CWnd* parent, WizardRun* run);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowPrinter();
  void ChooseImage(bool image);
  void StoreSettings() override;
};
