// The entry dialog's schedule page: an entry of one day with an optional time span, typed into
// hour and minute edits or dragged on the half-hour bar, checked against the other entries of
// the day for overlapping times before it is saved.
#pragma once

#include "schedule/entry/timed_entry_page.h"
#include "schedule/view/hour_bar_list_box.h"

class CSchedulePage : public CTimedEntryPage {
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
  // The bar follows the edits; a start hour written again scrolls the bar to it.
  void TimeEditLeft(int edit) override;
  DECLARE_MESSAGE_MAP()

 private:
  void EnableTime();
  void ScrollToHour(int hour);
  void LoadRecord();
  // Whether the entry may be saved on `day` as far as other entries' times go.
  bool AcceptOverlaps(const RecordDate& day, const RecordTime& start, const RecordTime& end);

  CHourBarListBox m_hourBar;
};
