// CSyncClearDlg: clears the synchronisation information that the records keep for one PDA
// link, of the kinds checked: the states, and the management numbers too when asked.
#pragma once

#include "main/dialogs/sync_info_dlg.h"

class CSyncClearDlg : public CSyncInfoDlg {
 public:
  explicit CSyncClearDlg(CMainWnd* frame);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return 9060; }
  const DWORD* HelpPairs() const override;
  void UpdateControls() override;
  void OnKindClicked();
  DECLARE_MESSAGE_MAP()

 private:
  unsigned CheckedKinds() const;
};
