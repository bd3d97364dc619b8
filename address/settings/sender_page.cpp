#include "address/settings/sender_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "address/data/text_fields.h"
#include "address/entry/entry_ids.h"
#include "address/entry/postal_code.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "postal/postdic7.h"

namespace {

// What the lookups read of their fields.
constexpr int kCodeLookupBytes = 19;
constexpr int kAddressLookupBytes = 511;
constexpr int kLongestCode = 8;

// The address and the affiliation take line breaks.
constexpr DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLookupListStyle = LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_BORDER;

DialogTemplate PageTemplate(const SenderPageIds& ids) {
  static const char* const kJointLabels[kSenderJointNames] = {"連名1(&1)：", "連名2(&2)：", "連名3(&3)：",
                                                              "連名4(&4)：", "連名5(&5)：", "連名6(&6)："};
  std::vector<DialogItemTemplate> items = {
      {kStatic, "Static", "氏名(&N)：", SS_LEFT, 6, 8, 48, 8},
      {int(ids.name), "Edit", "", kEdit, 56, 6, 140, 12},
      {int(ids.printCompany), "Button", "会社名(&C)", kCheck, 6, 23, 48, 10},
      {int(ids.company), "Edit", "", kEdit, 56, 22, 206, 12},
      {kStatic, "Static", "所属(&G)：", SS_LEFT, 6, 40, 48, 8},
      {int(ids.affiliation), "Edit", "", kMultiLine, 56, 38, 206, 22},
      {kStatic, "Static", "〒(&Z)：", SS_LEFT, 6, 66, 48, 8},
      {int(ids.postalCode), "Edit", "", kEdit, 56, 64, 44, 12},
      {int(ids.zipLookup), "Button", "▼", kPush, 102, 64, 12, 12},
      {kStatic, "Static", "住所(&D)：", SS_LEFT, 6, 82, 48, 8},
      {int(ids.address), "Edit", "", kMultiLine, 56, 80, 206, 32},
      {int(ids.addressLookup), "Button", "▼", kPush, 264, 80, 12, 12},
      {kStatic, "Static", "TEL(&T)：", SS_LEFT, 6, 120, 48, 8},
      {int(ids.tel), "Edit", "", kEdit, 56, 118, 84, 12},
      {kStatic, "Static", "FAX(&F)：", SS_LEFT, 150, 120, 34, 8},
      {int(ids.fax), "Edit", "", kEdit, 186, 118, 90, 12},
  };
  for (int n = 0; n < kSenderJointNames; ++n) {
    const bool left = n % 2 == 0;
    const short y = short(136 + 16 * (n / 2));
    items.push_back({kStatic, "Static", kJointLabels[n], SS_LEFT, short(left ? 6 : 150), short(y + 2), short(left ? 48 : 34), 8});
    items.push_back({int(ids.jointNames[n]), "Edit", "", kEdit, short(left ? 56 : 186), y, short(left ? 84 : 90), 12});
  }
  // Last, so that it lies over the fields it covers while it is shown.
  items.push_back({int(ids.lookupList), "ListBox", "", kLookupListStyle, 56, 112, 206, 52, 0, true});
  return DialogTemplate{kPage, 0, 0, 282, 186, "", std::move(items), "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};
}

const DialogTemplate kPage1 = PageTemplate(kSenderPage1Ids);
const DialogTemplate kPage2 = PageTemplate(kSenderPage2Ids);

// The page's edits, the limits of their texts in bytes and whether the input method opens on
// them; the joint names follow in the order of the record.
struct EditField {
  UINT SenderPageIds::*id;
  int limit;
  int imeOnFocus;
};
constexpr EditField kEditFields[] = {
    {&SenderPageIds::name, 31, 1},    {&SenderPageIds::company, 79, 1},     {&SenderPageIds::postalCode, 8, 0},
    {&SenderPageIds::affiliation, 79, 1}, {&SenderPageIds::address, 191, 1}, {&SenderPageIds::tel, 63, 0},
    {&SenderPageIds::fax, 63, 0},
};
constexpr int kJointNameLimit = 31;

// A stored text as the field shows it: within the field, cut at a character to the field's
// limit (the record comes from the file and need not end within its field).
template <size_t N>
std::string Shown(const char (&field)[N]) {
  return CutAtCharacter(FieldText(field), N - 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSenderPage1, CSettingsPage)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CSenderPage1::CSenderPage1() : CSenderPage1(&kPage1, kSenderPage1Ids, 0) {}

CSenderPage1::CSenderPage1(const DialogTemplate* page, const SenderPageIds& ids, int index)
    : CSettingsPage(page), m_ids(ids), m_index(index) {}

CSenderPage2::CSenderPage2() : CSenderPage1(&kPage2, kSenderPage2Ids, 1) {}

BOOL CSenderPage1::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lookupList.SubclassDlgItem(m_ids.lookupList, this);
  m_lookupList.ShowWindow(SW_HIDE);
  int n = 0;
  for (const EditField& field : kEditFields) {
    CReadingEdit& edit = m_edits[n++];
    edit.SubclassDlgItem(m_ids.*field.id, this);
    edit.SetLimitText(UINT(field.limit));
    edit.SetInputMode(field.imeOnFocus, kHiraganaConversion, 1);
  }
  for (UINT id : m_ids.jointNames) {
    CReadingEdit& edit = m_edits[n++];
    edit.SubclassDlgItem(id, this);
    edit.SetLimitText(kJointNameLimit);
    edit.SetInputMode(1, kHiraganaConversion, 1);
  }
  Load();
  return TRUE;
}

void CSenderPage1::Load() {
  if (m_prefs == nullptr) return;
  const SenderRecord& sender = m_prefs->senders[m_index];
  SetDlgItemText(int(m_ids.name), Shown(sender.name).c_str());
  SetDlgItemText(int(m_ids.postalCode), Shown(sender.postalCode).c_str());
  SetDlgItemText(int(m_ids.address), Shown(sender.address).c_str());
  SetDlgItemText(int(m_ids.company), Shown(sender.company).c_str());
  SetDlgItemText(int(m_ids.affiliation), Shown(sender.department).c_str());
  SetDlgItemText(int(m_ids.tel), Shown(sender.tel).c_str());
  SetDlgItemText(int(m_ids.fax), Shown(sender.fax).c_str());
  for (int n = 0; n < kSenderJointNames; ++n) SetDlgItemText(int(m_ids.jointNames[n]), Shown(sender.jointNames[n]).c_str());
  CheckDlgButton(int(m_ids.printCompany), sender.printCompany != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CSenderPage1::SaveToPrefs(DataPrefs& prefs) {
  SenderRecord sender = prefs.senders[m_index];
  StoreField(sender.name, LPCSTR(Text(m_ids.name)));
  StoreField(sender.postalCode, LPCSTR(Text(m_ids.postalCode)));
  StoreField(sender.address, LPCSTR(Text(m_ids.address)));
  StoreField(sender.company, LPCSTR(Text(m_ids.company)));
  StoreField(sender.department, LPCSTR(Text(m_ids.affiliation)));
  StoreField(sender.tel, LPCSTR(Text(m_ids.tel)));
  StoreField(sender.fax, LPCSTR(Text(m_ids.fax)));
  for (int n = 0; n < kSenderJointNames; ++n) StoreField(sender.jointNames[n], LPCSTR(Text(m_ids.jointNames[n])));
  sender.printCompany = IsDlgButtonChecked(int(m_ids.printCompany)) == BST_CHECKED ? 1 : 0;
  prefs.senders[m_index] = sender;
}

BOOL CSenderPage1::Validate() {
  if (const char* error = PostalCodeError(LPCSTR(Text(m_ids.postalCode)))) {
    Warn(error);
    return FALSE;
  }
  return TRUE;
}

void CSenderPage1::NormalizePostalCode() {
  const std::string text = LPCSTR(Text(m_ids.postalCode));
  const std::string normal = ::NormalizePostalCode(text);
  if (normal != text) SetDlgItemText(int(m_ids.postalCode), normal.c_str());
}

CString CSenderPage1::Text(UINT id) const {
  CString text;
  GetDlgItemText(int(id), text);
  return text;
}

void CSenderPage1::Warn(const char* text) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(m_hWnd, text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CSenderPage1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (lParam == 0 && code == 0) {
    switch (id) {
      case kSenderSurfaceClicked: HideList(); return TRUE;
      case kLookupTakeCommand: OnTakeLine(); return TRUE;
      case kLookupTabCommand: OnListTab(); return TRUE;
      case kLookupEscapeCommand: OnListEscape(); return TRUE;
      default: break;
    }
  }
  if (id == m_ids.zipLookup && code == BN_CLICKED) {
    OnCodeToAddress();
    return TRUE;
  }
  if (id == m_ids.addressLookup && code == BN_CLICKED) {
    OnAddressToCode();
    return TRUE;
  }
  if (id == m_ids.lookupList && code == LBN_KILLFOCUS) {
    OnListKillFocus();
    return TRUE;
  }
  if (id == m_ids.postalCode && code == EN_KILLFOCUS) NormalizePostalCode();
  return CSettingsPage::OnCommand(wParam, lParam);
}

void CSenderPage1::OnLButtonDown(UINT, CPoint) {
  HideList();
  Default();
}

void CSenderPage1::OnLButtonDblClk(UINT, CPoint) {
  HideList();
  Default();
}

// Lookups.

bool CSenderPage1::DictionaryReady() {
  if (m_loadDictionary != nullptr && !IsZipDictionaryLoaded()) m_loadDictionary();
  return IsZipDictionaryLoaded() != 0;
}

void CSenderPage1::OnCodeToAddress() {
  if (!DictionaryReady()) return;
  const std::string code = std::string(LPCSTR(Text(m_ids.postalCode))).substr(0, kCodeLookupBytes);
  if (code.empty()) {
    ::SetFocus(::GetDlgItem(m_hWnd, int(m_ids.postalCode)));
    return;
  }
  if (m_lookupList.IsWindowVisible()) {
    HideList();
    return;
  }
  if (code.size() > size_t(kLongestCode)) {
    Warn("７桁郵便番号が誤っています。");
    return;
  }
  if (code.find_first_not_of("0123456789-") != std::string::npos) {
    Warn("７桁郵便番号が誤っています。(無効文字)");
    return;
  }
  m_listServesAddress = true;
  PlaceList(m_ids.address);
  char buffer[kCodeLookupBytes + 1] = {};
  std::memcpy(buffer, code.data(), code.size());
  int found;
  {
    CWaitCursor wait;
    found = ZipAdr_Search_LB7(m_lookupList.m_hWnd, buffer);
  }
  if (found > 0)
    ShowList();
  else
    MessageBoxA(m_hWnd, "指定された郵便番号の住所は\n見つかりませんでした。", "郵便番号検索", MB_OK | MB_ICONINFORMATION);
}

void CSenderPage1::OnAddressToCode() {
  if (!DictionaryReady()) return;
  const std::string address = std::string(LPCSTR(Text(m_ids.address))).substr(0, kAddressLookupBytes);
  if (address.empty()) {
    ::SetFocus(::GetDlgItem(m_hWnd, int(m_ids.address)));
    return;
  }
  if (m_lookupList.IsWindowVisible()) {
    HideList();
    return;
  }
  m_listServesAddress = false;
  PlaceList(m_ids.postalCode);
  char buffer[kAddressLookupBytes + 1] = {};
  std::memcpy(buffer, address.data(), address.size());
  int found;
  {
    CWaitCursor wait;
    found = AdrZip_Search_LB7(m_lookupList.m_hWnd, buffer);
  }
  if (found > 0)
    ShowList();
  else if (found == 0)
    MessageBoxA(m_hWnd, "指定された住所の郵便番号は\n見つかりませんでした。", "郵便番号検索", MB_OK | MB_ICONINFORMATION);
}

void CSenderPage1::PlaceList(UINT below) {
  auto rectOf = [this](UINT id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(m_hWnd, int(id)), &r);
    ScreenToClient(&r);
    return r;
  };
  const RECT address = rectOf(m_ids.address);
  const RECT top = rectOf(below);
  const RECT bottom = rectOf(m_ids.jointNames[3]);
  ::SetWindowPos(m_lookupList.m_hWnd, HWND_TOP, address.left, top.bottom, address.right - address.left,
                 std::max<int>(bottom.bottom - top.bottom, 24), SWP_NOACTIVATE);
}

void CSenderPage1::ShowList() {
  m_lookupList.ShowWindow(SW_SHOW);
  m_lookupList.SetFocus();
}

void CSenderPage1::HideList() {
  if (m_lookupList.m_hWnd != 0 && m_lookupList.IsWindowVisible()) m_lookupList.ShowWindow(SW_HIDE);
}

void CSenderPage1::OnTakeLine() {
  const int line = m_lookupList.GetCurSel();
  if (line == LB_ERR) return;
  CString text;
  m_lookupList.GetText(line, text);
  const std::string candidate = LPCSTR(text);
  HWND postal = ::GetDlgItem(m_hWnd, int(m_ids.postalCode));
  HWND address = ::GetDlgItem(m_hWnd, int(m_ids.address));
  HideList();
  // The fields take what fits them, cut at a character.
  ::SetWindowTextA(postal, CutAtCharacter(CandidateCode(candidate), kLongestCode).c_str());
  HWND target = postal;
  if (m_listServesAddress) {
    ::SetWindowTextA(address, CutAtCharacter(CandidateAddress(candidate), sizeof(SenderRecord::address) - 1).c_str());
    target = address;
  }
  ::SetFocus(target);
  ::SendMessageA(target, EM_SETSEL, 0, -1);
}

void CSenderPage1::OnListTab() {
  HWND field = ::GetDlgItem(m_hWnd, int(m_listServesAddress ? m_ids.address : m_ids.postalCode));
  ::SetFocus(field);
  const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (HWND next = ::GetNextDlgTabItem(::GetParent(m_hWnd), field, back ? TRUE : FALSE)) ::SetFocus(next);
}

void CSenderPage1::OnListEscape() {
  ::SetFocus(::GetDlgItem(m_hWnd, int(m_listServesAddress ? m_ids.address : m_ids.postalCode)));
}

void CSenderPage1::OnListKillFocus() {
  HWND focus = ::GetFocus();
  // The "▼" buttons toggle the list themselves.
  if (focus != 0 &&
      (focus == ::GetDlgItem(m_hWnd, int(m_ids.zipLookup)) || focus == ::GetDlgItem(m_hWnd, int(m_ids.addressLookup))))
    return;
  HideList();
}
