#include "address/entry/address_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "address/data/prefs_tables.h"
#include "address/data/text_fields.h"
#include "address/entry/entry_ids.h"
#include "address/entry/postal_code.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/message_box.h"
#include "platform/base/text_compare.h"
#include "postal/postdic7.h"

namespace {

MapOpener g_mapOpener = nullptr;

// What the lookups read of their fields.
constexpr int kPostalLookupBytes = 19;
constexpr int kAddressLookupBytes = 511;

std::string TrimmedLeft(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <size_t N>
void CopyField(char (&field)[N], const CString& text) {
  std::memset(field, 0, N);
  std::strncpy(field, LPCSTR(text), N - 1);
}

}  // namespace

void SetMapOpener(MapOpener opener) { g_mapOpener = opener; }

BEGIN_MESSAGE_MAP(CAdrsPage, CEntryPage)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CAdrsPage::CAdrsPage(UINT templateId, AddressPageControls controls)
    : CEntryPage(templateId), m_controls(std::move(controls)) {}

BOOL CAdrsPage::OnInitDialog() {
  CEntryPage::OnInitDialog();
  if (m_controls.candidates != 0) {
    m_candidateList.SubclassDlgItem(m_controls.candidates, this);
    m_candidateList.ShowWindow(SW_HIDE);
  }
  if (m_controls.otherValue != 0) {
    m_otherValueEdit.SubclassDlgItem(m_controls.otherValue, this);
    m_otherValueEdit.SetLimitText(kPhoneWidth - 1);
  }
  for (const DedicatedPhoneField& field : m_controls.dedicated)
    ::SendMessageA(::GetDlgItem(m_hWnd, int(field.edit)), EM_LIMITTEXT, kPhoneWidth - 1, 0);
  if (m_controls.postalEdit != 0 && m_controls.japaneseLayout)
    ::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.postalEdit)), EM_LIMITTEXT, 8, 0);
  m_phoneTypes.clear();
  if (const DataPrefs* prefs = CurrentDataPrefs())
    for (const TelTypeItem& item : TelTypeTable(*prefs))
      if (item.key != 0) m_phoneTypes.push_back(item);
  return TRUE;
}

BOOL CAdrsPage::PreTranslateMessage(MSG* msg) {
  if (m_controls.japaneseLayout && m_host != nullptr && m_host->PreTranslatePageMessage(msg)) return TRUE;
  return CEntryPage::PreTranslateMessage(msg);
}

char (&CAdrsPage::PostalField())[20] { return m_controls.workSide ? m_record->companyPostalCode : m_record->postalCode; }
char (&CAdrsPage::AddressField())[192] { return m_controls.workSide ? m_record->companyAddress : m_record->address; }
PhoneSlotsData CAdrsPage::StoredPhones() const {
  return m_controls.workSide ? WorkPhonesOf(*m_record) : HomePhonesOf(*m_record);
}

CString CAdrsPage::ItemText(UINT id) const {
  CString text;
  if (id != 0) GetDlgItemText(int(id), text);
  return text;
}

void CAdrsPage::Refuse(const char* text, UINT icon, const char* caption) {
  MessageBoxA(m_hWnd, text, caption, MB_OK | icon);
}

void CAdrsPage::PostFocusNotice(HWND edit) {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0)
    ::PostMessageA(main->m_hWnd, WM_MAIN_SETDIALOGWINDOW, 1, LPARAM(edit));
}

