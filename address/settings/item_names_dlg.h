// The lists offered while addresses are entered, one page each on a tab: classification names,
// job titles, telephone item names, the issue-history item names and the registered companies. OK writes every page, repairs the
// list-column layouts and marks the data preferences changed; Cancel writes nothing.
#pragma once

#include "address/settings/class_names_page.h"
#include "address/settings/company_names_page.h"
#include "address/settings/history_names_page.h"
#include "address/settings/phone_items_page.h"
#include "address/settings/title_names_page.h"
#include "platform/afx/afx.h"

class CItemNamesDlg : public CDialog {
 public:
  explicit CItemNamesDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  int ShownTab() const { return m_shownTab; }
  // The page window of a tab (0 classifications, 1 titles, 2 telephone items, 3 history names,
  // 4 companies), 0 before the start.
  HWND PageWindow(int tab) const;

 protected:
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowTab(int tab);
  CSettingsPage* Page(int tab);

  CTabCtrl m_tabs;
  CClassNamesPage m_classPage;
  CTitleNamesPage m_titlesPage;
  CItemNamesPage m_phonePage;
  CHistoryNamesPage m_historyPage;
  CCompanyNamesPage m_companyPage;
  int m_shownTab = 0;
};
