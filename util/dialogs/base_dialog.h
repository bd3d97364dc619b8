// CBaseDialog: a dialog with help whose modal run gives the keyboard focus back to the window
// that had it before, for the modules that live inside the main program's frame: without it
// the focus would fall to the frame after every dialog.
#pragma once

#include "util/dialogs/help_dialog.h"

class VRN_SHARED CBaseDialog : public CHelpDialog {
 public:
  // For modeless forms made later with Create.
  CBaseDialog() = default;
  CBaseDialog(UINT templateId, CWnd* parent) : CHelpDialog(templateId, parent) {}

  // Runs the dialog, then gives the focus back to the window that had it (none: none).
  INT_PTR DoModal() override;
};
