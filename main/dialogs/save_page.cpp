#include "main/dialogs/save_page.h"

#include <cstring>

#include "main/dialogs/dialog_ids.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "util/records/field_text.h"

namespace {

constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 60;

// Whether the text is empty or only half- and full-width spaces.
bool IsBlank(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text.compare(i, 2, "　") == 0) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

// Whether the text ends in a separator of its own, not in the second byte of a double-byte
// character (表 and 予 end in the byte of a backslash).
bool EndsWithSeparator(const std::string& text) {
  size_t i = 0, last = std::string::npos;
  while (i < text.size()) {
    last = i;
    i += IsDBCSLeadByte(BYTE(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return last != std::string::npos && (text[last] == '\\' || text[last] == '/');
}

bool AnyFileMatches(const std::string& pattern) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return false;
  FindClose(find);
  return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSavePage, CPrefsPage)
  ON_BN_CLICKED(IDC_SAVE_ON_COMMAND, OnSaveOnCommand)
  ON_BN_CLICKED(IDC_SAVE_AUTOMATIC, OnSaveAutomatic)
  ON_BN_CLICKED(IDC_SAVE_FOLDER_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CSavePage::CSavePage(CWnd* sheet) : CPrefsPage(IDD_SAVE_PAGE, sheet) {}

void CSavePage::EnableInterval(BOOL enable) {
  GetDlgItem(IDC_SAVE_INTERVAL)->EnableWindow(enable);
  GetDlgItem(IDC_SAVE_INTERVAL_SPIN)->EnableWindow(enable);
}

void CSavePage::Load(AppPrefs& prefs) {
  ::CheckRadioButton(m_hWnd, IDC_SAVE_AUTOMATIC, IDC_SAVE_ON_COMMAND,
                   prefs.saveMethod == 0 ? IDC_SAVE_ON_COMMAND : IDC_SAVE_AUTOMATIC);
  ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_INTERVAL_SPIN, UDM_SETRANGE, 0, MAKELPARAM(kMaxInterval, kMinInterval));
  ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_INTERVAL, EM_LIMITTEXT, 2, 0);
  CheckDlgButton(IDC_SAVE_COMPRESS, prefs.fastSave == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SAVE_BACKUP, prefs.backupMode != 0 ? BST_CHECKED : BST_UNCHECKED);
  int interval = prefs.saveInterval == 0 ? kMinInterval : prefs.saveInterval > kMaxInterval ? kMaxInterval : prefs.saveInterval;
  SetDlgItemInt(IDC_SAVE_INTERVAL, UINT(interval), FALSE);
  EnableInterval(prefs.saveMethod != 0);
  SetDlgItemText(IDC_SAVE_FOLDER, FieldText(prefs.backupFolder).c_str());
}

void CSavePage::OnSaveOnCommand() { EnableInterval(FALSE); }

void CSavePage::OnSaveAutomatic() {
  UINT interval = GetDlgItemInt(IDC_SAVE_INTERVAL, nullptr, FALSE);
  if (interval < kMinInterval) interval = kMinInterval;
  if (interval > kMaxInterval) interval = kMaxInterval;
  SetDlgItemInt(IDC_SAVE_INTERVAL, interval, FALSE);
  ::SendDlgItemMessageA(m_hWnd, IDC_SAVE_INTERVAL_SPIN, UDM_SETPOS, 0, MAKELPARAM(interval, 0));
  EnableInterval(TRUE);
}

int CSavePage::Validate() {
  if (IsDlgButtonChecked(IDC_SAVE_AUTOMATIC)) {
    UINT interval = GetDlgItemInt(IDC_SAVE_INTERVAL, nullptr, FALSE);
    if (interval < kMinInterval || interval > kMaxInterval) return kBadInterval;
  }
  char text[MAX_PATH] = {};
  ReadText(IDC_SAVE_FOLDER, text, sizeof text);
  std::string folder = text;
  if (IsBlank(folder)) {
    m_folder.clear();
    return kValid;
  }
  // A folder typed with its trailing separator is kept without it; this layer's file calls
  // find such a path as typed, so the separator is looked at first.
  bool trailing = folder.size() > 1 && EndsWithSeparator(folder);
  if (trailing) {
    if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES && !AnyFileMatches(folder + "*.*")) {
      return kMissingFolder;
    }
    folder.pop_back();
  } else if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES && !AnyFileMatches(folder + "\\*.*")) {
    return kMissingFolder;
  }
  m_folder = folder;
  return kValid;
}

void CSavePage::Store(AppPrefs& prefs) {
  prefs.saveMethod = IsDlgButtonChecked(IDC_SAVE_AUTOMATIC) ? 1 : 0;
  prefs.saveInterval = uint16_t(GetDlgItemInt(IDC_SAVE_INTERVAL, nullptr, FALSE));
  prefs.fastSave = IsDlgButtonChecked(IDC_SAVE_COMPRESS) ? 0 : 1;
  prefs.backupMode = IsDlgButtonChecked(IDC_SAVE_BACKUP) ? 1 : 0;
  StoreField(prefs.backupFolder, m_folder);
}
