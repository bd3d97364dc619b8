// CProgressDlg: the progress panel of a server task, a small window over its owner dialog with
// a text, four animated pictures and Cancel; the owner shows, hides and labels it.
#pragma once

#include <functional>

#include "platform/afx/afx.h"

class CProgressDlg : public CDialog {
 public:
  explicit CProgressDlg(CWnd* owner);

  // Makes the hidden panel over the owner, centred on it.
  BOOL CreatePanel();
  // What Cancel does first: the owner stops its running task.
  void SetCancelHandler(std::function<void()> handler) { m_cancel = std::move(handler); }

 protected:
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  // Stops the owner's task, gives the owner back its input and hides the panel.
  void OnCancel() override;
  void OnOK() override {}
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_owner;
  std::function<void()> m_cancel;
};
