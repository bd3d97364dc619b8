// The schedule module's dialog base: a modal run gives the focus back to the window that had
// it before, so that the screen the user was working in keeps its keyboard. It also carries the
// help every dialog of the module offers: the Help button opens the dialog's help context, F1
// and the context menu of a control open the topic its help table gives.
#pragma once

#include "platform/afx/cdialog.h"

// The help buttons and commands the module's dialogs answer.
inline constexpr UINT IDC_HELP_BUTTON = 9;
inline constexpr UINT ID_HELP_COMMAND = 57670;

class CBaseDialog : public CDialog {
 public:
  // For modeless forms made later with Create.
  CBaseDialog() : CDialog(UINT(0)) {}
  CBaseDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

  INT_PTR DoModal() override;

  // Opens the dialog's help context from the application's help file; nothing when the dialog
  // has none.
  virtual void OnHelp();

 protected:
  // The dialog's help context (0: none), and its pairs of control id and help context ended by
  // {0, 0} (null: none). A dialog whose help depends on what it shows answers for that.
  virtual DWORD HelpContext() const { return 0; }
  virtual const DWORD* HelpTopics() const { return nullptr; }

  // F1 on a control and the right click on one show its topic; without a table the message goes
  // on as it would without the base.
  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// The help file of the running application, empty without one.
const char* ModuleHelpFile();
