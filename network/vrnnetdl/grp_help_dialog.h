// CGrpHelpDialog: a group dialog with help from the program's help file through the help
// library: its Help button opens the dialog's topic, F1 and a right click the control's topic
// from the dialog's table of (control id, topic id) pairs, ended by two zeros (-1 no topic).
#pragma once

#include <string>

#include "platform/afx/afx.h"

// The help file beside the running program.
std::string GetHelpFilePath();

class CGrpHelpDialog : public CDialog {
 public:
  CGrpHelpDialog(UINT templateId, CWnd* owner) : CDialog(templateId, owner) {}

 protected:
  // The Help button's topic; 0 when the dialog has none.
  virtual DWORD HelpContext() const { return 0; }
  virtual const DWORD* HelpPairs() const = 0;

  void OnHelp();
  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()
};
