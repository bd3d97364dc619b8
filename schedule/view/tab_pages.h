// The child pages of the module's tabbed dialogs: children of the dialog, placed over its tab
// control's display area.
#pragma once

#include "platform/afx/afx.h"
#include "util/dialogs/base_dialog.h"

// A page made with Create inside its dialog. Its Enter and Escape belong to the dialog.
class CTabPage : public CBaseDialog {
 public:
  // Offers the message to the dialog's pre-translation first: the dialog's keys (Tab over all
  // its controls, Enter, Escape) work wherever the focus is; the page's own come after.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnOK() override {}
  void OnCancel() override {}
};

// Centres the page, a child of the tab control's parent, in the tab's display area.
void CentrePageInTab(CTabCtrl& tabs, CWnd& page);
