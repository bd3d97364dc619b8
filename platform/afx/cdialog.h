// CDialog: a dialog from a registered template whose messages route through the object's
// message map; OnInitDialog, OnOK and OnCancel as the class library has them.
#pragma once

#include "platform/afx/cwnd.h"

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(const DialogTemplate* dialog, CWnd* parent = nullptr);

  // Makes the dialog run from a template in memory (LockResource of an RT_DIALOG resource).
  BOOL InitModalIndirect(const void* dialogTemplate, CWnd* parent = nullptr);

  // Runs the dialog modally (owned by the parent, else the main window); returns what
  // EndDialog was given, -1 when it could not be made. A dialog that OnInitDialog neither
  // shows nor moves opens in the middle of its owner (of the screen when the owner is hidden
  // or minimised), as the class library places modal dialogs; a modeless one stays where its
  // template puts it unless its owner is disabled.
  virtual INT_PTR DoModal();
  // Makes it modeless.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result) { ::EndDialog(m_hWnd, result); }

  // Fills the controls from the members (UpdateData(FALSE)).
  virtual BOOL OnInitDialog();
  // Ends the dialog with IDOK once UpdateData(TRUE) has taken the values.
  virtual void OnOK();
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The hook of the common dialogs the class library wraps: `starting` (found by the caller in
  // its structure's lCustData) is attached at WM_INITDIALOG and then gets the messages through
  // its map; OK and Cancel stay the dialog's own, which takes the choices before it ends.
  static UINT_PTR CommonDialogHook(CDialog* starting, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  UINT m_nIDTemplate = 0;
  const DialogTemplate* m_lpDialogTemplate = nullptr;
  CWnd* m_pParentWnd = nullptr;

 private:
  friend INT_PTR AfxDialogProc(HWND, UINT, WPARAM, LPARAM);
  HWND OwnerWindow() const;
  // After WM_INITDIALOG: centres the dialog as DoModal says, given its rectangle and styles
  // from before OnInitDialog.
  void CentreAfterInit(const RECT& before, DWORD styleBefore);
  bool m_unhandled = false;
  bool m_modal = false;  // DoModal runs it
};

// The dialog procedure of every CDialog.
INT_PTR AfxDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Lets the windows a modal loop's messages are for see them first (PreTranslateMessage), for
// every modal loop of the thread; what runs a modal loop calls it first.
void AfxInstallModalFilter();
