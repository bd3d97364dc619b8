/*
 * Describes a dialog as a property page in m_psp and turns the sheet's notifications into calls of
 * the page's virtual members. The constructors fill m_psp, the sheet's messages come in through
 * AfxPropertyPageProc, and OnNotify translates the members' answers into the codes the sheet
 * expects. By default, control values move into the members when the page is left, and back into
 * the controls when it is shown again.
 */
#include "platform/afx/cpropertypage.h"

#include <utility>

#include "platform/afx/module_state.h"

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
  m_psp.dwSize = sizeof m_psp;
  m_psp.pszTemplate = MAKEINTRESOURCEA(int(templateId));
  m_psp.hInstance = AfxFindResourceHandle(m_psp.pszTemplate, RT_DIALOG);
  if (captionId != 0) {
    CString title;
    title.LoadString(captionId);
    SetTitle(title);
  }
}

CPropertyPage::CPropertyPage(const DialogTemplate* dialog, LPCSTR caption) : CDialog(dialog) {
  m_psp.dwSize = sizeof m_psp;
  m_psp.dwFlags = PSP_DLGINDIRECT;
  m_psp.pResource = dialog;
  if (caption != nullptr) SetTitle(caption);
}

void CPropertyPage::SetTitle(const CString& title) {
  m_caption = title;
  m_psp.dwFlags |= PSP_USETITLE;
  // Points into m_caption's own buffer, so m_caption must stay unchanged for as long as the sheet
  // may read m_psp.
  m_psp.pszTitle = m_caption;
}

BOOL CPropertyPage::OnInitDialog() {
  m_firstSetActive = true;
  return CDialog::OnInitDialog();
}

BOOL CPropertyPage::OnSetActive() {
  if (!std::exchange(m_firstSetActive, false)) UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnApply() {
  OnOK();
  SetModified(FALSE);
  return TRUE;
}

void CPropertyPage::SetModified(BOOL changed) {
  HWND sheet = ::GetParent(m_hWnd);
  if (m_hWnd != 0 && sheet != 0) ::SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, WPARAM(m_hWnd), 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // Notifications from the page's own controls also arrive here and go to CDialog; only the
  // sheet's are handled below.
  if (header == nullptr || header->hwndFrom != ::GetParent(m_hWnd)) return CDialog::OnNotify(wParam, lParam, result);
  switch (header->code) {
    case PSN_SETACTIVE: *result = OnSetActive() ? 0 : -1; return TRUE;
    // The sense is reversed: the member returns TRUE to let the page go, while the sheet reads a
    // nonzero result as a refusal.
    case PSN_KILLACTIVE: *result = OnKillActive() ? FALSE : TRUE; return TRUE;
    case PSN_APPLY: *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; return TRUE;
    case PSN_RESET: OnReset(); *result = 0; return TRUE;
    case PSN_QUERYCANCEL: *result = OnQueryCancel() ? FALSE : TRUE; return TRUE;
    case PSN_WIZBACK: *result = OnWizardBack(); return TRUE;
    case PSN_WIZNEXT: *result = OnWizardNext(); return TRUE;
    case PSN_WIZFINISH: *result = OnWizardFinish() ? FALSE : TRUE; return TRUE;
    default: return CDialog::OnNotify(wParam, lParam, result);
  }
}

INT_PTR AfxPropertyPageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The sheet hands the page its copy of the page's description, whose value is the object.
  if (message == WM_INITDIALOG) {
    const auto* description = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    return AfxDialogProc(hwnd, message, wParam, description != nullptr ? description->lParam : 0);
  }
  return AfxDialogProc(hwnd, message, wParam, lParam);
}
