#include "schedule/alarm/alarm_dlg.h"

#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "platform/afx/data_exchange.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/resources.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sounds.h"
#include "platform/ui/up_down.h"

namespace {

constexpr char kNoSound[] = " なし";
constexpr const char* kUnitTexts[] = {"分", "時", "日"};

const DWORD kHelpTopics[] = {IDC_ALARM_ON, 220, IDC_ALARM_AMOUNT, 221, IDC_ALARM_UNIT, 222,
                             IDC_ALARM_SOUND, 223, IDC_ALARM_TEST, 224, 0, 0};

const DialogTemplate kAlarmTemplate = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 206, 82, "ｱﾗｰﾑの設定",
    {
        {int(IDC_ALARM_ON), "Button", "ｱﾗｰﾑを鳴らす(&A)", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 8, 90, 10},
        {int(IDC_ALARM_BEFORE_LABEL), "Static", "開始時刻の", SS_LEFT, 20, 26, 40, 8},
        {int(IDC_ALARM_AMOUNT), "Edit", "", ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 62, 24, 22, 12},
        {int(IDC_ALARM_SPIN), UPDOWN_CLASSA, "",
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 84, 24, 10, 12},
        {int(IDC_ALARM_UNIT), "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 88, 24, 30, 60},
        {int(IDC_ALARM_AFTER_LABEL), "Static", "前に鳴らす", SS_LEFT, 122, 26, 44, 8},
        {int(IDC_ALARM_SOUND_LABEL), "Static", "ｻｳﾝﾄﾞ(&S):", SS_LEFT, 20, 44, 38, 8},
        {int(IDC_ALARM_SOUND), "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 62, 42, 92, 80},
        {int(IDC_ALARM_TEST), "Button", "ﾃｽﾄ(&T)", BS_PUSHBUTTON | WS_TABSTOP, 158, 41, 40, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 62, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 94, 62, 50, 14},
        {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 148, 62, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kAlarmResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_ALARM)), &kAlarmTemplate, DWORD(sizeof kAlarmTemplate)},
});

const char* SoundFolder() {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return prefs != nullptr ? prefs->soundFolder : "";
}

// The file name of a stored path: what follows its last separator, unless that is its first
// character (a path of the root alone names no file of the sound folder).
const char* FileNamePart(const char* path) {
  const char* last = nullptr;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '\\' || *c == '/') last = c;
  return last != nullptr && last != path ? last + 1 : path;
}

}  // namespace

const DialogTemplate* AlarmDialogTemplate() { return &kAlarmTemplate; }

BEGIN_MESSAGE_MAP(CAlarmDlg, CBaseDialog)
  ON_CBN_SELCHANGE(IDC_ALARM_SOUND, OnSoundChange)
  ON_BN_CLICKED(IDC_ALARM_TEST, OnTest)
END_MESSAGE_MAP()

CAlarmDlg::CAlarmDlg(CAlarmSetting* setting, int units, CWnd* parent)
    : CBaseDialog(IDD_ALARM, parent), m_units(units), m_setting(setting) {}

const DWORD* CAlarmDlg::HelpPairs() const { return kHelpTopics; }

void CAlarmDlg::DoDataExchange(CDataExchange* dx) {
  CBaseDialog::DoDataExchange(dx);
  DDX_Control(dx, int(IDC_ALARM_TEST), m_test);
  DDX_Control(dx, int(IDC_ALARM_AMOUNT), m_amount);
  DDX_Control(dx, int(IDC_ALARM_SPIN), m_spin);
  DDX_Control(dx, int(IDC_ALARM_ON), m_on);
  DDX_Control(dx, int(IDC_ALARM_SOUND), m_sound);
  DDX_Control(dx, int(IDC_ALARM_UNIT), m_unit);
}

