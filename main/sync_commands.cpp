// The frame's commands over the synchronisation information of the PDA links.
#include "data/core/record_type_numbers.h"
#include "main/command_ids.h"
#include "main/dialogs/dup_check_dlg.h"
#include "main/dialogs/sync_clear_dlg.h"
#include "main/dialogs/sync_delete_dlg.h"
#include "main/dialogs/sync_dup_check_dlg.h"
#include "main/main_wnd.h"

void CMainWnd::OnSyncClear() {
  CSyncClearDlg dialog(this);
  dialog.DoModal();
}

void CMainWnd::OnSyncDelete() {
  CSyncDeleteDlg dialog(this);
  dialog.DoModal();
}

void CMainWnd::OnSyncDupCheck() {
  // One set of results at a time: a second check waits until the first window is closed.
  if (m_dupCheckDlg != nullptr) {
    m_dupCheckDlg->SetActiveWindow();
    return;
  }
  CSyncDupCheckDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  if (KeysOfType(int16_t(dialog.RecordType())).empty()) {
    MessageBox("対象ﾃﾞｰﾀは0件です。ﾁｪｯｸを中止します｡", "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* results = new CDupCheckDlg(this, dialog.PdaType(), dialog.RecordType(), &m_dupCheckDlg);
  // A check that found nothing has told the user and closes itself.
  if (results->m_hWnd == 0 || !results->HasRows()) return;
  m_dupCheckDlg = results;
  results->CenterWindow(this);
  results->ShowWindow(SW_SHOW);
}
