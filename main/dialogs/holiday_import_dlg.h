// CHolidayImportDlg: how a group server's holiday data are taken in: whether at all, and
// whether they replace the data file's holidays or are merged with them. The choice is kept
// with the server's entry in the data file's server list.
#pragma once

#include "util/dialogs/help_dialog.h"

class CHolidayImportDlg : public CHelpDialog {
 public:
  // The modes kept with a server entry.
  enum Mode : uint16_t { kNoImport = 0, kReplace = 1, kMerge = 2 };

  // For the server of the id in the data file's server list.
  CHolidayImportDlg(CWnd* parent, int serverId);

  BOOL OnInitDialog() override;
  // Stores the mode with the server's entry; the data file is marked changed when it differs.
  void OnOK() override;

  // After OK: whether the server's holidays are to be merged with the file's.
  BOOL Merge() const { return m_merge; }

 protected:
  DWORD HelpContext() const override { return 8710; }
  const DWORD* HelpPairs() const override;

 private:
  int m_serverId;
  BOOL m_merge = FALSE;
};
