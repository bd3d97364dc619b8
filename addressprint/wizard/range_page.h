// The wizard's third page "　印刷する住所録の範囲を選択する": all addresses, those selected or
// marked in the list, or addresses picked one by one on the next page.
#pragma once

#include "addressprint/wizard/wizard_page.h"

inline constexpr int kAllAddresses = 101;
inline constexpr int kSelectedAddresses = 102;
inline constexpr int kMarkedAddresses = 103;
inline constexpr int kPickedAddresses = 104;

class CRangePage : public CWizardPage {
 public:
  CRangePage(CWnd* parent, WizardRun* run);

  BOOL OnInitDialog() override;

 private:
  void StoreSettings() override;
  void OnNext() override;
};
