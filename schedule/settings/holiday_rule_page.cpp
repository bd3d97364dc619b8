#include "schedule/settings/holiday_rule_page.h"

#include <cstdlib>
#include <cstring>

#include "data/core/zeroed_record.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/sound_files.h"
#include "platform/afx/ctime.h"
#include "platform/base/format.h"
#include "platform/base/message_box.h"
#include "platform/base/string_functions.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/sounds.h"
#include "platform/ui/up_down.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/settings/holiday_ids.h"
#include "schedule/settings/voice_folder.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/module_messages.h"

namespace {

const DWORD kHelpTopics[] = {IDC_HOLIDAY_TABS, 750, IDC_RULE_COMMON, 752, IDC_RULE_PERSONAL, 753, IDC_RULE_COMPANY, 754,
                             IDC_RULE_GROUP, 755, IDC_RULE_GROUPS, 756, IDC_RULE_NAME, 757, IDC_RULE_HOLIDAY, 758,
                             1038, 759, IDC_RULE_BY_DATE, 760, IDC_RULE_BY_WEEKDAY, 761, IDC_RULE_MONTH, 762,
                             IDC_RULE_DAY, 763, IDC_RULE_WEEK, 764, IDC_RULE_WEEKDAY, 765, IDC_RULE_NO_EQUINOX, 766,
                             IDC_RULE_VERNAL, 767, IDC_RULE_AUTUMNAL, 768, IDC_RULE_VOICE, 769, IDC_RULE_TEST, 770,
                             IDC_RULE_ALARM, 771, IDC_RULE_ADD, 772, IDC_RULE_CHANGE, 773, IDC_RULE_DELETE, 774,
                             IDC_RULE_DATE_THEN_WEEKDAY, 775, IDC_RULE_YEAR, 776, 1085, 750, 1086, 750,
                             IDC_RULE_LIST, 751, 0, 0};
constexpr int kSubstituteBox = 1038;
constexpr char kNoVoice[] = " なし";
const char* const kWeekdays[] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
constexpr int kAlarmMarkIcon = 155;
constexpr int kFirstRuleYear = 2000;
constexpr int kLastRuleYear = 2031;

bool IsCommonYearDate(int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

CString RuleText(const HolidayRecord& rule) {
  char text[160];
  const int month = int(rule.date >> 16);
  const int day = int(rule.date & 0xFFFF);
  const char* weekday = rule.rule.weekday >= 1 && rule.rule.weekday <= 7 ? kWeekdays[rule.rule.weekday - 1] : "";
  char name[sizeof rule.rule.name + 1] = {};
  std::memcpy(name, rule.rule.name, sizeof rule.rule.name);
  switch (rule.rule.targetKind) {
    case kRuleNthWeekday: wsprintfA(text, "%2d月 第%d%s\t\t%s", month, rule.rule.week, weekday, name); break;
    case kRuleFixedThenNthWeekday:
      wsprintfA(text, "%2d月%2d日 第%d%s\t%s", month, day, rule.rule.week, weekday, name);
      break;
    default:
      if (rule.rule.equinox == kVernalEquinox) wsprintfA(text, "%2d月(春分)\t\t%s", month, name);
      else if (rule.rule.equinox == kAutumnalEquinox) wsprintfA(text, "%2d月(秋分)\t\t%s", month, name);
      else wsprintfA(text, "%2d月%2d日\t\t%s", month, day, name);
  }
  return CString(text);
}

}  // namespace

void CHolidayRuleList::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_lineHeight); }

