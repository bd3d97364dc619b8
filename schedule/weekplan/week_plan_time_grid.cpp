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

constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr DWORD kColumnStyle = 0x50000B50;
constexpr UINT kSet3dLook = 0x0408;

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

int PresentSlot() {
  CTime now = CTime::GetCurrentTime();
  return std::clamp((now.GetHour() * 60 + now.GetMinute()) / 15, 0, kSlotsPerDay - 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWeekPlanTimeGrid, CListBox)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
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
  ModifyStyle(0, WS_CLIPCHILDREN);
  ResetContent();
  for (int i = 0; i < kSlotsPerDay; ++i) AddString("");
  SetItemHeight(0, kSlotHeight);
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
  int now = PresentSlot();
  SendMessage(LB_SETCARETINDEX, WPARAM(now));
  SetTopIndex(now);
  PlaceColumns();
  SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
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

void CWeekPlanTimeGrid::OnSize(UINT, int, int) {
  Default();
  PlaceColumns();
}

void CWeekPlanTimeGrid::OnVScroll(UINT code, UINT, CWnd*) {
  Default();
  if (code == SB_ENDSCROLL) return;
  PlaceColumns();
  for (CTimeSlotColumn& column : m_columns) {
    if (::IsWindow(column.m_hWnd)) column.UpdateWindow();
  }
}

void CWeekPlanTimeGrid::OnRButtonDown(UINT, CPoint) { BuildViewMenu(kScheduleItem, this); }

void CWeekPlanTimeGrid::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  int q = int(item->itemID);
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  Line(dc, box.left + m_ruler - 1, box.top, box.left + m_ruler - 1, box.bottom, GetSysColor(COLOR_WINDOWTEXT));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  CRecordUtil::EnsureTextContrast(dc);
  // Each quarter draws its part of the label of the whole hour.
  RECT hour = {box.left, box.top - kSlotHeight * (q % 4), box.left + m_ruler, box.bottom + kSlotHeight * (3 - q % 4)};
  int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  char label[8];
  std::snprintf(label, sizeof label, "%d", q / 4 % 100);
  DrawTextA(dc, label, -1, &hour, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc, saved);
  if (q % 4 == 3) Line(dc, box.left, box.bottom - 1, box.left + m_ruler, box.bottom - 1, kGrey);
  int width = (box.right - box.left - m_ruler) / kWeekDays;
  for (int k = 1; k <= kWeekDays && width > 0; ++k) {
    int x = box.left + m_ruler + k * width - 1;
    Line(dc, x, box.top, x, box.bottom, RGB(0, 0, 0));
  }
}
