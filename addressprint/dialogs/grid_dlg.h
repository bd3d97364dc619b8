// The grid settings dialog "ｸﾞﾘｯﾄﾞの設定": the spacing in mm (1 to 50) of the grid that moved
// and resized layout items snap to, kept in the data file's preferences.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kGridVerticalEdit = 1014;
inline constexpr int kGridVerticalUpDown = 1003;
inline constexpr int kGridHorizontalEdit = 1015;
inline constexpr int kGridHorizontalUpDown = 1004;

class CGridDlg : public CDialog {
 public:
  explicit CGridDlg(CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void OnVerticalChanged() { Correct(kGridVerticalEdit, kGridVerticalUpDown); }
  void OnHorizontalChanged() { Correct(kGridHorizontalEdit, kGridHorizontalUpDown); }
  DECLARE_MESSAGE_MAP()

 private:
  // A typed value past the range is put back inside it.
  void Correct(int edit, int upDown);
  bool correcting_ = false;
};
