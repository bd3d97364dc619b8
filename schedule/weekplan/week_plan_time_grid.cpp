#include "schedule/weekplan/week_plan_time_grid.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/system_metrics.h"
#include "schedule/day/day_geometry.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/weekplan/week_plan_geometry.h"

namespace {

constexpr DWORD kColumnStyle = 0x50000B50;
constexpr UINT kSet3dLook = 0x0408;

}  // namespace

BEGIN_MESSAGE_MAP(CWeekPlanTimeGrid, CQuarterHourRuler)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(kWeekPlannerView, OnLoadCommand)
  ON_COMMAND(kTodayCommand, OnLoadCommand)
  ON_COMMAND_RANGE(kPreviousWeek, kPreviousYear, OnLoadRange)
  ON_COMMAND_RANGE(kNextWeek, kNextYear, OnLoadRange)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnLoadRange)
  ON_COMMAND(kGroupDataCommand, OnLoadCommand)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnLoadRange)
END_MESSAGE_MAP()

void CWeekPlanTimeGrid::Attach() {
  FillQuarters();
  m_ruler = WeekPlanRulerWidth();
}

void CWeekPlanTimeGrid::Load() {
  if (!::IsWindow(m_columns[0].m_hWnd)) {
    for (int day = 0; day < kWeekDays; ++day) m_columns[day].Create(kColumnStyle, RECT{0, 0, 32, 32}, this, UINT(day + 1));
    if (CWnd* panel = GetParent(); panel != nullptr && SchedApp().Frame() != nullptr) {
      ::SendMessageA(SchedApp().Frame()->m_hWnd, kSet3dLook, WPARAM(panel->m_hWnd), 0);
    }
  }
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime start = WeekStartOf(SchedApp().GetCurrentDate(), prefs != nullptr ? prefs->bytes178[0] : 0);
  SetRedraw(FALSE);
  for (int day = 0; day < kWeekDays; ++day) {
    CTime date = start + CTimeSpan(day, 0, 0, 0);
    m_columns[day].SetDate(CTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0));
    m_columns[day].Reload();
  }
  ShowPresentQuarter();
}

void CWeekPlanTimeGrid::PlaceColumns() {
  RECT client;
  GetClientRect(&client);
  bool room = client.right >= 1 && client.bottom >= 1;
  EnableWindow(room);
  WeekPlanColumns columns(client.right, m_ruler, true);
  for (int day = 0; day < kWeekDays; ++day) {
    if (!::IsWindow(m_columns[day].m_hWnd)) continue;
    RECT box = columns.Day(day, 0, 0);
    m_columns[day].MoveWindow(box.left, -kSlotHeight * GetTopIndex(), std::max(columns.Width() - 1, 0),
                              kSlotHeight * kSlotsPerDay);
  }
}

void CWeekPlanTimeGrid::OnRButtonDown(UINT, CPoint) { BuildViewMenu(kScheduleItem, this); }

void CWeekPlanTimeGrid::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  const RECT& box = item->rcItem;
  DrawQuarter(*item, m_ruler, box.left + m_ruler);
  int width = (box.right - box.left - m_ruler) / kWeekDays;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(item->hDC, pen);
  for (int k = 1; k <= kWeekDays && width > 0; ++k) {
    int x = box.left + m_ruler + k * width - 1;
    MoveToEx(item->hDC, x, box.top, nullptr);
    LineTo(item->hDC, x, box.bottom);
  }
  SelectObject(item->hDC, old);
  DeleteObject(pen);
}
