/*
 * Shows the job's stored address range as one of four radio buttons and, on going forward, stores
 * the choice and opens the page it calls for. Picking addresses one by one leads to the address
 * page; the other three ranges go straight to the printer page. The scope numbers and the order of
 * the buttons must stay in step, since the checked button is computed from the scope.
 */
#include "addressprint/wizard/range_page.h"

#include "addressprint/job/wizard_selection.h"
#include "addressprint/wizard/address_page.h"
#include "addressprint/wizard/printer_page.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr DWORD kHelpContext = 6540;
constexpr DWORD kHelpIds[] = {101, 9660, 102, 9661, 103, 9662, 104, 9663, 1, 9664, 1051, 9665, 2, 9666, 9, 9667, 0, 0};

const DialogTemplate& Template() {
  static const DialogTemplate dialog = WizardPageTemplate(
      {
          {-1, "Button", "　印刷する住所録の範囲を選択する", BS_GROUPBOX, 7, 6, 249, 160},
          {kAllAddresses, "Button", "全ての住所録(&A)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 40, 36, 180, 12},
          {kSelectedAddresses, "Button", "一覧で選択された住所録(&S)", BS_AUTORADIOBUTTON, 40, 62, 180, 12},
          {kMarkedAddresses, "Button", "一覧でﾏｰｸされた住所録(&M)", BS_AUTORADIOBUTTON, 40, 88, 180, 12},
          {kPickedAddresses, "Button", "選択する(&L)", BS_AUTORADIOBUTTON, 40, 114, 180, 12},
      },
      true, true);
  return dialog;
}

}  // namespace

CRangePage::CRangePage(CWnd* parent, WizardRun* run) : CWizardPage(&Template(), parent, run, kHelpContext, kHelpIds) {}

BOOL CRangePage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // A scope outside 0 to 3 falls back to all addresses. The button ids run on from kAllAddresses,
  // so scope 2 checks 101 + 2 = 103, the marked ones.
  const int scope = job().scope >= 0 && job().scope <= 3 ? job().scope : 0;
  ::CheckRadioButton(m_hWnd, kAllAddresses, kPickedAddresses, kAllAddresses + scope);
  return TRUE;
}

void CRangePage::StoreSettings() {
  const bool all = ::IsDlgButtonChecked(m_hWnd, kAllAddresses) == BST_CHECKED;
  const bool selected = ::IsDlgButtonChecked(m_hWnd, kSelectedAddresses) == BST_CHECKED;
  const bool marked = ::IsDlgButtonChecked(m_hWnd, kMarkedAddresses) == BST_CHECKED;
  job().scope = all ? 0 : selected ? 1 : marked ? 2 : kPickedScope;
}

void CRangePage::OnNext() {
  // Stored first, because the test below reads the new scope from the job.
  StoreSettings();
  if (job().scope == kPickedScope) {
    CAddressPage next(this, run_);
    RunNext(next);
  } else {
    CPrinterPage next(this, run_);
    RunNext(next);
  }
}
