#include "main/dialogs/holiday_import_dlg.h"

#include <algorithm>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "platform/base/global_memory.h"

namespace {

const DWORD kHolidayImportHelp[] = {IDC_HOLIDAY_IMPORT, DWORD(-1), IDC_HOLIDAY_REPLACE, DWORD(-1),
                                    IDC_HOLIDAY_MERGE,  DWORD(-1), 0,                   0};

// The entry of the server in the data file's server list, locked; null when there is none.
// Only whole entries of the block count.
ServerInf* LockServer(DataPrefs* prefs, int serverId) {
  if (prefs == nullptr || prefs->servers == 0) return nullptr;
  auto* entries = static_cast<ServerInf*>(GlobalLock(prefs->servers));
  if (entries == nullptr) return nullptr;
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  for (size_t i = 0; i < count; ++i) {
    if (serverId != 0 && entries[i].number == DWORD(serverId)) return &entries[i];
  }
  GlobalUnlock(prefs->servers);
  return nullptr;
}

}  // namespace

CHolidayImportDlg::CHolidayImportDlg(CWnd* parent, int serverId)
    : CHelpDialog(IDD_HOLIDAY_IMPORT, parent, ShowProgramHelp), m_serverId(serverId) {}

const DWORD* CHolidayImportDlg::HelpPairs() const { return kHolidayImportHelp; }

BOOL CHolidayImportDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  uint16_t mode = kNoImport;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (ServerInf* server = LockServer(prefs, m_serverId)) {
    mode = server->holidayMerge;
    GlobalUnlock(prefs->servers);
  }
  CheckDlgButton(IDC_HOLIDAY_IMPORT, mode != kNoImport ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_HOLIDAY_REPLACE, mode != kMerge ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_HOLIDAY_MERGE, mode == kMerge ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CHolidayImportDlg::OnOK() {
  uint16_t mode = kNoImport;
  if (IsDlgButtonChecked(IDC_HOLIDAY_IMPORT)) mode = IsDlgButtonChecked(IDC_HOLIDAY_REPLACE) ? kReplace : kMerge;
  m_merge = IsDlgButtonChecked(IDC_HOLIDAY_MERGE) != 0;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (ServerInf* server = LockServer(prefs, m_serverId)) {
    // The mode is part of the data file: a change is saved with it.
    if (server->holidayMerge != mode) SetFileDirty(kAllTypes, TRUE);
    server->holidayMerge = mode;
    GlobalUnlock(prefs->servers);
  }
  EndDialog(IDOK);
}
