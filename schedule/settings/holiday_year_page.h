// The year page of the holiday settings: a year's twelve month calendars, whose selected days
// are its days off and whose red days its holidays, the weekly days off and the substitute days.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/tab_pages.h"
#include "schedule/view/day_pick_list_box.h"
#include "util/holiday/holiday_data.h"

class CHolidayYearPage : public CTabPage {
 public:
  explicit CHolidayYearPage(CHolidayData* data);

  BOOL Create(CWnd* parent);
  // The page's pairs of control and help topic, which its dialog answers with.
  const DWORD* Topics() const { return HelpPairs(); }
  int ShownYear() const { return m_year; }
  // Shows a year of 1988 to 2031: caption, calendar, weekday and substitute boxes.
  void ShowYear(int year);
  // Lays the months out and marks the days off and the holidays of the shown year.
  void RedrawCalendar();
  // The months' selections become the shown year's days off.
  void StoreCalendar();
  CDayPickListBox& Month(int month) { return m_months[month - 1]; }

 protected:
  BOOL OnInitDialog() override;
  const DWORD* HelpPairs() const override;
  void OnBack();
  void OnForward();
  void OnWeekday(UINT id);
  void OnSubstitute();
  DECLARE_MESSAGE_MAP()

 private:
  HolidayYearRecord* ShownRecord();

  CHolidayData* m_data;
  int m_year;
  CButton m_substitute;
  CStatic m_caption;
  CFont m_captionFont;
  CButton m_weekdays[7];
  CDayPickListBox m_months[12];
};
