#include "main/dialogs/sync_dup_check_dlg.h"

#include "data/core/record_type_numbers.h"
#include "main/dialogs/dialog_ids.h"

namespace {

const DWORD kDupCheckHelp[] = {IDC_PDA_LIST, 4260, IDC_CHECK_SCHEDULE, 4261, IDC_CHECK_TODO, 4262,
                               IDC_CHECK_ADDRESS, 4263, 0, 0};

constexpr std::pair<int, int> kKindRadios[] = {
    {IDC_CHECK_SCHEDULE, kScheduleType}, {IDC_CHECK_TODO, kTodoType}, {IDC_CHECK_ADDRESS, kAddressType}, {IDC_CHECK_MEMO, kMemoType}};

}  // namespace

CSyncDupCheckDlg::CSyncDupCheckDlg(CMainWnd* frame) : CSyncInfoDlg(IDD_SYNC_DUP_CHECK, frame, PdaLinkFilter::kCheckableLinks) {}

const DWORD* CSyncDupCheckDlg::HelpPairs() const { return kDupCheckHelp; }

BOOL CSyncDupCheckDlg::OnInitDialog() {
  CheckDlgButton(IDC_CHECK_SCHEDULE, BST_CHECKED);
  return CSyncInfoDlg::OnInitDialog();
}

void CSyncDupCheckDlg::OnOK() {
  int type = kScheduleType;
  for (const auto& [id, kind] : kKindRadios) {
    if (IsDlgButtonChecked(id)) type = kind;
  }
  size_t count = KeysOfType(int16_t(type)).size();
  // Schedules and period schedules are compared with each other.
  if (type == kScheduleType) count += KeysOfType(kPeriodScheduleType).size();
  if (count < 2) {
    ::MessageBoxA(m_hWnd, "対象ﾃﾞｰﾀ件数が1件以下のため、ﾁｪｯｸを中止します｡", "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ", MB_OK);
    return;
  }
  m_recordType = type;
  EndDialog(IDOK);
}
