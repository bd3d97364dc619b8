#include "main/dialogs/prefs_page.h"

BOOL CPrefsPage::PreTranslateMessage(MSG* msg) {
  if (CWnd* sheet = GetParent(); sheet != nullptr && sheet->PreTranslateMessage(msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CPrefsPage::ReadText(int control, char* out, size_t size) {
  ::GetDlgItemTextA(m_hWnd, control, out, int(size));
}
