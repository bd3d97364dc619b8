// The time grid of the week planner: the hour ruler of 96 quarter hours and, as its children,
// the seven time-slot columns of the week's days, which scroll with it.
#pragma once

#include "platform/afx/control_classes.h"
#include "platform/afx/ctime.h"
#include "schedule/day/day_planner.h"

inline constexpr UINT IDC_WEEK_PLAN_GRID = 1022;

class CWeekPlanTimeGrid : public CQuarterHourRuler {
 public:
  // Fills the ruler; the list box is already there.
  void Attach();
  // Makes the columns on first use, gives them the days of the current date's week and
  // reloads them, scrolled to the present quarter hour.
  void Load();
  CTimeSlotColumn& Column(int day) { return m_columns[day]; }
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PlaceColumns() override;
  void OnLButtonDown(UINT, CPoint) {}
  void OnLButtonDblClk(UINT, CPoint) {}
  void OnRButtonDown(UINT flags, CPoint point);
  void OnLoadCommand() { Load(); }
  void OnLoadRange(UINT) { Load(); }
  DECLARE_MESSAGE_MAP()

 private:
  CTimeSlotColumn m_columns[7];
  int m_ruler = 30;
};
