/*
 * Shows the system print dialog on the m_pd block and reads the choices back from that same block.
 * DoModal and GetDefaults both let PrintDlgA fill m_pd; the names, the copies and a new printer
 * context are then taken from the DEVNAMES and DEVMODEA memory that its handles hold. While the
 * dialog is up, a static hook passes its messages to the object, which it finds through lCustData.
 */
#include "platform/afx/cprintdialog.h"

#include "platform/afx/cwinapp.h"

#include "platform/base/global_memory.h"
#include "platform/ui/printer_dc.h"

namespace {

HWND OwnerOf(CWnd* parent) {
  if (parent != nullptr) return parent->m_hWnd;
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->m_hWnd : 0;
}

}  // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : CDialog(UINT(0), parent) {
  m_pd.lStructSize = sizeof m_pd;
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
  m_pd.nCopies = 1;
  m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = 1;
  m_pd.nMaxPage = 0xFFFF;
}

INT_PTR CPrintDialog::DoModal() {
  // Callers copy whole blocks over m_pd: the hooks are set again here.
  m_pd.lStructSize = sizeof m_pd;
  m_pd.hwndOwner = OwnerOf(m_pParentWnd);
  m_pd.Flags |= PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  // A copied block may bring template flags along, and PrintDlgA would then look for a custom
  // template.
  m_pd.Flags &= ~(PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE);
  m_pd.lpfnPrintHook = HookProcedure;
  m_pd.lpfnSetupHook = HookProcedure;
  m_pd.lCustData = LPARAM(this);
  BOOL chosen = PrintDlgA(&m_pd);
  return chosen ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
  DWORD flags = m_pd.Flags;
  m_pd.lStructSize = sizeof m_pd;
  m_pd.Flags = (flags & ~(PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK)) | PD_RETURNDEFAULT;
  BOOL ok = PrintDlgA(&m_pd);
  // Puts the caller's flags back; with PD_RETURNDEFAULT left in, a later DoModal would return
  // without showing a dialog.
  m_pd.Flags = flags;
  return ok;
}

HDC CPrintDialog::CreatePrinterDC() {
  std::string driver, device, port;
  if (!ReadDevNamesBlock(m_pd.hDevNames, &driver, &device, &port)) return 0;
  DEVMODEA devMode;
  bool hasMode = ReadDevModeBlock(m_pd.hDevMode, &devMode);
  m_pd.hDC = ::CreateDCA(driver.c_str(), device.c_str(), port.c_str(), hasMode ? &devMode : nullptr);
  return m_pd.hDC;
}

int CPrintDialog::GetCopies() const {
  if (m_pd.Flags & PD_USEDEVMODECOPIES) {
    DEVMODEA devMode;
    // A dmCopies of 3 gives 3; a dmCopies of 1 with an nCopies of 2 falls through and gives 2.
    if (ReadDevModeBlock(m_pd.hDevMode, &devMode) && devMode.dmCopies > 1) return devMode.dmCopies;
  }
  return m_pd.nCopies;
}

LPDEVMODEA CPrintDialog::GetDevMode() const {
  return m_pd.hDevMode != 0 ? static_cast<LPDEVMODEA>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

CString CPrintDialog::GetDriverName() const {
  std::string driver;
  ReadDevNamesBlock(m_pd.hDevNames, &driver, nullptr, nullptr);
  return CString(driver.c_str());
}

CString CPrintDialog::GetDeviceName() const {
  std::string device;
  ReadDevNamesBlock(m_pd.hDevNames, nullptr, &device, nullptr);
  return CString(device.c_str());
}

CString CPrintDialog::GetPortName() const {
  std::string port;
  ReadDevNamesBlock(m_pd.hDevNames, nullptr, nullptr, &port);
  return CString(port.c_str());
}

UINT_PTR CPrintDialog::HookProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_INITDIALOG carries the PRINTDLGA in lParam, so the object is handed over there and
  // null with later messages.
  CDialog* starting = message == WM_INITDIALOG
                          ? reinterpret_cast<CPrintDialog*>(reinterpret_cast<PRINTDLGA*>(lParam)->lCustData)
                          : nullptr;
  return CommonDialogHook(starting, dialog, message, wParam, lParam);
}
