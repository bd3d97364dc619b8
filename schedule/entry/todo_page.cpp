#include "schedule/entry/todo_page.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr int kPriorities[] = {IDC_TODO_URGENT, IDC_TODO_PRIORITY_A, IDC_TODO_PRIORITY_B, IDC_TODO_PRIORITY_C};
constexpr int kPersonBytes = 32;

DataPrefs* DataSettings() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

LONG Midnight(const CTime& time) { return LONG(CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0).GetTime()); }

}  // namespace

BEGIN_MESSAGE_MAP(CToDoPage, CTimedEntryPage)
  ON_CONTROL(CBN_EDITCHANGE, IDC_ENTRY_DATE1, OnDueDatesChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_ENTRY_DATE1, OnDueDatesChanged)
  ON_CONTROL(CBN_CLOSEUP, IDC_ENTRY_DATE1, OnDueDatesChanged)
  ON_CONTROL(CBN_EDITCHANGE, IDC_ENTRY_DATE2, OnDueDatesChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_ENTRY_DATE2, OnDueDatesChanged)
  ON_CONTROL(CBN_CLOSEUP, IDC_ENTRY_DATE2, OnDueDatesChanged)
  ON_CBN_DROPDOWN(IDC_ENTRY_DATE2, OnSecondDateDropDown)
  ON_BN_CLICKED(IDC_ENTRY_TIME_CHECK, OnTimeCheckChanged)
  ON_BN_CLICKED(IDC_TODO_FINISHED, OnFinishedChanged)
  ON_BN_CLICKED(IDC_ENTRY_ALARM, OnAlarmButton)
  ON_BN_CLICKED(IDC_ENTRY_REPEAT, OnToDoRepeatButton)
END_MESSAGE_MAP()

CToDoPage::CToDoPage() : CTimedEntryPage(IDD_TODO_PAGE, 3, IDC_TODO_HIDE_FINISHED) {}

BOOL CToDoPage::OnInitDialog() {
  m_person.SubclassDlgItem(IDC_TODO_PERSON, this);
  m_hideFinished.SubclassDlgItem(IDC_TODO_HIDE_FINISHED, this);
  m_finished.SubclassDlgItem(IDC_TODO_FINISHED, this);
  m_hideOverdue.SubclassDlgItem(IDC_TODO_HIDE_OVERDUE, this);
  m_finishDate.SubclassDlgItem(IDC_TODO_FINISH_DATE, this);
  CTimedEntryPage::OnInitDialog();
  m_person.ResetContent();
  if (const DataPrefs* prefs = DataSettings()) {
    LockedBlock block(prefs->persons);
    const char* names = static_cast<const char*>(block.data());
    const size_t n = names != nullptr ? std::min<size_t>(prefs->personCount, block.size() / kPersonBytes) : 0;
    for (size_t i = 0; i < n; ++i) {
      const char* name = names + i * kPersonBytes;
      m_person.AddString(CString(name, int(strnlen(name, kPersonBytes))));
    }
  }
  m_person.LimitText(kPersonBytes - 1);
  if (!IsNew() && EntryKind() == 3) {
    LoadRecord();
    OnDueDatesChanged();
    OnFinishedChanged();
  }
  return TRUE;
}

void CToDoPage::SetDefaults() {
  CEntryPage::SetDefaults();
  m_date1 = Midnight(m_owner->Start());
  ShowPriority(1);
  m_finishDate.SetWindowText("");
  m_finished.SetCheck(BST_UNCHECKED);
  m_hideFinished.SetCheck(BST_UNCHECKED);
  m_hideOverdue.SetCheck(BST_UNCHECKED);
  if (!(m_owner->RecordType() == kRepeatType && !Edited().empty())) ShowDefaultDivision();
  OnTimeCheckChanged();
  OnFinishedChanged();
  OnDueDatesChanged();
}

