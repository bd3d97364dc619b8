#include "main/dialogs/server_address_dlg.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "data/server/net_client.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "main/dialogs/protocol_list.h"
#include "platform/base/global_memory.h"

namespace {

constexpr ProtocolChoice kProtocols[] = {
    {"TCP/IP", kProtocolTcpIp}, {"IPX/SPX", kProtocolIpxSpx}, {"NETBIOS", kProtocolNetBios}, {"使用しない", kProtocolNone}};
constexpr int kAddressControls[] = {IDC_ADDRESS, IDC_ADDRESS_LIST, IDC_ADDRESS_ADD, IDC_ADDRESS_REMOVE};
constexpr size_t kLongestAddress = 15;

const DWORD kServerAddressHelp[] = {1055, 4091, 1089, 4092, 1090, 4093, 1091, 4094, 1095, 4098, 0, 0};

void Warn(HWND owner, const char* text, const char* caption) { ::MessageBoxA(owner, text, caption, MB_OK | MB_ICONEXCLAMATION); }

const char kReadFailed[] = "サーバアドレスの取得に失敗しました。\nサーバアドレスの設定はできません。";

}  // namespace

bool NormalIpAddress(const char* text, char* normal, size_t size) {
  int parts[4] = {};
  int part = 0;
  int value = 0;
  for (const char* at = text;; ++at) {
    if (*at == '.' || *at == '\0') {
      if (part > 3) return false;
      parts[part++] = value;
      value = 0;
      if (*at == '\0') break;
      continue;
    }
    if (*at < '0' || *at > '9') return false;
    value = value * 10 + (*at - '0');
    if (value > 255) return false;
  }
  if (part != 4) return false;
  std::snprintf(normal, size, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
  return true;
}

BEGIN_MESSAGE_MAP(CServerAddressDlg, CHelpDialog)
  ON_EN_CHANGE(IDC_ADDRESS, OnAddressChanged)
  ON_BN_CLICKED(IDC_ADDRESS_ADD, OnAdd)
  ON_BN_CLICKED(IDC_ADDRESS_REMOVE, OnRemove)
  ON_LBN_SELCHANGE(IDC_ADDRESS_LIST, OnListSelection)
  ON_BN_CLICKED(IDC_CHECK_PROTOCOLS, OnCheckProtocols)
  ON_CBN_SELCHANGE(IDC_PROTOCOL, OnProtocolChanged)
END_MESSAGE_MAP()

CServerAddressDlg::CServerAddressDlg(CWnd* parent) : CHelpDialog(IDD_SERVER_ADDRESS, parent, ShowProgramHelp) {}

const DWORD* CServerAddressDlg::HelpPairs() const { return kServerAddressHelp; }

void CServerAddressDlg::FillProtocols(int keep) {
  HWND list = ::GetDlgItem(m_hWnd, IDC_PROTOCOL);
  FillProtocolList(list, kProtocols, int(std::size(kProtocols)), ::IsDlgButtonChecked(m_hWnd, IDC_CHECK_PROTOCOLS) != 0);
  SelectProtocol(list, keep);
}

void CServerAddressDlg::EnableAddresses(BOOL enable) {
  for (int control : kAddressControls) ::EnableWindow(::GetDlgItem(m_hWnd, control), enable);
}

void CServerAddressDlg::UpdateButtons() {
  HWND list = ::GetDlgItem(m_hWnd, IDC_ADDRESS_LIST);
  BOOL usable = ::IsWindowEnabled(list);
  int listed = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  // A full list takes no more, however the edit changes.
  BOOL typed = ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_ADDRESS)) > 0;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADDRESS_ADD), usable && typed && listed < kMaxListed);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADDRESS_REMOVE), usable && ::SendMessageA(list, LB_GETCURSEL, 0, 0) != LB_ERR);
}

void CServerAddressDlg::ListAddresses(const char* entries, int count) {
  HWND list = ::GetDlgItem(m_hWnd, IDC_ADDRESS_LIST);
  for (int i = 0; i < count; ++i) {
    char text[kAddressSize + 1] = {};
    std::memcpy(text, entries + i * kAddressSize, kAddressSize);
    ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(text));
  }
  if (count > 0) ::SendMessageA(list, LB_SETCURSEL, 0, 0);
  UpdateButtons();
}

BOOL CServerAddressDlg::ReadAddresses(int protocol) {
  char* entries = nullptr;
  int count = 0;
  if (GetBroadcastAddress(ProtocolValue(protocol), &entries, &count) != 0) return FALSE;
  if (entries == nullptr) count = 0;
  // The client's block is trusted only as far as it reaches.
  if (entries != nullptr) {
    size_t bytes = GlobalSize(GlobalHandle(entries));
    if (count < 0 || size_t(count) * kAddressSize > bytes) count = int(bytes / kAddressSize);
  }
  if (count > kMaxAddresses) count = kMaxAddresses;
  ListAddresses(entries, count);
  if (entries != nullptr) GlobalFree(GlobalHandle(entries));
  return TRUE;
}

