// "ｽｹｼﾞｭｰﾙ削除": the schedules and period schedules of a date range deleted in bulk, with
// their links.
#pragma once

#include "schedule/settings/date_range_dlg.h"

inline constexpr UINT IDD_SCHEDULE_DELETE = 514;
inline constexpr int IDC_DELETE_SCHEDULES = 2697;
inline constexpr int IDC_DELETE_PERIODS = 2698;

class CScheduleDeleteDlg : public CDateRangeDlg {
 public:
  explicit CScheduleDeleteDlg(CWnd* parent) : CDateRangeDlg(IDD_SCHEDULE_DELETE, parent) {}

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnOK() override;
  DWORD HelpContext() const override { return 5220; }
  const DWORD* HelpPairs() const override;

 private:
  int m_periods = 0;
  int m_schedules = 0;
};
