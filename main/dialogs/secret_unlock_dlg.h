// CSecretUnlockDlg: asks for the data file's password before secret records are shown, and
// the command that switches their display.
#pragma once

#include "main/dialogs/helped_dialog.h"

class CMainWnd;

class CSecretUnlockDlg : public CHelpedDialog {
 public:
  explicit CSecretUnlockDlg(CWnd* parent = nullptr);

  // Ends with OK when the entry opens the file. A password still in the plain form of an
  // earlier version is then stored in its derived form, and the data file marked changed, so
  // that the next save converts it.
  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return 8580; }
  const DWORD* HelpPairs() const override;
};

// Hides secret records without asking, or shows them once the password is given; then marks
// the data file changed and tells the schedule, address-book and memo modules to redraw.
// FALSE when the user cancelled and nothing changed.
BOOL SwitchSecretDisplay(CMainWnd* frame);
