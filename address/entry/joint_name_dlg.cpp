#include "address/entry/joint_name_dlg.h"

#include <cstdio>

#include "address/data/display_items.h"
#include "address/data/era_dates.h"
#include "address/entry/address_help.h"
#include "address/entry/birthday_signs.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_page.h"
#include "platform/base/message_box.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

const char* const kRelations[] = {"妻",   "夫",   "父",   "母",   "長男", "長女", "次男", "次女",
                                  "三男", "三女", "祖父", "祖母", "兄",   "姉",   "妹",   "弟",
                                  "孫",   "叔父", "叔母", "姪",   "甥",   "従兄弟"};
const char* const kHonorifics[] = {"様", "殿",   "御中",   "行き", "宛",   "先生", "係",  "君",
                                   "くん", "さん", "ちゃん", "各位", "大兄", "尊台", "無し"};

constexpr DWORD kDialogTopic = 6056;
DWORD g_helpTable[] = {IDC_JOINT_NAME,      1141, IDC_JOINT_BIRTHDAY,  1142, IDC_JOINT_AGE,     1143,
                       IDC_JOINT_RELATION,  1144, IDC_JOINT_HONORIFIC, 1145, IDC_JOINT_PRINTED, 1146,
                       0,                   0};

// Selects the line equal to the text, or puts the text into the combo's edit.
void ShowInCombo(CComboBox& combo, const std::string& text) {
  combo.SetCurSel(-1);
  const int line = combo.FindStringExact(-1, text.c_str());
  if (line >= 0)
    combo.SetCurSel(line);
  else
    combo.SetWindowText(text.c_str());
}

}  // namespace

std::string JointNameAge(const AddressDate& birthday) {
  return birthday.year == 0 ? std::string() : AgeText(birthday, Today());
}

BEGIN_MESSAGE_MAP(CJointNameDlg, CDialog)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CJointNameDlg::CJointNameDlg(CWnd* parent) : CDialog(IDD_JOINT_NAME, parent) {}

int CJointNameDlg::ParseBirthday(std::string* text, AddressDate* date) {
  *date = {0, 0, 0};
  AddressDate parsed{};
  if (!ParseDateText(text->c_str(), &parsed)) return 0;
  AddressDate era{};
  char letter = 0;
  if (DateToEra(parsed, &era, nullptr, &letter)) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%c%d.%d.%d", letter, era.year, era.month, era.day);
    *text = shown;
  }
  *date = parsed;
  return 1;
}

std::string CJointNameDlg::Text(UINT id) const {
  CString text;
  GetDlgItemText(int(id), text);
  return std::string(LPCSTR(text));
}

BOOL CJointNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_name.SubclassDlgItem(IDC_JOINT_NAME, this);
  m_birthday.SubclassDlgItem(IDC_JOINT_BIRTHDAY, this);
  m_relation.SubclassDlgItem(IDC_JOINT_RELATION, this);
  m_honorific.SubclassDlgItem(IDC_JOINT_HONORIFIC, this);
  const bool japanese = g_entryForm != 2;
  for (CReadingEdit* edit : {&m_name}) edit->SetInputMode(japanese ? 1 : 0, kHiraganaConversion, 1);
  for (CReadingCombo* combo : {&m_relation, &m_honorific}) combo->SetInputMode(japanese ? 1 : 0, kHiraganaConversion, 1);
  m_birthday.SetInputMode(0);
  m_name.SetLimitText(UINT(GetItemMaxLength(0)));
  m_birthday.SetLimitText(UINT(GetItemMaxLength(56)));
  m_relation.LimitText(int(GetItemMaxLength(65)));
  m_honorific.LimitText(int(GetItemMaxLength(64)));
  for (const char* relation : kRelations) m_relation.AddString(relation);
  for (const char* honorific : kHonorifics) m_honorific.AddString(honorific);

  SetDlgItemText(int(IDC_JOINT_NAME), m_entry.name.c_str());
  SetDlgItemText(int(IDC_JOINT_BIRTHDAY), m_entry.birthdayText.c_str());
  SetDlgItemText(int(IDC_JOINT_AGE), m_entry.ageText.c_str());
  m_relation.SetCurSel(-1);
  if (!m_entry.relation.empty()) ShowInCombo(m_relation, m_entry.relation);
  if (m_entry.honorific.empty())
    m_honorific.SetCurSel(japanese ? 0 : m_honorific.FindStringExact(-1, "無し"));
  else
    ShowInCombo(m_honorific, m_entry.honorific);
  CheckDlgButton(int(IDC_JOINT_PRINTED), m_entry.printFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
  UpdateOkButton();
  return TRUE;
}

void CJointNameDlg::UpdateOkButton() {
  GetDlgItem(IDOK)->EnableWindow(Text(IDC_JOINT_NAME).empty() ? FALSE : TRUE);
}

void CJointNameDlg::OnBirthdayKillFocus() {
  SetDlgItemText(int(IDC_JOINT_AGE), "");
  std::string text = Text(IDC_JOINT_BIRTHDAY);
  AddressDate date{};
  if (text.empty() || !ParseBirthday(&text, &date)) return;
  SetDlgItemText(int(IDC_JOINT_BIRTHDAY), text.c_str());
  SetDlgItemText(int(IDC_JOINT_AGE), JointNameAge(date).c_str());
}

BOOL CJointNameDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == IDC_JOINT_NAME && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
    UpdateOkButton();
    return TRUE;
  }
  if (id == IDC_JOINT_BIRTHDAY && code == EN_KILLFOCUS) {
    OnBirthdayKillFocus();
    return TRUE;
  }
  if (id == IDC_JOINT_HELP && code == BN_CLICKED) {
    ShowAddressHelp(m_hWnd, HELP_CONTEXT, kDialogTopic);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CJointNameDlg::OnOK() {
  std::string text = Text(IDC_JOINT_BIRTHDAY);
  AddressDate date{};
  SetDlgItemText(int(IDC_JOINT_AGE), "");
  if (!text.empty()) {
    if (!ParseBirthday(&text, &date)) {
      MessageBeep(MB_OK);
      MessageBoxA(m_hWnd, "生年月日の指定が不正です", "エラー", MB_OK | MB_ICONEXCLAMATION);
      m_birthday.SetFocus();
      return;
    }
    SetDlgItemText(int(IDC_JOINT_BIRTHDAY), text.c_str());
    SetDlgItemText(int(IDC_JOINT_AGE), JointNameAge(date).c_str());
  }
  m_entry.name = Text(IDC_JOINT_NAME);
  m_entry.birthdayText = Text(IDC_JOINT_BIRTHDAY);
  m_entry.birthday = date;
  m_entry.ageText = Text(IDC_JOINT_AGE);
  m_entry.relation = Text(IDC_JOINT_RELATION);
  m_entry.honorific = Text(IDC_JOINT_HONORIFIC);
  m_entry.printFlag = IsDlgButtonChecked(int(IDC_JOINT_PRINTED)) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}

BOOL CJointNameDlg::OnHelpInfo(HELPINFO* info) {
  if (info != nullptr) ShowAddressHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(g_helpTable));
  return TRUE;
}

void CJointNameDlg::OnContextMenu(CWnd* window, CPoint) {
  if (window != nullptr) ShowAddressHelp(window->m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(g_helpTable));
}
