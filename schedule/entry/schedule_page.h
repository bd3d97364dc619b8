// The entry dialog's schedule page: an entry of one day with an optional time span, typed into
// hour and minute edits or dragged on the half-hour bar, checked against the other entries of
// the day for overlapping times before it is saved.
#pragma once

#include "schedule/entry/entry_ids.h"
#include "schedule/entry/entry_page.h"
#include "schedule/view/hour_bar_list_box.h"

class CSchedulePage : public CEntryPage {
 public:
  CSchedulePage();

  BOOL SaveRecord(RecKey* key) override;
  void SetDefaults() override;

  // The bar's cells from the four edits; nothing when one of them holds no number.
  void BarFromEdits();
  // The four edits from bar cells `first` to `last`.
  void EditsFromBar(int first, int last);
  CHourBarListBox& HourBar() { return m_hourBar; }

 protected:
  BOOL OnInitDialog() override;
  void OnTimeCheck();
  void OnAlarmButton();
  void OnBarSelection();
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
  void OnEndMinuteChange() { AdvanceWhenFull(IDC_ENTRY_END_MINUTE, IDC_ENTRY_CATEGORY); }
  DECLARE_MESSAGE_MAP()

 private:
  void TimeEditLeft(int edit);
  void EnableTime();
  void ScrollToHour(int hour);
  // Writes the four edits as two digits each.
  void PadEdits();
  void LoadRecord();
  // Whether the entry may be saved on `day` as far as other entries' times go.
  bool AcceptOverlaps(const RecordDate& day, const RecordTime& start, const RecordTime& end);

  CButton m_timeCheck;
  CSpinButtonCtrl m_endSpin;
  CSpinButtonCtrl m_startSpin;
  CHourBarListBox m_hourBar;
};
