#include "schedule/weekplan/week_plan_geometry.h"

#include <algorithm>

#include "platform/ui/system_metrics.h"

CTime WeekStartOf(CTime date, int firstWeekday) {
  int first = ((firstWeekday % 7) + 7) % 7;
  int back = (date.GetDayOfWeek() + 6 - first) % 7;  // GetDayOfWeek: 1 Sunday .. 7 Saturday
  CTime midnight(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
  CTime start = midnight - CTimeSpan(back, 0, 0, 0);
  return CTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
}

int WeekPlanRulerWidth() { return std::max(30, GetSystemMetrics(SM_CXVSCROLL)); }

WeekPlanColumns::WeekPlanColumns(int width, int ruler, bool ownScrollBar) : m_ruler(ruler) {
  int room = width - ruler - (ownScrollBar ? 0 : GetSystemMetrics(SM_CXVSCROLL));
  m_width = room > 0 ? room / kWeekDays : 0;
}

RECT WeekPlanColumns::Day(int day, int top, int bottom) const {
  int left = m_ruler + day * m_width;
  return RECT{left, top, left + std::max(m_width - 1, 0), bottom};
}

int WeekPlanColumns::DayAt(int x) const {
  if (m_width <= 0 || x < m_ruler) return -1;
  int day = (x - m_ruler) / m_width;
  return day < kWeekDays ? day : -1;
}
