#include "address/entry/postal_lookup_list.h"

#include <algorithm>
#include <cstring>

#include "address/entry/entry_ids.h"
#include "address/entry/postal_code.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/message_box.h"
#include "postal/postdic7.h"
#include "util/records/field_text.h"

namespace {

// What the lookups read of their fields.
constexpr size_t kCodeLookupBytes = 19;
constexpr size_t kAddressLookupBytes = 511;
constexpr size_t kLongestCode = 8;

}  // namespace

void CPostalLookupList::Attach(CWnd* page, const PostalLookupControls& controls) {
  m_page = page;
  m_controls = controls;
  m_list.SubclassDlgItem(m_controls.list, page);
  m_list.ShowWindow(SW_HIDE);
}

HWND CPostalLookupList::Item(UINT id) const { return ::GetDlgItem(m_page->m_hWnd, int(id)); }

CString CPostalLookupList::Text(UINT id) const {
  CString text;
  m_page->GetDlgItemText(int(id), text);
  return text;
}

bool CPostalLookupList::IsOpen() const { return m_list.m_hWnd != 0 && m_list.IsWindowVisible(); }

void CPostalLookupList::ZipToAddress() { Run(true); }

void CPostalLookupList::AddressToZip() { Run(false); }

bool CPostalLookupList::CodeAccepted(const std::string& code) {
  const char* error = nullptr;
  if (code.size() > kLongestCode)
    error = "７桁郵便番号が誤っています。";
  else if (code.find_first_not_of("0123456789-") != std::string::npos)
    error = "７桁郵便番号が誤っています。(無効文字)";
  if (error == nullptr) return true;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(m_page->m_hWnd, error, "警告", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CPostalLookupList::Run(bool servesAddress) {
  const UINT field = servesAddress ? m_controls.postalEdit : m_controls.addressEdit;
  const std::string text =
      std::string(LPCSTR(Text(field))).substr(0, servesAddress ? kCodeLookupBytes : kAddressLookupBytes);
  if (text.empty()) {
    ::SetFocus(Item(field));
    return;
  }
  if (IsOpen()) {
    Close();
    return;
  }
  if (servesAddress && !CodeAccepted(text)) return;
  m_servesAddress = servesAddress;
  Place(servesAddress ? m_controls.addressEdit : m_controls.postalEdit);
  // The searches rewrite the text in place.
  char buffer[kAddressLookupBytes + 1] = {};
  std::memcpy(buffer, text.data(), text.size());
  int found;
  {
    CWaitCursor wait;
    found = servesAddress ? ZipAdr_Search_LB7(m_list.m_hWnd, buffer) : AdrZip_Search_LB7(m_list.m_hWnd, buffer);
  }
  if (found > 0)
    Open();
  else
    MessageBoxA(m_page->m_hWnd,
                servesAddress ? "指定された郵便番号の住所は\n見つかりませんでした。"
                              : "指定された住所の郵便番号は\n見つかりませんでした。",
                "郵便番号検索", MB_OK | MB_ICONINFORMATION);
}

void CPostalLookupList::Place(UINT below) {
  auto rectOf = [this](UINT id) {
    RECT r;
    ::GetWindowRect(Item(id), &r);
    m_page->ScreenToClient(&r);
    return r;
  };
  const RECT address = rectOf(m_controls.addressEdit);
  const RECT top = rectOf(below);
  const RECT bottom = rectOf(m_controls.listBottom != 0 ? m_controls.listBottom : below);
  const bool underAddress = below == m_controls.addressEdit && m_controls.addressListOffset > 0;
  const int listTop = underAddress ? address.top + m_controls.addressListOffset : top.bottom;
  ::SetWindowPos(m_list.m_hWnd, HWND_TOP, address.left, listTop, address.right - address.left,
                 std::max<int>(bottom.bottom - listTop, 24), SWP_NOACTIVATE);
}

void CPostalLookupList::Open() {
  for (UINT id : m_controls.covered)
    if (id != 0) ::ShowWindow(Item(id), SW_HIDE);
  m_list.ShowWindow(SW_SHOW);
  m_list.SetFocus();
}

void CPostalLookupList::Close() {
  if (!IsOpen()) return;
  m_list.ShowWindow(SW_HIDE);
  for (UINT id : m_controls.covered)
    if (id != 0) ::ShowWindow(Item(id), SW_SHOW);
}

HWND CPostalLookupList::ServedField() const {
  return Item(m_servesAddress ? m_controls.addressEdit : m_controls.postalEdit);
}

void CPostalLookupList::TakeLine() {
  const int line = m_list.GetCurSel();
  if (line == LB_ERR) return;
  CString text;
  m_list.GetText(line, text);
  const std::string candidate = LPCSTR(text);
  HWND postal = Item(m_controls.postalEdit);
  HWND address = Item(m_controls.addressEdit);
  Close();
  if (m_servesAddress)
    ::SetWindowTextA(address, CutAtCharacter(CandidateAddress(candidate), m_controls.addressBytes).c_str());
  ::SetWindowTextA(postal, CutAtCharacter(CandidateCode(candidate), m_controls.codeBytes).c_str());
  HWND target = m_servesAddress ? address : postal;
  ::SetFocus(target);
  ::SendMessageA(target, EM_SETSEL, 0, -1);
}

void CPostalLookupList::MoveOn() {
  HWND field = ServedField();
  ::SetFocus(field);
  const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (HWND next = ::GetNextDlgTabItem(::GetParent(m_page->m_hWnd), field, back ? TRUE : FALSE)) ::SetFocus(next);
}

bool CPostalLookupList::OnCommand(UINT id, UINT code, LPARAM lParam) {
  if (m_page == nullptr) return false;
  if (lParam == 0 && code == 0) {
    switch (id) {
      case kLookupTakeCommand: TakeLine(); return true;
      case kLookupTabCommand: MoveOn(); return true;
      case kLookupEscapeCommand: ::SetFocus(ServedField()); return true;
      default: break;
    }
  }
  if (id == 0 || id != m_controls.list || code != LBN_KILLFOCUS) return false;
  HWND focus = ::GetFocus();
  // The "▼" buttons toggle the list themselves.
  if (focus == 0 || (focus != Item(m_controls.zipLookup) && focus != Item(m_controls.addressLookup))) Close();
  return true;
}
