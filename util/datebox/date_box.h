// The date field of every dialog: a drop-down combo box whose edit holds a date as
// "year.month.day" and whose drop-down list is a month calendar showing Sundays, Saturdays,
// holidays and today in the data file's colours, where a click picks a day. Dialogs subclass a
// drop-down combo box of their template with it. Its value is local midnight of the shown day.
#pragma once

#include <ctime>

#include "platform/afx/control_classes.h"
#include "platform/afx/ctime.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/message_map.h"

// The calendar that takes over the box's drop-down list window.
class VRN_SHARED CDateBoxCalendar : public CWnd {
 public:
  CDateBoxCalendar();
  ~CDateBoxCalendar() override;
  CDateBoxCalendar(const CDateBoxCalendar&) = delete;
  CDateBoxCalendar& operator=(const CDateBoxCalendar&) = delete;

  // Marks in the masks the holidays of `year` of the open data file: the year record's days
  // off and the days the holiday rules make holidays, with the substitute and citizens'
  // holidays when the year has them. Empty masks without a data file.
  void LoadHolidays(int year);

  // The years the calendar shows and reads; 1988 to 2031 unless its owner sets others.
  void SetYearRange(int minYear, int maxYear) {
    minYear_ = minYear;
    maxYear_ = maxYear;
  }
  int GetMinYear() const { return minYear_; }
  int GetMaxYear() const { return maxYear_; }
  // Reads a date text within the calendar's years: TRUE for an exact date. With `fallback`
  // `date` gets a date all the same (the nearest one for a date out of range, today for a text
  // that is none); without it nothing is written unless the result is TRUE.
  BOOL ParseCalendarText(const char* text, CTime* date, BOOL fallback) const;

  time_t GetSelectedDate() const { return selectedDate_; }
  const CTime& GetDisplayedMonth() const { return displayedMonth_; }
  // Bit d-1 of mask m (0 January): day d of the displayed year is a holiday.
  const DWORD* GetHolidayMasks() const { return holidayMasks_; }

 protected:
  void PreSubclassWindow() override;
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
  void OnLButtonUp(UINT flags, CPoint point);
  // The list is placed each time it drops down; placed wide enough, the calendar opens on the
  // box's date.
  void OnSize(UINT kind, int width, int height);
  // Paints the whole calendar anew: the list window is taken over in the middle of painting
  // itself, so the first picture waits for that paint to end.
  LRESULT OnRepaint(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  // The box's text (the focused edit's) read as a date, the masks of its year loaded.
  void Open();
  void ShowMonth(const CTime& month);

  int minYear_;
  int maxYear_;
  time_t selectedDate_ = 0;
  CTime displayedMonth_;
  RECT leftArrow_{};
  RECT dayCells_[32]{};  // by day of the month; element 0 is the right arrow
  RECT monthCells_[12]{};
  DWORD* holidayMasks_;
  HWND box_ = 0;  // the date box whose list this is

  friend class CDateBox;
};

class VRN_SHARED CDateBox : public CComboBox {
 public:
  CDateBox();
  ~CDateBox() override;
  CDateBox(const CDateBox&) = delete;

  // Shows the date of local-midnight `value` as "2003.5.1"; 0 shows today.
  CDateBox& operator=(LONG value);
  // Shows year, month and day as they are, unchecked.
  CDateBox& operator=(unsigned short* date);
  // 0 for an empty box; otherwise the date of the text, corrected or today when it is none.
  operator LONG();

  // The years the box's calendar shows and reads (1988 to 2031 unless set).
  void SetYearRange(int minYear, int maxYear) { calendar_.SetYearRange(minYear, maxYear); }

  // The calendar of the drop-down list, for its owner's tests and for painting.
  CDateBoxCalendar& GetCalendar() { return calendar_; }

 protected:
  void PreSubclassWindow() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT type);
  BOOL OnHelpInfo(struct HELPINFO* info);
  void OnKillfocus();
  DECLARE_MESSAGE_MAP()

 private:
  int listSubclassed_ = 0;
  CDateBoxCalendar calendar_;
};
