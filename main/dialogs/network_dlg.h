// CNetworkDlg: the network settings: the log-in time-out per protocol, the server watch and
// its interval, the protocol, and from it the server addresses (CServerAddressDlg).
#pragma once

#include <string>

#include "main/dialogs/server_address_dlg.h"
#include "util/dialogs/help_dialog.h"

class CNetworkDlg : public CHelpDialog {
 public:
  explicit CNetworkDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // Checks the ranges, stores the addresses and the settings, and closes.
  void OnOK() override;

  // The server the main window is connected to; empty when none.
  std::string m_connectedServer;

 protected:
  DWORD HelpContext() const override { return 8790; }
  const DWORD* HelpPairs() const override;
  void OnTimeoutChanged();
  void OnProtocolChanged();
  void OnCheckProtocols();
  void OnServerAddresses();
  DECLARE_MESSAGE_MAP()

 private:
  void FillProtocols(int keep);

  // Log-in time-outs in seconds of TCP/IP, IPX/SPX and NetBIOS.
  int m_timeouts[3] = {2, 2, 6};
  int m_protocol = -1;
  int m_previousProtocol = -1;
  bool m_filling = false;
  CServerAddressDlg m_addressDialog;
};
