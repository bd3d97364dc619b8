// The program's printer, kept by the application for every view and dialog that prints.
#include "platform/afx/cprintdialog.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/global_memory.h"
#include "platform/ui/printer_catalog.h"

void CWinApp::UpdatePrinterSelection(BOOL forceDefaults) {
  std::string device;
  if (!forceDefaults && ReadDevNamesBlock(m_hDevNames, nullptr, &device, nullptr)) {
    PrinterDescription printer;
    if (FindPrinter(device, &printer)) return;  // still there
  }
  CPrintDialog defaults(TRUE);
  if (!defaults.GetDefaults()) return;
  ::GlobalFree(m_hDevMode);
  ::GlobalFree(m_hDevNames);
  m_hDevMode = defaults.m_pd.hDevMode;
  m_hDevNames = defaults.m_pd.hDevNames;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* dialog) {
  UpdatePrinterSelection(m_hDevNames == 0);
  if (m_hDevNames == 0 || dialog == nullptr) return FALSE;
  dialog->hDevMode = m_hDevMode;
  dialog->hDevNames = m_hDevNames;
  return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
  CPrintDialog dialog(FALSE);
  if (!GetPrinterDeviceDefaults(&dialog.m_pd)) return FALSE;
  HDC printer = dialog.CreatePrinterDC();
  return printer != 0 && dc.Attach(printer);
}

int CWinApp::DoPrintDialog(CPrintDialog* dialog) {
  UpdatePrinterSelection(FALSE);
  dialog->m_pd.hDevMode = m_hDevMode;
  dialog->m_pd.hDevNames = m_hDevNames;
  int result = int(dialog->DoModal());
  // The dialog rewrites the blocks it was given, or makes new ones.
  m_hDevMode = dialog->m_pd.hDevMode;
  m_hDevNames = dialog->m_pd.hDevNames;
  return result;
}

void CWinApp::OnFilePrintSetup() {
  CPrintDialog dialog(TRUE);
  DoPrintDialog(&dialog);
}
