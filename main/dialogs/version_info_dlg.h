// CVersionInfoDlg: the program's version information, from the resource library's template.
#pragma once

#include "platform/afx/afx.h"

class CVersionInfoDlg : public CDialog {
 public:
  CVersionInfoDlg() : CDialog(UINT(0)) {}

  // Runs the dialog from the Japanese template of the resource library; -1 when the library
  // has none, and nothing is shown.
  static INT_PTR Show(HMODULE resources);

 protected:
  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()
};
