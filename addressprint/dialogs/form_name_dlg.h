// "ﾌｫｰﾑ名入力": the name of a new form, at most what a form index entry holds.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kFormNameEdit = 1078;
inline constexpr int kFormNameLongest = 63;  // bytes; the index entry keeps a NUL after them

class CFormNameDlg : public CDialog {
 public:
  // `name` holds at least kFormNameLongest + 1 bytes; OK fills it.
  CFormNameDlg(CWnd* parent, char* name);

  BOOL OnInitDialog() override;
  // An empty or too long name beeps and keeps the dialog open.
  void OnOK() override;

 private:
  char* name_;
};