BOOL CAdrsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  const AddressPageControls& c = m_controls;
  if (lParam == 0 && code == 0) {
    switch (id) {
      case kLookupTakeCommand: OnLookupEnter(); return TRUE;
      case kLookupTabCommand: OnLookupTab(); return TRUE;
      case kLookupEscapeCommand: OnLookupEscape(); return TRUE;
      case kForwardUpCommand: StepTypeCombo(-1); return TRUE;
      case kForwardDownCommand: StepTypeCombo(1); return TRUE;
      default: break;
    }
  }
  if (id != 0 && id == c.zipLookup && code == BN_CLICKED) {
    OnZipToAddress();
    return TRUE;
  }
  if (id != 0 && id == c.addressLookup && code == BN_CLICKED) {
    OnAddressToZip();
    return TRUE;
  }
  if (id != 0 && id == c.candidates && code == LBN_KILLFOCUS) {
    OnLookupKillFocus();
    return TRUE;
  }
  if (id != 0 && id == c.postalEdit && code == EN_KILLFOCUS && c.japaneseLayout) NormalizePostalCodeField();
  if (id != 0 && id == c.addressEdit) {
    if (code == EN_CHANGE) UpdateMapButton();
    if (code == EN_SETFOCUS) PostFocusNotice(HWND(lParam));
  }
  if (id != 0 && id == c.mapButton && code == BN_CLICKED) {
    const CString address = ItemText(c.addressEdit);
    if (g_mapOpener != nullptr && !address.IsEmpty()) g_mapOpener(m_host, this, LPCSTR(address));
    return TRUE;
  }
  if (id != 0 && id == c.otherSlots && code == CBN_SELCHANGE) {
    ShowSlot(SelectedSlot());
    return TRUE;
  }
  if (id != 0 && ((id == c.otherType && code == CBN_KILLFOCUS) || (id == c.otherValue && code == EN_KILLFOCUS))) {
    // Moving between the type and the number is part of one entry.
    HWND focus = ::GetFocus();
    HWND type = ::GetDlgItem(m_hWnd, int(c.otherType));
    HWND value = ::GetDlgItem(m_hWnd, int(c.otherValue));
    const bool between = focus != 0 && (focus == type || focus == value || ::IsChild(type, focus));
    if (!between) CommitOtherPhone();
  }
  for (const DedicatedPhoneField& field : c.dedicated) {
    if (id == field.edit && code == EN_CHANGE) PushButtons();
    if (field.button != 0 && id == field.button && code == BN_CLICKED) {
      OnPhoneButton(field);
      return TRUE;
    }
  }
  return CEntryPage::OnCommand(wParam, lParam);
}

void CAdrsPage::OnLButtonDown(UINT, CPoint) {
  CloseCandidates();
  Default();
}

void CAdrsPage::OnLButtonDblClk(UINT, CPoint) {
  CloseCandidates();
  Default();
}

void CAdrsPage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  for (const DedicatedPhoneField& field : m_controls.dedicated) {
    if (field.button == 0 || UINT(id) != field.button) continue;
    switch (field.kind) {
      case kMailKind: m_fieldHelper.DrawMailButton(item); return;
      case kUrlKind: m_fieldHelper.DrawUrlButton(item); return;
      default: m_fieldHelper.DrawDialButton(item); return;
    }
  }
  Default();
}

void CAdrsPage::OnPhoneButton(const DedicatedPhoneField& field) {
  const CString text = ItemText(field.edit);
  switch (field.kind) {
    case kMailKind: m_fieldHelper.SendMail(LPCSTR(text), m_hWnd); break;
    case kUrlKind: m_fieldHelper.OpenUrl(LPCSTR(text), m_hWnd); break;
    default: m_fieldHelper.Dial(LPCSTR(text), m_hWnd); break;
  }
}

void CAdrsPage::PushButtons() {
  for (const DedicatedPhoneField& field : m_controls.dedicated)
    if (field.button != 0)
      ::EnableWindow(::GetDlgItem(m_hWnd, int(field.button)), ItemText(field.edit).IsEmpty() ? FALSE : TRUE);
}

void CAdrsPage::UpdateMapButton() {
  if (m_controls.mapButton == 0 || m_controls.addressEdit == 0) return;
  // There is no map program here: the web map is always offered while there is an address.
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.mapButton)),
               ItemText(m_controls.addressEdit).IsEmpty() ? SW_HIDE : SW_SHOW);
}

// Postal code and address.

void CAdrsPage::LoadPostalAndAddress() {
  if (m_controls.postalEdit != 0) SetDlgItemText(int(m_controls.postalEdit), FieldText(PostalField()).c_str());
  if (m_controls.addressEdit != 0) SetDlgItemText(int(m_controls.addressEdit), FieldText(AddressField()).c_str());
  UpdateMapButton();
}

