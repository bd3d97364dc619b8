// The window a running search shows: how far it is, and a button that stops it.
#pragma once

#include "platform/afx/afx.h"

class CSearchProgressDlg : public CDialog {
 public:
  explicit CSearchProgressDlg(CWnd* parent = nullptr);
  // Makes it modeless, shown, and registered as the module's progress window; ends the
  // registration when it goes.
  BOOL Open(CWnd* parent);
  void Close();
  void OnCancel() override;
};
