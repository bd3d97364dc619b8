// The schedule module's dialog base: a modal run gives the focus back to the window that had
// it before, so that the screen the user was working in keeps its keyboard.
#pragma once

#include "platform/afx/cdialog.h"

class CBaseDialog : public CDialog {
 public:
  // For modeless forms made later with Create.
  CBaseDialog() : CDialog(UINT(0)) {}
  CBaseDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

  INT_PTR DoModal() override;
};
