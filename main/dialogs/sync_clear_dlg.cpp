#include "main/dialogs/sync_clear_dlg.h"

#include "main/dialogs/dialog_ids.h"
#include "main/main_wnd.h"

namespace {

constexpr char kCaption[] = "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ";

const DWORD kClearHelp[] = {IDC_PDA_LIST,     4240, IDC_SYNC_SCHEDULE, 4241, IDC_SYNC_TODO,          4242,
                            IDC_SYNC_ADDRESS, 4243, IDC_SYNC_MEMO,     4244, IDC_SYNC_CLEAR_NUMBERS, 4245,
                            0,                0};

constexpr std::pair<int, unsigned> kKindChecks[] = {
    {IDC_SYNC_SCHEDULE, kSyncSchedules}, {IDC_SYNC_TODO, kSyncTodos}, {IDC_SYNC_ADDRESS, kSyncAddresses}, {IDC_SYNC_MEMO, kSyncMemos}};

}  // namespace

BEGIN_MESSAGE_MAP(CSyncClearDlg, CSyncInfoDlg)
  ON_BN_CLICKED(IDC_SYNC_SCHEDULE, OnKindClicked)
  ON_BN_CLICKED(IDC_SYNC_TODO, OnKindClicked)
  ON_BN_CLICKED(IDC_SYNC_ADDRESS, OnKindClicked)
  ON_BN_CLICKED(IDC_SYNC_MEMO, OnKindClicked)
END_MESSAGE_MAP()

CSyncClearDlg::CSyncClearDlg(CMainWnd* frame) : CSyncInfoDlg(IDD_SYNC_CLEAR, frame, PdaLinkFilter::kOutsideLinks) {}

const DWORD* CSyncClearDlg::HelpPairs() const { return kClearHelp; }

BOOL CSyncClearDlg::OnInitDialog() {
  for (const auto& [id, kind] : kKindChecks) CheckDlgButton(id, BST_CHECKED);
  return CSyncInfoDlg::OnInitDialog();
}

unsigned CSyncClearDlg::CheckedKinds() const {
  unsigned kinds = 0;
  for (const auto& [id, kind] : kKindChecks) {
    if (IsDlgButtonChecked(id)) kinds |= kind;
  }
  return kinds;
}

void CSyncClearDlg::OnKindClicked() {
  m_pdaType = SelectedPdaType(::GetDlgItem(m_hWnd, IDC_PDA_LIST));
  UpdateControls();
}

void CSyncClearDlg::UpdateControls() {
  // The management numbers belong to the link program: only a link that is there and in use
  // may have them cleared.
  BOOL numbers = m_pdaType != 0 && m_frame != nullptr && m_frame->HasModuleFlag(m_pdaType, TRUE);
  GetDlgItem(IDC_SYNC_CLEAR_NUMBERS)->EnableWindow(numbers);
  if (!numbers) CheckDlgButton(IDC_SYNC_CLEAR_NUMBERS, BST_UNCHECKED);
  GetDlgItem(IDOK)->EnableWindow(m_pdaType != 0 && CheckedKinds() != 0);
}

void CSyncClearDlg::OnOK() {
  bool numbers = IsDlgButtonChecked(IDC_SYNC_CLEAR_NUMBERS) && GetDlgItem(IDC_SYNC_CLEAR_NUMBERS)->IsWindowEnabled();
  if (RunOverRecords(SyncInfoRun::Mode::kClear, CheckedKinds(), numbers,
                     "ｼﾝｸﾛﾅｲｽﾞ情報をｸﾘｱすると元には戻せません。よろしいですか？", kCaption,
                     "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱを完了しました。"))
    EndDialog(IDOK);
}
