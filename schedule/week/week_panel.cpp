/*
 * Runs the week panel: the week view and a planner whose split the mouse can drag. Focus in the
 * planner's grid or period pane is passed to its captions, so Enter and Escape look at which
 * window has the focus, and Enter also at whether a bar is selected. A drag starts in
 * OnLButtonDown, moves only a frame in OnMouseMove and lays the windows out in OnLButtonUp;
 * m_splitter holds the strip between these calls.
 */
#include "schedule/week/week_panel.h"

#include <cstdio>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/view/view_messages.h"
#include "schedule/week/panel_title.h"

namespace {

// The numbers are a left offset and a width, each button starting where the one before ends: -42 +
// 20 = -22, then -22 + 12 = -10.
const TitleButton kWeekButtons[CCalendarPanel::kNavigationButtons] = {
    {kPreviousMonth, -42, 20, kFarBackIcon, "前月"}, {kPreviousWeek, -22, 12, kBackIcon, "前週"},
    {kTodayCommand, -10, 19, kTodayIcon, "当週"},    {kNextWeek, 9, 12, kForwardIcon, "翌週"},
    {kNextMonth, 21, 20, kFarForwardIcon, "翌月"},
};
constexpr int kWeekShowSwitches = 0;  // DataPrefs +118, +122, +126

DataPrefs* MutablePrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

CWeekPanel::CWeekPanel() : CCalendarPanel(IDD_WEEK_PANEL, kWeekButtons, kWeekShowSwitches) {}

BEGIN_MESSAGE_MAP(CWeekPanel, CCalendarPanel)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_CONTROL(LBN_SETFOCUS, IDC_WEEK_PLAN_HEADER, OnHeaderFocus)
  ON_CONTROL(LBN_SETFOCUS, IDC_WEEK_PLAN_GRID, OnGridFocus)
  ON_CONTROL(LBN_SETFOCUS, IDC_WEEK_PLAN_PERIODS, OnPeriodsFocus)
END_MESSAGE_MAP()

BOOL CWeekPanel::OnInitDialog() {
  m_view.SubclassDlgItem(IDC_WEEK_VIEW, this);
  m_planner.Create(this);
  return CCalendarPanel::OnInitDialog();
}

void CWeekPanel::LayOut(int cx, int cy) {
  CCalendarPanel::LayOut(cx, cy);
  m_planner.LayOut(cx, cy);
  SplitBand band = WeekPlanSplit(cy, m_planner.SplitPercent());
  m_splitter = {0, band.top, cx, band.bottom};
}

void CWeekPanel::OnOK() {
  HWND focus = ::GetFocus();
  CWeekPlanPeriodPane& periods = m_planner.Periods();
  if (focus != 0 && focus == m_planner.Header().m_hWnd) {
    if (periods.GetSelCount() > 0) {
      // The captions keep the focus: the change is of the bar picked in the period pane.
      SendToFrame(ID_ENTRY_CHANGE, periods.m_hWnd);
      return;
    }
    // With no bar selected, Enter goes into the pane of the current date; a negative index leaves
    // the focus where it is.
    int day = m_planner.Header().DayOf(SchedApp().GetCurrentDate());
    if (day >= 0) FocusFirstLine(&periods.DayPane(day));
    return;
  }
  // IsChild is false for the period pane itself, so this case covers only the windows inside it.
  if (focus != 0 && periods.m_hWnd != 0 && ::IsChild(periods.m_hWnd, focus)) {
    SendToFrame(ID_ENTRY_CHANGE);
    return;
  }
  CCalendarPanel::OnOK();
}

void CWeekPanel::OnCancel() {
  HWND focus = ::GetFocus();
  HWND periods = m_planner.Periods().m_hWnd;
  if (focus != 0 && periods != 0 && (focus == periods || ::IsChild(periods, focus))) {
    m_planner.Header().SetFocus();
    return;
  }
  CCalendarPanel::OnCancel();
}

// Line -1 means all lines of a list box. The message reaches only direct children, so bars
// selected in the period pane itself stay selected for OnOK.
void CWeekPanel::OnHeaderFocus() { m_planner.Periods().SendMessageToDescendants(LB_SETSEL, FALSE, -1, FALSE, FALSE); }

void CWeekPanel::OnGridFocus() {
  m_planner.Header().SetFocus();
  CWeekPlanPeriodPane& periods = m_planner.Periods();
  if (periods.GetSelCount() > 0) {
    periods.SetSel(-1, FALSE);
    periods.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  }
}

void CWeekPanel::OnPeriodsFocus() {
  // The bars are picked by their selection; the keys stay with the captions.
  m_planner.Header().SetFocus();
  m_planner.Grid().SendMessageToDescendants(LB_SETSEL, FALSE, -1, FALSE, FALSE);
}

// DrawFocusRect inverts, so a second call with the same m_splitter erases the first; the strip
// must not change while its frame is on the screen.
void CWeekPanel::DrawSplitterFrame() {
  HDC dc = ::GetDC(m_hWnd);
  if (dc == 0) return;
  ::DrawFocusRect(dc, &m_splitter);
  ::ReleaseDC(m_hWnd, dc);
}

void CWeekPanel::OnMouseMove(UINT, CPoint point) {
  if (!m_splitterDragged) {
    if (m_planner.IsShown() && PtInRect(&m_splitter, point)) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZENS)));
    return;
  }
  DataPrefs* prefs = MutablePrefs();
  if (prefs == nullptr) return;
  RECT client;
  GetClientRect(&client);
  DrawSplitterFrame();
  // The band below is worked out from the stored percent, so the frame shows the split that this
  // percent gives, not the raw pointer height.
  prefs->word814 = uint16_t(WeekPlanSplitPercent(point.y, client.bottom));
  SplitBand band = WeekPlanSplit(client.bottom, prefs->word814);
  m_splitter = {0, band.top, client.right, band.bottom};
  DrawSplitterFrame();
}

void CWeekPanel::OnLButtonDown(UINT flags, CPoint point) {
  // The base class sees the press first, and a nonzero result from it starts no drag.
  if (CPanelDialog::OnLButtonDown(flags, point) != 0) return;
  if (!m_planner.IsShown() || !PtInRect(&m_splitter, point) || MutablePrefs() == nullptr) return;
  m_splitterDragged = true;
  SetCapture();
  SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZENS)));
  DrawSplitterFrame();
}

void CWeekPanel::OnLButtonUp(UINT flags, CPoint point) {
  if (CPanelDialog::OnLButtonUp(flags, point) != 0 || !m_splitterDragged) return;
  // Erases the last frame while m_splitter still holds its place; LayOut below sets it anew.
  DrawSplitterFrame();
  m_splitterDragged = false;
  ReleaseCapture();
  RECT client;
  GetClientRect(&client);
  LayOut(client.right, client.bottom);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Compares exact times, so the date must be the very moment DayDate gives for one of the shown
// days; otherwise the result is nullptr.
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
  // The month is that of the first day: a week from 28 April to 4 May reads 28-4 with April beside
  // it.
  CString month = CDatedText(first.GetYear(), first.GetMonth(), first.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y年%#m月");
  return PaintTitleTexts(dc, days, {{month, ViewFont::kHeading}});
}
