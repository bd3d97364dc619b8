// "ｸﾞﾘｯﾄﾞの設定": the spacing of the grid that the form editors snap items to, in mm, kept in
// the data file's preferences.
#pragma once

#include "util/dialogs/help_dialog.h"


inline constexpr int kGridXEdit = 1014;
inline constexpr int kGridXUpDown = 1003;
inline constexpr int kGridYEdit = 1015;
inline constexpr int kGridYUpDown = 1004;
inline constexpr int kLargestGridStep = 50;

class CGridDlg : public CHelpDialog {
 public:
  explicit CGridDlg(CWnd* parent);

  BOOL OnInitDialog() override;
  // Stores both steps; without a data file nothing.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  const DWORD* HelpPairs() const override;

 private:
  int Step(int edit, int upDown) const;
};
