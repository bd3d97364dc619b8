#include "schedule/week/week_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "util/records/entry_records.h"
#include "schedule/records/rokuyo.h"
#include "schedule/view/live_links.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/period_bar.h"
#include "schedule/view/view_fonts.h"

namespace {

const char* const kWeekdayLetters[7] = {"日", "月", "火", "水", "木", "金", "土"};
enum HeadingStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };

// The commands after which the screen's windows read their records anew.
bool IsReloadCommand(UINT id) {
  static constexpr UINT kCommands[] = {kWeekView, kWeekPlannerView, kMonthView, kCompanyDataCommand,
                                       kPersonalDataCommand, kSecretCommand, kPreviousWeek, kPreviousMonth,
                                       kPreviousYear, kNextWeek, kNextMonth, kNextYear, kShowSchedulesCommand,
                                       kShowPeriodsCommand, kShowToDosCommand, 32837, 32838, 32839, kTodayCommand,
                                       kGroupDataCommand,
                                       kHalfMonthBackCommand, kHalfMonthForwardCommand};
  if (id >= kFirstListOrderCommand && id <= kLastListOrderCommand) return true;
  return std::find(std::begin(kCommands), std::end(kCommands), id) != std::end(kCommands);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWeekView, CCalendarView)
  ON_WM_SIZE()
  ON_COMMAND_RANGE(kWeekView, kHalfMonthForwardCommand, OnScreenCommand)
END_MESSAGE_MAP()

void CWeekView::OnScreenCommand(UINT id) {
  if (id == kWeekView) CreatePanes();
  if (IsReloadCommand(id)) Reload();
}

CTime CWeekView::FirstDayOfWeek(CTime date) {
  const DataPrefs* prefs = view_prefs::Prefs();
  int weekStart = prefs != nullptr ? prefs->bytes178[0] % 7 : 0;
  return AddDays(date, -((date.GetDayOfWeek() - weekStart + 6) % 7));
}

void CWeekView::Reload() {
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime first = FirstDayOfWeek(SchedApp().GetCurrentDate());
  for (int day = 0; day < kDays; ++day) {
    m_dates[day] = AddDays(first, day);
    m_panes[day].m_date = m_dates[day];
  }
  m_marks = ReadDayMarks(first, kDays);
  MeasureRows();

  SetRedraw(FALSE);
  ResetContent();
  CLiveLinks links;  // asked once for the bars and every day
  if (prefs != nullptr && prefs->longs118[1] != 0) LoadPeriodSchedules(m_dates[0], m_dates[kDays - 1], &links);
  m_bars.Reset(kDays);
  PlaceBars(&m_bars, kDays);
  SetRedraw(TRUE);
  // The days' schedules in one find, not one a day.
  DaySchedules schedules(m_dates[0], kDays);
  for (CDayListPane& pane : m_panes) {
    if (pane.m_hWnd != 0) pane.Reload(&schedules, &links);
  }
  m_ready = true;
  Layout();
  Invalidate();
}

void CWeekView::OnSize(UINT, int, int) { Layout(); }

int CWeekView::KeyStep(int cell, UINT key) const {
  switch (key) {
    case VK_LEFT: return cell > 0 ? cell - 1 : -1;
    case VK_RIGHT: return cell < kDays - 1 ? cell + 1 : -1;
    case VK_UP: return cell >= 3 && cell <= 5 ? cell - 3 : cell == 6 ? 5 : -1;
    case VK_DOWN: return cell <= 2 ? cell + 3 : cell == 5 ? 6 : -1;
    default: return -1;
  }
}

RECT CWeekView::CursorBand(int cell) const {
  RECT band = m_dayRects[cell];
  band.bottom = std::min(band.top + m_headingHeight, int(band.bottom));
  return band;
}

void CWeekView::Layout() {
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int third = w / 3;
  const int half = h / 2;
  const int quarter = 3 * (h / 4);
  const RECT boxes[kDays] = {{0, 0, third, half},
                             {third + 1, 0, 2 * third, half},
                             {2 * third + 1, 0, w, half},
                             {0, half + 1, third, h},
                             {third + 1, half + 1, 2 * third, h},
                             {2 * third + 1, half + 1, w, quarter},
                             {2 * third + 1, quarter + 1, w, h}};
  std::copy(std::begin(boxes), std::end(boxes), m_dayRects);
  // The sixth day's box is the smallest: as many bar rows as fit there, on every day.
  int room = (m_dayRects[5].bottom - m_dayRects[5].top - m_headingHeight) / std::max(m_rowHeight, 1);
  m_rowsShown = std::clamp(room, 0, BarRows::kRows);
  for (int day = 0; day < kDays; ++day) {
    if (m_panes[day].m_hWnd == 0) continue;
    const RECT& box = m_dayRects[day];
    int n = m_bars.HighestTaken(day, m_rowsShown);
    int top = std::min(box.top + m_headingHeight + m_rowHeight * (n + 1), int(box.bottom));
    m_panes[day].MoveWindow(box.left, top, std::max(0, int(box.right - box.left)), std::max(0, int(box.bottom) - top));
  }
}

