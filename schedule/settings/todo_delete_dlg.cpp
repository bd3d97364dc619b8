/*
 * Deletes the to-dos of a date range in one run, chosen by three check boxes for their state. OnOK
 * refuses a reversed range or an empty choice, then packs dates and states into a single find key.
 * One DeleteAll works through the hits, Finish keeps or takes back the run, and EndDeletion
 * receives the outcome.
 */
#include "schedule/settings/todo_delete_dlg.h"

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "platform/afx/ctime.h"
#include "platform/afx/data_exchange.h"
#include "platform/afx/wait_cursor.h"
#include "schedule/settings/range_deletion.h"
#include "schedule/todo/todo_find_keys.h"

namespace {

const DWORD kHelpTopics[] = {IDC_RANGE_START, 810, IDC_RANGE_END, 811, IDC_DELETE_UNFINISHED, 812,
                             IDC_DELETE_FINISHED, 813, IDC_DELETE_OVERDUE, 814, 0, 0};

RecordDate DateOf(LONG value) {
  const CTime time(value);
  return {uint16_t(time.GetYear()), uint16_t(time.GetMonth()), uint16_t(time.GetDay())};
}

}  // namespace

const DWORD* CToDoDeleteDlg::HelpPairs() const { return kHelpTopics; }

void CToDoDeleteDlg::DoDataExchange(CDataExchange* exchange) {
  CDateRangeDlg::DoDataExchange(exchange);
  DDX_Check(exchange, IDC_DELETE_FINISHED, m_finished);
  DDX_Check(exchange, IDC_DELETE_UNFINISHED, m_unfinished);
  DDX_Check(exchange, IDC_DELETE_OVERDUE, m_overdue);
}

void CToDoDeleteDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Empty boxes are the time 0: an empty end always conflicts, an empty start takes all before.
  const LONG start = LONG(m_startDate);
  const LONG end = LONG(m_endDate);
  if (start > end) {
    RefuseConflict();
    return;
  }
  if (m_finished == 0 && m_unfinished == 0 && m_overdue == 0) {
    Refuse("削除するデータを指定してください。", MB_ICONEXCLAMATION);
    return;
  }
  ToDoFindKey query{};
  query.from = DateOf(start);
  query.to = DateOf(end);
  query.category = -1;
  // The three check values go into the key itself, so one find covers every chosen state and no
  // second pass is needed.
  query.normal = m_unfinished;
  query.finished = m_finished;
  query.overdue = m_overdue;
  bool found = false;
  bool kept = false;
  EnableWindow(FALSE);
  {
    CWaitCursor wait;
    RangeDeletion deletion;
    found = deletion.DeleteAll(kTodoType, TODO_FND, &query);
    // Must come before the block ends, because the destructor of an unfinished run takes its
    // deletions back.
    kept = deletion.Finish();
  }
  EnableWindow(TRUE);
  EndDeletion(kept, found, 4);
}
