#include "schedule/settings/date_range_dlg.h"

#include "platform/afx/data_exchange.h"
#include "platform/base/message_box.h"

void CDateRangeDlg::DoDataExchange(CDataExchange* exchange) {
  CBaseDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_RANGE_END, m_endDate);
  DDX_Control(exchange, IDC_RANGE_START, m_startDate);
}

BOOL CDateRangeDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_startDate = LONG(0);
  m_endDate = LONG(0);
  return TRUE;
}

void CDateRangeDlg::RefuseConflict() {
  Refuse("開始日と終了日の設定に矛盾があります。\n日付を修正してください。", MB_ICONEXCLAMATION);
}

void CDateRangeDlg::Refuse(const char* text, UINT icon) { MessageBoxA(m_hWnd, text, "エラー", MB_OK | icon); }
