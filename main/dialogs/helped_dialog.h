// CHelpedDialog: a dialog of the main program with help: its Help button opens one topic, F1
// and a right click look the control up in the dialog's table of (control id, context id)
// pairs ended by two zeros (-1 meaning no topic). Help comes from the program's help file.
#pragma once

#include "platform/afx/afx.h"

class CHelpedDialog : public CDialog {
 public:
  CHelpedDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

 protected:
  // The Help button's context; 0 when the dialog has no Help button.
  virtual DWORD HelpContext() const = 0;
  // The pairs of F1 and the right click.
  virtual const DWORD* HelpPairs() const = 0;

  void OnHelp();
  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// Opens help `command` with `data` from the program's help file, through the help library.
BOOL ShowProgramHelp(HWND window, UINT command, ULONG_PTR data);