void CHolidayRuleList::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  CRect line(item->rcItem);
  dc->FillSolidRect(&line, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  const HolidayRecord* rule = m_data->GetRule(int(item->itemData));
  if (rule != nullptr && rule->rule.holiday != 0) {
    CBrush red(RGB(255, 0, 0));
    CBrush* previous = dc->SelectObject(&red);
    const int size = 8;
    const int top = line.top + (line.Height() - size) / 2;
    dc->Ellipse(line.left + 3, top, line.left + 3 + size, top + size);
    dc->SelectObject(previous);
  }
  CString text;
  GetText(int(item->itemID), text);
  // The text keeps clear of the alarm mark's place only where there is a mark.
  const bool alarm = rule != nullptr && rule->rule.alarmOn != 0;
  CRect textArea(line.left + 16, line.top, line.right - (alarm ? 18 : 2), line.bottom);
  const int tab = text.Find('\t');
  if (tab < 0 || m_nameColumn <= 0) {
    dc->DrawText(text, &textArea, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX);
  } else {
    // The date, then the name in its column: the tabs after a date wider than one tab stop
    // would leave a long name (建国記念の日) too little room.
    int name = tab;
    while (name < text.GetLength() && text[name] == '\t') ++name;
    dc->DrawText(text.Left(tab), &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    CRect nameArea(textArea.left + m_nameColumn, textArea.top, textArea.right, textArea.bottom);
    dc->DrawText(text.Mid(name), &nameArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (alarm) {
    HICON mark = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kAlarmMarkIcon));
    if (mark != 0) DrawIconEx(dc->m_hDC, line.right - 16, line.bottom - 14, mark, 12, 12, 0, 0, DI_NORMAL);
  }
}

BEGIN_MESSAGE_MAP(CHolidayRulePage, CTabPage)
  ON_LBN_SELCHANGE(IDC_RULE_LIST, OnSelectRule)
  ON_BN_CLICKED(IDC_RULE_COMMON, OnDivision)
  ON_BN_CLICKED(IDC_RULE_PERSONAL, OnDivision)
  ON_BN_CLICKED(IDC_RULE_COMPANY, OnDivision)
  ON_BN_CLICKED(IDC_RULE_GROUP, OnDivision)
  ON_BN_CLICKED(IDC_RULE_BY_DATE, OnTarget)
  ON_BN_CLICKED(IDC_RULE_BY_WEEKDAY, OnTarget)
  ON_BN_CLICKED(IDC_RULE_DATE_THEN_WEEKDAY, OnTarget)
  ON_BN_CLICKED(IDC_RULE_NO_EQUINOX, OnEquinox)
  ON_BN_CLICKED(IDC_RULE_VERNAL, OnEquinox)
  ON_BN_CLICKED(IDC_RULE_AUTUMNAL, OnEquinox)
  ON_BN_CLICKED(IDC_RULE_HOLIDAY, OnHolidayBox)
  ON_CBN_SELCHANGE(IDC_RULE_VOICE, OnVoiceChange)
  ON_BN_CLICKED(IDC_RULE_TEST, OnTest)
  ON_BN_CLICKED(IDC_RULE_ALARM, OnAlarm)
  ON_BN_CLICKED(IDC_RULE_ADD, OnAdd)
  ON_BN_CLICKED(IDC_RULE_CHANGE, OnChange)
  ON_BN_CLICKED(IDC_RULE_DELETE, OnDelete)
END_MESSAGE_MAP()

CHolidayRulePage::CHolidayRulePage(CHolidayData* data) : m_data(data), m_list(data) {}

BOOL CHolidayRulePage::Create(CWnd* parent) { return CTabPage::Create(IDD_HOLIDAY_RULE_PAGE, parent); }

const DWORD* CHolidayRulePage::HelpPairs() const { return kHelpTopics; }

BOOL CHolidayRulePage::OnInitDialog() {
  CTabPage::OnInitDialog();
  m_list.SubclassDlgItem(IDC_RULE_LIST, this);
  m_groups.SubclassDlgItem(IDC_RULE_GROUPS, this);
  m_name.SubclassDlgItem(IDC_RULE_NAME, this);
  m_week.SubclassDlgItem(IDC_RULE_WEEK, this);
  m_weekday.SubclassDlgItem(IDC_RULE_WEEKDAY, this);
  m_voice.SubclassDlgItem(IDC_RULE_VOICE, this);
  m_yearSpin.SubclassDlgItem(IDC_RULE_YEAR_SPIN, this);
  m_monthSpin.SubclassDlgItem(IDC_RULE_MONTH_SPIN, this);
  m_daySpin.SubclassDlgItem(IDC_RULE_DAY_SPIN, this);
  m_name.LimitText(31);
  m_voiceFolder = VoiceFolder();
  m_waveDevice = waveOutGetNumDevs() > 0;
  m_voice.AddString(kNoVoice);
  if (m_waveDevice) {
    for (const CString& file : VoiceFiles(m_voiceFolder)) m_voice.AddString(file);
  }
  m_voice.SetCurSel(0);
  m_voice.EnableWindow(m_waveDevice);
  GetDlgItem(IDC_RULE_TEST)->EnableWindow(FALSE);
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  const int division = app != nullptr ? app->defaultDivision : 0;
  CheckDlgButton(division == 1 ? IDC_RULE_PERSONAL : division == 2 ? IDC_RULE_COMPANY : IDC_RULE_COMMON, BST_CHECKED);
  CheckDlgButton(IDC_RULE_BY_DATE, BST_CHECKED);
  CheckDlgButton(IDC_RULE_NO_EQUINOX, BST_CHECKED);
  m_groups.EnableWindow(FALSE);
  GetDlgItem(IDC_RULE_GROUP)->EnableWindow(m_groups.GetCount() > 0);
  // One and a half lines of the list's font per rule; the names two characters past the
  // widest date, a date and an n-th weekday.
  TEXTMETRICA metrics{};
  SIZE widestDate{};
  if (HDC dc = ::GetDC(m_list.m_hWnd)) {
    HGDIOBJ previous = ::SelectObject(dc, HGDIOBJ(m_list.SendMessage(WM_GETFONT)));
    ::GetTextMetricsA(dc, &metrics);
    const char widest[] = "12月30日 第5水曜";
    ::GetTextExtentPoint32A(dc, widest, int(sizeof widest - 1), &widestDate);
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_list.m_hWnd, dc);
  }
  if (metrics.tmHeight > 0) m_list.m_lineHeight = metrics.tmHeight * 3 / 2;
  if (widestDate.cx > 0) m_list.m_nameColumn = int(widestDate.cx + 2 * metrics.tmAveCharWidth);
  m_list.SetItemHeight(0, UINT(m_list.m_lineHeight));
  for (int week = 1; week <= 5; ++week) {
    char text[4];
    wsprintfA(text, "%d", week);
    m_week.AddString(text);
  }
  for (const char* weekday : kWeekdays) m_weekday.AddString(weekday);
  m_week.SetCurSel(0);
  m_weekday.SetCurSel(0);
  m_yearSpin.SetRange(short(kFirstRuleYear), short(kLastRuleYear));
  m_monthSpin.SetRange(1, 12);
  m_daySpin.SetRange(1, 31);
  GetDlgItem(IDC_RULE_YEAR)->SendMessage(EM_LIMITTEXT, 4);
  GetDlgItem(IDC_RULE_MONTH)->SendMessage(EM_LIMITTEXT, 2);
  GetDlgItem(IDC_RULE_DAY)->SendMessage(EM_LIMITTEXT, 2);
  SetDlgItemText(IDC_RULE_YEAR, "2000");
  SetDlgItemText(IDC_RULE_MONTH, "1");
  SetDlgItemText(IDC_RULE_DAY, "1");
  FillList(-1);
  EnableTargetControls();
  return TRUE;
}

