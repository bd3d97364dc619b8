// CPropertyPage: one page of a CPropertySheet, a dialog that the sheet makes the first time it
// shows it. The sheet's notifications arrive at the virtual members below.
#pragma once

#include "platform/afx/cdialog.h"
#include "platform/ui/property_sheet.h"

class CPropertyPage : public CDialog {
 public:
  // A page from template `templateId` of the current resource module; `captionId` names a
  // string for its tab instead of the template's caption.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(const DialogTemplate* dialog, LPCSTR caption = nullptr);

  // The page as the sheet is given it; callers add flags such as PSP_HASHELP.
  PROPSHEETPAGEA m_psp{};

  // The page is about to be shown: by default its controls are filled from its members again
  // (UpdateData(FALSE)), except the first time, when OnInitDialog has just done so. FALSE
  // passes the page over.
  virtual BOOL OnSetActive();
  // The page is about to be left (to another page, or for OK or Apply): by default its
  // members take the controls' values (UpdateData(TRUE)). FALSE keeps it shown.
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }
  BOOL OnInitDialog() override;
  // OK or Apply: by default OnOK, and the page counts as unchanged. FALSE keeps the sheet open.
  virtual BOOL OnApply();
  // Cancel: by default OnCancel.
  virtual void OnReset() { OnCancel(); }
  // Cancel was chosen: FALSE keeps the sheet open.
  virtual BOOL OnQueryCancel() { return TRUE; }
  // Back and Next of a wizard: 0 goes to the page before or after, -1 stays.
  virtual LRESULT OnWizardBack() { return 0; }
  virtual LRESULT OnWizardNext() { return 0; }
  // Finish: FALSE keeps the wizard open.
  virtual BOOL OnWizardFinish() { return TRUE; }
  // A page ends no dialog of its own: OK and Cancel belong to the sheet.
  void OnOK() override {}
  void OnCancel() override {}

  // Enables the sheet's Apply button while any page counts as changed.
  void SetModified(BOOL changed = TRUE);

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The sheet's dialog manager takes the keys of the page's controls.
  BOOL PreTranslateMessage(MSG* msg) override { return CWnd::PreTranslateMessage(msg); }

 private:
  void SetTitle(const CString& title);
  CString m_caption;
  bool m_firstSetActive = true;
};

// The dialog procedure the sheet gives every CPropertyPage.
INT_PTR AfxPropertyPageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
