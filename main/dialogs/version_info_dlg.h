// CVersionInfoDlg: the program's version information, from the resource library's template.
#pragma once

#include "main/dialogs/program_help.h"
#include "util/dialogs/help_dialog.h"

class CVersionInfoDlg : public CHelpDialog {
 public:
  CVersionInfoDlg() : CHelpDialog(ShowProgramHelp) {}

  // Runs the dialog from the Japanese template of the resource library; -1 when the library
  // has none, and nothing is shown.
  static INT_PTR Show(HMODULE resources);

 protected:
  const DWORD* HelpPairs() const override;
};