void CToDoPage::LoadRecord() {
  const StoredEntry& edited = Edited();
  RecordTime start = kNoRecordTime;
  RecordTime end = kNoRecordTime;
  if (edited.type() == kTodoType) {
    const ToDoRecord* record = edited.As<ToDoRecord>();
    ShowDivision(record->division);
    RecordDate from = record->dueFrom;
    RecordDate to = record->dueTo;
    if (HasDate(from)) m_date1 = &from.year;
    if (HasDate(to)) m_date2 = &to.year;
    ShowPriority(record->priority);
    m_secret.SetCheck(record->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    SelectCategoryById(record->group);
    m_person.SetWindowText(CString(record->person, int(strnlen(record->person, sizeof record->person))));
    m_subject.SetWindowText(edited.subject());
    start = record->startTime;
    end = record->endTime;
    m_hideFinished.SetCheck(record->hideWhenFinished != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_hideOverdue.SetCheck(record->hideWhenOverdue != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_finished.SetCheck(record->finished != 0 ? BST_CHECKED : BST_UNCHECKED);
    RecordDate finish = record->stateDate;
    if (record->finished != 0 && HasDate(finish)) m_finishDate = &finish.year;
    LoadAlarm(record->alarmOn, record->alarmUnit, record->alarmAmount, &record->soundKey);
    LoadLinks(kTodoType, edited.key());
    if (IsRecordKeySet(edited.repeatKey())) ShowOccurrence();
  } else {
    const RepeatRecord* master = edited.As<RepeatRecord>();
    Repeat().repeatOn = TRUE;
    ShowDivision(master->division);
    RecordDate from = master->firstDate;
    RecordDate to = master->secondDate;
    if (HasDate(from)) m_date1 = &from.year;
    if (HasDate(to)) m_date2 = &to.year;
    ShowPriority(master->priority);
    m_person.SetWindowText(CString(master->person, int(strnlen(master->person, sizeof master->person))));
    start = master->startTime;
    end = master->endTime;
    if (master->repeatKind != kRepeatDailyToDo) {
      m_hideOverdue.SetCheck(master->hideWhenOverdue != 0 ? BST_CHECKED : BST_UNCHECKED);
      m_hideFinished.SetCheck(master->hideWhenFinished != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    m_secret.SetCheck(master->secret != 0 ? BST_CHECKED : BST_UNCHECKED);
    SelectCategoryById(master->group);
    m_repeatText.SetWindowText("繰り返しあり");
  }
  const bool timed = HasTime(start) && HasTime(end);
  if (timed) {
    FillTimeEdits(&start, GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE));
    FillTimeEdits(&end, GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE));
  }
  m_timeCheck.SetCheck(timed ? BST_CHECKED : BST_UNCHECKED);
  PadEdits();
  if (edited.type() == kRepeatType) ShowRepeatState();
}

void CToDoPage::ShowPriority(int priority) {
  const int shown = std::clamp(priority, 0, 3);
  for (int i = 0; i < 4; ++i) CheckDlgButton(kPriorities[i], i == shown ? BST_CHECKED : BST_UNCHECKED);
}

void CToDoPage::ShowRepeatState() {
  const RepeatInfo& repeat = Repeat();
  const bool daily = repeat.repeatOn && repeat.kind == kRepeatDailyToDo;
  if (daily) {
    m_finishDate.SetWindowText("");
    m_finished.SetCheck(BST_UNCHECKED);
    m_hideFinished.SetCheck(BST_UNCHECKED);
    m_hideOverdue.SetCheck(BST_UNCHECKED);
  }
  if (repeat.repeatOn) m_finished.SetCheck(BST_UNCHECKED);
  const BOOL finishing = m_finished.GetCheck() == BST_CHECKED && !daily;
  m_finishDate.EnableWindow(finishing);
  GetDlgItem(IDC_TODO_FINISH_LABEL)->EnableWindow(finishing);
  if (repeat.repeatOn) {
    m_finished.EnableWindow(FALSE);
    m_hideFinished.EnableWindow(!daily);
    m_hideOverdue.EnableWindow(!daily);
  } else {
    m_finished.EnableWindow(TRUE);
    m_hideFinished.EnableWindow(TRUE);
    m_hideOverdue.EnableWindow(TRUE);
  }
}

void CToDoPage::OnDueDatesChanged() {
  const LONG from = LONG(m_date1);
  const LONG to = LONG(m_date2);
  if (from != 0 && from == to) {
    m_timeCheck.EnableWindow(TRUE);
  } else {
    m_timeCheck.EnableWindow(FALSE);
    m_timeCheck.SetCheck(BST_UNCHECKED);
  }
  OnTimeCheckChanged();
  PadEdits();
}

void CToDoPage::OnTimeCheckChanged() {
  const BOOL on = TimeChecked();
  if (!on) {
    FillTimeEdits(nullptr, GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE));
    PadEdits();
  }
  EnableTimeEdits(on);
}

void CToDoPage::OnFinishedChanged() {
  const BOOL on = m_finished.GetCheck() == BST_CHECKED;
  GetDlgItem(IDC_TODO_FINISH_LABEL)->EnableWindow(on);
  m_finishDate.EnableWindow(on);
  if (!on) {
    m_finishDate.SetWindowText("");
    return;
  }
  if (m_finishDate.GetWindowTextLength() == 0) m_finishDate.SetWindowText(CTime::GetCurrentTime().Format("%Y.%#m.%#d"));
  if (Repeat().repeatOn) {
    Refuse("繰り返しが設定されているので終了できません。");
    m_finishDate.SetWindowText("");
    m_finished.SetCheck(BST_UNCHECKED);
    GetDlgItem(IDC_TODO_FINISH_LABEL)->EnableWindow(FALSE);
    m_finishDate.EnableWindow(FALSE);
  }
}

void CToDoPage::OnAlarmButton() { RunAlarmButton(TimeChecked() ? kAlarmAllUnits : kAlarmDaysOnly); }

void CToDoPage::OnToDoRepeatButton() {
  if (m_finished.GetCheck() == BST_CHECKED) {
    Refuse("終了されているので繰り返しの設定は行えません。");
    return;
  }
  if (RunRepeatButton() != 1) return;
  const RepeatInfo& repeat = Repeat();
  if (repeat.repeatOn && repeat.kind == kRepeatDailyToDo)
    MessageBoxA(m_hWnd, "毎日のTo-Doでは\n[終了時表示しない]と[期限切れ表示しない]と[終了]の設定はできません。", "警告",
                MB_OK | MB_ICONEXCLAMATION);
  ShowRepeatState();
}

void CToDoPage::OnSecondDateDropDown() {
  if (LONG(m_date2) == 0) m_date2 = LONG(m_date1);
}

void CToDoPage::KeepPerson(const CString& person) {
  if (person.IsEmpty() || m_person.FindStringExact(-1, person) >= 0) return;
  m_person.AddString(person);
  DataPrefs* prefs = DataSettings();
  if (prefs == nullptr) return;
  const int count = m_person.GetCount();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(std::max(count, 1)) * kPersonBytes);
  if (block == 0) return;
  char* names = static_cast<char*>(GlobalLock(block));
  for (int i = 0; i < count; ++i) {
    CString name;
    m_person.GetLBText(i, name);
    std::strncpy(names + i * kPersonBytes, name, kPersonBytes - 1);
  }
  GlobalUnlock(block);
  if (prefs->persons != 0) GlobalFree(prefs->persons);
  prefs->persons = block;
  prefs->personCount = uint16_t(count);
  // The list lives in the data file's preferences: the file has changed, even should the to-do
  // itself not be stored.
  SetFileDirty(kAllTypes, TRUE);
}

BOOL CToDoPage::SaveRecord(RecKey* key) {
  const LONG from = LONG(m_date1);
  const LONG to = LONG(m_date2);
  if (from == 0 || (to != 0 && to < from)) {
    Refuse("開始日と終了日の設定に矛盾があります。\n期限を修正してください。");
    return FALSE;
  }
  const bool finished = m_finished.GetCheck() == BST_CHECKED;
  const LONG finishValue = LONG(m_finishDate);
  if (finished && finishValue == 0) {
    Refuse("終了日の設定に矛盾があります。\n終了日を修正してください。");
    return FALSE;
  }
  const RepeatInfo& repeat = Repeat();
  if (repeat.repeatOn && repeat.kind == kRepeatDailyToDo && from != to) {
    Refuse("毎日のTo-Doで設定できる期限は１日です。\n期限を修正してください。");
    return FALSE;
  }
  RecordTime start;
  RecordTime end;
  if (!ReadTimeSpan(TimeChecked(), &start, &end)) return FALSE;
  StoredEntry entry(kTodoType, "");
  ToDoRecord* record = entry.As<ToDoRecord>();
  record->dueFrom = DateToYMD(from);
  record->dueTo = to != 0 ? DateToYMD(to) : kNoRecordDate;
  record->priority = 1;
  for (int i = 0; i < 4; ++i)
    if (IsDlgButtonChecked(kPriorities[i]) == BST_CHECKED) record->priority = int16_t(i);
  record->group = SelectedCategory();
  CString person;
  m_person.GetWindowText(person);
  std::strncpy(record->person, person, sizeof record->person - 1);
  record->startTime = start;
  record->endTime = end;
  record->hideWhenFinished = m_hideFinished.GetCheck() == BST_CHECKED ? 1 : 0;
  record->hideWhenOverdue = m_hideOverdue.GetCheck() == BST_CHECKED ? 1 : 0;
  record->finished = finished ? 1 : 0;
  if (finished) {
    record->stateDate = DateToYMD(finishValue);
    record->state = record->hideWhenFinished != 0 ? kToDoFinishedHidden : kToDoFinished;
  } else {
    record->stateDate = record->dueFrom;
    record->state = record->hideWhenOverdue != 0 ? kToDoOpenHiddenWhenOverdue : kToDoOpen;
  }
  KeepPerson(person);
  return SaveFilled(std::move(entry), key);
}
