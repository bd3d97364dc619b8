// The base of the entry pages that have a time span (schedule and to-do): the time check, the
// hour and minute edits of start and end with their spins, how focus and typing move through
// the edits, and reading the span when the page saves.
#pragma once

#include "schedule/entry/entry_ids.h"
#include "schedule/entry/entry_page.h"

class CTimedEntryPage : public CEntryPage {
 public:
  // `afterTimes` is the control a filled end-minute edit hands the focus to.
  CTimedEntryPage(UINT templateId, int kind, int afterTimes);

  BOOL TimeChecked() const { return m_timeCheck.GetCheck() == BST_CHECKED; }

 protected:
  // The four time edits: start hour and minute, end hour and minute.
  static constexpr int kTimeEdits[] = {IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR,
                                       IDC_ENTRY_END_MINUTE};
  // The whole number an edit holds; false when it is empty or holds anything else.
  static bool ReadInteger(CWnd* edit, int* value);

  // Subclasses the time check and the spins and gives the spins their buddies, then runs the
  // base's (which runs `SetDefaults`) and limits the time edits to two characters.
  BOOL OnInitDialog() override;

  // The focus left a time edit: with the time check on it is rewritten with two digits.
  virtual void TimeEditLeft(int edit) { PadTimeEdit(edit); }
  // Rewrites a time edit holding a number as "%02d" while the time check is on; the number,
  // or -1 when it was left alone.
  int PadTimeEdit(int edit);
  // Writes each of the four edits that holds a number as two digits.
  void PadEdits();
  // Enables the time label, the tilde, the spins and the four edits.
  void EnableTimeEdits(BOOL on);
  // The span of the time edits into `start` and `end` when `timed`, else none; refuses (and
  // gives FALSE) a span that is no span, or an alarm in minutes or hours without a time.
  BOOL ReadTimeSpan(bool timed, RecordTime* start, RecordTime* end);

  void OnStartHourFocus() { ServeSpin(m_startSpin, IDC_ENTRY_START_HOUR, 23); }
  void OnStartMinuteFocus() { ServeSpin(m_startSpin, IDC_ENTRY_START_MINUTE, 59); }
  void OnEndHourFocus() { ServeSpin(m_endSpin, IDC_ENTRY_END_HOUR, 23); }
  void OnEndMinuteFocus() { ServeSpin(m_endSpin, IDC_ENTRY_END_MINUTE, 59); }
  void OnStartHourLeft() { TimeEditLeft(IDC_ENTRY_START_HOUR); }
  void OnStartMinuteLeft() { TimeEditLeft(IDC_ENTRY_START_MINUTE); }
  void OnEndHourLeft() { TimeEditLeft(IDC_ENTRY_END_HOUR); }
  void OnEndMinuteLeft() { TimeEditLeft(IDC_ENTRY_END_MINUTE); }
  void OnStartHourChange() { AdvanceWhenFull(IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE); }
  void OnStartMinuteChange() { AdvanceWhenFull(IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR); }
  void OnEndHourChange() { AdvanceWhenFull(IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE); }
  void OnEndMinuteChange() { AdvanceWhenFull(IDC_ENTRY_END_MINUTE, m_afterTimes); }
  DECLARE_MESSAGE_MAP()

  CButton m_timeCheck;
  CSpinButtonCtrl m_endSpin;
  CSpinButtonCtrl m_startSpin;

 private:
  int m_afterTimes;
};