void CHolidayRulePage::FillList(int index) {
  m_list.ResetContent();
  int selected = -1;
  for (int i = 0; i < m_data->GetRuleCount(); ++i) {
    const HolidayRecord* rule = m_data->GetRule(i);
    // Common, personal and company rules, and those of the groups shown here.
    const bool shown = rule->division <= 2 || (m_groups.m_hWnd != 0 && [&] {
                         for (int line = 0; line < m_groups.GetCount(); ++line)
                           if (m_groups.GetGroupAt(line) == rule->division) return true;
                         return false;
                       }());
    if (!shown) continue;
    const int line = m_list.AddString(RuleText(*rule));
    m_list.SetItemData(line, DWORD_PTR(i));
  }
  for (int line = 0; line < m_list.GetCount(); ++line)
    if (int(m_list.GetItemData(line)) == index) selected = line;
  m_list.SetCurSel(selected);
  if (selected >= 0) LoadRule(index);
}

int CHolidayRulePage::SelectedRule() const {
  const int line = m_list.GetCurSel();
  return line >= 0 ? int(m_list.GetItemData(line)) : -1;
}

int CHolidayRulePage::TargetKind() const {
  if (IsDlgButtonChecked(IDC_RULE_BY_WEEKDAY) == BST_CHECKED) return kRuleNthWeekday;
  if (IsDlgButtonChecked(IDC_RULE_DATE_THEN_WEEKDAY) == BST_CHECKED) return kRuleFixedThenNthWeekday;
  return kRuleFixedDate;
}

