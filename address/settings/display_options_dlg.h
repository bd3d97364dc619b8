// How the address book shows and enters addresses, one page each on a tab: the list columns
// per kind, the items the Tab key visits, which kind's columns win, the detail items and the
// fonts. OK writes every page and marks the data preferences changed; Cancel writes nothing.
#pragma once

#include "address/settings/display_columns_page.h"
#include "address/settings/font_page.h"
#include "address/settings/item_choice_page.h"
#include "address/settings/kind_priority_page.h"
#include "platform/afx/afx.h"

class CDisplayOptionsDlg : public CDialog {
 public:
  explicit CDisplayOptionsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  int ShownTab() const { return m_shownTab; }
  // The page window of a tab (0 columns, 1 input items, 2 priority, 3 detail, 4 fonts), 0
  // before the start.
  HWND PageWindow(int tab);
  void ShowTab(int tab);

 private:
  CDisplayOptionsPage* Page(int tab);

  CTabCtrl m_tabs;
  CDisplayColumnsPage m_columnsPage;
  CInputItemsPage m_inputPage;
  CKindPriorityPage m_priorityPage;
  CDetailItemsPage m_detailPage;
  CFontPage m_fontPage;
  int m_shownTab = 0;
};
