#include "schedule/settings/date_range_dlg.h"

#include "data/core/file_error.h"
#include "platform/afx/data_exchange.h"
#include "platform/base/format.h"
#include "platform/base/message_box.h"
#include "schedule/view/view_host.h"
#include "util/main_frame_requests.h"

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

void CDateRangeDlg::EndDeletion(bool kept, bool found, WPARAM kinds) {
  if (!kept) {
    char text[96];
    wsprintfA(text, "削除できませんでした。(内部ｺｰﾄﾞ=%d)", int(GetFileError()));
    Refuse(text, MB_ICONEXCLAMATION);
    return;
  }
  if (!found) {
    Refuse("削除データが０件です。", MB_ICONINFORMATION);
    return;
  }
  GetViewHost().FreeBuffers();
  EndDialog(IDOK);
  if (HWND frame = ViewFrameWindow()) ::SendMessageA(frame, WM_MAIN_UPDATEALARM, kinds, 0);
}
