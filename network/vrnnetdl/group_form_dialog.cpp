/*
 * Keeps the form's two passwords and display colour in step with their check boxes and buttons,
 * for dialogs that derive from this class. Ticking a password box only enables its Set button; the
 * password comes from the Set dialog, or from AskMissingPasswords when the form is about to be
 * taken. A FormPassword counts as present only while its set flag is true. Unticking a box asks
 * for the password in force before it is wiped.
 */
#include "network/vrnnetdl/group_form_dialog.h"

#include <cstring>
#include <string.h>

#include "network/vrnnetdl/group_help.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/password_confirm_dlg.h"
#include "network/vrnnetdl/password_set_dlg.h"

namespace {

// Control id and help topic alternate, and the closing pair of zeros ends the table. The handlers
// in the class use 1015 and 1016 as the password check boxes and 1022 and 1023 as their Set
// buttons.
const DWORD kHelpPairs[] = {1009, 3940, 1027, 3941, 1028, 3942, 1014, 3943, 1015, 3944, 1016, 3946,
                            1022, 3945, 1023, 3947, 1017, 3948, 1018, 3949, 1025, 3961, 1034, 3957,
                            1035, 3958, 1019, 3950, 1020, 3951, 1021, 3952, 1024, 3956, 0, 0};

}  // namespace

BEGIN_MESSAGE_MAP(CGroupFormDialog, CHelpDialog)
  ON_BN_CLICKED(IDC_GRP_CONNECTION_ON, OnConnectionCheck)
  ON_BN_CLICKED(IDC_GRP_UPDATE_ON, OnUpdateCheck)
  ON_BN_CLICKED(IDC_GRP_CONNECTION_SET, OnConnectionSet)
  ON_BN_CLICKED(IDC_GRP_UPDATE_SET, OnUpdateSet)
  ON_BN_CLICKED(IDC_GRP_COLOR_ON, OnColorCheck)
END_MESSAGE_MAP()

CGroupFormDialog::CGroupFormDialog(UINT templateId, CWnd* owner, bool connected)
    : CHelpDialog(templateId, owner, ShowGroupHelp), connected_(connected) {}

CGroupFormDialog::~CGroupFormDialog() { ClearPasswords(); }

const DWORD* CGroupFormDialog::HelpPairs() const { return kHelpPairs; }

void CGroupFormDialog::AttachFormControls() {
  name_.SubclassDlgItem(IDC_GRP_NAME, this);
  name_.SetLimitText(kGroupNameLength);
  colour_.SubclassDlgItem(IDC_GRP_COLOR, this);
}

// Zeroing the whole struct also turns set back to false. The destructor calls this too, when the
// window may be gone, hence the m_hWnd test. The Set buttons keep their state here.
void CGroupFormDialog::ClearPasswords() {
  explicit_bzero(&connection_, sizeof connection_);
  explicit_bzero(&update_, sizeof update_);
  if (m_hWnd != 0) {
    CheckDlgButton(IDC_GRP_CONNECTION_ON, BST_UNCHECKED);
    CheckDlgButton(IDC_GRP_UPDATE_ON, BST_UNCHECKED);
  }
}

void CGroupFormDialog::ReadName(char name[32]) {
  std::memset(name, 0, 32);
  ::GetDlgItemTextA(m_hWnd, IDC_GRP_NAME, name, kGroupNameLength + 1);
}

// The field counts as set only after OK; a cancelled dialog leaves the flag as it was.
bool CGroupFormDialog::SetPassword(FormPassword& password, int kind) {
  CGrpPasswordSetDlg dialog(this, password.field, password.set, kind);
  if (dialog.DoModal() != IDOK) return false;
  password.set = true;
  return true;
}

bool CGroupFormDialog::AskMissingPasswords() {
  struct Ask {
    int check;
    FormPassword& password;
    int kind;
    const char* text;
  } asks[] = {
      {IDC_GRP_CONNECTION_ON, connection_, kConnectionPasswordKind, "接続時のﾊﾟｽﾜｰﾄﾞが設定されていません。設定しますか？"},
      {IDC_GRP_UPDATE_ON, update_, kUpdatePasswordKind, "更新時のﾊﾟｽﾜｰﾄﾞが設定されていません。設定しますか？"},
  };
  // The questions come in order, connection first. If the user stops at the second, a password
  // already set for the first stays in the form, so it is not asked for again next time.
  for (Ask& ask : asks) {
    if (IsDlgButtonChecked(ask.check) != BST_CHECKED || ask.password.set) continue;
    if (::MessageBoxA(m_hWnd, ask.text, "ｸﾞﾙｰﾌﾟの登録", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
    if (!SetPassword(ask.password, ask.kind)) return false;
  }
  return true;
}

void CGroupFormDialog::PasswordCheck(int check, int setButton, FormPassword& password) {
  if (IsDlgButtonChecked(check) == BST_CHECKED) {
    GetDlgItem(setButton)->EnableWindow(TRUE);
    return;
  }
  if (password.set) {
    // Taking a password off needs that password.
    ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
    // The confirm dialog compares against the form's field, so a password set moments ago and not
    // yet stored is also asked for. If it is not confirmed, the tick goes back and both the field
    // and the Set button stay as they were.
    CGrpPasswordConfirmDlg confirm(this, password.field);
    if (confirm.DoModal() != IDOK) {
      CheckDlgButton(check, BST_CHECKED);
      return;
    }
  }
  explicit_bzero(&password, sizeof password);
  GetDlgItem(setButton)->EnableWindow(FALSE);
}

void CGroupFormDialog::OnConnectionSet() { SetPassword(connection_, kConnectionPasswordKind); }

void CGroupFormDialog::OnUpdateSet() { SetPassword(update_, kUpdatePasswordKind); }

void CGroupFormDialog::OnColorCheck() {
  BOOL on = IsDlgButtonChecked(IDC_GRP_COLOR_ON) == BST_CHECKED;
  GetDlgItem(IDC_GRP_COLOR)->EnableWindow(on);
  GetDlgItem(MakeColorButton())->EnableWindow(on);
}

void CGroupFormDialog::MakeColor() {
  CColorDialog dialog(0x000000, CC_FULLOPEN, this);
  if (dialog.DoModal() != IDOK) return;
  colour_.SetCustomColor(dialog.GetColor());
  colour_.SetCurSel(0);
}