int CHolidayRulePage::Equinox() const {
  if (IsDlgButtonChecked(IDC_RULE_NO_EQUINOX) == BST_CHECKED) return kNoEquinox;
  return IsDlgButtonChecked(IDC_RULE_VERNAL) == BST_CHECKED ? kVernalEquinox : kAutumnalEquinox;
}

int CHolidayRulePage::EditNumber(int id) const {
  CString text;
  GetDlgItem(id)->GetWindowText(text);
  return std::atoi(text);
}

void CHolidayRulePage::EnableTargetControls() {
  const int kind = TargetKind();
  const bool noEquinox = Equinox() == kNoEquinox;
  const bool byDate = kind == kRuleFixedDate;
  for (int id : {IDC_RULE_WEEK, IDC_RULE_WEEKDAY, IDC_RULE_WEEK_LABEL}) GetDlgItem(id)->EnableWindow(!byDate);
  const bool day = kind == kRuleFixedThenNthWeekday || (byDate && noEquinox);
  for (int id : {IDC_RULE_DAY, IDC_RULE_DAY_SPIN, IDC_RULE_DAY_LABEL}) GetDlgItem(id)->EnableWindow(day);
  for (int id : {IDC_RULE_YEAR, IDC_RULE_YEAR_SPIN, IDC_RULE_YEAR_LABEL})
    GetDlgItem(id)->EnableWindow(kind == kRuleFixedThenNthWeekday);
  for (int id : {IDC_RULE_AUTO_LABEL, IDC_RULE_NO_EQUINOX, IDC_RULE_VERNAL, IDC_RULE_AUTUMNAL})
    GetDlgItem(id)->EnableWindow(byDate);
  const bool month = !byDate || noEquinox;
  for (int id : {IDC_RULE_MONTH, IDC_RULE_MONTH_SPIN, IDC_RULE_MONTH_LABEL}) GetDlgItem(id)->EnableWindow(month);
  OnHolidayBox();
}

void CHolidayRulePage::OnTarget() { EnableTargetControls(); }

void CHolidayRulePage::OnEquinox() {
  const int equinox = Equinox();
  if (equinox == kVernalEquinox) SetDlgItemText(IDC_RULE_MONTH, "3");
  if (equinox == kAutumnalEquinox) SetDlgItemText(IDC_RULE_MONTH, "9");
  if (equinox == kNoEquinox && EditNumber(IDC_RULE_DAY) == 0) SetDlgItemText(IDC_RULE_DAY, "1");
  EnableTargetControls();
}

void CHolidayRulePage::OnHolidayBox() {
  const bool holiday = IsDlgButtonChecked(IDC_RULE_HOLIDAY) == BST_CHECKED;
  GetDlgItem(kSubstituteBox)->EnableWindow(holiday);
  if (!holiday) CheckDlgButton(kSubstituteBox, BST_UNCHECKED);
}

void CHolidayRulePage::OnDivision() { m_groups.EnableWindow(IsDlgButtonChecked(IDC_RULE_GROUP) == BST_CHECKED); }

