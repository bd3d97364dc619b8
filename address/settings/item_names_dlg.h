// The lists offered while addresses are entered, one page each on a tab: job titles, the
// issue-history item names and the registered companies. OK writes every page, repairs the
// list-column layouts and marks the data preferences changed; Cancel writes nothing.
#pragma once

#include "address/settings/company_names_page.h"
#include "address/settings/history_names_page.h"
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
  // The page window of a tab (0 titles, 1 history names, 2 companies), 0 before the start.
  HWND PageWindow(int tab) const;

 private:
  void ShowTab(int tab);

  CTabCtrl m_tabs;
  CTitleNamesPage m_titlesPage;
  CHistoryNamesPage m_historyPage;
  CCompanyNamesPage m_companyPage;
  int m_shownTab = 0;
};
