#include "schedule/entry/schedule_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/overlap_check.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/records/repeat_info.h"
#include "schedule/records/repeat_rule.h"
#include "schedule/view/warning_dlg.h"

namespace {

constexpr int kTimeEdits[] = {IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE};

// The cell of a time on the bar: the half hour it mostly falls in.
int CellOf(int hour, int minute) { return (hour * 60 + minute + 14) / 30; }

bool ReadInteger(CWnd* edit, int* value) {
  CString text;
  edit->GetWindowText(text);
  if (text.IsEmpty()) return false;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (end == nullptr || *end != '\0') return false;
  *value = int(parsed);
  return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSchedulePage, CEntryPage)
  ON_BN_CLICKED(IDC_ENTRY_TIME_CHECK, OnTimeCheck)
  ON_BN_CLICKED(IDC_ENTRY_ALARM, OnAlarmButton)
  ON_LBN_SELCHANGE(IDC_ENTRY_HOUR_BAR, OnBarSelection)
  ON_EN_SETFOCUS(IDC_ENTRY_START_HOUR, OnStartHourFocus)
  ON_EN_SETFOCUS(IDC_ENTRY_START_MINUTE, OnStartMinuteFocus)
  ON_EN_SETFOCUS(IDC_ENTRY_END_HOUR, OnEndHourFocus)
  ON_EN_SETFOCUS(IDC_ENTRY_END_MINUTE, OnEndMinuteFocus)
  ON_EN_KILLFOCUS(IDC_ENTRY_START_HOUR, OnStartHourLeft)
  ON_EN_KILLFOCUS(IDC_ENTRY_START_MINUTE, OnStartMinuteLeft)
  ON_EN_KILLFOCUS(IDC_ENTRY_END_HOUR, OnEndHourLeft)
  ON_EN_KILLFOCUS(IDC_ENTRY_END_MINUTE, OnEndMinuteLeft)
  ON_EN_CHANGE(IDC_ENTRY_START_HOUR, OnStartHourChange)
  ON_EN_CHANGE(IDC_ENTRY_START_MINUTE, OnStartMinuteChange)
  ON_EN_CHANGE(IDC_ENTRY_END_HOUR, OnEndHourChange)
  ON_EN_CHANGE(IDC_ENTRY_END_MINUTE, OnEndMinuteChange)
END_MESSAGE_MAP()

CSchedulePage::CSchedulePage() : CEntryPage(IDD_SCHEDULE_PAGE, 1) {}

BOOL CSchedulePage::OnInitDialog() {
  m_timeCheck.SubclassDlgItem(IDC_ENTRY_TIME_CHECK, this);
  m_endSpin.SubclassDlgItem(IDC_ENTRY_END_SPIN, this);
  m_startSpin.SubclassDlgItem(IDC_ENTRY_START_SPIN, this);
  m_hourBar.SubclassDlgItem(IDC_ENTRY_HOUR_BAR, this);
  // The spins write their position into a new buddy: they are set up before the edits are filled.
  m_startSpin.SetBuddy(GetDlgItem(IDC_ENTRY_START_MINUTE));
  m_startSpin.SetRange(0, 59);
  m_endSpin.SetBuddy(GetDlgItem(IDC_ENTRY_END_MINUTE));
  m_endSpin.SetRange(0, 59);
  CEntryPage::OnInitDialog();
  m_date2.ShowWindow(SW_HIDE);
  for (int id : kTimeEdits) SendDlgItemMessage(id, EM_LIMITTEXT, 2, 0);
  if (!IsNew() && EntryKind() == 1) LoadRecord();
  EnableTime();
  return TRUE;
}

void CSchedulePage::SetDefaults() {
  CEntryPage::SetDefaults();
  const CTime start = m_owner->Start();
  const CTime end = m_owner->End();
  m_date1 = LONG(CTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0).GetTime());
  const RecordTime from = {uint16_t(start.GetHour()), uint16_t(start.GetMinute())};
  const RecordTime to = {uint16_t(end.GetHour()), uint16_t(end.GetMinute())};
  FillTimeEdits(&from, GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE));
  FillTimeEdits(&to, GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE));
  BarFromEdits();
  ScrollToHour(from.hour);
  PadEdits();
  m_timeCheck.SetCheck(BST_CHECKED);
  EnableTime();
  if (!(m_owner->RecordType() == kRepeatType && !Edited().empty())) ShowDefaultDivision();
}

void CSchedulePage::LoadRecord() {
  const StoredEntry& edited = Edited();
  RecordTime start = kNoRecordTime;
  RecordTime end = kNoRecordTime;
  if (edited.type() == kScheduleType) {
    const ScheduleRecord* record = edited.As<ScheduleRecord>();
    ShowDivision(record->division);
    RecordDate date = record->date;
    if (HasDate(date)) m_date1 = &date.year;
    m_secret.SetCheck(record->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    start = record->startTime;
    end = record->endTime;
    SelectCategoryById(record->group);
    m_subject.SetWindowText(edited.subject());
    LoadAlarm(record->alarmOn, record->alarmUnit, record->alarmAmount, &record->soundKey);
    LoadLinks(kScheduleType, edited.key());
    if (IsRecordKeySet(edited.repeatKey())) ShowOccurrence();
  } else {
    const RepeatRecord* master = edited.As<RepeatRecord>();
    ShowDivision(master->division);
    RecordDate date = master->firstDate;
    if (HasDate(date)) m_date1 = &date.year;
    start = master->startTime;
    end = master->endTime;
    m_secret.SetCheck(master->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    SelectCategoryById(master->group);
    m_repeatText.SetWindowText("繰り返しあり");
  }
  const bool timed = HasTime(start) && HasTime(end);
  if (FillTimeEdits(&start, GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE)) != -1)
    FillTimeEdits(&end, GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE));
  BarFromEdits();
  if (HasTime(start)) ScrollToHour(start.hour);
  PadEdits();
  m_timeCheck.SetCheck(timed ? BST_CHECKED : BST_UNCHECKED);
}

