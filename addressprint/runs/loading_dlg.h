// The status dialog of the runs through the address-image window: "住所録印刷" with the paper
// and form while they print, and Cancel, which sets the run's stop flag.
#pragma once

#include <string>

#include "platform/afx/afx.h"

class CLoadingDlg : public CDialog {
 public:
  // Makes and shows the dialog at once.
  CLoadingDlg(CWnd* parent, const char* first, const char* second, int* cancel);
  ~CLoadingDlg() override;

  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  std::string first_, second_;
  int* cancel_;
};
