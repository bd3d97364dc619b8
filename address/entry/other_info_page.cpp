#include "address/entry/other_info_page.h"
#include "util/records/field_text.h"

#include <cstring>
#include <string>

#include "address/data/display_items.h"
#include "address/entry/entry_ids.h"
#include "platform/base/message_box.h"

namespace {

constexpr UINT kClassCombos[3] = {IDC_CLASS_1, IDC_CLASS_2, IDC_CLASS_3};
constexpr const char* kHonorifics[] = {"様", "殿", "御中", "行", "宛", "先生", "係", "君",
                                       "くん", "さん", "ちゃん", "各位", "大兄", "尊台", "無し"};
constexpr char kDuplicateClasses[] = "分類が重複しています。\n";

template <size_t N>
void CopyField(char (&field)[N], const CString& text) {
  std::memset(field, 0, N);
  std::strncpy(field, LPCSTR(text), N - 1);
}

}  // namespace

COtherInfoPage::COtherInfoPage() : CEntryPage(IDD_OTHER_INFO_PAGE) {}

BOOL COtherInfoPage::OnInitDialog() {
  CEntryPage::OnInitDialog();
  m_honorific.SubclassDlgItem(IDC_HONORIFIC, this);
  m_maidenName.SubclassDlgItem(IDC_MAIDEN_NAME, this);
  m_notes.SubclassDlgItem(IDC_NOTES, this);
  for (const char* honorific : kHonorifics) m_honorific.AddString(honorific);
  m_honorific.LimitText(GetItemMaxLength(60));
  m_maidenName.SetLimitText(UINT(GetItemMaxLength(1044)));
  m_notes.SetLimitText(UINT(GetItemMaxLength(58)));
  LoadFields();
  return TRUE;
}

BOOL COtherInfoPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  for (int slot = 0; slot < 3; ++slot)
    if (id == kClassCombos[slot] && code == CBN_SELCHANGE) {
      OnClassChanged(slot);
      return TRUE;
    }
  if ((id == IDC_ADDRESSEE_HOME || id == IDC_ADDRESSEE_WORK) && code == BN_CLICKED) {
    OnAddressee(id == IDC_ADDRESSEE_WORK);
    return TRUE;
  }
  if (id == IDC_NOTES && code == EN_SETFOCUS) {
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0)
      ::PostMessageA(main->m_hWnd, WM_MAIN_SETDIALOGWINDOW, 1, lParam);
  }
  return CEntryPage::OnCommand(wParam, lParam);
}

