// The entry dialog's to-do page: a due period, a time span allowed only when the period is
// one day, a priority, the person in charge and the finished state; the daily to-do is made
// here and stored as its repeat master alone.
#pragma once

#include "schedule/entry/entry_ids.h"
#include "schedule/entry/entry_page.h"

class CToDoPage : public CEntryPage {
 public:
  CToDoPage();

  BOOL SaveRecord(RecKey* key) override;
  void SetDefaults() override;
  BOOL TimeChecked() const { return m_timeCheck.GetCheck() == BST_CHECKED; }

 protected:
  BOOL OnInitDialog() override;
  void OnDueDatesChanged();
  void OnTimeCheckChanged();
  void OnFinishedChanged();
  void OnSecondDateDropDown();
  void OnAlarmButton();
  void OnToDoRepeatButton();
  void OnTimeEditLeft(int edit);
  void OnStartHourLeft() { OnTimeEditLeft(IDC_ENTRY_START_HOUR); }
  void OnStartMinuteLeft() { OnTimeEditLeft(IDC_ENTRY_START_MINUTE); }
  void OnEndHourLeft() { OnTimeEditLeft(IDC_ENTRY_END_HOUR); }
  void OnEndMinuteLeft() { OnTimeEditLeft(IDC_ENTRY_END_MINUTE); }
  void OnStartHourFocus() { ServeSpin(m_startSpin, IDC_ENTRY_START_HOUR, 23); }
  void OnStartMinuteFocus() { ServeSpin(m_startSpin, IDC_ENTRY_START_MINUTE, 59); }
  void OnEndHourFocus() { ServeSpin(m_endSpin, IDC_ENTRY_END_HOUR, 23); }
  void OnEndMinuteFocus() { ServeSpin(m_endSpin, IDC_ENTRY_END_MINUTE, 59); }
  void OnStartHourChange() { AdvanceWhenFull(IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE); }
  void OnStartMinuteChange() { AdvanceWhenFull(IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR); }
  void OnEndHourChange() { AdvanceWhenFull(IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE); }
  void OnEndMinuteChange() { AdvanceWhenFull(IDC_ENTRY_END_MINUTE, IDC_TODO_HIDE_FINISHED); }
  DECLARE_MESSAGE_MAP()

 private:
  void LoadRecord();
  // The finish and hide controls as a repeat that is on (and of the daily to-do) allows them.
  void ShowRepeatState();
  void PadEdits();
  // The priority radio of 0 urgent, 1 A, 2 B, 3 C.
  void ShowPriority(int priority);
  // Adds a new person's name to the box and to the data file's person list.
  void KeepPerson(const CString& person);

  CComboBox m_person;
  CButton m_hideFinished;
  CButton m_finished;
  CButton m_hideOverdue;
  CButton m_timeCheck;
  CSpinButtonCtrl m_endSpin;
  CSpinButtonCtrl m_startSpin;
  CDateBox m_finishDate;
};