void CAdrsPage::StorePostalAndAddress() {
  if (m_controls.postalEdit != 0) {
    CString code = ItemText(m_controls.postalEdit);
    if (!m_controls.japaneseLayout) code.Trim();
    CopyField(PostalField(), code);
  }
  if (m_controls.addressEdit != 0) CopyField(AddressField(), ItemText(m_controls.addressEdit));
}

void CAdrsPage::NormalizePostalCodeField() {
  if (m_controls.postalEdit == 0) return;
  const std::string text = LPCSTR(ItemText(m_controls.postalEdit));
  const std::string normal = NormalizePostalCode(text);
  if (normal != text) SetDlgItemText(int(m_controls.postalEdit), normal.c_str());
}

BOOL CAdrsPage::CheckPostalCode() {
  if (m_controls.postalEdit == 0 || !m_controls.japaneseLayout) return TRUE;
  NormalizePostalCodeField();
  if (const char* error = PostalCodeError(LPCSTR(ItemText(m_controls.postalEdit)))) {
    MessageBeep(MB_ICONEXCLAMATION);
    Refuse(error, MB_ICONEXCLAMATION, "警告");
    return FALSE;
  }
  return TRUE;
}

// Lookups.

void CAdrsPage::PlaceCandidates(UINT topEdit) {
  RECT address;
  RECT top;
  RECT bottom;
  ::GetWindowRect(::GetDlgItem(m_hWnd, int(m_controls.addressEdit)), &address);
  ::GetWindowRect(::GetDlgItem(m_hWnd, int(topEdit)), &top);
  ::GetWindowRect(::GetDlgItem(m_hWnd, int(m_controls.lookupBottom != 0 ? m_controls.lookupBottom : topEdit)), &bottom);
  ScreenToClient(&address);
  ScreenToClient(&top);
  ScreenToClient(&bottom);
  const bool underAddress = topEdit == m_controls.addressEdit && m_controls.addressListOffset > 0;
  const int listTop = underAddress ? address.top + m_controls.addressListOffset : top.bottom;
  const int height = std::max(bottom.bottom - listTop, 24);
  ::SetWindowPos(m_candidateList.m_hWnd, HWND_TOP, address.left, listTop, address.right - address.left, height,
                 SWP_NOACTIVATE);
}

void CAdrsPage::OnZipToAddress() {
  if (m_controls.candidates == 0) return;
  if (m_host != nullptr) m_host->LoadZipDictionary();
  if (!IsZipDictionaryLoaded()) return;
  const CString text = ItemText(m_controls.postalEdit);
  HWND postal = ::GetDlgItem(m_hWnd, int(m_controls.postalEdit));
  if (text.IsEmpty()) {
    ::SetFocus(postal);
    return;
  }
  if (m_candidateList.IsWindowVisible()) {
    CloseCandidates();
    return;
  }
  if (text.GetLength() > 8) {
    MessageBeep(MB_ICONEXCLAMATION);
    Refuse("７桁郵便番号が誤っています。", MB_ICONEXCLAMATION, "警告");
    return;
  }
  if (std::string(LPCSTR(text)).find_first_not_of("0123456789-") != std::string::npos) {
    MessageBeep(MB_ICONEXCLAMATION);
    Refuse("７桁郵便番号が誤っています。(無効文字)", MB_ICONEXCLAMATION, "警告");
    return;
  }
  m_lookupMode = 7;
  PlaceCandidates(m_controls.addressEdit);
  char code[kPostalLookupBytes + 1] = {};
  std::strncpy(code, LPCSTR(text), kPostalLookupBytes);
  int found;
  {
    CWaitCursor wait;
    found = ZipAdr_Search_LB7(m_candidateList.m_hWnd, code);
  }
  if (found > 0) {
    ShowCandidates();
  } else {
    Refuse("指定された郵便番号の住所は\n見つかりませんでした。", MB_ICONINFORMATION, "郵便番号検索");
  }
}