void CHolidayRulePage::OnVoiceChange() {
  CString text;
  if (m_voice.GetCurSel() >= 0) m_voice.GetLBText(m_voice.GetCurSel(), text);
  GetDlgItem(IDC_RULE_TEST)->EnableWindow(m_waveDevice && text != kNoVoice);
}

void CHolidayRulePage::OnTest() {
  CString text;
  if (m_voice.GetCurSel() < 0) return;
  m_voice.GetLBText(m_voice.GetCurSel(), text);
  if (text == kNoVoice) return;
  sndPlaySoundA(m_voiceFolder + text, SND_ASYNC | SND_NODEFAULT);
}

void CHolidayRulePage::OnSelectRule() { LoadRule(SelectedRule()); }

void CHolidayRulePage::LoadRule(int index) {
  const HolidayRecord* rule = m_data->GetRule(index);
  if (rule == nullptr) return;
  const bool groups = m_groups.GetCount() > 0;
  if (groups) m_groups.SetCurSel(0);
  GetDlgItem(IDC_RULE_GROUP)->EnableWindow(groups);
  int option = IDC_RULE_COMMON;
  if (rule->division == 1) option = IDC_RULE_PERSONAL;
  else if (rule->division == 2) option = IDC_RULE_COMPANY;
  else if (rule->division >= kFirstGroupDivision) {
    m_groups.SelectGroup(int(rule->division));
    if (m_groups.GetCurSel() >= 0 && m_groups.GetGroupAt(m_groups.GetCurSel()) == rule->division) option = IDC_RULE_GROUP;
  }
  for (int id : {IDC_RULE_COMMON, IDC_RULE_PERSONAL, IDC_RULE_COMPANY, IDC_RULE_GROUP})
    CheckDlgButton(id, id == option ? BST_CHECKED : BST_UNCHECKED);
  m_groups.EnableWindow(option == IDC_RULE_GROUP);
  char name[sizeof rule->rule.name + 1] = {};
  std::memcpy(name, rule->rule.name, sizeof rule->rule.name);
  m_name.SetWindowText(name);
  CheckDlgButton(IDC_RULE_HOLIDAY, rule->rule.holiday != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kSubstituteBox, rule->rule.holiday != 0 && rule->rule.substitute != 0 ? BST_CHECKED : BST_UNCHECKED);
  const int kind = rule->rule.targetKind;
  for (int id : {IDC_RULE_BY_DATE, IDC_RULE_BY_WEEKDAY, IDC_RULE_DATE_THEN_WEEKDAY})
    CheckDlgButton(id, BST_UNCHECKED);
  CheckDlgButton(kind == kRuleNthWeekday           ? IDC_RULE_BY_WEEKDAY
                 : kind == kRuleFixedThenNthWeekday ? IDC_RULE_DATE_THEN_WEEKDAY
                                                    : IDC_RULE_BY_DATE,
                 BST_CHECKED);
  char number[8];
  if (kind == kRuleFixedDate) {
    for (int id : {IDC_RULE_NO_EQUINOX, IDC_RULE_VERNAL, IDC_RULE_AUTUMNAL}) CheckDlgButton(id, BST_UNCHECKED);
    CheckDlgButton(rule->rule.equinox == kVernalEquinox     ? IDC_RULE_VERNAL
                   : rule->rule.equinox == kAutumnalEquinox ? IDC_RULE_AUTUMNAL
                                                            : IDC_RULE_NO_EQUINOX,
                   BST_CHECKED);
    SetDlgItemText(IDC_RULE_YEAR, "2000");
    m_week.SetCurSel(0);
    m_weekday.SetCurSel(0);
  } else {
    m_week.SetCurSel(rule->rule.week >= 1 && rule->rule.week <= 5 ? rule->rule.week - 1 : 0);
    m_weekday.SetCurSel(rule->rule.weekday >= 1 && rule->rule.weekday <= 7 ? rule->rule.weekday - 1 : 0);
    wsprintfA(number, "%d", kind == kRuleFixedThenNthWeekday ? rule->rule.startYear + 2000 : 2000);
    SetDlgItemText(IDC_RULE_YEAR, number);
  }
  wsprintfA(number, "%d", int(rule->date & 0xFFFF));
  SetDlgItemText(IDC_RULE_DAY, number);
  wsprintfA(number, "%d", int(rule->date >> 16));
  SetDlgItemText(IDC_RULE_MONTH, number);
  m_data->GetAlarmSetting().Set(rule->rule.alarmOn, rule->rule.alarmUnit, rule->rule.alarmAmount,
                                m_data->GetSoundName(index));
  m_voice.SetCurSel(0);
  if (m_waveDevice) {
    char voice[sizeof rule->rule.voiceFile + 1] = {};
    std::memcpy(voice, rule->rule.voiceFile, sizeof rule->rule.voiceFile);
    char converted[sizeof voice] = {};
    ChangeVoiceFile(voice, converted, int16_t(VoiceKind()));
    const int line = converted[0] != '\0' ? m_voice.FindStringExact(-1, converted) : -1;
    m_voice.SetCurSel(line >= 0 ? line : 0);
  }
  OnVoiceChange();
  EnableTargetControls();
}

