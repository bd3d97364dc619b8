#include "schedule/month/month_panel.h"

#include "schedule/frame/frame_commands.h"
#include "schedule/records/dated_text.h"
#include "schedule/week/panel_title.h"

namespace {

const TitleButton kMonthButtons[CCalendarPanel::kNavigationButtons] = {
    {kPreviousYear, -42, 20, kFarBackIcon, "前年"}, {kPreviousMonth, -22, 12, kBackIcon, "前月"},
    {kTodayCommand, -10, 19, kTodayIcon, "当月"},   {kNextMonth, 9, 12, kForwardIcon, "翌月"},
    {kNextYear, 21, 20, kFarForwardIcon, "翌年"},
};
constexpr int kMonthShowSwitches = 3;  // DataPrefs +130, +134, +138

}  // namespace

CMonthPanel::CMonthPanel() : CCalendarPanel(IDD_MONTH_PANEL, kMonthButtons, kMonthShowSwitches) {}

BOOL CMonthPanel::OnInitDialog() {
  m_view.SubclassDlgItem(IDC_MONTH_VIEW, this);
  return CCalendarPanel::OnInitDialog();
}

CDayListPane* CMonthPanel::PaneOfDate(CTime date) {
  for (int cell = 0; cell < m_view.VisibleCells(); ++cell) {
    if (m_view.CellDate(cell).GetTime() == date.GetTime()) return &m_view.Pane(cell);
  }
  return nullptr;
}

RECT CMonthPanel::PaintTitle(HDC dc, int) {
  // The anchor is the display month's first day, also while half a month is scrolled.
  CTime shown = m_view.Anchor();
  if (shown.GetTime() <= 0) return RECT{};
  CString era = CDatedText(shown.GetYear(), shown.GetMonth(), shown.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y年");
  return PaintTitleTexts(dc, shown.Format("%#m"), {{era, ViewFont::kHeading}, {shown.Format("%B"), ViewFont::kTitle}});
}
