#include "main/dialogs/network_dlg.h"

#include <cstring>
#include <iterator>

#include "data/core/record_type_numbers.h"
#include "data/server/net_client.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "main/dialogs/protocol_list.h"
#include "main/server_errors.h"
#include "platform/base/global_memory.h"

namespace {

constexpr ProtocolChoice kProtocols[] = {{"TCP/IP", kProtocolTcpIp}, {"使用しない", kProtocolNone}};
constexpr int kLongestTimeout = 999;
constexpr int kLongestInterval = 99;

const DWORD kNetworkHelp[] = {1027, 4070, 1028, 4070, 1029, 4071, 1030, 4072, 1031, 4072, 1096, 4078,
                              1087, 4077, 1091, 4076, 1092, DWORD(-1), 0, 0};

bool HasTimeout(int protocol) { return protocol >= kProtocolTcpIp && protocol <= kProtocolNetBios; }

// The whole number in the edit, or -1 when it holds none.
int NumberIn(HWND dialog, int control) {
  BOOL translated = FALSE;
  UINT value = ::GetDlgItemInt(dialog, control, &translated, FALSE);
  return translated && value <= 0x7FFFFFFF ? int(value) : -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CNetworkDlg, CHelpDialog)
  ON_EN_CHANGE(IDC_LOGIN_TIMEOUT, OnTimeoutChanged)
  ON_CBN_SELCHANGE(IDC_PROTOCOL, OnProtocolChanged)
  ON_BN_CLICKED(IDC_CHECK_PROTOCOLS, OnCheckProtocols)
  ON_BN_CLICKED(IDC_SERVER_ADDRESSES, OnServerAddresses)
END_MESSAGE_MAP()

CNetworkDlg::CNetworkDlg(CWnd* parent) : CHelpDialog(IDD_NETWORK, parent, ShowProgramHelp), m_addressDialog(this) {}

const DWORD* CNetworkDlg::HelpPairs() const { return kNetworkHelp; }

void CNetworkDlg::FillProtocols(int keep) {
  HWND list = ::GetDlgItem(m_hWnd, IDC_PROTOCOL);
  FillProtocolList(list, kProtocols, int(std::size(kProtocols)), ::IsDlgButtonChecked(m_hWnd, IDC_CHECK_PROTOCOLS) != 0);
  SelectProtocol(list, keep);
}

BOOL CNetworkDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (app == nullptr || data == nullptr) return TRUE;
  m_protocol = m_previousProtocol = app->protocol;
  // A time-out the preferences hold replaces the default of their protocol.
  if (HasTimeout(m_protocol) && data->connectionWord > 0) m_timeouts[m_protocol] = data->connectionWord;
  ::SendDlgItemMessageA(m_hWnd, IDC_LOGIN_TIMEOUT_SPIN, UDM_SETRANGE, 0, MAKELPARAM(kLongestTimeout, 1));
  ::SendDlgItemMessageA(m_hWnd, IDC_WATCH_INTERVAL_SPIN, UDM_SETRANGE, 0, MAKELPARAM(kLongestInterval, 1));
  m_filling = true;
  ::SetDlgItemInt(m_hWnd, IDC_LOGIN_TIMEOUT, HasTimeout(m_protocol) ? UINT(m_timeouts[m_protocol]) : data->connectionWord, FALSE);
  m_filling = false;
  ::CheckDlgButton(m_hWnd, IDC_SERVER_WATCH, data->periodicSync ? BST_CHECKED : BST_UNCHECKED);
  ::SetDlgItemInt(m_hWnd, IDC_WATCH_INTERVAL, data->syncMinutes, FALSE);
  std::string connected = "現在接続中のVRNｻｰﾊﾞ：" + ServerDisplayName(m_connectedServer.c_str());
  ::SetDlgItemTextA(m_hWnd, IDC_CONNECTED_SERVER, connected.c_str());