void CAdrsPage::OnAddressToZip() {
  if (m_controls.candidates == 0) return;
  if (m_host != nullptr) m_host->LoadZipDictionary();
  if (!IsZipDictionaryLoaded()) return;
  const CString text = ItemText(m_controls.addressEdit);
  if (text.IsEmpty()) {
    ::SetFocus(::GetDlgItem(m_hWnd, int(m_controls.addressEdit)));
    return;
  }
  if (m_candidateList.IsWindowVisible()) {
    CloseCandidates();
    return;
  }
  m_lookupMode = 0;
  PlaceCandidates(m_controls.postalEdit);
  char address[kAddressLookupBytes + 1] = {};
  std::strncpy(address, LPCSTR(text), kAddressLookupBytes);
  int found;
  {
    CWaitCursor wait;
    found = AdrZip_Search_LB7(m_candidateList.m_hWnd, address);
  }
  if (found > 0) {
    ShowCandidates();
  } else {
    Refuse("指定された住所の郵便番号は\n見つかりませんでした。", MB_ICONINFORMATION, "郵便番号検索");
  }
}

void CAdrsPage::ShowCandidates() {
  // The list lies over the other block's combos.
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), SW_HIDE);
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.otherType)), SW_HIDE);
  m_candidateList.ShowWindow(SW_SHOW);
  m_candidateList.SetFocus();
}

void CAdrsPage::CloseCandidates() {
  if (m_candidateList.m_hWnd == 0 || !m_candidateList.IsWindowVisible()) return;
  m_candidateList.ShowWindow(SW_HIDE);
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), SW_SHOW);
  ::ShowWindow(::GetDlgItem(m_hWnd, int(m_controls.otherType)), SW_SHOW);
}

void CAdrsPage::OnLookupEnter() {
  const int line = m_candidateList.GetCurSel();
  if (line == LB_ERR) return;
  CString text;
  m_candidateList.GetText(line, text);
  const std::string candidate = LPCSTR(text);
  const std::string code = CandidateCode(candidate);
  HWND postal = ::GetDlgItem(m_hWnd, int(m_controls.postalEdit));
  HWND address = ::GetDlgItem(m_hWnd, int(m_controls.addressEdit));
  CloseCandidates();
  if (m_lookupMode == 7) {
    const std::string rest = CandidateAddress(candidate);
    ::SetWindowTextA(address, rest.c_str());
    UpdateMapButton();
    ::SetWindowTextA(postal, code.c_str());
    ::SetFocus(address);
    ::SendMessageA(address, EM_SETSEL, 0, -1);
  } else {
    ::SetWindowTextA(postal, code.c_str());
    ::SetFocus(postal);
    ::SendMessageA(postal, EM_SETSEL, 0, -1);
  }
}

void CAdrsPage::OnLookupTab() {
  HWND field = ::GetDlgItem(m_hWnd, int(m_lookupMode == 7 ? m_controls.addressEdit : m_controls.postalEdit));
  ::SetFocus(field);
  const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (HWND next = ::GetNextDlgTabItem(::GetParent(m_hWnd), field, back ? TRUE : FALSE)) ::SetFocus(next);
}

void CAdrsPage::OnLookupEscape() {
  ::SetFocus(::GetDlgItem(m_hWnd, int(m_lookupMode == 7 ? m_controls.addressEdit : m_controls.postalEdit)));
}

void CAdrsPage::OnLookupKillFocus() {
  HWND focus = ::GetFocus();
  // The "▼" buttons close the list themselves: they toggle it.
  if (focus != 0 && (focus == ::GetDlgItem(m_hWnd, int(m_controls.zipLookup)) ||
                     focus == ::GetDlgItem(m_hWnd, int(m_controls.addressLookup))))
    return;
  CloseCandidates();
}

// Phone slots.

void CAdrsPage::LoadPhones() {
  if (m_controls.otherValue != 0) m_otherValueEdit.SetWindowText("");
  m_slots = SplitPhoneSlots(StoredPhones(), m_controls.dedicated, m_controls.slotNames.size(), m_fieldHelper);
  for (size_t i = 0; i < m_controls.dedicated.size(); ++i)
    SetDlgItemText(int(m_controls.dedicated[i].edit), m_slots.dedicated[i].text.c_str());
  FillOtherSlotCombo();
  RefreshPhoneTypes();
  ::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), CB_SETCURSEL, 0, 0);
  ShowSlot(0);
  PushButtons();
}

