/*
 * Turns a date range and two check boxes into one bulk deletion. OnOK reads the controls, checks
 * range and choice, and passes the same query to one RangeDeletion, first for schedules and then
 * for period schedules. Finish settles whether the run is kept, and EndDeletion receives that
 * result with what was found and which kinds ran.
 */
#include "schedule/settings/schedule_delete_dlg.h"

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "platform/afx/ctime.h"
#include "platform/afx/data_exchange.h"
#include "platform/afx/wait_cursor.h"
#include "schedule/records/record_util.h"
#include "schedule/settings/range_deletion.h"

namespace {

const DWORD kHelpTopics[] = {IDC_RANGE_START, 790, IDC_RANGE_END, 791, IDC_DELETE_SCHEDULES, 792,
                             IDC_DELETE_PERIODS, 793, 0, 0};

RecordDate DateOf(LONG value) {
  const CTime time(value);
  return {uint16_t(time.GetYear()), uint16_t(time.GetMonth()), uint16_t(time.GetDay())};
}

}  // namespace

const DWORD* CScheduleDeleteDlg::HelpPairs() const { return kHelpTopics; }

void CScheduleDeleteDlg::DoDataExchange(CDataExchange* exchange) {
  CDateRangeDlg::DoDataExchange(exchange);
  DDX_Check(exchange, IDC_DELETE_PERIODS, m_periods);
  DDX_Check(exchange, IDC_DELETE_SCHEDULES, m_schedules);
}

void CScheduleDeleteDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // An empty box stands for the first or the last day the module knows.
  LONG start = LONG(m_startDate);
  LONG end = LONG(m_endDate);
  if (start == 0) start = LONG(CTime(1988, 1, 1, 0, 0, 0).GetTime());
  if (end == 0) end = LONG(CTime(2031, 12, 31, 0, 0, 0).GetTime());
  // Equal ends pass, so a single day is a valid range.
  if (start > end) {
    RefuseConflict();
    return;
  }
  if (m_schedules == 0 && m_periods == 0) {
    Refuse("削除するデータを指定してください。", MB_ICONEXCLAMATION);
    return;
  }
  RecordQuery query{};
  query.from = DateOf(start);
  query.to = DateOf(end);
  bool found = false;
  bool kept = false;
  WPARAM ran = 0;
  EnableWindow(FALSE);
  {
    CWaitCursor wait;
    // Lives only in this block, so its destructor gives the message mode back before the window is
    // enabled again.
    RangeDeletion deletion;
    if (m_schedules != 0) {
      found |= deletion.DeleteAll(kScheduleType, DATE_FND, &query);
      // Bit 1 stands for schedules and bit 2 for period schedules, so running both gives 3, even
      // when neither had a hit.
      ran |= 1;
    }
    // A cancelled or failed schedule deletion leaves the period schedules alone.
    if (m_periods != 0 && !deletion.Stopped()) {
      found |= deletion.DeleteAll(kPeriodScheduleType, DATE_FND, &query);
      ran |= 2;
    }
    // Called after a cancelled run too: without it the destructor would take back the deletions
    // made before the cancel.
    kept = deletion.Finish();
  }
  EnableWindow(TRUE);
  EndDeletion(kept, found, ran);
}
