/*
 * Fills the period page from the dialog's span or from the edited record, and turns its controls
 * back into a period record. SetDefaults offers the dialog's dates, LoadRecord puts in those of
 * the stored entry, and SaveRecord checks the dates and the repeat rule before it builds a record
 * and leaves the rest to SaveFilled.
 */
#include "schedule/entry/period_page.h"

#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_rule.h"

namespace {

// Drops the time of day, so that two times on one day give the same value.
LONG Midnight(const CTime& time) { return LONG(CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0).GetTime()); }

}  // namespace

BEGIN_MESSAGE_MAP(CPeriodPage, CEntryPage)
  ON_BN_CLICKED(IDC_ENTRY_ALARM, OnAlarmButton)
END_MESSAGE_MAP()

CPeriodPage::CPeriodPage() : CEntryPage(IDD_PERIOD_PAGE, 2) {}

BOOL CPeriodPage::OnInitDialog() {
  CEntryPage::OnInitDialog();
  if (!IsNew() && EntryKind() == 2) LoadRecord();
  return TRUE;
}

void CPeriodPage::OnAlarmButton() { RunAlarmButton(kAlarmDaysOnly); }

void CPeriodPage::SetDefaults() {
  CEntryPage::SetDefaults();
  m_date1 = Midnight(m_owner->Start());
  m_date2 = Midnight(m_owner->End());
  // With a stored master open the default division is left out; LoadRecord shows the division of a
  // period master.
  if (!(m_owner->RecordType() == kRepeatType && !Edited().empty())) ShowDefaultDivision();
}

void CPeriodPage::LoadRecord() {
  const StoredEntry& edited = Edited();
  if (edited.type() == kPeriodScheduleType) {
    const PeriodScheduleRecord* record = edited.As<PeriodScheduleRecord>();
    ShowDivision(record->division);
    RecordDate from = record->startDate;
    RecordDate to = record->endDate;
    // A date that is not set leaves the control as it was.
    if (HasDate(from)) m_date1 = &from.year;
    if (HasDate(to)) m_date2 = &to.year;
    m_secret.SetCheck(record->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    SelectCategoryById(record->group);
    m_subject.SetWindowText(edited.subject());
    LoadAlarm(record->alarmOn, kAlarmDays, record->alarmAmount, &record->soundKey);
    LoadLinks(kPeriodScheduleType, edited.key());
    if (IsRecordKeySet(edited.repeatKey())) ShowOccurrence();
    return;
  }
  // Anything but a period record is read as a master here. Its subject, alarm and links are not
  // loaded by this branch.
  const RepeatRecord* master = edited.As<RepeatRecord>();
  ShowDivision(master->division);
  RecordDate from = master->firstDate;
  RecordDate to = master->secondDate;
  if (HasDate(from)) m_date1 = &from.year;
  if (HasDate(to)) m_date2 = &to.year;
  m_secret.SetCheck(master->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
  SelectCategoryById(master->group);
  m_repeatText.SetWindowText("繰り返しあり");
}

BOOL CPeriodPage::SaveRecord(RecKey* key) {
  const LONG from = LONG(m_date1);
  const LONG to = LONG(m_date2);
  // A period of one day is accepted, since equal dates pass; a control value of 0 counts as no
  // date.
  if (from == 0 || to == 0 || from > to) {
    Refuse("開始日と終了日の設定に矛盾があります。\n日付を修正してください。");
    return FALSE;
  }
  if (Repeat().repeatOn && Repeat().kind == kRepeatDailyToDo) {
    Refuse("期間ｽｹｼﾞｭｰﾙでは毎日のTo-Doの登録はできません。");
    return FALSE;
  }
  StoredEntry entry(kPeriodScheduleType, "");
  PeriodScheduleRecord* record = entry.As<PeriodScheduleRecord>();
  record->startDate = DateToYMD(from);
  record->endDate = DateToYMD(to);
  record->group = SelectedCategory();
  // The entry is moved away here, so `record` must not be used after this call.
  return SaveFilled(std::move(entry), key);
}
