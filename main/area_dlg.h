// CAreaDlg: the dialog that lies behind the module area and shows the initial screen's
// picture (bitmap 166 of the resource library) in its one owner-drawn button.
#pragma once

#include "platform/afx/afx.h"

class CAreaDlg : public CDialog {
 public:
  CAreaDlg();
  // Makes it as a child of the frame.
  BOOL CreateArea(CWnd* frame);
  // Centres the picture button in the dialog.
  void CenterFirstChild();

  BOOL OnInitDialog() override;
  void PostNcDestroy() override { delete this; }

 protected:
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  DECLARE_MESSAGE_MAP()
};
