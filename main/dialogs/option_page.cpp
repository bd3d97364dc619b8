#include "main/dialogs/option_page.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "main/dialogs/dialog_ids.h"
#include "main/resource_ids.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/ui/sounds.h"
#include "util/records/field_text.h"

namespace {

constexpr char kNoSound[] = " なし";
const char* const kUnits[] = {"分", "時間", "日"};
constexpr int kAlarmControls[] = {IDC_ALARM_LEAD_LABEL, IDC_ALARM_BEFORE, IDC_ALARM_SOUND_LABEL, IDC_ALARM_LEAD,
                                  IDC_ALARM_UNIT, IDC_ALARM_LEAD_SPIN, IDC_ALARM_SOUND, IDC_ALARM_SOUND_TEST};

std::vector<std::string> ResourceLines(UINT id) {
  char text[1024] = "";
  LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionPage, CPrefsPage)
  ON_BN_CLICKED(IDC_DIVISION_PERSONAL, OnPersonalOrCompany)
  ON_BN_CLICKED(IDC_DIVISION_COMPANY, OnPersonalOrCompany)
  ON_BN_CLICKED(IDC_DIVISION_GROUP, OnGroup)
  ON_BN_CLICKED(IDC_ALARM_ON, OnAlarmOn)
  ON_EN_SETFOCUS(IDC_ALARM_LEAD, OnLeadFocus)
  ON_EN_KILLFOCUS(IDC_ALARM_LEAD, OnLeadLeft)
  ON_CONTROL(CBN_SELCHANGE, IDC_ALARM_UNIT, ClampLead)
  ON_CONTROL(CBN_SELCHANGE, IDC_ALARM_SOUND, OnSoundChosen)
  ON_BN_CLICKED(IDC_ALARM_SOUND_TEST, OnTestSound)
END_MESSAGE_MAP()

COptionPage::COptionPage(CWnd* sheet) : CPrefsPage(IDD_OPTION_PAGE, sheet) {}

int COptionPage::MaxLead(int unit) { return unit == 1 ? 23 : unit == 2 ? 10 : 59; }

BOOL COptionPage::OnInitDialog() {
  CPrefsPage::OnInitDialog();
  m_groups.SubclassDlgItem(IDC_DIVISION_GROUPS, this);
  return TRUE;
}

int COptionPage::Unit() const {
  int unit = int(::SendDlgItemMessageA(m_hWnd, IDC_ALARM_UNIT, CB_GETCURSEL, 0, 0));
  return unit >= 0 && unit <= 2 ? unit : 0;
}

void COptionPage::Load(AppPrefs& prefs) {
  m_waveDevice = waveOutGetNumDevs() != 0;
  m_soundFolder = FieldText(prefs.soundFolder);
  HWND units = ::GetDlgItem(m_hWnd, IDC_ALARM_UNIT);
  ::SendMessageA(units, CB_RESETCONTENT, 0, 0);
  for (const char* unit : kUnits) ::SendMessageA(units, CB_ADDSTRING, 0, LPARAM(unit));
  ::SendMessageA(units, CB_SETCURSEL, WPARAM(prefs.alarmUnit <= 2 ? prefs.alarmUnit : 0), 0);
  CheckDlgButton(IDC_ALARM_ON, prefs.alarmOn != 0 ? BST_CHECKED : BST_UNCHECKED);
  char lead[16];
  std::snprintf(lead, sizeof lead, "%d", int(prefs.alarmLead));
  SetDlgItemText(IDC_ALARM_LEAD, lead);

  // The division: a group only while one can be chosen.
  int32_t division = prefs.defaultDivision;
  bool hasGroups = m_groups.GetCount() > 0;
  if (hasGroups) m_groups.SelectByData(DWORD_PTR(uint32_t(division)));
  bool groupChosen = division > 2 && hasGroups && int32_t(m_groups.GetDataAt(m_groups.GetCurSel())) == division;
  if (division > 2 && !groupChosen) {
    // The stored group can no longer be chosen: personal from now on.
    division = 1;
    prefs.defaultDivision = 1;
  }
  ::CheckRadioButton(m_hWnd, IDC_DIVISION_GROUP, IDC_DIVISION_COMPANY,
                     division == 2 ? IDC_DIVISION_COMPANY : division > 2 ? IDC_DIVISION_GROUP : IDC_DIVISION_PERSONAL);
  GetDlgItem(IDC_DIVISION_GROUP)->EnableWindow(hasGroups);
  m_groups.EnableWindow(hasGroups && division > 2);

  // The alarm sounds of the sound folder.
  HWND sounds = ::GetDlgItem(m_hWnd, IDC_ALARM_SOUND);
  ::SendMessageA(sounds, CB_RESETCONTENT, 0, 0);
  ::SendMessageA(sounds, CB_ADDSTRING, 0, LPARAM(kNoSound));
  if (m_waveDevice) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((m_soundFolder + "\\*.WAV").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        ::SendMessageA(sounds, CB_ADDSTRING, 0, LPARAM(found.cFileName));
      } while (FindNextFileA(find, &found));
      FindClose(find);
    }
  }
  std::string stored = FieldText(prefs.alarmSoundFile);
  size_t slash = stored.find_last_of("\\/");
  std::string name = slash == std::string::npos ? stored : stored.substr(slash + 1);
  LRESULT at = name.empty() ? CB_ERR : ::SendMessageA(sounds, CB_FINDSTRING, WPARAM(-1), LPARAM(name.c_str()));
  if (at == CB_ERR) at = ::SendMessageA(sounds, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(kNoSound));
  ::SendMessageA(sounds, CB_SETCURSEL, WPARAM(at), 0);

  EnableAlarm(prefs.alarmOn != 0);

  // The designs from the resource library.
  std::vector<std::string> names = ResourceLines(IDS_DESIGN_NAMES);
  std::vector<std::string> ids = ResourceLines(IDS_BACKGROUNDS);
  std::vector<std::string> countText = ResourceLines(IDS_DESIGN_COUNT);
  int count = countText.empty() ? 0 : std::atoi(countText[0].c_str());
  HWND designs = ::GetDlgItem(m_hWnd, IDC_DESIGN);
  ::SendMessageA(designs, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count && size_t(i) < names.size(); ++i) {
    LRESULT item = ::SendMessageA(designs, CB_ADDSTRING, 0, LPARAM(names[size_t(i)].c_str()));
    if (size_t(i) < ids.size()) ::SendMessageA(designs, CB_SETITEMDATA, WPARAM(item), LPARAM(std::atoi(ids[size_t(i)].c_str())));
  }
  int listed = int(::SendMessageA(designs, CB_GETCOUNT, 0, 0));
  ::SendMessageA(designs, CB_SETCURSEL, WPARAM(listed == 1 || prefs.frameType >= listed ? 0 : prefs.frameType), 0);
  ::EnableWindow(designs, listed > 1);
}

