#include "schedule/weekplan/week_planner.h"

#include <algorithm>
#include <cstdint>

#include "schedule/day/day_geometry.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr int kCaptionsTop = 34;
constexpr int kCaptionsBottom = 58;
constexpr int kDefaultSplit = 70;
constexpr DWORD kHeaderStyle = WS_CHILD | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED;
constexpr DWORD kGridStyle =
    WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_MULTIPLESEL;
constexpr DWORD kPeriodStyle = WS_CHILD | WS_BORDER | LBS_EXTENDEDSEL | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT |
                               LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_SORT;

}  // namespace

SplitBand WeekPlanSplit(int height, int percent) {
  int room = std::max(height - kCaptionsBottom, 0);
  int e = std::clamp(percent, 0, 100) * room / 100;
  return {e + kCaptionsBottom - 1, e + kCaptionsBottom + 1};
}

int WeekPlanSplitPercent(int y, int height) {
  if (height <= kCaptionsBottom) return 0;
  return ClampPercent(int((int64_t(y) * 100 - kCaptionsBottom * 100) / (height - kCaptionsBottom)));
}

bool CWeekPlanner::IsShown() const { return m_header.m_hWnd != 0 && (m_header.GetStyle() & WS_VISIBLE) != 0; }

int CWeekPlanner::SplitPercent() const {
  const DataPrefs* prefs = view_prefs::Prefs();
  return prefs != nullptr ? prefs->word814 : kDefaultSplit;
}

void CWeekPlanner::Create(CWnd* panel) {
  m_periods.Create(kPeriodStyle, CRect(0, 0, 0, 0), panel, IDC_WEEK_PLAN_PERIODS);
  m_header.Create(kHeaderStyle, CRect(0, 0, 0, 0), panel, IDC_WEEK_PLAN_HEADER);
  m_grid.Create(kGridStyle, CRect(0, 0, 0, 0), panel, IDC_WEEK_PLAN_GRID);
  m_periods.Attach();
  m_header.Attach();
  m_grid.Attach();
}

void CWeekPlanner::LayOut(int cx, int cy) {
  if (m_header.m_hWnd == 0) return;
  SplitBand band = WeekPlanSplit(cy, SplitPercent());
  m_header.MoveWindow(0, kCaptionsTop, cx, kCaptionsBottom - kCaptionsTop);
  m_grid.MoveWindow(0, kCaptionsBottom, cx, std::max(band.top - kCaptionsBottom, 0));
  m_periods.MoveWindow(0, band.bottom, cx, std::max(cy - band.bottom, 0));
}