void CAdrsPage::FillOtherSlotCombo() {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherSlots));
  if (combo == 0) return;
  const int selected = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < m_controls.slotNames.size(); ++i) {
    const PhoneNumber& slot = m_slots.other[i];
    const bool typed = slot.type != 0;
    const bool written = !TrimmedLeft(slot.text).empty();
    const bool used = m_controls.slotMark == SlotMark::kTypeOnly   ? typed
                      : m_controls.slotMark == SlotMark::kTextOnly ? written
                                                                   : typed && written;
    const std::string line = std::string(used ? "●" : "　") + m_controls.slotNames[i];
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(line.c_str()));
  }
  if (selected >= 0) ::SendMessageA(combo, CB_SETCURSEL, WPARAM(selected), 0);
}

int CAdrsPage::SelectedSlot() const {
  const int slot = int(::SendMessageA(::GetDlgItem(m_hWnd, int(m_controls.otherSlots)), CB_GETCURSEL, 0, 0));
  return slot >= 0 && size_t(slot) < m_slots.other.size() ? slot : -1;
}

void CAdrsPage::SelectTypeOf(DWORD type) {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
  for (const TelTypeItem& item : m_phoneTypes) {
    if (item.key != type) continue;
    const std::string name(item.name, strnlen(item.name, sizeof item.name));
    const int line = int(::SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name.c_str())));
    // The exact line: a name that begins another must not pick that other one.
    const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = std::max(line, 0); i < count; ++i) {
      char text[64] = {};
      if (::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) continue;
      ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      if (name == text) {
        ::SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
        return;
      }
    }
    return;
  }
}

void CAdrsPage::ShowSlot(int slot) {
  HWND type = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  if (slot >= 0 && m_slots.other[size_t(slot)].type != 0) {
    m_otherValueEdit.SetWindowText(m_slots.other[size_t(slot)].text.c_str());
    SelectTypeOf(m_slots.other[size_t(slot)].type);
  } else {
    m_otherValueEdit.SetWindowText("");
    ::SendMessageA(type, CB_SETCURSEL, 0, 0);
  }
}

void CAdrsPage::RefreshPhoneTypes() {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  if (combo == 0) return;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < m_phoneTypes.size(); ++i) {
    if (TableSetOf(m_phoneTypes[i].key) != m_tableSet) continue;
    const std::string name(m_phoneTypes[i].name, strnlen(m_phoneTypes[i].name, sizeof m_phoneTypes[i].name));
    const int line = int(::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(name.c_str())));
    ::SendMessageA(combo, CB_SETITEMDATA, WPARAM(line), LPARAM(i));
  }
  // Types of another table set become the set's type of the same name, where it has one.
  auto remap = [&](DWORD& type) {
    if (type == 0 || TableSetOf(type) == m_tableSet) return;
    const TelTypeItem* known = nullptr;
    for (const TelTypeItem& item : m_phoneTypes)
      if (item.key == type) known = &item;
    if (known == nullptr) return;
    for (const TelTypeItem& item : m_phoneTypes)
      if (TableSetOf(item.key) == m_tableSet &&
          CompareCp932Text(item.name, known->name, sizeof item.name, true) == 0)
        type = item.key;
  };
  for (PhoneNumber& number : m_slots.other) remap(number.type);
  for (PhoneNumber& number : m_slots.dedicated) remap(number.type);
  const int slot = SelectedSlot();
  if (!Trimmed(m_otherValueEdit.m_hWnd != 0 ? std::string(LPCSTR(ItemText(m_controls.otherValue))) : "").empty() &&
      slot >= 0)
    SelectTypeOf(m_slots.other[size_t(slot)].type);
  else
    ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

