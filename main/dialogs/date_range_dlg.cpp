#include "main/dialogs/date_range_dlg.h"

#include <ctime>

#include "main/dialogs/dialog_ids.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"

CDateRangeDlg::CDateRangeDlg(LONG& start, LONG& end, CWnd* parent)
    : CDialog(IDD_DATE_RANGE, parent), m_startValue(start), m_endValue(end) {}

BOOL CDateRangeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_start.SubclassDlgItem(IDC_RANGE_START, this);
  m_end.SubclassDlgItem(IDC_RANGE_END, this);
  m_start = LONG(ClockSeconds());
  return TRUE;
}

void CDateRangeDlg::OnOK() {
  auto refuse = [this](const char* text) {
    ::MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
  };
  LONG start = LONG(m_start);
  LONG end = LONG(m_end);
  // No end: up to the last day the holiday data know.
  if (end == 0) end = LONG(LocalMidnightOf(2031, 12, 31));
  if (start == 0) {
    refuse("開始日を指定して下さい。。");
    return;
  }
  if (start > end) {
    refuse("開始日と終了日の設定に矛盾があります。\n日付を修正してください。");
    return;
  }
  m_startValue = start;
  m_endValue = end;
  EndDialog(IDOK);
}
