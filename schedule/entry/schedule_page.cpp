/*
 * Keeps the four time edits, the half-hour bar and the time check box of the schedule page in
 * step. BarFromEdits moves the bar after the edits are filled or left; EditsFromBar rewrites the
 * edits when cells are selected. SaveRecord reads the edits, not the bar, has AcceptOverlaps ask
 * about clashes where the settings want it, and hands the record to SaveFilled. Cells count half
 * hours from midnight, so cell 19 is 9:30.
 */
#include "schedule/entry/schedule_page.h"

#include <algorithm>
#include <cstdio>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/overlap_check.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/view/warning_dlg.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_rule.h"

namespace {

// The cell of a time on the bar: the half hour it mostly falls in.
int CellOf(int hour, int minute) { return (hour * 60 + minute + 14) / 30; }

}  // namespace

BEGIN_MESSAGE_MAP(CSchedulePage, CTimedEntryPage)
  ON_BN_CLICKED(IDC_ENTRY_TIME_CHECK, OnTimeCheck)
  ON_BN_CLICKED(IDC_ENTRY_ALARM, OnAlarmButton)
  ON_LBN_SELCHANGE(IDC_ENTRY_HOUR_BAR, OnBarSelection)
END_MESSAGE_MAP()

CSchedulePage::CSchedulePage() : CTimedEntryPage(IDD_SCHEDULE_PAGE, 1, IDC_ENTRY_CATEGORY) {}

BOOL CSchedulePage::OnInitDialog() {
  // SetDefaults and LoadRecord both move the bar, so it is attached before either can run.
  m_hourBar.SubclassDlgItem(IDC_ENTRY_HOUR_BAR, this);
  CTimedEntryPage::OnInitDialog();
  m_date2.ShowWindow(SW_HIDE);
  if (!IsNew() && EntryKind() == 1) LoadRecord();
  // LoadRecord sets the check box but does not enable or disable the fields, so this must follow
  // it.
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
  // The bar is set from the text of the edits, so they have to be filled first.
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
    // From a master only the division, first date, times, secret mark and category are taken here;
    // the subject, alarm and links are not.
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
  // A record with only one of its two times counts as untimed.
  const bool timed = HasTime(start) && HasTime(end);
  // The end is filled in only when filling the start did not return -1.
  if (FillTimeEdits(&start, GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE)) != -1)
    FillTimeEdits(&end, GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE));
  BarFromEdits();
  if (HasTime(start)) ScrollToHour(start.hour);
  PadEdits();
  m_timeCheck.SetCheck(timed ? BST_CHECKED : BST_UNCHECKED);
}

void CSchedulePage::EnableTime() {
  EnableTimeEdits(TimeChecked());
  m_hourBar.EnableWindow(TimeChecked());
}

void CSchedulePage::OnTimeCheck() { EnableTime(); }

void CSchedulePage::OnAlarmButton() { RunAlarmButton(TimeChecked() ? kAlarmAllUnits : kAlarmDaysOnly); }

void CSchedulePage::ScrollToHour(int hour) {
  if (hour == 0xFFFF) return;
  // Leaves an hour of space above: hour 9 scrolls to cell 16, which is 8:00. Hours 0 and 1 both
  // stop at cell 0.
  m_hourBar.ScrollToCell(std::max(0, 2 * hour - 2));
}

// Leaves the bar as it is when one of the four edits holds no number.
void CSchedulePage::BarFromEdits() {
  int values[4];
  for (int i = 0; i < 4; ++i)
    if (!ReadInteger(GetDlgItem(kTimeEdits[i]), &values[i])) return;
  // The cell changes 16 minutes past the half hour: 9:15 gives (555 + 14) / 30 = 18, 9:16 gives
  // 19.
  const int first = CellOf(values[0], values[1]);
  const int last = CellOf(values[2], values[3]);
  // The cell of the end time lies after the span: 9:30 to 10:30 gives cells 19 and 21 and selects
  // 19 to 20. When both times fall in one cell, as with 9:30 to 9:40, that cell is selected.
  m_hourBar.SelectCells(first, first == last ? first : last - 1);
}

// `last` is the last selected cell itself, so the end time is the start of the cell after it:
// cells 19 to 20 give 9:30 to 10:30. A selection up to cell 47 would end at 24:00 and is written
// as 23:59.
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
  // Without a selection the edits keep their text.
  if (m_hourBar.GetSelectedSpan(&first, &last)) EditsFromBar(first, std::min(last, kHourBarCells - 1));
}

void CSchedulePage::TimeEditLeft(int edit) {
  BarFromEdits();
  const int value = PadTimeEdit(edit);
  // Only the start hour scrolls the bar; a negative value from PadTimeEdit does not.
  if (value >= 0 && edit == IDC_ENTRY_START_HOUR) ScrollToHour(value);
}

bool CSchedulePage::AcceptOverlaps(const RecordDate& day, const RecordTime& start, const RecordTime& end) {
  OverlapQuery query{day, start, end};
  const StoredEntry& edited = Edited();
  // The edited schedule is exempt only while it is being changed. Saved through "Add" it stays
  // beside the new one, so it is warned about like the others.
  if (edited.type() == kScheduleType && !IsNew()) query.edited = &edited;
  // Exempts the master's own occurrences, which would clash with the new ones on the same days.
  if (edited.type() == kRepeatType) query.master = edited.key();
  const CString lines = FindOverlaps(query);
  if (lines.IsEmpty()) return true;
  CString text = lines;
  text += "重複しています。";
  CWarningDlg warning(text, this);
  // OK accepts the overlap; closing the warning in another way stops the save and leaves the
  // dialog open.
  return warning.DoModal() == IDOK;
}

BOOL CSchedulePage::SaveRecord(RecKey* key) {
  const LONG dateValue = LONG(m_date1);
  if (dateValue == 0) {
    Refuse("日付の設定に矛盾があります。\n日付を修正してください。");
    return FALSE;
  }
  const bool timed = TimeChecked();
  RecordTime start;
  RecordTime end;
  // ReadTimeSpan gets the check box state and can refuse the times, so the values are not used
  // before it succeeds.
  if (!ReadTimeSpan(timed, &start, &end)) return FALSE;
  const RepeatInfo& repeat = Repeat();
  if (repeat.repeatOn && repeat.kind == kRepeatDailyToDo) {
    Refuse("ｽｹｼﾞｭｰﾙでは毎日のTo-Doの登録はできません。");
    return FALSE;
  }
  const RecordDate day = DateToYMD(dateValue);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // An entry without a time has no span to compare, so the check is left out for it.
  if (timed && prefs != nullptr && prefs->overlapCheck != 0) {
    if (!repeat.repeatOn) {
      if (!AcceptOverlaps(day, start, end)) return FALSE;
    } else {
      // Each date of the rule is checked by itself and may bring up its own warning. The first
      // refusal ends the save, and since the record is built only afterwards, no occurrence has
      // been stored by then.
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
  // The entry is moved into SaveFilled, whose result becomes the page's answer to SaveCurrent.
  return SaveFilled(std::move(entry), key);
}
