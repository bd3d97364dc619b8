#include "schedule/entry/timed_entry_page.h"

#include <cstdio>
#include <cstdlib>

#include "util/alarm/alarm_setting.h"

bool CTimedEntryPage::ReadInteger(CWnd* edit, int* value) {
  CString text;
  edit->GetWindowText(text);
  if (text.IsEmpty()) return false;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (end == nullptr || *end != '\0') return false;
  *value = int(parsed);
  return true;
}

BEGIN_MESSAGE_MAP(CTimedEntryPage, CEntryPage)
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

CTimedEntryPage::CTimedEntryPage(UINT templateId, int kind, int afterTimes)
    : CEntryPage(templateId, kind), m_afterTimes(afterTimes) {}

BOOL CTimedEntryPage::OnInitDialog() {
  m_timeCheck.SubclassDlgItem(IDC_ENTRY_TIME_CHECK, this);
  m_endSpin.SubclassDlgItem(IDC_ENTRY_END_SPIN, this);
  m_startSpin.SubclassDlgItem(IDC_ENTRY_START_SPIN, this);
  // The spins write their position into a new buddy: they are set up before the edits are filled.
  m_startSpin.SetBuddy(GetDlgItem(IDC_ENTRY_START_MINUTE));
  m_startSpin.SetRange(0, 59);
  m_endSpin.SetBuddy(GetDlgItem(IDC_ENTRY_END_MINUTE));
  m_endSpin.SetRange(0, 59);
  CEntryPage::OnInitDialog();
  for (int id : kTimeEdits) SendDlgItemMessage(id, EM_LIMITTEXT, 2, 0);
  return TRUE;
}

int CTimedEntryPage::PadTimeEdit(int edit) {
  if (!TimeChecked()) return -1;
  int value = 0;
  if (!ReadInteger(GetDlgItem(edit), &value)) return -1;
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  SetDlgItemText(edit, text);
  return value;
}

void CTimedEntryPage::PadEdits() {
  for (int id : kTimeEdits) {
    int value = 0;
    if (!ReadInteger(GetDlgItem(id), &value)) continue;
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    SetDlgItemText(id, text);
  }
}

void CTimedEntryPage::EnableTimeEdits(BOOL on) {
  for (int id : {IDC_ENTRY_TIME_LABEL, IDC_ENTRY_TIME_TILDE, IDC_ENTRY_START_SPIN, IDC_ENTRY_END_SPIN,
                 IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE})
    GetDlgItem(id)->EnableWindow(on);
}

BOOL CTimedEntryPage::ReadTimeSpan(bool timed, RecordTime* start, RecordTime* end) {
  *start = kNoRecordTime;
  *end = kNoRecordTime;
  if (timed) {
    const int from = ParseTimeEdits(GetDlgItem(IDC_ENTRY_START_HOUR), GetDlgItem(IDC_ENTRY_START_MINUTE), start);
    const int to = ParseTimeEdits(GetDlgItem(IDC_ENTRY_END_HOUR), GetDlgItem(IDC_ENTRY_END_MINUTE), end);
    if (from < 0 || to < 0 || from >= to) {
      Refuse("開始時間と終了時間の設定に矛盾があります。\n時間指定を修正してください。");
      return FALSE;
    }
  } else if (Alarm().IsOn() && Alarm().GetUnit() != kAlarmDays) {
    Refuse("時間指定を行わない場合、アラームの単位は日を設定してください。");
    return FALSE;
  }
  return TRUE;
}