void COtherInfoPage::Refuse(const char* text) { MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

void COtherInfoPage::LoadFields() {
  if (m_record == nullptr) return;
  const int ime = g_entryForm == 2 ? 0 : 1;
  m_honorific.SetInputMode(ime, kHiraganaConversion, 1);
  m_maidenName.SetInputMode(ime, kHiraganaConversion, 1);
  m_notes.SetInputMode(ime, kHiraganaConversion, 1);
  if (m_host != nullptr) {
    for (int slot = 0; slot < 3; ++slot) {
      const DWORD id = DWORD(m_record->classes[slot]);
      const std::vector<ClassEntry>& table = m_host->ClassTable();
      for (const ClassEntry& entry : table)
        if (id != 0 && entry.id == id) {
          ::SendMessageA(::GetDlgItem(m_hWnd, int(kClassCombos[slot])), CB_SELECTSTRING, WPARAM(-1),
                         LPARAM(entry.name.c_str()));
          break;
        }
    }
  }
  CheckAddressee(m_record->addressee != 0);
  const std::string honorific = FieldText(m_record->honorific);
  int line = -1;
  if (!honorific.empty()) {
    for (int i = 0; i < m_honorific.GetCount(); ++i) {
      CString text;
      m_honorific.GetLBText(i, text);
      if (honorific == LPCSTR(text)) line = i;
    }
  } else {
    line = m_honorific.FindStringExact(-1, g_entryForm == 2 ? "無し" : "様");
  }
  m_honorific.SetCurSel(line);
  if (line < 0) m_honorific.SetWindowText(honorific.c_str());
  m_maidenName.SetWindowText(FieldText(m_record->maidenName).c_str());
  m_notes.SetWindowText(FieldText(m_record->notes).c_str());
}

long COtherInfoPage::SelectedClass(int slot) const {
  HWND combo = ::GetDlgItem(m_hWnd, int(kClassCombos[slot]));
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (line < 0) return -1;
  const long index = long(::SendMessageA(combo, CB_GETITEMDATA, WPARAM(line), 0));
  if (m_host == nullptr || index < 0 || size_t(index) >= m_host->ClassTable().size()) return 0;
  return long(m_host->ClassTable()[size_t(index)].id);
}

BOOL COtherInfoPage::SaveFields() {
  DWORD ids[3];
  for (int slot = 0; slot < 3; ++slot) {
    ids[slot] = m_host != nullptr ? m_host->SavedClass()[slot] : 0;
    if (const long chosen = SelectedClass(slot); chosen >= 0) ids[slot] = DWORD(chosen);
    m_record->classes[slot] = int32_t(ids[slot]);
  }
  if ((ids[0] != 0 && (ids[0] == ids[1] || ids[0] == ids[2])) || (ids[1] != 0 && ids[1] == ids[2])) {
    Refuse(kDuplicateClasses);
    return FALSE;
  }
  m_record->addressee = ::SendMessageA(::GetDlgItem(m_hWnd, int(IDC_ADDRESSEE_WORK)), BM_GETCHECK, 0, 0) == BST_CHECKED;
  CString honorific;
  m_honorific.GetWindowText(honorific);
  if (honorific.IsEmpty()) honorific = "無し";
  CopyField(m_record->honorific, honorific);
  CString text;
  m_maidenName.GetWindowText(text);
  CopyField(m_record->maidenName, text);
  m_notes.GetWindowText(text);
  CopyField(m_record->notes, text);
  return TRUE;
}

void COtherInfoPage::OnClassChanged(int slot) {
  if (m_host == nullptr) return;
  const long chosen = SelectedClass(slot);
  if (chosen < 0) return;
  DWORD* saved = m_host->SavedClass();
  saved[slot] = DWORD(chosen);
  m_host->RefillClassCombosForKind();
  for (int other = 0; other < 3; ++other)
    if (other != slot && chosen != 0 && saved[other] == DWORD(chosen)) {
      Refuse(kDuplicateClasses);
      ::SetFocus(::GetDlgItem(m_hWnd, int(kClassCombos[slot])));
      return;
    }
}

void COtherInfoPage::CheckAddressee(bool work) {
  ::SendMessageA(::GetDlgItem(m_hWnd, int(IDC_ADDRESSEE_HOME)), BM_SETCHECK, work ? BST_UNCHECKED : BST_CHECKED, 0);
  ::SendMessageA(::GetDlgItem(m_hWnd, int(IDC_ADDRESSEE_WORK)), BM_SETCHECK, work ? BST_CHECKED : BST_UNCHECKED, 0);
}

void COtherInfoPage::OnAddressee(bool work) {
  CheckAddressee(work);
  const bool tabStop = m_host != nullptr && m_host->AddresseeIsInputItem();
  for (UINT id : {IDC_ADDRESSEE_HOME, IDC_ADDRESSEE_WORK}) {
    HWND button = ::GetDlgItem(m_hWnd, int(id));
    LONG style = ::GetWindowLongA(button, GWL_STYLE) & ~LONG(WS_TABSTOP);
    if (tabStop && (id == IDC_ADDRESSEE_WORK) == work) style |= LONG(WS_TABSTOP);
    ::SetWindowLongA(button, GWL_STYLE, style);
  }
}
