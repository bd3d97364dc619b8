#include "main/dialogs/user_info_dlg.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/era_conversion.h"
#include "main/dialogs/postal_code.h"
#include "main/dialogs/program_help.h"
#include "main/main_wnd.h"
#include "platform/base/clock.h"
#include "util/records/field_text.h"

namespace {

struct ContactField {
  int control;
  int32_t typeCode;
};
// In the order of the slots they are written to.
constexpr ContactField kContacts[CUserInfoDlg::kContactCount] = {
    {IDC_USER_TEL, 0}, {IDC_USER_MOBILE, 1}, {IDC_USER_PAGER, 2}, {IDC_USER_FAX, 3},
    {IDC_USER_MAIL, 5}, {IDC_USER_URL, 7},   {IDC_USER_OTHER, 6},
};
constexpr int kTelSlot = 0;
constexpr int kFaxSlot = 3;

const DWORD kUserInfoHelp[] = {2706, 0,    1025, 3680, 2707, 3681, 1054, 3683, 1055, 3684, 1057, 3686, 1058, 3693,
                               1059, 3692, 1060, 3694, 1061, 3695, 1062, 3696, 1063, 3697, 1022, 3687, 0,    0};

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string Text(CWnd* dialog, int control) {
  char text[256] = "";
  ::GetDlgItemTextA(dialog->m_hWnd, control, text, sizeof text);
  return text;
}

void CopyToSender(SenderRecord& sender, const AppPrefs& prefs) {
  std::memcpy(sender.name, prefs.userName, sizeof sender.name - 1);
  sender.name[sizeof sender.name - 1] = '\0';
  std::memcpy(sender.postalCode, prefs.postalCode, sizeof sender.postalCode);
  std::memcpy(sender.address, prefs.address, sizeof sender.address);
  std::memcpy(sender.company, prefs.company, sizeof sender.company);
  std::memcpy(sender.department, prefs.department, sizeof sender.department);
  std::memcpy(sender.tel, prefs.tel[kTelSlot], sizeof sender.tel);
  std::memcpy(sender.fax, prefs.tel[kFaxSlot], sizeof sender.fax);
}

}  // namespace

BEGIN_MESSAGE_MAP(CUserInfoDlg, CHelpDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_USER_TEL, IDC_USER_OTHER, OnContactChanged)
END_MESSAGE_MAP()

CUserInfoDlg::CUserInfoDlg(CWnd* parent) : CHelpDialog(IDD_USER_INFO, parent, ShowProgramHelp) {}

const DWORD* CUserInfoDlg::HelpPairs() const { return kUserInfoHelp; }

BOOL CUserInfoDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  struct Limit {
    int control;
    int length;
  };
  for (Limit limit : {Limit{IDC_USER_COMPANY, 79}, Limit{IDC_USER_DEPARTMENT, 79}, Limit{IDC_USER_POSTAL_CODE, 19},
                      Limit{IDC_USER_ADDRESS, 191}, Limit{IDC_USER_BIRTHDAY, 10}}) {
    ::SendDlgItemMessageA(m_hWnd, limit.control, EM_LIMITTEXT, WPARAM(limit.length), 0);
  }
  for (const ContactField& field : kContacts) ::SendDlgItemMessageA(m_hWnd, field.control, EM_LIMITTEXT, 63, 0);
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr) return TRUE;
  SetDlgItemText(IDC_USER_NAME, FieldText(prefs->userName).c_str());
  SetDlgItemText(IDC_USER_COMPANY, FieldText(prefs->company).c_str());
  SetDlgItemText(IDC_USER_DEPARTMENT, FieldText(prefs->department).c_str());
  SetDlgItemText(IDC_USER_POSTAL_CODE, FieldText(prefs->postalCode).c_str());
  SetDlgItemText(IDC_USER_ADDRESS, FieldText(prefs->address).c_str());
  if (prefs->birthday[0] != 0) {
    char birthday[32];
    std::snprintf(birthday, sizeof birthday, "%04d.%02d.%02d", prefs->birthday[0], prefs->birthday[1], prefs->birthday[2]);
    SetDlgItemText(IDC_USER_BIRTHDAY, birthday);
  }
  for (int k = 0; k < kContactCount; ++k) {
    std::string text;
    for (int slot = 0; slot < 8; ++slot) {
      if (prefs->telType[slot] == kContacts[k].typeCode) text = Trimmed(FieldText(prefs->tel[slot]));
    }
    SetDlgItemText(kContacts[k].control, text.c_str());
  }
  return TRUE;
}

void CUserInfoDlg::OnContactChanged(UINT id) {
  for (int k = 0; k < kContactCount; ++k) {
    if (kContacts[k].control == int(id)) m_contacts[k] = Trimmed(Text(this, int(id)));
  }
}

void CUserInfoDlg::OnOK() {
  std::string birthdayText = Trimmed(Text(this, IDC_USER_BIRTHDAY));
  CalendarDate birthday{0, 0, 0};
  if (!birthdayText.empty() &&
      !ParseBirthDate(birthdayText, EraTable(), LocalDateOf(ClockSeconds()), &birthday)) {
    ::MessageBoxA(m_hWnd, "日付の設定に矛盾があります。\n日付を修正してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string postalCode;
  switch (CheckPostalCode(Text(this, IDC_USER_POSTAL_CODE), &postalCode)) {
    case PostalCodeCheck::kValid:
      break;
    case PostalCodeCheck::kBadFormat:
      MessageBeep(0);
      ::MessageBoxA(m_hWnd, "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）", "警告", MB_OK | MB_ICONEXCLAMATION);
      return;
    case PostalCodeCheck::kBadCharacter:
      MessageBeep(0);
      ::MessageBoxA(m_hWnd, "７桁郵便番号が誤っています。(無効文字)", "警告", MB_OK | MB_ICONEXCLAMATION);
      return;
  }
  auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr) {
    EndDialog(IDOK);
    return;
  }
  prefs->birthday[0] = uint16_t(birthday.year);
  prefs->birthday[1] = uint16_t(birthday.month);
  prefs->birthday[2] = uint16_t(birthday.day);
  StoreField(prefs->company, Text(this, IDC_USER_COMPANY));
  StoreField(prefs->department, Text(this, IDC_USER_DEPARTMENT));
  StoreField(prefs->postalCode, postalCode);
  StoreField(prefs->address, Text(this, IDC_USER_ADDRESS));
  for (int k = 0; k < kContactCount; ++k) {
    prefs->telType[k] = kContacts[k].typeCode;
    StoreField(prefs->tel[k], m_contacts[k]);
  }

  if (auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr()); data != nullptr) {
    std::string name = FieldText(prefs->userName);
    SenderRecord* sender = nullptr;
    const char* question = nullptr;
    for (SenderRecord& candidate : data->senders) {
      if (FieldText(candidate.name) == name) {
        sender = &candidate;
        question = "を利用者情報の内容で更新します。よろしいですか？";
        break;
      }
    }
    if (sender == nullptr) {
      for (SenderRecord& candidate : data->senders) {
        if (candidate.name[0] == '\0') {
          sender = &candidate;
          question = "に利用者情報の内容を設定します。よろしいですか？";
          break;
        }
      }
    }
    if (sender != nullptr) {
      std::string text = "差出人" + name + question;
      if (::MessageBoxA(m_hWnd, text.c_str(), CMainWnd::GetAppTitle(), MB_YESNO) == IDYES) CopyToSender(*sender, *prefs);
    }
  }
  EndDialog(IDOK);
}
