// The day captions of the week planner: day of the month and weekday, the six-day-cycle name,
// the holidays and up to three stamps of each day, in the day columns of the planner. A press
// on a stamp picks it up to be dropped on another day or thrown away, elsewhere it picks a
// day, a drag over days a range for a new period schedule, a double click enters a new
// schedule; the keys move the day within the week.
#pragma once

#include "platform/afx/control_classes.h"
#include "platform/afx/ctime.h"
#include "schedule/view/stamp_popup.h"
#include "schedule/view/stamp_records.h"
#include "schedule/week/day_marks.h"
#include "schedule/weekplan/week_plan_geometry.h"

inline constexpr UINT IDC_WEEK_PLAN_HEADER = 1014;

class CWeekPlanHeader : public CListBox {
 public:
  void Attach();
  // Reads the week's days, holidays and stamps anew.
  void Load();
  CTime Date(int day) const { return m_dates[day]; }
  bool IsHoliday(int day) const { return m_marks[day].holiday; }
  const CString& HolidayText(int day) const { return m_marks[day].names; }
  // The day of the week shown that is `date`; -1 for a date outside it.
  int DayOf(CTime date) const;
  // The selected days, first and last.
  int SelectionStart() const { return m_start; }
  int SelectionEnd() const { return m_end; }
  void DrawItem(LPDRAWITEMSTRUCT) override {}

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  void OnSetFocus(CWnd* old);
  void OnKillFocus(CWnd* next);
  LRESULT OnRecordsChanged(WPARAM, LPARAM);
  LRESULT OnGetDate(WPARAM, LPARAM lParam);
  void OnLoadCommand() { Load(); }
  // The planner's view command shows the planner in place of the week schedule view; the week
  // view's command hides it again.
  void OnPlannerView();
  void OnWeekView() { ShowPlanner(false); }
  void OnLoadRange(UINT) { Load(); }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPlanner(bool shown);
  WeekPlanColumns Columns() const;
  // The square of a stamp slot in a day's caption box.
  static RECT StampSlot(const RECT& box, int slot);
  // Picks up the stamp under `point` into the pop-up; false when there is none.
  bool PickUpStamp(int day, CPoint point);
  int DayUnder(CPoint point) const;
  int CurrentDay() const;
  // Inverts the selected range with a focus frame; the same drawing takes it away again.
  void ToggleSelection();
  // The selection and, while it shows, the sunken edge of the anchor day's pane below.
  void ShowSelection(bool shown);
  void ShowAnchorEdge(bool shown);
  // A range of more than one day asks for a new period schedule over it.
  void EnterPeriodOverSelection();
  void DrawCaption(HDC dc, int day, RECT box, HFONT plain);

  CTime m_dates[7];
  DayMarks m_marks[7];
  StampEntry m_stamp{};
  CTime m_stampDate;
  CStampPopup m_stampPopup;
  int m_anchor = 0;
  int m_start = 0;
  int m_end = 0;
  bool m_pressedOnDay = false;
  bool m_selectionShown = false;
  int m_ruler = 30;
  bool m_loaded = false;
};