void COptionPage::EnableAlarm(BOOL enable) {
  for (int id : kAlarmControls) {
    bool sound = id == IDC_ALARM_SOUND || id == IDC_ALARM_SOUND_TEST;
    ::EnableWindow(::GetDlgItem(m_hWnd, id), enable && (!sound || m_waveDevice));
  }
  if (enable && m_waveDevice) OnSoundChosen();
}

void COptionPage::OnPersonalOrCompany() {
  CheckDlgButton(IDC_DIVISION_GROUP, BST_UNCHECKED);
  m_groups.EnableWindow(FALSE);
}

void COptionPage::OnGroup() {
  if (!IsDlgButtonChecked(IDC_DIVISION_GROUP)) {
    m_groups.EnableWindow(FALSE);
    return;
  }
  CheckDlgButton(IDC_DIVISION_PERSONAL, BST_UNCHECKED);
  CheckDlgButton(IDC_DIVISION_COMPANY, BST_UNCHECKED);
  m_groups.EnableWindow(TRUE);
  m_groups.SetCurSel(0);
}

void COptionPage::OnAlarmOn() { EnableAlarm(IsDlgButtonChecked(IDC_ALARM_ON) != 0); }

void COptionPage::OnLeadFocus() {
  ::SendDlgItemMessageA(m_hWnd, IDC_ALARM_LEAD_SPIN, UDM_SETRANGE, 0, MAKELPARAM(MaxLead(Unit()), 0));
}

void COptionPage::OnLeadLeft() { ClampLead(); }

void COptionPage::ClampLead() {
  int lead = int(GetDlgItemInt(IDC_ALARM_LEAD, nullptr, TRUE));
  if (lead > MaxLead(Unit())) SetDlgItemInt(IDC_ALARM_LEAD, UINT(MaxLead(Unit())), TRUE);
}

void COptionPage::OnSoundChosen() {
  char name[MAX_PATH] = "";
  ReadText(IDC_ALARM_SOUND, name, sizeof name);
  GetDlgItem(IDC_ALARM_SOUND_TEST)->EnableWindow(m_waveDevice && std::string(name) != kNoSound);
}

void COptionPage::OnTestSound() {
  char name[MAX_PATH] = "";
  ReadText(IDC_ALARM_SOUND, name, sizeof name);
  if (std::string(name) == kNoSound) return;
  PlaySoundA((m_soundFolder + "\\" + name).c_str(), 0, SND_ASYNC | SND_NODEFAULT | SND_FILENAME);
}

void COptionPage::Store(AppPrefs& prefs) {
  if (IsDlgButtonChecked(IDC_DIVISION_COMPANY)) {
    prefs.defaultDivision = 2;
  } else if (IsDlgButtonChecked(IDC_DIVISION_GROUP) && m_groups.GetCurSel() >= 0) {
    prefs.defaultDivision = int32_t(m_groups.GetDataAt(m_groups.GetCurSel()));
  } else {
    prefs.defaultDivision = 1;
  }
  prefs.alarmOn = IsDlgButtonChecked(IDC_ALARM_ON) ? 1 : 0;
  prefs.alarmUnit = uint8_t(Unit());
  prefs.alarmLead = int16_t(GetDlgItemInt(IDC_ALARM_LEAD, nullptr, TRUE));
  char name[MAX_PATH] = "";
  ReadText(IDC_ALARM_SOUND, name, sizeof name);
  StoreField(prefs.alarmSoundFile, std::string(name) == kNoSound || name[0] == '\0' ? std::string() : m_soundFolder + "\\" + name);
  LRESULT design = ::SendDlgItemMessageA(m_hWnd, IDC_DESIGN, CB_GETCURSEL, 0, 0);
  prefs.frameType = uint16_t(design >= 0 ? design : 0);
}
