// The sender dialog: the data file's two senders on two tabs and the choice of the one that
// address printing uses. OK checks both postal codes, showing the page of a wrong one, and only
// then writes both records and the choice; Cancel writes nothing.
#pragma once

#include "address/settings/sender_page.h"
#include "platform/afx/afx.h"

class CSenderDlg : public CDialog {
 public:
  explicit CSenderDlg(CWnd* parent = nullptr, ZipDictionaryLoader loadDictionary = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  int ShownTab() const { return m_shownTab; }
  // The page of a tab (0 or 1).
  CSenderPage1& Page(int tab) { return tab == 1 ? m_page2 : m_page1; }

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowTab(int tab);
  void UpdateHelpTable();

  CTabCtrl m_tabs;
  CSenderPage1 m_page1;
  CSenderPage2 m_page2;
  DataPrefs* m_prefs = nullptr;
  int m_shownTab = 0;
};
