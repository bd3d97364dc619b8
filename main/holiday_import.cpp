// The frame's import of a group server's holidays: the options asked, then the import started.
#include "data/server/record_keys.h"
#include "data/store/server_sync.h"
#include "main/dialogs/holiday_import_dlg.h"
#include "main/main_wnd.h"

void CMainWnd::OnImportHolidayData() {
  CHolidayImportDlg dialog(this, GetCurrentServerID());
  if (dialog.DoModal() != IDOK) return;
  // Taken in whatever the check says: the check only sets what later connections do.
  if (ReadServerHoriData(dialog.Merge() ? 1 : 0, nullptr) < 0) {
    MessageBox("休日ﾃﾞｰﾀの取り込みに失敗しました。", "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  }
}

void CMainWnd::OnUpdateImportHolidayData(CCmdUI* ui) { ui->Enable(!m_connectedServer.empty()); }