void CHolidayRulePage::Refuse(const char* text) { MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

bool CHolidayRulePage::Validate() {
  if (m_name.GetWindowTextLength() == 0) {
    Refuse("内容を入力してください。");
    return false;
  }
  if (IsDlgButtonChecked(IDC_RULE_GROUP) == BST_CHECKED && m_groups.ConfirmSelection(0) == 0) return false;
  const int month = EditNumber(IDC_RULE_MONTH);
  const int day = EditNumber(IDC_RULE_DAY);
  if (month == 2 && day == 29) return true;
  const bool noEquinox = Equinox() == kNoEquinox || TargetKind() != kRuleFixedDate;
  if (noEquinox && (day < 1 || day > 31)) {
    Refuse("日の設定に矛盾があります。");
    return false;
  }
  if (month < 1 || month > 12) {
    Refuse("月の設定に矛盾があります。");
    return false;
  }
  if (noEquinox && !IsCommonYearDate(month, day)) {
    Refuse("日の設定に矛盾があります。");
    return false;
  }
  const int year = EditNumber(IDC_RULE_YEAR);
  if (TargetKind() == kRuleFixedThenNthWeekday && (year < kFirstRuleYear || year > kLastRuleYear)) {
    char text[96];
    wsprintfA(text, "年は%d年から%d日の範囲で指定してください。", kFirstRuleYear, kLastRuleYear);
    Refuse(text);
    return false;
  }
  return true;
}

bool CHolidayRulePage::MayChange(DWORD division) const {
  HWND frame = ViewFrameWindow();
  const bool connected = frame != 0 && ::SendMessageA(frame, WM_MAIN_GETSERVERID, 0, 0) != 0;
  return m_data->MayChangeDivision(division, connected);
}

DWORD CHolidayRulePage::ChosenDivision() {
  if (IsDlgButtonChecked(IDC_RULE_PERSONAL) == BST_CHECKED) return 1;
  if (IsDlgButtonChecked(IDC_RULE_COMPANY) == BST_CHECKED) return 2;
  if (IsDlgButtonChecked(IDC_RULE_GROUP) == BST_CHECKED) return m_groups.GetGroupAt(m_groups.GetCurSel());
  return 0;
}

void CHolidayRulePage::StoreRule(HolidayRecord* rule, CString* soundName) {
  rule->kind = kHolidayRuleRecord;
  rule->division = ChosenDivision();
  rule->date = (uint32_t(EditNumber(IDC_RULE_MONTH)) & 0xFFFF) << 16 | (uint32_t(EditNumber(IDC_RULE_DAY)) & 0xFFFF);
  CString name;
  m_name.GetWindowText(name);
  std::memset(rule->rule.name, 0, sizeof rule->rule.name);
  lstrcpynA(rule->rule.name, name, int(sizeof rule->rule.name));
  rule->rule.holiday = IsDlgButtonChecked(IDC_RULE_HOLIDAY) == BST_CHECKED ? 1 : 0;
  rule->rule.substitute = rule->rule.holiday != 0 && IsDlgButtonChecked(kSubstituteBox) == BST_CHECKED ? 1 : 0;
  rule->rule.targetKind = uint8_t(TargetKind());
  rule->rule.week = uint16_t(m_week.GetCurSel() + 1);
  rule->rule.weekday = uint16_t(m_weekday.GetCurSel() + 1);
  rule->rule.equinox = uint8_t(Equinox());
  rule->rule.startYear = TargetKind() == kRuleFixedThenNthWeekday ? uint8_t((EditNumber(IDC_RULE_YEAR) + 48) % 256) : 0;
  CAlarmSetting& alarm = m_data->GetAlarmSetting();
  rule->rule.alarmOn = alarm.IsOn();
  rule->rule.alarmUnit = alarm.GetUnit();
  rule->rule.alarmAmount = alarm.GetAmount();
  *soundName = alarm.GetSoundPath();
  alarm.Set(0, 0, 0, "");
  // The sound-file record is the saver's: it writes one for a new name and keeps a known one.
  rule->rule.soundKey = RecKey{{0, 0}};
  CString voice;
  if (m_voice.GetCurSel() >= 0) m_voice.GetLBText(m_voice.GetCurSel(), voice);
  std::memset(rule->rule.voiceFile, 0, sizeof rule->rule.voiceFile);
  lstrcpynA(rule->rule.voiceFile, voice, int(sizeof rule->rule.voiceFile));
}

void CHolidayRulePage::OnAlarm() {
  const int index = SelectedRule();
  if (index < 0) return;
  CAlarmDlg dialog(&m_data->GetAlarmSetting(), kAlarmDaysOnly, this);
  if (dialog.DoModal() != IDOK) return;
  HolidayRecord* rule = m_data->GetRule(index);
  const CAlarmSetting& alarm = m_data->GetAlarmSetting();
  rule->rule.alarmOn = alarm.IsOn();
  rule->rule.alarmUnit = alarm.GetUnit();
  rule->rule.alarmAmount = alarm.GetAmount();
  m_data->SetSoundName(index, alarm.GetSoundPath());
  m_list.Invalidate();
}

void CHolidayRulePage::OnAdd() {
  if (!Validate()) return;
  if (!MayChange(ChosenDivision())) {
    Refuse("未接続ｻｰﾊﾞのﾃﾞｰﾀは追加できません。");
    return;
  }
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  CString sound;
  StoreRule(&rule, &sound);
  m_data->AddRule(rule);
  m_data->AddSoundName(sound);
  FillList(-1);
}

void CHolidayRulePage::OnChange() {
  const int index = SelectedRule();
  if (index < 0) {
    Refuse("リストの中から変更対象項目を選択してください。");
    return;
  }
  if (!Validate()) return;
  if (!MayChange(m_data->GetRule(index)->division) || !MayChange(ChosenDivision())) {
    Refuse("未接続ｻｰﾊﾞのﾃﾞｰﾀは変更できません。");
    return;
  }
  HolidayRecord rule = *m_data->GetRule(index);
  CString sound;
  // The alarm shown is the selected rule's; the sound name goes with it.
  StoreRule(&rule, &sound);
  m_data->SetRule(index, rule);
  m_data->SetSoundName(index, sound);
  FillList(index);
}

void CHolidayRulePage::OnDelete() {
  const int index = SelectedRule();
  if (index < 0) {
    Refuse("リストの中から削除対象項目を選択してください。");
    return;
  }
  if (!MayChange(m_data->GetRule(index)->division)) {
    Refuse("未接続ｻｰﾊﾞのﾃﾞｰﾀは削除できません。");
    return;
  }
  m_data->RemoveRule(index);
  m_data->RemoveSoundName(index);
  FillList(-1);
}
