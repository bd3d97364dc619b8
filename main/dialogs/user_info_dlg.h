// CUserInfoDlg: the user's own company, department, postal code, address, contacts and
// birthday, kept in the application preferences and, on request, copied into a sender of the
// data file for address printing.
#pragma once

#include <string>

#include "util/dialogs/help_dialog.h"

class CUserInfoDlg : public CHelpDialog {
 public:
  explicit CUserInfoDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // Checks the birthday and the postal code, stores everything and offers the sender.
  void OnOK() override;

  static constexpr int kContactCount = 7;

 protected:
  DWORD HelpContext() const override { return 8280; }
  const DWORD* HelpPairs() const override;
  void OnContactChanged(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_contacts[kContactCount];
};
