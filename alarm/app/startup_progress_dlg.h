// The modeless dialog shown while the program starts, with its progress bar.
#pragma once

#include "platform/afx/afx.h"

class CStartupProgressDlg : public CDialog {
 public:
  CStartupProgressDlg();
  ~CStartupProgressDlg() override;
  BOOL OnInitDialog() override;
  // Clears the progress bar's publication before the window goes.
  BOOL DestroyWindow() override;
};

// Moves the start-up progress bar to `position` (0 to 100); nothing while no dialog exists.
void SetStartupProgress(int position);
