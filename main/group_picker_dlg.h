// CGroupPickerDlg: the small window that a right click on the group-data button opens at the
// pointer. It lists the groups in use of the data file and goes away when it loses the
// activation or Escape is pressed; the buttons learn of its end through ResetPicker.
#pragma once

#include "platform/afx/afx.h"

class CGroupPickerDlg : public CDialog {
 public:
  CGroupPickerDlg(CWnd* parent, POINT screenPoint);
  // Makes the modeless window at the point.
  BOOL CreatePicker();

  BOOL OnInitDialog() override;
  void OnCancel() override { DestroyWindow(); }
  void OnOK() override { DestroyWindow(); }
  void PostNcDestroy() override;

 protected:
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  DECLARE_MESSAGE_MAP()

 private:
  POINT m_point;
};
