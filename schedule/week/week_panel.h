// The week screen's panel: the title band with the week's first and last day and the month,
// the navigation buttons by week and month, the display toggles, and the week schedule view or
// the week planner, whose time grid and period pane share the room below the captions at the
// splitter band the user drags.
#pragma once

#include "schedule/frame/screen_panels.h"
#include "schedule/week/calendar_panel.h"
#include "schedule/week/week_view.h"
#include "schedule/weekplan/week_planner.h"

class CWeekPanel : public CCalendarPanel {
 public:
  CWeekPanel();
  BOOL OnInitDialog() override;
  // Enter on the planner's captions: the change of the period pane's selected bar, or the focus
  // to the current date's pane below the bars; inside such a pane the change of its record.
  void OnOK() override;
  // Escape from inside the period pane gives the captions the focus.
  void OnCancel() override;
  CWeekView& View() { return m_view; }
  CWeekPlanner& Planner() { return m_planner; }
  // The splitter band between the planner's time grid and its period pane.
  const RECT& SplitterBand() const { return m_splitter; }

 protected:
  CListBox& Body() override { return m_view; }
  CDayListPane* PaneOfDate(CTime date) override;
  void DestroyPanes() override { m_view.DestroyPanes(); }
  RECT PaintTitle(HDC dc, int width) override;
  void LayOut(int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnHeaderFocus();
  void OnGridFocus();
  void OnPeriodsFocus();
  DECLARE_MESSAGE_MAP()

 private:
  void DrawSplitterFrame();

  CWeekView m_view;
  CWeekPlanner m_planner;
  RECT m_splitter{};
  bool m_splitterDragged = false;
};
