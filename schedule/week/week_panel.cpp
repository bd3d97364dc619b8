#include "schedule/week/week_panel.h"

#include <cstdio>

#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/panel_title.h"

namespace {

const TitleButton kWeekButtons[CCalendarPanel::kNavigationButtons] = {
    {kPreviousMonth, -42, 20, kFarBackIcon, "前月"}, {kPreviousWeek, -22, 12, kBackIcon, "前週"},
    {kTodayCommand, -10, 19, kTodayIcon, "当週"},    {kNextWeek, 9, 12, kForwardIcon, "翌週"},
    {kNextMonth, 21, 20, kFarForwardIcon, "翌月"},
};
constexpr int kWeekShowSwitches = 0;  // DataPrefs +118, +122, +126

}  // namespace

CWeekPanel::CWeekPanel() : CCalendarPanel(IDD_WEEK_PANEL, kWeekButtons, kWeekShowSwitches) {}

BEGIN_MESSAGE_MAP(CWeekPanel, CCalendarPanel)
  ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CWeekPanel::OnInitDialog() {
  m_view.SubclassDlgItem(IDC_WEEK_VIEW, this);
  m_planner.Create(this);
  return CCalendarPanel::OnInitDialog();
}

void CWeekPanel::OnSize(UINT kind, int cx, int cy) {
  CCalendarPanel::OnSize(kind, cx, cy);
  m_planner.LayOut(cx, cy);
}

CDayListPane* CWeekPanel::PaneOfDate(CTime date) {
  for (int day = 0; day < CWeekView::kDays; ++day) {
    if (m_view.DayDate(day).GetTime() == date.GetTime()) return &m_view.Pane(day);
  }
  return nullptr;
}

RECT CWeekPanel::PaintTitle(HDC dc, int) {
  CTime first = CWeekView::FirstDayOfWeek(SchedApp().GetCurrentDate());
  CTime last = AddDays(first, CWeekView::kDays - 1);
  char days[16];
  std::snprintf(days, sizeof days, "%d-%d", first.GetDay(), last.GetDay());
  CString month = CDatedText(first.GetYear(), first.GetMonth(), first.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y年%#m月");
  return PaintTitleTexts(dc, days, {{month, ViewFont::kHeading}});
}
