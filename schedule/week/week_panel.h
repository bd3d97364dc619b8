// The week screen's panel: the title band with the week's first and last day and the month,
// the navigation buttons by week and month, the display toggles, and the week schedule view.
#pragma once

#include "schedule/frame/screen_panels.h"
#include "schedule/week/calendar_panel.h"
#include "schedule/week/week_view.h"
#include "schedule/weekplan/week_planner.h"

class CWeekPanel : public CCalendarPanel {
 public:
  CWeekPanel();
  BOOL OnInitDialog() override;
  CWeekView& View() { return m_view; }
  CWeekPlanner& Planner() { return m_planner; }

 protected:
  CListBox& Body() override { return m_view; }
  CDayListPane* PaneOfDate(CTime date) override;
  void DestroyPanes() override { m_view.DestroyPanes(); }
  RECT PaintTitle(HDC dc, int width) override;
  void OnSize(UINT kind, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CWeekView m_view;
  CWeekPlanner m_planner;
};
