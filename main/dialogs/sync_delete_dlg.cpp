#include "main/dialogs/sync_delete_dlg.h"

#include "main/dialogs/dialog_ids.h"

namespace {

const DWORD kDeleteHelp[] = {IDC_PDA_LIST, 4240, 0, 0};

}  // namespace

CSyncDeleteDlg::CSyncDeleteDlg(CMainWnd* frame) : CSyncInfoDlg(IDD_SYNC_DELETE, frame, PdaLinkFilter::kEveryLink) {}

const DWORD* CSyncDeleteDlg::HelpPairs() const { return kDeleteHelp; }

void CSyncDeleteDlg::OnOK() {
  if (RunOverRecords(SyncInfoRun::Mode::kDelete, kSyncAllKinds, true,
                     "ｼﾝｸﾛﾅｲｽﾞ情報を削除すると元には戻せません。よろしいですか？", "ｼﾝｸﾛﾅｲｽﾞ情報の削除",
                     "ｼﾝｸﾛﾅｲｽﾞ情報の削除を完了しました。"))
    EndDialog(IDOK);
}
