#include "main/dialogs/version_info_dlg.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/base/resources.h"

namespace {

constexpr WORD kJapanese = 1041;
const DWORD kVersionHelp[] = {IDC_VERSION_PRODUCT, DWORD(-1), IDC_VERSION_COPYRIGHT, DWORD(-1), 0, 0};

}  // namespace

INT_PTR CVersionInfoDlg::Show(HMODULE resources) {
  HRSRC found = FindResourceExA(resources, RT_DIALOG, MAKEINTRESOURCEA(int(IDD_VERSION_INFO)), kJapanese);
  if (found == 0) return -1;
  HGLOBAL loaded = LoadResource(resources, found);
  const void* dialogTemplate = loaded != 0 ? LockResource(loaded) : nullptr;
  if (dialogTemplate == nullptr) return -1;
  CVersionInfoDlg dialog;
  if (!dialog.InitModalIndirect(dialogTemplate)) return -1;
  return dialog.DoModal();
}

const DWORD* CVersionInfoDlg::HelpPairs() const { return kVersionHelp; }
