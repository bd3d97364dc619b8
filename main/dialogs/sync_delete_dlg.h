// CSyncDeleteDlg: removes a PDA link from the data file: the synchronisation information that
// every record keeps for it is cleared, the records rewritten, and the link's slot emptied.
#pragma once

#include "main/dialogs/sync_info_dlg.h"

class CSyncDeleteDlg : public CSyncInfoDlg {
 public:
  explicit CSyncDeleteDlg(CMainWnd* frame);

  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return 9078; }
  const DWORD* HelpPairs() const override;
};
