#include "network/vrnnetdl/grp_new_dlg.h"

#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/server_name.h"

BEGIN_MESSAGE_MAP(CGrpNewDlg, CGroupFormDialog)
  ON_BN_CLICKED(IDC_GRP_NEW_MAKE_COLOR, OnMakeColor)
END_MESSAGE_MAP()

bool ListHoldsName(CListBox* list, const char* name, int except) {
  for (int i = 0; i < list->GetCount(); ++i) {
    if (i == except) continue;
    CString text;
    list->GetText(i, text);
    if (std::strcmp(text, name) == 0) return true;
  }
  return false;
}

bool AllowDuplicateName(CWnd* owner) {
  return ::MessageBoxA(owner->m_hWnd, "同一名のｸﾞﾙｰﾌﾟが存在します。重複してもよろしいですか？", "ｸﾞﾙｰﾌﾟの登録",
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

CGrpNewDlg::CGrpNewDlg(CWnd* owner, bool connected, CListBox* groups)
    : CGroupFormDialog(IDD_GRP_NEW, owner, connected), groups_(groups) {}

int CGrpNewDlg::MakeColorButton() const { return IDC_GRP_NEW_MAKE_COLOR; }

BOOL CGrpNewDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  AttachFormControls();
  for (int control : {IDC_GRP_TARGET_LABEL, IDC_GRP_LOCAL, IDC_GRP_SERVER}) GetDlgItem(control)->EnableWindow(connected_);
  CheckDlgButton(IDC_GRP_LOCAL, BST_CHECKED);
  if (connected_) {
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    std::string server = prefs != nullptr ? ServerNameOf(prefs->loginServer) : std::string();
    SetDlgItemText(IDC_GRP_SERVER, ("ｻｰﾊﾞ(&S) " + server).c_str());
  }
  ClearPasswords();
  for (int control : {IDC_GRP_CONNECTION_SET, IDC_GRP_UPDATE_SET, IDC_GRP_COLOR, IDC_GRP_NEW_MAKE_COLOR})
    GetDlgItem(control)->EnableWindow(FALSE);
  colour_.SelectColor(kDefaultGroupColor);
  ::SetFocus(name_.m_hWnd);
  return FALSE;
}

void CGrpNewDlg::OnOK() {
  char name[32];
  ReadName(name);
  if (name[0] == '\0') {
    ShowInputError(this, "ｸﾞﾙｰﾌﾟ名が未入力です。");
    ::SetFocus(name_.m_hWnd);
    return;
  }
  if (ListHoldsName(groups_, name, -1) && !AllowDuplicateName(this)) {
    ::SetFocus(name_.m_hWnd);
    return;
  }
  if (!AskMissingPasswords()) return;
  std::memcpy(nameText_, name, sizeof nameText_);
  colourOn_ = IsDlgButtonChecked(IDC_GRP_COLOR_ON) == BST_CHECKED;
  chosenColour_ = colour_.CurrentColor();
  target_ = IsDlgButtonChecked(IDC_GRP_SERVER) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
