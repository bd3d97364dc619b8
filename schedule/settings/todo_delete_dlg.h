// "To-Do削除": the unfinished, finished and overdue to-dos of a date range deleted in bulk,
// with their links.
#pragma once

#include "schedule/settings/date_range_dlg.h"

inline constexpr UINT IDD_TODO_DELETE = 206;
inline constexpr int IDC_DELETE_FINISHED = 1124;
inline constexpr int IDC_DELETE_OVERDUE = 1125;
inline constexpr int IDC_DELETE_UNFINISHED = 1126;

class CToDoDeleteDlg : public CDateRangeDlg {
 public:
  explicit CToDoDeleteDlg(CWnd* parent) : CDateRangeDlg(IDD_TODO_DELETE, parent) {}

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnOK() override;
  DWORD HelpContext() const override { return 5650; }
  const DWORD* HelpPairs() const override;

 private:
  int m_finished = 0;
  int m_unfinished = 0;
  int m_overdue = 0;
};
