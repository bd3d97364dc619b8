// The library's application object and its exports, each in the library's own module state so
// that its templates are found.
#include "network/vrnnetdl/grp_entry_dlg.h"
#include "network/vrnnetdl/grp_select_dlg.h"
#include "network/vrnnetdl/password_confirm_dlg.h"
#include "network/vrnnetdl/password_release_dlg.h"
#include "network/vrnnetdl/vrnnetdl.h"
#include "util/module_messages.h"

namespace {

class CNetDlgApp : public CWinApp {
 public:
  CNetDlgApp() : CWinApp("vrnnetdl") {}
};

CNetDlgApp theApp;

}  // namespace

BOOL NetDlgGrpEntry(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  bool connected = parent != 0 && ::SendMessageA(parent, WM_MAIN_GETSERVERID, 0, 0) != 0;
  CGrpEntryDlg dialog(CWnd::FromHandle(parent), connected);
  return dialog.DoModal() == IDOK;
}

BOOL NetDlgGrpSelect(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CGrpSelectDlg dialog(CWnd::FromHandle(parent));
  return dialog.DoModal() == IDOK;
}

BOOL NetDlgGrpPassword(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CGrpPasswordReleaseDlg dialog(CWnd::FromHandle(parent));
  return dialog.DoModal() == IDOK;
}

BOOL NetDlgGrpPasswordConfirm(HWND parent, int32_t divisionKey, int32_t kind) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CGrpPasswordConfirmDlg dialog(CWnd::FromHandle(parent), DWORD(divisionKey), kind);
  return dialog.DoModal() == IDOK;
}

BOOL NetDlgGrpPasswordConfirm2(HWND parent, int32_t afterKey, int32_t beforeKey) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CGrpPasswordConfirm2Dlg dialog(CWnd::FromHandle(parent), DWORD(afterKey), DWORD(beforeKey));
  return dialog.DoModal() == IDOK;
}
