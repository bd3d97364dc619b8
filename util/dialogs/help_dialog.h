// CHelpDialog: the dialog base with help that the modules' dialogs share. The Help button and
// the class library's help command open the dialog's help context; F1 on a control and a right
// click show the control's topic from the dialog's table of {control id, help id} pairs ended by
// {0, 0} (help id -1: no topic). A dialog without a table leaves F1 and the right click to the
// default handling, which hands them from a page to the dialog that holds it.
#pragma once

#include "platform/afx/afx.h"
#include "platform/ui/dialog.h"

// The Help button of the templates and the class library's help command.
inline constexpr UINT IDC_HELP_BUTTON = IDHELP;
inline constexpr UINT ID_HELP_COMMAND = 57670;

// Shows help `command` with `data` (a context id, or the address of a table of pairs) for
// `window` from a module's help file; TRUE when a help window came.
using ShowHelpFunction = BOOL (*)(HWND window, UINT command, ULONG_PTR data);

// The help file of the current application (none: empty) through vrnutl's WinHelp, which
// reports a missing file in a box.
VRN_SHARED BOOL ShowApplicationHelp(HWND window, UINT command, ULONG_PTR data);

class VRN_SHARED CHelpDialog : public CDialog {
 public:
  // `showHelp` names where the module's help comes from; the default serves a module whose
  // application object names its help file. The first form is for modeless forms made later
  // with Create.
  explicit CHelpDialog(ShowHelpFunction showHelp = ShowApplicationHelp);
  CHelpDialog(UINT templateId, CWnd* parent, ShowHelpFunction showHelp = ShowApplicationHelp);
  CHelpDialog(const DialogTemplate* dialog, CWnd* parent, ShowHelpFunction showHelp = ShowApplicationHelp);

  // Opens the dialog's help context; nothing when it has none.
  virtual void OnHelp();

 protected:
  // The dialog's help context (0: none) and its table of pairs (null: none). A dialog whose
  // help depends on what it shows answers for that.
  virtual DWORD HelpContext() const { return 0; }
  virtual const DWORD* HelpPairs() const { return nullptr; }
  // Shows `command` with `data` for `window` from the dialog's help source.
  BOOL ShowHelp(HWND window, UINT command, ULONG_PTR data) const { return showHelp_(window, command, data); }

  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  ShowHelpFunction showHelp_;
};
