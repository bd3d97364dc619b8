// CDateRangeDlg: "日付指定", the start and end dates of the schedules to send as desk mail.
#pragma once

#include "platform/afx/afx.h"
#include "util/datebox/date_box.h"

class CDateRangeDlg : public CDialog {
 public:
  // `start` and `end` receive local midnight of the chosen days on OK only.
  CDateRangeDlg(LONG& start, LONG& end, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CDateBox m_start;
  CDateBox m_end;

 private:
  LONG& m_startValue;
  LONG& m_endValue;
};
