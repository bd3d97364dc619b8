#include "schedule/entry/entry_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/entry/entry_saver.h"
#include "schedule/entry/entry_span.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/link/link_list_dlg.h"
#include "schedule/repeat/repeat_dlg.h"
#include "schedule/view/group_access.h"
#include "util/holiday/holiday_data.h"

namespace {

const AppPrefs* AppSettings() { return static_cast<const AppPrefs*>(GetAppPrefsPtr()); }
const DataPrefs* DataSettings() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// The division list entry of a group; null when it is not listed.
bool FindDivision(uint32_t key, DivisionInf* found) {
  const DataPrefs* prefs = DataSettings();
  if (prefs == nullptr) return false;
  LockedBlock block(prefs->divisions);
  const auto* entries = static_cast<const DivisionInf*>(block.data());
  const size_t n = entries != nullptr ? std::min<size_t>(prefs->divisionCount, block.size() / sizeof(DivisionInf)) : 0;
  for (size_t i = 0; i < n; ++i) {
    if (entries[i].key == key) {
      *found = entries[i];
      return true;
    }
  }
  return false;
}

// The group a new entry is put in: the default division when it is a group still offered,
// else the first group offered.
uint32_t DefaultGroup() {
  const AppPrefs* app = AppSettings();
  const uint32_t wanted = app != nullptr ? uint32_t(app->defaultDivision) : 1;
  if (wanted < kFirstGroupDivision) return wanted;
  const DataPrefs* prefs = DataSettings();
  if (prefs == nullptr) return wanted;
  LockedBlock block(prefs->divisions);
  const auto* entries = static_cast<const DivisionInf*>(block.data());
  const size_t n = entries != nullptr ? std::min<size_t>(prefs->divisionCount, block.size() / sizeof(DivisionInf)) : 0;
  uint32_t first = 0;
  for (size_t i = 0; i < n; ++i) {
    if (entries[i].state != 0 || entries[i].onServer != 1) continue;
    if (entries[i].key == wanted) return wanted;
    if (first == 0) first = entries[i].key;
  }
  return first != 0 ? first : wanted;
}

int ReadNumber(CWnd* edit) {
  CString text;
  edit->GetWindowText(text);
  return std::atoi(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CHelpStatic, CStatic)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

BOOL CHelpStatic::OnHelpInfo(HELPINFO*) { return BOOL(Default()); }

CString AlarmText(const CAlarmSetting& alarm) {
  char text[64];
  const int amount = alarm.GetAmount();
  const int unit = alarm.GetUnit();
  if (amount != 0) {
    const char* after = unit == kAlarmMinutes ? "分前" : unit == kAlarmHours ? "時間前" : "日前";
    std::snprintf(text, sizeof text, "ｱﾗｰﾑあり %d%s", amount, after);
  } else {
    std::snprintf(text, sizeof text, "%s", unit == kAlarmDays ? "ｱﾗｰﾑあり 当日" : "ｱﾗｰﾑあり 指定時間");
  }
  return text;
}

BEGIN_MESSAGE_MAP(CEntryPage, CTabPage)
  ON_BN_CLICKED(IDC_ENTRY_PERSONAL, OnCommonDivision)
  ON_BN_CLICKED(IDC_ENTRY_COMPANY, OnCommonDivision)
  ON_BN_CLICKED(IDC_ENTRY_GROUP, OnGroupRadio)
  ON_CBN_SELCHANGE(IDC_ENTRY_GROUPS, OnGroupChange)
  ON_BN_CLICKED(IDC_ENTRY_REPEAT, OnRepeatButton)
  ON_BN_CLICKED(IDC_ENTRY_LINK, OnLinkButton)
END_MESSAGE_MAP()

CEntryPage::CEntryPage(UINT templateId, int kind) : m_kind(kind) { m_nIDTemplate = templateId; }

BOOL CEntryPage::SaveRecord(RecKey*) { return TRUE; }

void CEntryPage::SelectCategory(const char* name) {
  int line = name != nullptr && name[0] != '\0' ? m_category.FindString(-1, name) : -1;
  m_category.SetCurSel(line >= 0 ? line : 0);
}

RepeatInfo& CEntryPage::Repeat() { return m_owner->Repeat(); }
CAlarmSetting& CEntryPage::Alarm() { return m_owner->Alarm(); }
CLinkList& CEntryPage::Links() { return m_owner->Links(); }
const StoredEntry& CEntryPage::Edited() { return m_owner->Edited(); }
int CEntryPage::EntryKind() { return m_owner->GetPageKind(); }
bool CEntryPage::IsNew() { return m_owner->IsNew(); }

BOOL CEntryPage::OnInitDialog() {
  CTabPage::OnInitDialog();
  m_groups.SubclassDlgItem(IDC_ENTRY_GROUPS, this);
  m_company.SubclassDlgItem(IDC_ENTRY_COMPANY, this);
  m_personal.SubclassDlgItem(IDC_ENTRY_PERSONAL, this);
  m_group.SubclassDlgItem(IDC_ENTRY_GROUP, this);
  m_secret.SubclassDlgItem(IDC_ENTRY_SECRET, this);
  m_category.m_kind = m_kind;
  m_category.SubclassDlgItem(IDC_ENTRY_CATEGORY, this);
  m_subject.SubclassDlgItem(IDC_ENTRY_SUBJECT, this);
  m_alarmText.SubclassDlgItem(IDC_ENTRY_ALARM_TEXT, this);
  m_linkText.SubclassDlgItem(IDC_ENTRY_LINK_TEXT, this);
  m_repeatText.SubclassDlgItem(IDC_ENTRY_REPEAT_TEXT, this);
  m_date1.SubclassDlgItem(IDC_ENTRY_DATE1, this);
  m_date2.SubclassDlgItem(IDC_ENTRY_DATE2, this);
  m_link.SubclassDlgItem(IDC_ENTRY_LINK, this);
  m_repeat.SubclassDlgItem(IDC_ENTRY_REPEAT, this);
  m_subject.SetLimitText(kMaxSubjectBytes);
  SetDefaults();
  return TRUE;
}

void CEntryPage::OnCancel() {
  if (m_owner != nullptr) m_owner->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CEntryPage::OnCommonDivision() {
  m_groups.EnableWindow(FALSE);
  if (m_category.m_mode != 0) {
    m_category.Fill(m_kind, 0, 0);
    m_category.SetCurSel(0);
  }
}

void CEntryPage::OnGroupRadio() {
  m_groups.EnableWindow(TRUE);
  OnGroupChange();
}

void CEntryPage::OnGroupChange() {
  DivisionInf division{};
  const bool listed = FindDivision(m_groups.GetGroupAt(m_groups.GetCurSel()), &division);
  const bool onServer = listed && division.serverNumber != 0;
  if (m_category.m_mode == 0 && onServer) {
    m_category.Fill(m_kind, 1, int(division.serverNumber));
    m_category.SetCurSel(0);
  } else if (m_category.m_mode != 0 && !onServer) {
    m_category.Fill(m_kind, 0, 0);
    m_category.SetCurSel(0);
  }
}

void CEntryPage::CopyFrom(CEntryPage& previous) {
  m_company.SetCheck(previous.m_company.GetCheck());
  m_personal.SetCheck(previous.m_personal.GetCheck());
  const bool groups = m_groups.GetCount() > 0;
  if (groups) {
    m_group.SetCheck(previous.m_group.GetCheck());
    m_groups.SetCurSel(previous.m_groups.GetCurSel());
  }
  m_group.EnableWindow(groups);
  m_groups.EnableWindow(groups && m_group.GetCheck() == BST_CHECKED);
  if (groups && m_group.GetCheck() == BST_CHECKED) OnGroupChange();
  else OnCommonDivision();
  CString text;
  previous.m_date1.GetWindowText(text);
  m_date1.SetWindowText(text);
  m_secret.SetCheck(previous.m_secret.GetCheck());
  previous.m_subject.GetWindowText(text);
  m_subject.SetWindowText(text);
  for (auto [mine, theirs] : {std::pair{&m_alarmText, &previous.m_alarmText}, {&m_linkText, &previous.m_linkText},
                              {&m_repeatText, &previous.m_repeatText}}) {
    theirs->GetWindowText(text);
    mine->SetWindowText(text);
  }
  m_repeatText.EnableWindow(previous.m_repeatText.IsWindowEnabled());
  m_repeat.EnableWindow(previous.m_repeat.IsWindowEnabled());
}

CString CEntryPage::CategoryText() const {
  CString text;
  const int line = m_category.GetCurSel();
  if (line >= 0) m_category.GetLBText(line, text);
  return text;
}

void CEntryPage::ShowDates(LONG first, LONG second) {
  m_date1 = first;
  if (second != 0) m_date2 = second;
  else m_date2.SetWindowText("");
}

void CEntryPage::ShowAlarmSummary() {
  m_alarmText.SetWindowText(Alarm().IsOn() ? AlarmText(Alarm()) : CString("ｱﾗｰﾑなし"));
}

void CEntryPage::SetDefaults() {
  const BOOL free = !m_owner->HasLinkSource();
  for (CWnd* control : {static_cast<CWnd*>(&m_link), static_cast<CWnd*>(&m_repeat), static_cast<CWnd*>(&m_linkText),
                        static_cast<CWnd*>(&m_repeatText)})
    control->EnableWindow(free);
  const AppPrefs* app = AppSettings();
  if (IsNew() && app != nullptr && app->alarmOn != 0) {
    const char* path = app->alarmSoundFile;
    CString sound(path, int(strnlen(path, sizeof app->alarmSoundFile)));
    if (m_kind != 1 && app->alarmUnit != kAlarmDays) Alarm().Set(1, kAlarmDays, 0, sound);
    else Alarm().Set(1, app->alarmUnit, app->alarmLead, sound);
  }
  ShowAlarmSummary();
  m_linkText.SetWindowText("ﾘﾝｸなし");
  m_repeatText.SetWindowText("繰り返しなし");
  m_category.SetCurSel(0);
  const bool groups = m_groups.GetCount() > 0;
  if (groups) {
    m_groups.SetCurSel(0);
    const uint32_t group = DefaultGroup();
    if (group >= kFirstGroupDivision) m_groups.SelectGroup(int(group));
  }
  m_group.EnableWindow(groups);
  const StoredEntry& edited = Edited();
  if (m_owner->RecordType() == kRepeatType && !edited.empty()) {
    const RepeatRecord* master = edited.As<RepeatRecord>();
    ShowDivision(master->division);
    m_secret.SetCheck(master->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_subject.SetWindowText(edited.subject());
    LoadAlarm(master->alarmOn, master->alarmUnit, master->alarmAmount, &master->soundKey);
    Repeat().LoadFromRecord(*master);
    return;
  }
  m_secret.SetCheck(BST_UNCHECKED);
  m_subject.SetWindowText("");
  ShowDivision(2);
}

void CEntryPage::ShowDivision(uint32_t division) {
  m_personal.SetCheck(division == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_company.SetCheck(division == 2 ? BST_CHECKED : BST_UNCHECKED);
  m_group.SetCheck(division >= kFirstGroupDivision ? BST_CHECKED : BST_UNCHECKED);
  if (division >= kFirstGroupDivision) {
    m_groups.SelectGroup(int(division));
    m_groups.EnableWindow(TRUE);
    OnGroupChange();
  } else {
    OnCommonDivision();
  }
}

void CEntryPage::ShowDefaultDivision() {
  const AppPrefs* app = AppSettings();
  const uint32_t division = app != nullptr ? uint32_t(app->defaultDivision) : 1;
  // A default group that no longer exists leaves the entry personal.
  if (division >= kFirstGroupDivision && m_groups.GetCount() == 0) ShowDivision(1);
  else ShowDivision(division >= kFirstGroupDivision ? DefaultGroup() : (division == 2 ? 2 : 1));
}

uint32_t CEntryPage::ChosenDivision() {
  if (m_personal.GetCheck() == BST_CHECKED) return 1;
  if (m_company.GetCheck() == BST_CHECKED) return 2;
  return m_groups.GetGroupAt(m_groups.GetCurSel());
}

uint32_t CEntryPage::SelectedCategory() const {
  const int line = m_category.GetCurSel();
  return line >= 0 && size_t(line) < m_category.m_ids.size() ? m_category.m_ids[size_t(line)] : 0;
}

void CEntryPage::SelectCategoryById(uint32_t id) {
  const int line = m_category.FindCategory(id);
  m_category.SetCurSel(line >= 0 ? line : 0);
}

void CEntryPage::LoadAlarm(uint8_t on, uint8_t unit, int16_t amount, const void* soundKey) {
  // The key may lie off a word boundary in the packed record.
  RecKey key;
  std::memcpy(&key, soundKey, sizeof key);
  CAlarmSetting& alarm = Alarm();
  alarm.Set(on, unit, amount, "");
  CString path = alarm.ReadSoundFile(IsRecordKeySet(key) || key.word[0] != 0 ? &key : nullptr);
  alarm.Set(on, unit, amount, path);
  ShowAlarmSummary();
}

void CEntryPage::LoadLinks(int16_t type, const RecKey& key) {
  if (Links().Read(type, key) > 0 || Links().GetCount() > 0) m_linkText.SetWindowText("ﾘﾝｸあり");
}

void CEntryPage::ShowOccurrence() {
  m_repeatText.SetWindowText("繰り返しあり");
  m_repeatText.EnableWindow(FALSE);
  m_repeat.EnableWindow(FALSE);
}

void CEntryPage::RunAlarmButton(int units) {
  CAlarmDlg dialog(&Alarm(), units, this);
  if (dialog.DoModal() == IDOK) ShowAlarmSummary();
}

int CEntryPage::RunRepeatButton() {
  if (Links().GetCount() > 0) {
    Refuse("リンクの設定がされているため、繰り返しの設定はできません。");
    return 2;
  }
  RepeatInfo& repeat = Repeat();
  const LONG first = LONG(m_date1);
  repeat.dailyToDoAllowed = m_kind == 3 && first != 0 && LONG(m_date2) == first;
  const DWORD division = m_personal.GetCheck() == BST_CHECKED ? 1 : m_company.GetCheck() == BST_CHECKED ? 2 : 3;
  // The days off and holidays as the data file has them now.
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  CRepeatDlg dialog(this, &repeat, division, holidays);
  if (dialog.DoModal() != IDOK) return 2;
  m_repeatText.SetWindowText(repeat.repeatOn ? "繰り返しあり" : "繰り返しなし");
  return 1;
}

void CEntryPage::OnLinkButton() {
  if (Repeat().repeatOn) {
    Refuse("繰り返しが設定されているため、リンクの設定はできません。");
    return;
  }
  // The link target dialog learns the edited record from its key.
  const StoredEntry& edited = Edited();
  HGLOBAL owner = 0;
  if (!edited.empty() && !IsNew()) {
    owner = GlobalAlloc(GMEM_MOVEABLE, sizeof(RecKey));
    if (owner != 0) {
      const RecKey key = edited.key();
      std::memcpy(GlobalLock(owner), &key, sizeof key);
      GlobalUnlock(owner);
    }
  }
  const int ownerType = edited.empty() ? m_kind : edited.type();
  CLinkListDlg dialog(&Links(), owner, ownerType, this);
  dialog.DoModal();
  if (owner != 0) GlobalFree(owner);
  m_linkText.SetWindowText(Links().GetCount() > 0 ? "ﾘﾝｸあり" : "ﾘﾝｸなし");
}

void CEntryPage::ServeSpin(CSpinButtonCtrl& spin, int edit, int maximum) {
  // A new buddy gets the spin's position as its text: the edit keeps its own.
  CWnd* buddy = GetDlgItem(edit);
  CString text;
  buddy->GetWindowText(text);
  // What the spin writes is no typing: it must not move the focus on.
  m_servingSpin = true;
  spin.SetBuddy(buddy);
  spin.SetRange(0, short(maximum));
  spin.SetPos(std::atoi(text));
  buddy->SetWindowText(text);
  m_servingSpin = false;
}

void CEntryPage::AdvanceWhenFull(int edit, int next) {
  CWnd* source = GetDlgItem(edit);
  if (m_servingSpin || source->GetWindowTextLength() < 2 || ::GetFocus() != source->m_hWnd) return;
  CWnd* target = GetDlgItem(next);
  // The next time edit is taken whole, to be typed over.
  const bool timeEdit = next == IDC_ENTRY_START_MINUTE || next == IDC_ENTRY_END_HOUR || next == IDC_ENTRY_END_MINUTE;
  if (timeEdit) target->SendMessage(EM_SETSEL, 0, -1);
  target->SetFocus();
}

void CEntryPage::Refuse(const char* text) { MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

BOOL CEntryPage::SaveFilled(StoredEntry entry, RecKey* key) {
  EntrySave save;
  save.division = ChosenDivision();
  entry.As<ScheduleRecord>()->secret = m_secret.GetCheck() == BST_CHECKED ? 1 : 0;
  CString subject;
  m_subject.GetWindowText(subject);
  entry.SetSubject(subject);
  save.entry = std::move(entry);
  save.edited = Edited();
  save.isNew = IsNew();
  save.copy = m_owner->IsCopy() != FALSE;
  save.owner = m_hWnd;
  return SaveEntry(save, Alarm(), Repeat(), Links(), key);
}

int CEntryPage::ParseTimeEdits(CWnd* hour, CWnd* minute, RecordTime* time) {
  auto fail = [time]() {
    if (time != nullptr) *time = kNoRecordTime;
    return -1;
  };
  if (hour == nullptr || minute == nullptr || hour->m_hWnd == 0 || minute->m_hWnd == 0) return fail();
  if (hour->GetWindowTextLength() == 0 && minute->GetWindowTextLength() == 0) return fail();
  const int h = ReadNumber(hour);
  const int m = ReadNumber(minute);
  if (h < 0 || h > 23 || m < 0 || m > 59) return fail();
  if (time != nullptr) *time = {uint16_t(h), uint16_t(m)};
  return (h * 60 + m) * 60;
}

int CEntryPage::FillTimeEdits(const RecordTime* time, CWnd* hour, CWnd* minute) {
  char text[8];
  if (time != nullptr && HasTime(*time)) {
    std::snprintf(text, sizeof text, "%d", time->hour);
    hour->SetWindowText(text);
    std::snprintf(text, sizeof text, "%d", time->minute);
    minute->SetWindowText(text);
    return int(time->hour | (uint32_t(time->minute) << 16));
  }
  const CTime start = RoundUpToHalfHour(CTime::GetCurrentTime());
  const CTime end = start + CTimeSpan(0, 0, 30, 0);
  const std::pair<int, int> fields[] = {{IDC_ENTRY_START_HOUR, start.GetHour()},
                                        {IDC_ENTRY_START_MINUTE, start.GetMinute()},
                                        {IDC_ENTRY_END_HOUR, end.GetHour()},
                                        {IDC_ENTRY_END_MINUTE, end.GetMinute()}};
  for (const auto& [id, value] : fields) {
    std::snprintf(text, sizeof text, "%d", value);
    SetDlgItemText(id, text);
  }
  return -1;
}

RecordDate CEntryPage::DateToYMD(LONG value) {
  if (value == 0) return kNoRecordDate;
  const CTime time(value);
  return {uint16_t(time.GetYear()), uint16_t(time.GetMonth()), uint16_t(time.GetDay())};
}
