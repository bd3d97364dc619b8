// CServerAddressDlg: the extra broadcast addresses through which the connection client also
// looks for group servers, per protocol, with the protocol and dial-up settings. Its members
// are set before it runs and read after it closes with OK.
#pragma once

#include "util/dialogs/help_dialog.h"

class CServerAddressDlg : public CHelpDialog {
 public:
  explicit CServerAddressDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  static constexpr int kMaxAddresses = 20;
  static constexpr int kAddressSize = 16;
  // More than this many listed addresses take no more.
  static constexpr int kMaxListed = 10;

  BOOL m_addressesRead = TRUE;
  int m_protocol = -1;
  BOOL m_skipProtocolCheck = TRUE;
  BOOL m_dialUp = FALSE;
  char m_addresses[kMaxAddresses][kAddressSize] = {};
  int m_addressCount = 0;

 protected:
  DWORD HelpContext() const override { return 8800; }
  const DWORD* HelpPairs() const override;
  void OnAddressChanged();
  void OnAdd();
  void OnRemove();
  void OnListSelection();
  void OnCheckProtocols();
  void OnProtocolChanged();
  DECLARE_MESSAGE_MAP()

 private:
  void FillProtocols(int keep);
  void EnableAddresses(BOOL enable);
  // Reads the addresses of the protocol from the connection client into the list.
  BOOL ReadAddresses(int protocol);
  void ListAddresses(const char* entries, int count);
  void UpdateButtons();
};

// The normal form of a TCP/IP address of four decimal parts ("10.01.002.3" is "10.1.2.3"; an
// empty part counts as 0), or false when the text is no such address.
bool NormalIpAddress(const char* text, char* normal, size_t size);
