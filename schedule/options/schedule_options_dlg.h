// The display options dialog: time and date formats, the items the screens show, colours,
// fonts, the order of the to-do lists and the day screen's layout, on one tab each. In to-do
// mode only what concerns the to-do screen is edited and the layout tab is left out. Nothing
// is written before OK; OK writes every page into the data-file preferences and marks the file
// changed.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/options/color_options_page.h"
#include "schedule/options/font_options_page.h"
#include "schedule/options/format_options_pages.h"
#include "util/dialogs/base_dialog.h"

class CScheduleOptionsDlg : public CBaseDialog {
 public:
  CScheduleOptionsDlg(bool toDoMode, CWnd* parent);

  BOOL OnInitDialog() override;
  bool ToDoMode() const { return m_toDoMode; }
  // The tab shown: 0 formats, 1 items, 2 colours, 3 fonts, 4 to-do order, 5 layout.
  int CurrentTab() const { return m_tabs.GetCurSel(); }
  void ShowTab(int tab);

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnOK() override;
  void OnTabChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  // The pages in tab order; the layout page only in schedule mode.
  int PageCount() const { return m_toDoMode ? 5 : 6; }
  COptionsPage* Page(int tab);

  CFormatOptionsPage m_format;
  CItemOptionsPage m_items;
  CColorOptionsPage m_colors;
  CFontOptionsPage m_fonts;
  CToDoOrderOptionsPage m_toDoOrder;
  CDayLayoutOptionsPage m_dayLayout;
  bool m_toDoMode;
  CTabCtrl m_tabs;
};
