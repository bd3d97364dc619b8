/*
 * Chains the wizard's modal dialogs and gives them their common buttons and help. A page opens its
 * successor through RunNext, and the result code decides the way back: IDCANCEL closes the opener
 * too, and so on up the chain, while another result shows the opener again. The run and the help
 * table are held by pointer, so they must outlive the page.
 */
#include "addressprint/wizard/wizard_page.h"

#include "addressprint/dialogs/library_help.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

// The shared buttons are appended last, so they follow the page's own controls in the tab order.
// Leaving out the back button also disables the Back command, since OnCommand looks for the
// control.
DialogTemplate WizardPageTemplate(std::vector<DialogItemTemplate> controls, bool back, bool next) {
  controls.push_back({kWizardHelp, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 7, 174, 50, 14});
  if (back) controls.push_back({kWizardBack, "Button", "戻る(&B)", BS_PUSHBUTTON | WS_TABSTOP, 96, 174, 50, 14});
  if (next) controls.push_back({kWizardNext, "Button", "次へ(&N)", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 174, 50, 14});
  controls.push_back({kWizardExit, "Button", "終了(&X)", BS_PUSHBUTTON | WS_TABSTOP, 206, 174, 50, 14});
  return {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 263, 195, kWizardCaption, std::move(controls),
          "ＭＳ Ｐゴシック", 9};
}

CWizardPage::CWizardPage(const DialogTemplate* dialog, CWnd* parent, WizardRun* run, DWORD helpContext,
                         const DWORD* helpIds)
    : CDialog(dialog, parent), run_(run), helpContext_(helpContext), helpIds_(helpIds) {}

// With three pages open, Exit on the third makes the second's DoModal call return IDCANCEL; the
// second then ends the same way, and so does the first.
void CWizardPage::RunNext(CWizardPage& next) {
  if (next.DoModal() == IDCANCEL) {
    EndDialog(IDCANCEL);
    return;
  }
  ShowWindow(SW_SHOW);
}

void CWizardPage::WarnPaperRead() {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(m_hWnd, kPaperReadError, "警告", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CWizardPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kWizardNext:
      OnNext();
      return TRUE;
    case kWizardBack:
      // The first page has no way back: Enter there does nothing.
      if (::GetDlgItem(m_hWnd, kWizardBack) == 0) return TRUE;
      // Of the commands handled here Back alone calls StoreSettings; Exit ends the page without
      // it.
      StoreSettings();
      EndDialog(IDOK);
      return TRUE;
    // The identifier equals IDCANCEL, so the Escape key arrives here as well.
    case kWizardExit:
      EndDialog(IDCANCEL);
      return TRUE;
    case kWizardHelp:
      WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, helpContext_);
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CWizardPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A nonzero wParam means the window is being shown. The cast keeps the wizard's host window
    // visible, because only a parent that is itself a wizard page is hidden.
    case WM_SHOWWINDOW:
      // A page shown hides the page that opened it: one page of the wizard is seen at a time.
      if (wParam != 0 && m_pParentWnd != nullptr && dynamic_cast<CWizardPage*>(m_pParentWnd) != nullptr)
        m_pParentWnd->ShowWindow(SW_HIDE);
      break;
    case WM_HELP:
    case WM_CONTEXTMENU:
      AnswerControlHelp(message, wParam, lParam, helpIds_);
      return message == WM_HELP ? TRUE : 0;
    default:
      break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
