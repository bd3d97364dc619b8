// The month screen's panel: the title band with the display month's number, era year and
// name, the navigation buttons by month and year, the display toggles, and the month view.
#pragma once

#include "schedule/frame/screen_panels.h"
#include "schedule/month/month_view.h"
#include "schedule/week/calendar_panel.h"

class CMonthPanel : public CCalendarPanel {
 public:
  CMonthPanel();
  BOOL OnInitDialog() override;
  CMonthView& View() { return m_view; }

 protected:
  CListBox& Body() override { return m_view; }
  CDayListPane* PaneOfDate(CTime date) override;
  void DestroyPanes() override { m_view.DestroyPanes(); }
  RECT PaintTitle(HDC dc, int width) override;

 private:
  CMonthView m_view;
};