BOOL CAlarmDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  char pattern[MAX_PATH * 2];
  wsprintfA(pattern, "%s\\*%s", SoundFolder(), ".WAV");
  m_sound.ResetContent();
  m_sound.AddString(kNoSound);
  if (waveOutGetNumDevs() == 0) {
    m_sound.SetCurSel(0);
    m_sound.EnableWindow(FALSE);
    m_test.EnableWindow(FALSE);
  } else {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) m_sound.AddString(found.cFileName);
      } while (FindNextFileA(find, &found));
      FindClose(find);
    }
    const CString path = m_setting->GetSoundPath();
    const char* name = FileNamePart(path);
    int line = name[0] != '\0' ? m_sound.FindString(-1, name) : -1;
    m_sound.SetCurSel(line > 0 ? line : 0);
  }
  m_on.SetCheck(m_setting->IsOn() == 1 ? BST_CHECKED : BST_UNCHECKED);

  const int unit = m_setting->GetUnit() == kAlarmMinutes ? 0 : m_setting->GetUnit() == kAlarmHours ? 1 : 2;
  for (int u = 0; u < 3; ++u)
    if (m_units & (1 << u)) m_unit.AddString(kUnitTexts[u]);
  int unitLine = m_unit.FindStringExact(-1, kUnitTexts[unit]);
  int amount = m_setting->GetAmount();
  if (unitLine < 0) {
    unitLine = 0;
    amount = 0;
  }
  m_unit.SetCurSel(unitLine);
  m_spin.SetRange(0, kMaxAlarmAmount);
  m_amount.LimitText(2);
  SetDlgItemInt(int(IDC_ALARM_AMOUNT), UINT(uint16_t(amount)), FALSE);
  OnSoundChange();
  return TRUE;
}

bool CAlarmDlg::HasSound() const { return m_sound.GetCurSel() > 0; }

CString CAlarmDlg::SelectedSoundPath() const {
  if (!HasSound()) return CString();
  CString name;
  m_sound.GetLBText(m_sound.GetCurSel(), name);
  char path[MAX_PATH * 2];
  wsprintfA(path, "%s\\%s", SoundFolder(), static_cast<const char*>(name));
  return CString(path);
}

void CAlarmDlg::OnSoundChange() { m_test.EnableWindow(HasSound() && m_sound.IsWindowEnabled() ? TRUE : FALSE); }

void CAlarmDlg::OnTest() {
  // Played by the sound call alone: the name is a file of the sound folder, never a command.
  if (HasSound()) sndPlaySoundA(SelectedSoundPath(), SND_ASYNC | SND_NODEFAULT);
}

void CAlarmDlg::OnOK() {
  BOOL number = FALSE;
  const UINT amount = GetDlgItemInt(int(IDC_ALARM_AMOUNT), &number, FALSE);
  if (!number || amount > UINT(kMaxAlarmAmount)) {
    char text[128];
    wsprintfA(text, "%d～%dの整数を入力してください。", 0, kMaxAlarmAmount);
    MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
    m_amount.SetFocus();
    return;
  }
  const bool on = m_on.GetCheck() == BST_CHECKED;
  if (on) {
    char file[MAX_PATH] = "";
    GetDBFileName(file);
    if (file[0] == '\0')
      MessageBoxA(m_hWnd, "新規ﾌｧｲﾙの場合、ﾌｧｲﾙを保存しないとｱﾗｰﾑが実行されません。", "警告", MB_OK | MB_ICONEXCLAMATION);
  }
  BYTE unit = kAlarmMinutes;
  if (int line = m_unit.GetCurSel(); line >= 0) {
    CString text;
    m_unit.GetLBText(line, text);
    if (std::strcmp(text, kUnitTexts[1]) == 0) unit = kAlarmHours;
    if (std::strcmp(text, kUnitTexts[2]) == 0) unit = kAlarmDays;
  }
  m_setting->Set(on ? 1 : 0, unit, int16_t(amount), SelectedSoundPath());
  EndDialog(IDOK);
}