BOOL CServerAddressDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  ::CheckDlgButton(m_hWnd, IDC_CHECK_PROTOCOLS, m_skipProtocolCheck ? BST_UNCHECKED : BST_CHECKED);
  ::CheckDlgButton(m_hWnd, IDC_DIAL_UP, m_dialUp ? BST_CHECKED : BST_UNCHECKED);
  ::SendDlgItemMessageA(m_hWnd, IDC_ADDRESS, EM_LIMITTEXT, kLongestAddress, 0);
  FillProtocols(m_protocol);
  ::SendDlgItemMessageA(m_hWnd, IDC_ADDRESS_LIST, LB_RESETCONTENT, 0, 0);
  bool listed = HasBroadcastAddresses(m_protocol) && m_addressesRead;
  EnableAddresses(listed);
  if (listed) {
    int count = m_addressCount < 0 ? 0 : m_addressCount > kMaxAddresses ? kMaxAddresses : m_addressCount;
    ListAddresses(&m_addresses[0][0], count);
  } else if (HasBroadcastAddresses(m_protocol)) {
    Warn(m_hWnd, kReadFailed, "警告");
  }
  UpdateButtons();
  return TRUE;
}

void CServerAddressDlg::OnAddressChanged() { UpdateButtons(); }

void CServerAddressDlg::OnAdd() {
  HWND list = ::GetDlgItem(m_hWnd, IDC_ADDRESS_LIST);
  if (::SendMessageA(list, LB_GETCOUNT, 0, 0) >= kMaxListed) return;
  char text[64] = {};
  ::GetDlgItemTextA(m_hWnd, IDC_ADDRESS, text, sizeof text);
  size_t length = std::strlen(text);
  char listed[kAddressSize] = {};
  bool good = length >= 1 && length <= kLongestAddress;
  if (good && SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL)) == kProtocolTcpIp) {
    good = NormalIpAddress(text, listed, sizeof listed);
  } else if (good) {
    std::memcpy(listed, text, length);
  }
  if (!good) {
    Warn(m_hWnd, "入力されたアドレスが正しくありません。\nもう一度入力してください。", "エラー");
    return;
  }
  auto at = ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(listed));
  ::SendMessageA(list, LB_SETCURSEL, WPARAM(at), 0);
  UpdateButtons();
}

void CServerAddressDlg::OnRemove() {
  HWND list = ::GetDlgItem(m_hWnd, IDC_ADDRESS_LIST);
  auto at = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (at == LB_ERR) {
    Warn(m_hWnd, "リストから削除するアドレスを選択してください。", "エラー");
    return;
  }
  ::SendMessageA(list, LB_DELETESTRING, WPARAM(at), 0);
  UpdateButtons();
  ::SetFocus(list);
}

void CServerAddressDlg::OnListSelection() { UpdateButtons(); }

void CServerAddressDlg::OnCheckProtocols() { FillProtocols(SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL))); }

void CServerAddressDlg::OnProtocolChanged() {
  ::SetDlgItemTextA(m_hWnd, IDC_ADDRESS, "");
  ::SendDlgItemMessageA(m_hWnd, IDC_ADDRESS_LIST, LB_RESETCONTENT, 0, 0);
  int protocol = SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL));
  if (!HasBroadcastAddresses(protocol)) {
    EnableAddresses(FALSE);
    return;
  }
  EnableAddresses(TRUE);
  if (!ReadAddresses(protocol)) {
    m_addressesRead = FALSE;
    EnableAddresses(FALSE);
    Warn(m_hWnd, kReadFailed, "警告");
    return;
  }
  m_addressesRead = TRUE;
  UpdateButtons();
}

void CServerAddressDlg::OnOK() {
  bool selected = false;
  int protocol = SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL), &selected);
  if (!selected) {
    Warn(m_hWnd, "通信プロトコルが選択されていません。\n通信プロトコルを選択してください。", "警告");
    return;
  }
  if (m_addressesRead && HasBroadcastAddresses(protocol)) {
    HWND list = ::GetDlgItem(m_hWnd, IDC_ADDRESS_LIST);
    int count = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    if (count > kMaxAddresses) count = kMaxAddresses;
    std::memset(m_addresses, 0, sizeof m_addresses);
    for (int i = 0; i < count; ++i) {
      char text[256] = {};
      if (::SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) continue;
      ::SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
      // The text is zero past its end: the entry keeps its first bytes and its terminator.
      std::memcpy(m_addresses[i], text, kAddressSize - 1);
    }
    m_addressCount = count;
  }
  m_protocol = protocol;
  m_dialUp = ::IsDlgButtonChecked(m_hWnd, IDC_DIAL_UP) != 0;
  m_skipProtocolCheck = ::IsDlgButtonChecked(m_hWnd, IDC_CHECK_PROTOCOLS) == 0;
  EndDialog(IDOK);
}
