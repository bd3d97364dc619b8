#include "network/vrnnetdl/password_set_dlg.h"

#include <cstring>
#include <string.h>

#include "data/settings/data_file_password.h"
#include "network/vrnnetdl/group_help.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"

namespace {

const DWORD kConnectionHelp[] = {IDC_GRP_OLD_PASSWORD, 3970, IDC_GRP_NEW_PASSWORD, 3971, 0, 0};
const DWORD kUpdateHelp[] = {IDC_GRP_OLD_PASSWORD, 3990, IDC_GRP_NEW_PASSWORD, 3991, 0, 0};

void LimitPassword(CWnd* dialog, int control) {
  ::SendMessageA(::GetDlgItem(dialog->m_hWnd, control), EM_LIMITTEXT, kGroupPasswordLength, 0);
}

}  // namespace

CGrpPasswordSetDlg::CGrpPasswordSetDlg(CWnd* owner, char target[kGroupPasswordSize], bool held, int kind)
    : CHelpDialog(IDD_GRP_PASSWORD_SET, owner, ShowGroupHelp), target_(target), held_(held), kind_(kind) {}

DWORD CGrpPasswordSetDlg::HelpContext() const { return kind_ == kConnectionPasswordKind ? 8730 : 8750; }

const DWORD* CGrpPasswordSetDlg::HelpPairs() const {
  return kind_ == kConnectionPasswordKind ? kConnectionHelp : kUpdateHelp;
}

BOOL CGrpPasswordSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitPassword(this, IDC_GRP_OLD_PASSWORD);
  LimitPassword(this, IDC_GRP_NEW_PASSWORD);
  if (held_) {
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_OLD_PASSWORD));
  } else {
    GetDlgItem(IDC_GRP_OLD_PASSWORD)->EnableWindow(FALSE);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_NEW_PASSWORD));
  }
  return FALSE;
}

void CGrpPasswordSetDlg::OnOK() {
  if (held_) {
    TypedPassword old(this, IDC_GRP_OLD_PASSWORD);
    if (!GroupPasswordMatches(target_, old.c_str())) {
      ShowInputError(this, "旧ﾊﾟｽﾜｰﾄﾞに誤りがあります。");
      SetDlgItemText(IDC_GRP_OLD_PASSWORD, "");
      SetDlgItemText(IDC_GRP_NEW_PASSWORD, "");
      ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_OLD_PASSWORD));
      return;
    }
  }
  TypedPassword typed(this, IDC_GRP_NEW_PASSWORD);
  CGrpPasswordReenterDlg reenter(this, typed.c_str());
  if (reenter.DoModal() == IDCANCEL) return;
  // An empty password leaves the field zero, which takes only the empty text.
  std::memset(target_, 0, kGroupPasswordSize);
  DeriveDataFilePassword(typed.c_str(), reinterpret_cast<uint8_t*>(target_));
  EndDialog(IDOK);
}

CGrpPasswordReenterDlg::CGrpPasswordReenterDlg(CWnd* owner, const char* password)
    : CDialog(IDD_GRP_PASSWORD_REENTER, owner), password_(password) {}

BOOL CGrpPasswordReenterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitPassword(this, IDC_GRP_REENTERED_PASSWORD);
  ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_REENTERED_PASSWORD));
  return FALSE;
}

void CGrpPasswordReenterDlg::OnOK() {
  TypedPassword typed(this, IDC_GRP_REENTERED_PASSWORD);
  if (std::strcmp(typed.c_str(), password_) != 0) {
    ShowInputError(this, "入力されたﾊﾟｽﾜｰﾄﾞが間違っています。");
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_REENTERED_PASSWORD));
    return;
  }
  EndDialog(IDOK);
}
