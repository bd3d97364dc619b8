#include "main/dialogs/prefs_page.h"

#include "platform/ui/folder_browser.h"

BOOL CPrefsPage::PreTranslateMessage(MSG* msg) {
  if (CWnd* sheet = GetParent(); sheet != nullptr && sheet->PreTranslateMessage(msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CPrefsPage::ReadText(int control, char* out, size_t size) {
  ::GetDlgItemTextA(m_hWnd, control, out, int(size));
}

void CPrefsPage::BrowseFolderInto(int edit) {
  char name[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.hwndOwner = m_hWnd;
  info.pszDisplayName = name;
  info.lpszTitle = "使用するフォルダを選択してください";
  info.ulFlags = BIF_DONTGOBELOWDOMAIN;
  LPITEMIDLIST list = SHBrowseForFolderA(&info);
  if (list == nullptr) return;
  char path[MAX_PATH] = {};
  if (SHGetPathFromIDListA(list, path)) ::SetDlgItemTextA(m_hWnd, edit, path);
  ILFree(list);
}