  m_addressDialog.m_protocol = m_protocol;
  m_addressDialog.m_skipProtocolCheck = app->checkProtocol != 0;
  m_addressDialog.m_dialUp = app->dialUp != 0;
  m_addressDialog.m_addressesRead = FALSE;
  if (HasBroadcastAddresses(m_protocol)) {
    char* entries = nullptr;
    int count = 0;
    if (GetBroadcastAddress(ProtocolValue(m_protocol), &entries, &count) == 0) {
      m_addressDialog.m_addressesRead = TRUE;
      size_t bytes = entries != nullptr ? GlobalSize(GlobalHandle(entries)) : 0;
      // The client's count is believed only as far as its block reaches.
      if (count < 0 || size_t(count) * CServerAddressDlg::kAddressSize > bytes) {
        count = int(bytes / CServerAddressDlg::kAddressSize);
      }
      if (count > CServerAddressDlg::kMaxAddresses) count = CServerAddressDlg::kMaxAddresses;
      if (count > 0) std::memcpy(m_addressDialog.m_addresses, entries, size_t(count) * CServerAddressDlg::kAddressSize);
      m_addressDialog.m_addressCount = count;
      if (entries != nullptr) GlobalFree(GlobalHandle(entries));
    }
  }
  ::CheckDlgButton(m_hWnd, IDC_CHECK_PROTOCOLS, app->checkProtocol ? BST_UNCHECKED : BST_CHECKED);
  FillProtocols(m_protocol);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SERVER_ADDRESSES), HasBroadcastAddresses(m_protocol));
  return TRUE;
}

void CNetworkDlg::OnTimeoutChanged() {
  if (m_filling || !HasTimeout(m_protocol)) return;
  int value = NumberIn(m_hWnd, IDC_LOGIN_TIMEOUT);
  if (value >= 0) m_timeouts[m_protocol] = value;
}

void CNetworkDlg::OnProtocolChanged() {
  m_protocol = SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL));
  if (m_protocol != m_previousProtocol && HasTimeout(m_protocol)) {
    m_filling = true;
    ::SetDlgItemInt(m_hWnd, IDC_LOGIN_TIMEOUT, UINT(m_timeouts[m_protocol]), FALSE);
    m_filling = false;
  }
  m_previousProtocol = m_protocol;
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SERVER_ADDRESSES), HasBroadcastAddresses(m_protocol));
}

void CNetworkDlg::OnCheckProtocols() {
  FillProtocols(SelectedProtocol(::GetDlgItem(m_hWnd, IDC_PROTOCOL)));
  OnProtocolChanged();
}

void CNetworkDlg::OnServerAddresses() {
  m_addressDialog.m_protocol = m_protocol;
  m_addressDialog.DoModal();
}

void CNetworkDlg::OnOK() {
  int timeout = NumberIn(m_hWnd, IDC_LOGIN_TIMEOUT);
  if (timeout < 1 || timeout > kLongestTimeout) {
    ::MessageBoxA(m_hWnd, "1～999の整数を入力して下さい。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  int interval = NumberIn(m_hWnd, IDC_WATCH_INTERVAL);
  if (interval < 1 || interval > kLongestInterval) {
    ::MessageBoxA(m_hWnd, "1～99の整数を入力して下さい。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (app == nullptr || data == nullptr) return;
  if (m_addressDialog.m_addressesRead && HasBroadcastAddresses(m_protocol) &&
      SetBroadcastAddress(ProtocolValue(m_protocol), &m_addressDialog.m_addresses[0][0], m_addressDialog.m_addressCount) != 0) {
    ::MessageBoxA(m_hWnd, "VRNｻｰﾊﾞｱﾄﾞﾚｽの登録に失敗しました。", "警告", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  app->protocol = int16_t(m_protocol);
  app->dialUp = int8_t(m_addressDialog.m_dialUp ? 1 : 0);
  app->checkProtocol = int8_t(::IsDlgButtonChecked(m_hWnd, IDC_CHECK_PROTOCOLS) ? 0 : 1);
  data->connectionWord = uint16_t(timeout);
  data->periodicSync = ::IsDlgButtonChecked(m_hWnd, IDC_SERVER_WATCH) ? 1 : 0;
  data->syncMinutes = uint16_t(interval);
  SetFileDirty(kAllTypes, TRUE);
  EndDialog(IDOK);
}