void CWeekView::Paint(HDC dc, int w, int h) {
  RECT all = {0, 0, w, h};
  HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &all, window);
  DeleteObject(window);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const int third = w / 3;
  auto line = [dc](int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  line(third, 0, third, h);
  line(2 * third, 0, 2 * third, h);
  line(0, h / 2, w, h / 2);
  line(2 * third, 3 * (h / 4), w, 3 * (h / 4));
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  for (int day = 0; day < kDays; ++day) PaintHeading(dc, day);

  HFONT list = CreateViewFont(ViewFont::kList);
  int selected = GetCurSel();
  HGLOBAL selectedBlock = selected >= 0 ? HGLOBAL(GetItemData(selected)) : 0;
  // A bar runs over the consecutive days of one screen row that hold it: days 1-3, 4-5, 6, 7.
  static constexpr int kScreenRows[][2] = {{0, 2}, {3, 4}, {5, 5}, {6, 6}};
  for (const auto& screenRow : kScreenRows) {
    for (int row = 0; row < m_rowsShown; ++row) {
      for (int day = screenRow[0]; day <= screenRow[1];) {
        HGLOBAL block = BarAt(day, row);
        if (block == 0) {
          ++day;
          continue;
        }
        int last = day;
        while (last + 1 <= screenRow[1] && BarAt(last + 1, row) == block) ++last;
        int top = m_dayRects[day].top + m_headingHeight + row * m_rowHeight;
        RECT bar = {m_dayRects[day].left, top, m_dayRects[last].right, top + m_rowHeight};
        PaintPeriodBar(dc, bar, block, list, block == selectedBlock);
        day = last + 1;
      }
    }
  }
  DeleteObject(list);
}

void CWeekView::PaintHeading(HDC dc, int day) {
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime date = m_dates[day];
  ColourSetting style{};
  const ColourSetting* chosen = nullptr;
  if (prefs != nullptr) {
    if (date.GetDayOfWeek() == 1) chosen = &prefs->calendarColours[kSundayStyle];
    if (date.GetDayOfWeek() == 7) chosen = &prefs->calendarColours[kSaturdayStyle];
    if (m_marks[size_t(day)].holiday) chosen = &prefs->calendarColours[kHolidayStyle];
    if (date.GetTime() == Today().GetTime()) chosen = &prefs->calendarColours[kTodayStyle];
  }
  if (chosen != nullptr) std::memcpy(&style, chosen, sizeof style);
  char head[32];
  std::snprintf(head, sizeof head, "%d(%s)", date.GetDay(), kWeekdayLetters[date.GetDayOfWeek() - 1]);
  CString text = head;
  CString cycle;
  if ((prefs == nullptr || prefs->homeWords[3] == 0) && GetRokuyo(date, &cycle) == 0) text += cycle;
  text += m_marks[size_t(day)].names;
  HFONT font = CreateViewFont(ViewFont::kHeading, chosen != nullptr ? &style : nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, chosen != nullptr ? style.colour : RGB(0, 0, 0));
  RECT box = m_dayRects[day];
  box.left += 2;
  box.bottom = box.top + m_headingHeight;
  DrawTextA(dc, text, -1, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
  // The stamps stand right-aligned in the heading, squares of its height.
  const RECT& dayBox = m_dayRects[day];
  for (int slot = 0; slot < kStampSlots; ++slot) {
    const int right = dayBox.right - m_headingHeight * slot;
    DrawStampPicture(dc, m_marks[size_t(day)].stamps[slot],
                     {right - m_headingHeight, dayBox.top, right, dayBox.top + m_headingHeight});
  }
}

RECT CWeekView::StampSquare(int cell, int slot) const {
  constexpr int kSide = 16;
  const RECT& box = m_dayRects[cell];
  return {box.right - kSide * (slot + 1), box.top, box.right - kSide * slot, box.top + kSide};
}
