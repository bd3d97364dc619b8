/*
 * Edits the start-up file in the alarm preferences. The path field carries the state: it is filled
 * when the dialog opens, replaced by a successful browse, and read back and checked on OK. The
 * preferences change only after that check, so cancelling leaves them as they were.
 */
#include "alarm/frame/alarm_target_dlg.h"

#include <cstring>

#include "data/core/sjis_bytes.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/update_times.h"
#include "platform/base/files.h"
#include "platform/base/message_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui.h"
#include "util/vrnutl.h"

namespace {

constexpr ULONG_PTR kTargetHelpContext = 1060;
// One less than the 260-byte buffers that read the field, leaving room for the NUL.
constexpr size_t kMaxPathBytes = 259;

// A folder does not count as a file, and neither does a path whose attributes cannot be read.
bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAlarmTargetDlg, CDialog)
  ON_COMMAND(IDC_TARGET_BROWSE, OnBrowse)
  ON_COMMAND(IDC_TARGET_HELP, OnHelpButton)
END_MESSAGE_MAP()

CAlarmTargetDlg::CAlarmTargetDlg(CWnd* parent, const std::string& current)
    : CDialog(IDD_ALARM_TARGET, parent), m_current(current) {}

BOOL CAlarmTargetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const auto* prefs = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
  std::string startup = prefs != nullptr ? std::string(prefs->dataFile, strnlen(prefs->dataFile, sizeof prefs->dataFile))
                                         : std::string();
  // The current file is only a suggestion, but OK stores whatever the field shows, so accepting it
  // unchanged fixes it as the start-up file.
  SetDlgItemText(IDC_TARGET_PATH, (startup.empty() ? m_current : startup).c_str());
  ::SendDlgItemMessageA(m_hWnd, IDC_TARGET_PATH, EM_LIMITTEXT, kMaxPathBytes, 0);
  return TRUE;
}

void CAlarmTargetDlg::OnBrowse() {
  char path[260] = {};
  ::GetDlgItemTextA(m_hWnd, IDC_TARGET_PATH, path, sizeof path);
  char folder[260] = {};
  GetSaveFolder(folder);
  // Label and pattern pairs end with an empty string: the written NUL closes the pattern and the
  // literal's own NUL ends the list.
  static const char kFilter[] = "VRN2000ﾃﾞｰﾀﾌｧｲﾙ(*.VR4)\0*.VR4\0";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_hWnd;
  dialog.lpstrFilter = kFilter;
  // The buffer goes both ways: the typed path is the dialog's first proposal, and the chosen file
  // comes back in it.
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrInitialDir = folder[0] != '\0' ? folder : nullptr;
  dialog.lpstrDefExt = "VR4";
  // OFN_NOCHANGEDIR keeps browsing from moving the process's current directory, which relative
  // paths depend on.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (GetOpenFileNameA(&dialog)) SetDlgItemText(IDC_TARGET_PATH, path);
}

void CAlarmTargetDlg::OnOK() {
  char path[260] = {};
  ::GetDlgItemTextA(m_hWnd, IDC_TARGET_PATH, path, sizeof path);
  // An empty field skips the check, since it is how the start-up file is cleared. The return
  // leaves the dialog open for another try.
  if (path[0] != '\0' && !FileExists(path)) {
    ::MessageBoxA(m_hWnd, "起動時に開くTessavornaliumﾌｧｲﾙが存在しません｡", "dazi&zododu", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* prefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
  if (prefs != nullptr) {
    // Clears the whole field so that no tail of a longer old path stays behind the new one.
    std::memset(prefs->dataFile, 0, sizeof prefs->dataFile);
    CopyTextCut(prefs->dataFile, path, sizeof prefs->dataFile);
  }
  // EndDialog only marks the dialog as finished, so the preferences are still stored before
  // DoModal returns.
  EndDialog(IDOK);
  if (prefs != nullptr) SetAlermPrefsPtr(prefs);
}

void CAlarmTargetDlg::OnHelpButton() {
  CWinApp* app = AfxGetApp();
  WinHelp(m_hWnd, app != nullptr ? app->m_pszHelpFilePath : nullptr, 1, kTargetHelpContext);
}
