// "休日・祝日・記念日設定": the days off of each year and the holiday and anniversary rules of
// the open data file, edited in a copy of its own and written on OK.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/settings/holiday_rule_page.h"
#include "schedule/settings/holiday_year_page.h"
#include "util/dialogs/base_dialog.h"
#include "util/holiday/holiday_data.h"

class CHolidayDlg : public CBaseDialog {
 public:
  explicit CHolidayDlg(CWnd* parent);

  CHolidayYearPage& YearPage() { return m_yearPage; }
  CHolidayRulePage& RulePage() { return m_rulePage; }
  CHolidayData& Data() { return m_data; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // The pages' own commands that reach the dialog go to the page shown.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnTabChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowTab(int tab);
  // The host stops holding the rule page's name edit.
  void ReleaseEditTarget();

  CHolidayData m_data;
  CHolidayYearPage m_yearPage;
  CHolidayRulePage m_rulePage;
  CTabCtrl m_tabs;
};
