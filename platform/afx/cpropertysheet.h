// CPropertySheet: a modal property sheet or wizard of CPropertyPage objects. The object is
// attached to the sheet's window while it runs, so its message map and PreTranslateMessage
// see the sheet's messages; OnInitDialog runs once the first page is shown.
#pragma once

#include <vector>

#include "platform/afx/cpropertypage.h"

class CPropertySheet : public CWnd {
 public:
  explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
  // The caption is string `captionId` of the current resource module.
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);

  // The sheet as it is run; callers add flags such as PSH_NOAPPLYNOW and PSH_HASHELP.
  PROPSHEETHEADERA m_psh{};

  // Adds or removes a page, also while the sheet runs. The objects stay the caller's.
  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return int(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  // The page shown (before the sheet runs, the one it will show first).
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Shows a page, asking the one shown; before the sheet runs, names the first page.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  void SetWizardButtons(DWORD flags) { SendMessage(PSM_SETWIZBUTTONS, 0, LPARAM(flags)); }

  // Runs the sheet: IDOK or, for a wizard, ID_WIZFINISH when it was ended with them, IDCANCEL
  // when cancelled, -1 when it could not be made.
  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog() { return TRUE; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  std::vector<CPropertyPage*> m_pages;
  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;

 private:
  // The description the sheet is given for a page.
  static PROPSHEETPAGEA Description(CPropertyPage* page);
};
