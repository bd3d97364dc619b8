#include "main/dialogs/trash_page.h"

#include "main/dialogs/dialog_ids.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/ui/sounds.h"
#include "util/records/field_text.h"

namespace {

constexpr char kBuiltInSound[] = "TRASH.WAV";

}  // namespace

BEGIN_MESSAGE_MAP(CTrashPage, CPrefsPage)
  ON_CONTROL(CBN_SETFOCUS, IDC_TRASH_SOUND, OnSoundFocus)
  ON_BN_CLICKED(IDC_TRASH_SOUND_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_TRASH_SOUND_TEST, OnTest)
END_MESSAGE_MAP()

CTrashPage::CTrashPage(CWnd* sheet, std::function<std::string()> soundFolder)
    : CPrefsPage(IDD_TRASH_PAGE, sheet), m_soundFolder(std::move(soundFolder)) {}

void CTrashPage::Load(AppPrefs& prefs) {
  HWND sounds = ::GetDlgItem(m_hWnd, IDC_TRASH_SOUND);
  ::SendMessageA(sounds, CB_RESETCONTENT, 0, 0);
  ::SendMessageA(sounds, CB_ADDSTRING, 0, LPARAM(kBuiltInSound));
  CheckDlgButton(IDC_TRASH_SOUND_ON, prefs.trashSound == 1 ? BST_CHECKED : BST_UNCHECKED);
  if (waveOutGetNumDevs() != 0) {
    std::string stored = FieldText(prefs.trashSoundFile);
    LRESULT found = stored.empty() ? CB_ERR : ::SendMessageA(sounds, CB_FINDSTRING, WPARAM(-1), LPARAM(stored.c_str()));
    if (found != CB_ERR) {
      ::SendMessageA(sounds, CB_SETCURSEL, WPARAM(found), 0);
    } else {
      ::SetWindowTextA(sounds, stored.c_str());
    }
    GetDlgItem(IDC_TRASH_SOUND_TEST)->EnableWindow(TRUE);
  } else {
    ::SendMessageA(sounds, CB_SETCURSEL, 0, 0);
    for (int id : {IDC_TRASH_SOUND, IDC_TRASH_SOUND_TEST, IDC_TRASH_SOUND_ON, IDC_TRASH_SOUND_LABEL, IDC_TRASH_SOUND_BROWSE}) {
      GetDlgItem(id)->EnableWindow(FALSE);
    }
  }
  CheckDlgButton(IDC_TRASH_ANIMATION, prefs.trashAnimation == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CTrashPage::OnSoundFocus() {
  HWND sounds = ::GetDlgItem(m_hWnd, IDC_TRASH_SOUND);
  char text[MAX_PATH] = {};
  ::GetWindowTextA(sounds, text, sizeof text);
  while (::SendMessageA(sounds, CB_GETCOUNT, 0, 0) > 1) ::SendMessageA(sounds, CB_DELETESTRING, 1, 0);
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((m_soundFolder() + "\\*.WAV").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      ::SendMessageA(sounds, CB_ADDSTRING, 0, LPARAM(found.cFileName));
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  ::SetWindowTextA(sounds, text);
}

int CTrashPage::FindSound(std::string* text) {
  char typed[MAX_PATH] = {};
  ReadText(IDC_TRASH_SOUND, typed, sizeof typed);
  *text = typed;
  if (text->empty()) return -1;
  LRESULT found = ::SendDlgItemMessageA(m_hWnd, IDC_TRASH_SOUND, CB_FINDSTRING, WPARAM(-1), LPARAM(typed));
  return found == CB_ERR ? -1 : int(found);
}

void CTrashPage::OnBrowse() {
  std::string folder = m_soundFolder();
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "\\*.*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    FindClose(find);
  } else {
    folder = ProgramFolder();
  }
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST,
                     "ｻｳﾝﾄﾞﾌｧｲﾙ(*.WAV)|*.WAV||", this);
  dialog.m_ofn.lpstrInitialDir = folder.c_str();
  if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_TRASH_SOUND, dialog.GetPathName());
}

void CTrashPage::OnTest() {
  std::string text;
  int found = FindSound(&text);
  constexpr DWORD kFlags = SND_ASYNC | SND_NODEFAULT;
  if (found < 0) {
    PlaySoundA(text.c_str(), 0, kFlags | SND_FILENAME);
  } else if (found == 0) {
    PlaySoundA(kBuiltInSound, AfxGetResourceHandle(), kFlags | SND_RESOURCE);
  } else {
    PlaySoundA((m_soundFolder() + "\\" + text).c_str(), 0, kFlags | SND_FILENAME);
  }
}

void CTrashPage::Store(AppPrefs& prefs) {
  std::string text;
  int found = FindSound(&text);
  if (found < 0) {
    prefs.trashSoundType = 1;
  } else if (found == 0) {
    prefs.trashSoundType = 0;
  } else {
    prefs.trashSoundType = 1;
    text = m_soundFolder() + "\\" + text;
  }
  StoreField(prefs.trashSoundFile, text);
  prefs.trashSound = IsDlgButtonChecked(IDC_TRASH_SOUND_ON) ? 1 : 0;
  prefs.trashAnimation = IsDlgButtonChecked(IDC_TRASH_ANIMATION) ? 1 : 0;
}
