// The entry dialog's to-do page: a due period, a time span allowed only when the period is
// one day, a priority, the person in charge and the finished state; the daily to-do is made
// here and stored as its repeat master alone.
#pragma once

#include "schedule/entry/timed_entry_page.h"

class CToDoPage : public CTimedEntryPage {
 public:
  CToDoPage();

  BOOL SaveRecord(RecKey* key) override;
  void SetDefaults() override;

 protected:
  BOOL OnInitDialog() override;
  void OnDueDatesChanged();
  void OnTimeCheckChanged();
  void OnFinishedChanged();
  void OnSecondDateDropDown();
  void OnAlarmButton();
  void OnToDoRepeatButton();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadRecord();
  // The finish and hide controls as a repeat that is on (and of the daily to-do) allows them.
  void ShowRepeatState();
  // The priority radio of 0 urgent, 1 A, 2 B, 3 C.
  void ShowPriority(int priority);
  // Adds a new person's name to the box and to the data file's person list.
  void KeepPerson(const CString& person);

  CComboBox m_person;
  CButton m_hideFinished;
  CButton m_finished;
  CButton m_hideOverdue;
  CDateBox m_finishDate;
};
