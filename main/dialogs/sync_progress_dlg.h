// CSyncProgressDlg: the small modeless window that shows how far a walk over the records has
// come, a text and a bar from 0 to 100. While it is up its parent takes no input; the parent
// gets it back when the window goes, and the object deletes itself then.
#pragma once

#include "platform/afx/afx.h"

class CSyncProgressDlg : public CDialog {
 public:
  // Makes the window over `parent` at once (hidden), with `caption` or "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ".
  static CSyncProgressDlg* Open(CWnd* parent, const char* caption = nullptr);

  void SetText(const char* text);
  // 0 to 100.
  void SetPosition(int percent);

  BOOL OnInitDialog() override;

 protected:
  void OnOK() override {}
  void OnCancel() override {}
  void PostNcDestroy() override;

 private:
  CSyncProgressDlg(CWnd* parent, const char* caption);

  CWnd* m_parent;
  CString m_caption;
};