BOOL CAdrsPage::CommitOtherPhone() {
  if (m_committing || m_controls.otherValue == 0) return TRUE;
  const int slot = SelectedSlot();
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  const CString text = ItemText(m_controls.otherValue);
  if (slot < 0) return TRUE;
  if (!text.IsEmpty()) {
    if (line < 0) return TRUE;
    const size_t index = size_t(::SendMessageA(combo, CB_GETITEMDATA, WPARAM(line), 0));
    if (index >= m_phoneTypes.size()) return TRUE;
    m_committing = true;
    const BOOL clean = m_fieldHelper.CheckPhoneDelimiter(LPCSTR(text), m_hWnd, 0, 0, nullptr, 0);
    m_committing = false;
    if (!clean) return FALSE;
    m_slots.other[size_t(slot)] = {LPCSTR(text), m_phoneTypes[index].key};
  } else {
    m_slots.other[size_t(slot)] = {};
    ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
  }
  FillOtherSlotCombo();
  return TRUE;
}

void CAdrsPage::StepTypeCombo(int step) {
  HWND combo = ::GetDlgItem(m_hWnd, int(m_controls.otherType));
  const int count = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  const int line = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  int next;
  if (line < 0)
    next = step < 0 ? 0 : count - 1;
  else
    next = line + step;
  if (next < 0 || next >= count) return;
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(next), 0);
}

BOOL CAdrsPage::BuildPhones(std::vector<PhoneNumber>* list) {
  if (!CommitOtherPhone()) return FALSE;
  for (size_t i = 0; i < m_controls.dedicated.size(); ++i) {
    const CString text = ItemText(m_controls.dedicated[i].edit);
    m_slots.dedicated[i].text = LPCSTR(text);
  }
  // A number the user can see and mend must not hold the delimiter; numbers the page does not
  // show go back as they came.
  for (const PhoneNumber& number : m_slots.dedicated)
    if (!m_fieldHelper.CheckPhoneDelimiter(number.text.c_str(), m_hWnd, 0, 0, nullptr, 0)) return FALSE;
  for (const PhoneNumber& number : m_slots.other)
    if (number.type != 0 && !m_fieldHelper.CheckPhoneDelimiter(number.text.c_str(), m_hWnd, 0, 0, nullptr, 0))
      return FALSE;
  size_t failed = 0;
  switch (BuildPhoneList(m_slots, m_controls.dedicated, m_tableSet, m_fieldHelper, list, &failed)) {
    case PhoneListError::kNone: return TRUE;
    case PhoneListError::kNoTypeForField: {
      char message[160];
      std::snprintf(message, sizeof message, "%sの電話番号の種類が登録されていないため、保存できません。",
                    m_controls.dedicated[failed].label);
      Refuse(message);
      ::SetFocus(::GetDlgItem(m_hWnd, int(m_controls.dedicated[failed].edit)));
      return FALSE;
    }
    case PhoneListError::kTooMany: Refuse("電話番号は８件までしか保存できません。"); return FALSE;
  }
  return FALSE;
}

void CAdrsPage::StorePhones(const std::vector<PhoneNumber>& list) {
  if (m_controls.workSide)
    SetWorkPhones(*m_record, SlotsOfList(list));
  else
    SetHomePhones(*m_record, SlotsOfList(list));
}

void CAdrsPage::LoadForeignAddress(const char (&area)[192], const UINT (&edits)[4]) {
  const ForeignAddress parts = ForeignAddressOf(area);
  const std::string texts[4] = {CutAtCharacter(FieldText(parts.country), sizeof parts.country - 1),
                                CutAtCharacter(FieldText(parts.state), sizeof parts.state - 1),
                                CutAtCharacter(FieldText(parts.city), sizeof parts.city - 1),
                                CutAtCharacter(FieldText(parts.street), sizeof parts.street - 1)};
  for (int i = 0; i < 4; ++i) SetDlgItemText(int(edits[i]), texts[i].c_str());
}

void CAdrsPage::StoreForeignAddress(char (&area)[192], const UINT (&edits)[4]) const {
  ForeignAddress parts{};
  StoreField(parts.country, TrimmedRight(LPCSTR(ItemText(edits[0]))));
  StoreField(parts.state, TrimmedRight(LPCSTR(ItemText(edits[1]))));
  StoreField(parts.city, TrimmedRight(LPCSTR(ItemText(edits[2]))));
  StoreField(parts.street, TrimmedRight(LPCSTR(ItemText(edits[3]))));
  SetForeignAddress(area, parts);
}
