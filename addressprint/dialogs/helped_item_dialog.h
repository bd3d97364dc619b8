// What the form editor's small dialogs share: the help button (9) opens the dialog's topic,
// F1 and the context menu the topic of the control under them.
#pragma once

#include "platform/afx/afx.h"

class CHelpedItemDialog : public CDialog {
 public:
  // `pairs`: control id and topic, ending with 0, 0; it must outlive the dialog.
  CHelpedItemDialog(const DialogTemplate* dialog, CWnd* parent, DWORD context, const DWORD* pairs);

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Whether F1 ends with the topic shown or goes on to the base class.
  virtual bool HelpKeyHandled() const { return false; }
  virtual void OnHelpButton();

 private:
  DWORD context_;
  const DWORD* pairs_;
};
