#include "network/vrnnetdl/password_confirm_dlg.h"

#include <cstdio>
#include <cstring>
#include <string.h>

#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_help.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"

namespace {

constexpr int kConnectionPassword = 1;
const DWORD kHelpPairs[] = {IDC_GRP_PASSWORD, 4010, IDC_GRP_PASSWORD_LABEL, 4010, IDC_GRP_PROMPT, DWORD(-1), 0, 0};
constexpr char kPrompt[] = "ｸﾞﾙｰﾌﾟ「%s」のﾊﾟｽﾜｰﾄﾞを入力して下さい。";
constexpr char kRemovePrompt[] =
    "設定されているﾊﾟｽﾜｰﾄﾞを入力して下さい。\nＯＫﾎﾞﾀﾝを押すとﾊﾟｽﾜｰﾄﾞは解除されます。";

std::string Formatted(CWnd* dialog, int control, const std::string& name) {
  char pattern[256] = "";
  ::GetDlgItemTextA(dialog->m_hWnd, control, pattern, sizeof pattern);
  char text[512] = "";
  std::snprintf(text, sizeof text, pattern, name.c_str());
  return text;
}

void Retry(CWnd* dialog, int control, const char* message) {
  ShowInputError(dialog, message);
  dialog->SetDlgItemText(control, "");
  ::SetFocus(::GetDlgItem(dialog->m_hWnd, control));
}

void LimitPassword(CWnd* dialog, int control) {
  ::SendMessageA(::GetDlgItem(dialog->m_hWnd, control), EM_LIMITTEXT, kGroupPasswordLength, 0);
}

}  // namespace

CGrpPasswordConfirmDlg::CGrpPasswordConfirmDlg(CWnd* owner, const char password[kGroupPasswordSize],
                                               const char* name)
    : CHelpDialog(IDD_GRP_PASSWORD_CONFIRM, owner, ShowGroupHelp), mode_(Mode::kRelease), name_(name) {
  std::memcpy(password_, password, kGroupPasswordSize);
}

CGrpPasswordConfirmDlg::CGrpPasswordConfirmDlg(CWnd* owner, const char password[kGroupPasswordSize])
    : CHelpDialog(IDD_GRP_PASSWORD_CONFIRM, owner, ShowGroupHelp), mode_(Mode::kRemove) {
  std::memcpy(password_, password, kGroupPasswordSize);
}

CGrpPasswordConfirmDlg::CGrpPasswordConfirmDlg(CWnd* owner, DWORD divisionKey, int kind)
    : CHelpDialog(IDD_GRP_PASSWORD_CONFIRM, owner, ShowGroupHelp), mode_(Mode::kKey), key_(divisionKey), kind_(kind) {}

const DWORD* CGrpPasswordConfirmDlg::HelpPairs() const { return kHelpPairs; }

CGrpPasswordConfirmDlg::~CGrpPasswordConfirmDlg() { explicit_bzero(password_, sizeof password_); }

INT_PTR CGrpPasswordConfirmDlg::DoModal() {
  if (mode_ == Mode::kKey) {
    LockedDivisionList list;
    if (!list.ok()) {
      ShowReadError(GetParent());
      return IDCANCEL;
    }
    const DivisionInf* entry = list.FindLive(key_);
    if (entry == nullptr) {
      ShowMissingGroup(GetParent());
      return IDCANCEL;
    }
    if (kind_ == kConnectionPassword) {
      if (entry->value46 == 0) return IDOK;
      std::memcpy(password_, entry->text48, kGroupPasswordSize);
    } else {
      if (entry->value58 == 0 || entry->reserved77 != 0) return IDOK;
      std::memcpy(password_, entry->text60, kGroupPasswordSize);
    }
    name_.assign(entry->name, strnlen(entry->name, sizeof entry->name));
  }
  return CDialog::DoModal();
}

BOOL CGrpPasswordConfirmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitPassword(this, IDC_GRP_PASSWORD);
  if (mode_ == Mode::kRemove) {
    SetDlgItemText(IDC_GRP_PROMPT, kRemovePrompt);
  } else {
    char prompt[256] = "";
    std::snprintf(prompt, sizeof prompt, kPrompt, name_.c_str());
    SetDlgItemText(IDC_GRP_PROMPT, prompt);
  }
  return TRUE;
}

void CGrpPasswordConfirmDlg::OnOK() {
  TypedPassword typed(this, IDC_GRP_PASSWORD);
  if (!GroupPasswordMatches(password_, typed.c_str())) {
    Retry(this, IDC_GRP_PASSWORD, "ﾊﾟｽﾜｰﾄﾞに誤りがあります。");
    return;
  }
  EndDialog(IDOK);
}

bool LookupGroup(DWORD divisionKey, std::string* name, char password[kGroupPasswordSize]) {
  LockedDivisionList list;
  if (!list.ok()) {
    ShowReadError(nullptr);
    return false;
  }
  if (list.count() == 0) return false;
  const DivisionInf* entry = list.FindLive(divisionKey);
  if (entry == nullptr) {
    ShowMissingGroup(nullptr);
    return false;
  }
  name->assign(entry->name, strnlen(entry->name, sizeof entry->name));
  std::memcpy(password, entry->text60, kGroupPasswordSize);
  return true;
}

CGrpPasswordConfirm2Dlg::CGrpPasswordConfirm2Dlg(CWnd* owner, DWORD afterKey, DWORD beforeKey)
    : CHelpDialog(IDD_GRP_PASSWORD_CONFIRM2, owner, ShowGroupHelp), afterKey_(afterKey), beforeKey_(beforeKey) {}

const DWORD* CGrpPasswordConfirm2Dlg::HelpPairs() const { return kHelpPairs; }

CGrpPasswordConfirm2Dlg::~CGrpPasswordConfirm2Dlg() {
  explicit_bzero(after_.password, sizeof after_.password);
  explicit_bzero(before_.password, sizeof before_.password);
}

INT_PTR CGrpPasswordConfirm2Dlg::DoModal() {
  if (!LookupGroup(afterKey_, &after_.name, after_.password) ||
      !LookupGroup(beforeKey_, &before_.name, before_.password)) {
    return IDCANCEL;
  }
  return CDialog::DoModal();
}

BOOL CGrpPasswordConfirm2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LimitPassword(this, IDC_GRP_BEFORE_PASSWORD);
  LimitPassword(this, IDC_GRP_AFTER_PASSWORD);
  SetDlgItemText(IDC_GRP_BEFORE_LABEL, Formatted(this, IDC_GRP_BEFORE_LABEL, before_.name).c_str());
  SetDlgItemText(IDC_GRP_AFTER_LABEL, Formatted(this, IDC_GRP_AFTER_LABEL, after_.name).c_str());
  return TRUE;
}

void CGrpPasswordConfirm2Dlg::OnOK() {
  {
    TypedPassword typed(this, IDC_GRP_BEFORE_PASSWORD);
    if (!GroupPasswordMatches(before_.password, typed.c_str())) {
      Retry(this, IDC_GRP_BEFORE_PASSWORD, "変更前ﾊﾟｽﾜｰﾄﾞに誤りがあります。");
      return;
    }
  }
  TypedPassword typed(this, IDC_GRP_AFTER_PASSWORD);
  if (!GroupPasswordMatches(after_.password, typed.c_str())) {
    Retry(this, IDC_GRP_AFTER_PASSWORD, "変更後ﾊﾟｽﾜｰﾄﾞに誤りがあります。");
    return;
  }
  EndDialog(IDOK);
}