void CSchedulePage::EnableTime() {
  const BOOL on = m_timeCheck.GetCheck() == BST_CHECKED;
  for (int id : {IDC_ENTRY_TIME_LABEL, IDC_ENTRY_TIME_TILDE, IDC_ENTRY_START_SPIN, IDC_ENTRY_END_SPIN,
                 IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE,
                 IDC_ENTRY_HOUR_BAR})
    GetDlgItem(id)->EnableWindow(on);
}

void CSchedulePage::OnTimeCheck() { EnableTime(); }

void CSchedulePage::OnAlarmButton() {
  RunAlarmButton(m_timeCheck.GetCheck() == BST_CHECKED ? kAlarmAllUnits : kAlarmDaysOnly);
}

void CSchedulePage::PadEdits() {
  for (int id : kTimeEdits) {
    int value = 0;
    if (!ReadInteger(GetDlgItem(id), &value)) continue;
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    SetDlgItemText(id, text);
  }
}

void CSchedulePage::ScrollToHour(int hour) {
  if (hour == 0xFFFF) return;
  m_hourBar.ScrollToCell(std::max(0, 2 * hour - 2));
}

void CSchedulePage::BarFromEdits() {
  int values[4];
  for (int i = 0; i < 4; ++i)
    if (!ReadInteger(GetDlgItem(kTimeEdits[i]), &values[i])) return;
  const int first = CellOf(values[0], values[1]);
  const int last = CellOf(values[2], values[3]);
  m_hourBar.SelectCells(first, first == last ? first : last - 1);
}

void CSchedulePage::EditsFromBar(int first, int last) {
  const int startHour = first < 0 ? 0 : first / 2;
  const int startMinute = first < 0 ? 0 : (first % 2 != 0 ? 30 : 0);
  const int e = (last + 1) / 2;
  const int endHour = e >= 24 ? 23 : e;
  const int endMinute = e >= 24 ? 59 : ((last + 1) % 2 != 0 ? 30 : 0);
  const int values[4] = {startHour, startMinute, endHour, endMinute};
  const bool pad = m_timeCheck.GetCheck() == BST_CHECKED;
  for (int i = 0; i < 4; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, pad ? "%02d" : "%d", values[i]);
    SetDlgItemText(kTimeEdits[i], text);
  }
}

void CSchedulePage::OnBarSelection() {
  int first = 0;
  int last = 0;
  if (m_hourBar.GetSelectedSpan(&first, &last)) EditsFromBar(first, std::min(last, kHourBarCells - 1));
}

void CSchedulePage::TimeEditLeft(int edit) {
  BarFromEdits();
  if (m_timeCheck.GetCheck() != BST_CHECKED) return;
  int value = 0;
  if (ReadInteger(GetDlgItem(edit), &value)) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    SetDlgItemText(edit, text);
    if (edit == IDC_ENTRY_START_HOUR) ScrollToHour(value);
  }
}

bool CSchedulePage::AcceptOverlaps(const RecordDate& day, const RecordTime& start, const RecordTime& end) {
  OverlapQuery query{day, start, end};
  const StoredEntry& edited = Edited();
  if (edited.type() == kScheduleType && !IsNew()) query.edited = &edited;
  if (edited.type() == kRepeatType) query.master = edited.key();
  const CString lines = FindOverlaps(query);
  if (lines.IsEmpty()) return true;
  CString text = lines;
  text += "重複しています。";
  CWarningDlg warning(text, this);
  return warning.DoModal() == IDOK;
}

BOOL CSchedulePage::SaveRecord(RecKey* key) {
  const LONG dateValue = LONG(m_date1);
  if (dateValue == 0) {
    Refuse("日付の設定に矛盾があります。\n日付を修正してください。");
    return FALSE;
  }
  const bool timed = m_timeCheck.GetCheck() == BST_CHECKED;
  RecordTime start = kNoRecordTime;
  RecordTime end = kNoRecordTime;
  if (timed) {
    const int from = ParseTimeEdits(GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE), &start);
    const int to = ParseTimeEdits(GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE), &end);
    if (from < 0 || to < 0 || from >= to) {
      Refuse("開始時間と終了時間の設定に矛盾があります。\n時間指定を修正してください。");
      return FALSE;
    }
  } else if (Alarm().IsOn() && Alarm().GetUnit() != kAlarmDays) {
    Refuse("時間指定を行わない場合、アラームの単位は日を設定してください。");
    return FALSE;
  }
  const RepeatInfo& repeat = Repeat();
  if (repeat.repeatOn && repeat.kind == kRepeatDailyToDo) {
    Refuse("ｽｹｼﾞｭｰﾙでは毎日のTo-Doの登録はできません。");
    return FALSE;
  }
  const RecordDate day = DateToYMD(dateValue);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (timed && prefs != nullptr && prefs->overlapCheck != 0) {
    if (!repeat.repeatOn) {
      if (!AcceptOverlaps(day, start, end)) return FALSE;
    } else {
      for (const RecordDate& date : repeat.dates)
        if (!AcceptOverlaps(date, start, end)) return FALSE;
    }
  }
  StoredEntry entry(kScheduleType, "");
  ScheduleRecord* record = entry.As<ScheduleRecord>();
  record->date = day;
  record->startTime = start;
  record->endTime = end;
  record->group = SelectedCategory();
  return SaveFilled(std::move(entry), key);
}
