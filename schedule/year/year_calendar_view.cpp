#include "schedule/year/year_calendar_view.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/day_marks.h"
#include "schedule/week/module_frame.h"
#include "schedule/year/fitted_font.h"
#include "util/paint/buffered_paint.h"
#include "util/records/entry_records.h"

namespace {

constexpr int kYearCalendar = 4;
constexpr UINT kDisplayOptionsCommand = 32837;
constexpr UINT kHolidaysCommand = 32839;
constexpr COLORREF kPlainPeriod = RGB(0xC0, 0xC0, 0xC0);
const char* const kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};
enum HeadingStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };

const ColourSetting* CalendarStyle(int which) {
  const DataPrefs* prefs = view_prefs::Prefs();
  return prefs != nullptr ? &prefs->calendarColours[which] : nullptr;
}

void DrawStyled(HDC dc, const char* text, RECT box, HFONT plain, const ColourSetting* style) {
  HFONT font = plain;
  if (style != nullptr) {
    LOGFONTA log{};
    GetObjectA(plain, sizeof log, &log);
    log.lfWeight = style->flags[0] != 0 ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style->flags[1];
    log.lfUnderline = style->flags[2];
    log.lfStrikeOut = style->flags[3];
    font = CreateFontIndirectA(&log);
  }
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, style != nullptr ? COLORREF(style->colour) : RGB(0, 0, 0));
  DrawTextA(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  if (font != plain) DeleteObject(font);
}

}  // namespace

BEGIN_MESSAGE_MAP(CYearCalendarView, CRecordBlockList)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_COMMAND(kYearCalendarView, OnViewCommand)
  ON_COMMAND_RANGE(kTodayCommand, kTodayCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kPreviousYear, kPreviousYear, OnReloadCommand)
  ON_COMMAND_RANGE(kNextYear, kNextYear, OnReloadCommand)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kDisplayOptionsCommand, kHolidaysCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kGroupDataCommand, kGroupDataCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnReloadCommand)
END_MESSAGE_MAP()

void CYearCalendarView::OnReloadCommand(UINT) {
  // The frame has moved the date or changed a setting; only the calendar on screen follows.
  if (view_prefs::ScheduleView() == kYearCalendar) Reload();
}

void CYearCalendarView::PeriodSpan(HGLOBAL record, int* first, int* last) const {
  *first = 0;
  *last = -1;
  LockedBlock block(record);
  const auto* period = block.As<PeriodScheduleRecord>();
  if (period == nullptr) return;
  const int32_t january = DayNumberOf(m_year, 1, 1);
  *first = std::max(0, DayNumberOf(period->startDate) - january);
  *last = std::min(m_days - 1, DayNumberOf(period->endDate) - january);
}

void CYearCalendarView::Reload() {
  m_year = SchedApp().GetCurrentDate().GetYear();
  m_days = DayNumberOf(m_year + 1, 1, 1) - DayNumberOf(m_year, 1, 1);
  m_dayPeriods.fill(0);
  m_holidayMasks.fill(0);
  std::vector<DayMarks> marks = ReadDayMarks(DayStart(m_year, 1, 1), m_days);
  for (int day = 0; day < m_days && size_t(day) < marks.size(); ++day) {
    if (!marks[size_t(day)].holiday) continue;
    CalendarDate date = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + day);
    m_holidayMasks[size_t(date.month - 1)] |= 1u << (date.day - 1);
  }
  CRecordListLoader loader;
  loader.LoadPeriodSchedules(this, DayStart(m_year, 1, 1), DayStart(m_year, 12, 31));
  // In sort-key order each period takes its days; one that meets a day already taken is left
  // out of the calendar.
  for (int line = 0; line < GetCount();) {
    HGLOBAL record = HGLOBAL(GetItemData(line));
    int first = 0;
    int last = -1;
    PeriodSpan(record, &first, &last);
    bool free = last >= first;
    for (int day = first; day <= last && free; ++day) free = m_dayPeriods[size_t(day)] == 0;
    if (!free) {
      DeleteString(UINT(line));
      continue;
    }
    for (int day = first; day <= last; ++day) m_dayPeriods[size_t(day)] = record;
    ++line;
  }
  loader.MarkLinkedLines(this);
  // The lines were added anew: the table follows their blocks, which stay the same.
  m_loaded = true;
  LayOutDays();
  Invalidate();
}

LRESULT CYearCalendarView::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (panel == nullptr || !panel->IsWindowVisible() || !IsWindowVisible()) return 0;
  panel->SetRedraw(FALSE);
  Reload();
  panel->SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  return 0;
}

bool CYearCalendarView::IsHoliday(int day) const {
  if (day < 0 || day >= m_days) return false;
  CalendarDate date = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + day);
  return (m_holidayMasks[size_t(date.month - 1)] >> (date.day - 1) & 1) != 0;
}

void CYearCalendarView::LayOutDays() {
  RECT client;
  GetClientRect(&client);
  const int blockWidth = client.right / 4;
  const int blockHeight = client.bottom / 3;
  const int cw = blockWidth / 7;
  const int ch = blockHeight / 9;
  const int32_t january = DayNumberOf(m_year, 1, 1);
  m_dayRects.fill(RECT{});
  for (int day = 0; day < m_days; ++day) {
    CalendarDate date = DateOfDayNumber(january + day);
    int weekday = DayOfWeekOf(january + day);
    int left = (date.month - 1) % 4 * blockWidth + (weekday - 1) * cw;
    int top = (date.month - 1) / 4 * blockHeight + ((date.day - weekday + 6) / 7 + 3) * ch;
    m_dayRects[size_t(day)] = RECT{left, top, left + cw, top + ch};
  }
}

void CYearCalendarView::OnSize(UINT, int, int) {
  Default();
  if (m_loaded) LayOutDays();
  Invalidate();
}

void CYearCalendarView::OnPaint() {
  BufferedPaint paint(m_hWnd);
  const RECT& client = paint.client();
  if (!m_loaded || paint.empty()) {
    FillRect(paint.screen(), &client, GetSysColorBrush(COLOR_WINDOW));
    return;
  }
  LayOutDays();
  HDC dc = paint.Begin();
  SetBkMode(dc, TRANSPARENT);
  const int blockWidth = client.right / 4;
  const int blockHeight = client.bottom / 3;
  const int cw = std::max(blockWidth / 7, 1);
  const int ch = std::max(blockHeight / 9, 1);
  HFONT monthFont = CreateFittedFont(dc, ViewFont::kTitle, 40, true, nullptr, [&](HDC, const TEXTMETRICA& m) {
    return m.tmHeight * 2 < 3 * ch && m.tmMaxCharWidth * 2 < 3 * cw;
  });
  ColourSetting everything{};
  std::memset(everything.flags, 1, sizeof everything.flags);
  HFONT weekdayFont = CreateFittedFont(dc, ViewFont::kHeading, 20, true, &everything, [&](HDC, const TEXTMETRICA& m) {
    return m.tmMaxCharWidth <= cw && m.tmHeight <= ch;
  });
  // Measured with every style on, drawn with each day's own.
  LOGFONTA weekdayLog{};
  GetObjectA(weekdayFont, sizeof weekdayLog, &weekdayLog);
  weekdayLog.lfWeight = FW_NORMAL;
  weekdayLog.lfItalic = weekdayLog.lfUnderline = weekdayLog.lfStrikeOut = 0;
  DeleteObject(weekdayFont);
  weekdayFont = CreateFontIndirectA(&weekdayLog);
  // Two-digit days keep a little room on either side, so that neighbours do not run together.
  HFONT dayFont = CreateFittedFont(dc, ViewFont::kTitle, 20, false, nullptr, [&](HDC fitted, const TEXTMETRICA& m) {
    return m.tmMaxCharWidth <= cw && m.tmHeight <= ch && TwoDigitDaysFit(fitted, cw);
  });
  TEXTMETRICA monthMetric{};
  HGDIOBJ previousFont = SelectObject(dc, monthFont);
  GetTextMetricsA(dc, &monthMetric);
  SelectObject(dc, previousFont);
  for (int month = 1; month <= 12; ++month) {
    int left = (month - 1) % 4 * blockWidth;
    int top = (month - 1) / 4 * blockHeight;
    RECT number = {left, top + monthMetric.tmHeight / 4, left + blockWidth, top + monthMetric.tmHeight / 4 + monthMetric.tmHeight};
    DrawStyled(dc, std::to_string(month).c_str(), number, monthFont, nullptr);
    for (int weekday = 0; weekday < 7; ++weekday) {
      RECT cell = {left + weekday * cw, top + 2 * ch, left + (weekday + 1) * cw, top + 3 * ch};
      const ColourSetting* style = weekday == 0 ? CalendarStyle(kSundayStyle) : weekday == 6 ? CalendarStyle(kSaturdayStyle) : nullptr;
      DrawStyled(dc, kWeekdays[weekday], cell, weekdayFont, style);
    }
  }
  CRecordUtil util;
  const int32_t january = DayNumberOf(m_year, 1, 1);
  const int32_t today = DayNumberOf(Today().GetYear(), Today().GetMonth(), Today().GetDay());
  int selectedLine = -1;
  GetSelItems(1, &selectedLine);
  HGLOBAL selected = selectedLine >= 0 && GetSelCount() > 0 ? HGLOBAL(GetItemData(selectedLine)) : HGLOBAL(0);
  for (int day = 0; day < m_days; ++day) {
    RECT cell = m_dayRects[size_t(day)];
    if (HGLOBAL record = m_dayPeriods[size_t(day)]; record != 0) {
      COLORREF colour = kPlainPeriod;
      int first = 0;
      int last = 0;
      PeriodSpan(record, &first, &last);
      {
        LockedBlock block(record);
        if (const auto* period = block.As<PeriodScheduleRecord>()) {
          util.GetCategoryColor(2, period->group, &colour);
          if (period->division >= 3) util.GetGroupColor(period->division, &colour);
        }
      }
      // A gap of one pixel before each period's first day keeps neighbours apart.
      RECT fill = {day == first ? cell.left + 1 : cell.left, cell.top, cell.right, cell.bottom};
      HBRUSH brush = CreateSolidBrush(colour);
      FillRect(dc, &fill, brush);
      DeleteObject(brush);
      if (record == selected) InvertRect(dc, &fill);
    }
    int weekday = DayOfWeekOf(january + day);
    const ColourSetting* style = nullptr;
    if (weekday == 1) style = CalendarStyle(kSundayStyle);
    if (weekday == 7) style = CalendarStyle(kSaturdayStyle);
    if (IsHoliday(day)) style = CalendarStyle(kHolidayStyle);
    if (january + day == today) style = CalendarStyle(kTodayStyle);
    DrawStyled(dc, std::to_string(DateOfDayNumber(january + day).day).c_str(), cell, dayFont, style);
  }
  DeleteObject(monthFont);
  DeleteObject(weekdayFont);
  DeleteObject(dayFont);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (int k = 1; k < 4; ++k) {
    MoveToEx(dc, client.right * k / 4, 0, nullptr);
    LineTo(dc, client.right * k / 4, client.bottom);
  }
  for (int k = 1; k < 3; ++k) {
    MoveToEx(dc, 0, client.bottom * k / 3, nullptr);
    LineTo(dc, client.right, client.bottom * k / 3);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  // The selected days, week row by week row; days under a period are framed, not inverted.
  if (m_first >= 0 && (::GetFocus() == m_hWnd || GetCapture() == this)) {
    for (int day = m_first; day <= m_last && day < m_days;) {
      int end = day;
      while (end + 1 <= m_last && end + 1 < m_days && m_dayRects[size_t(end + 1)].top == m_dayRects[size_t(day)].top &&
             m_dayRects[size_t(end + 1)].left > m_dayRects[size_t(end)].left) {
        ++end;
      }
      RECT run = {m_dayRects[size_t(day)].left, m_dayRects[size_t(day)].top, m_dayRects[size_t(end)].right,
                  m_dayRects[size_t(day)].bottom};
      if (m_dayPeriods[size_t(day)] == 0) InvertRect(dc, &run);
      DrawFocusRect(dc, &run);
      day = end + 1;
    }
  }
}

// --- selection, mouse and keys -------------------------------------------------------------

int CYearCalendarView::DayAt(POINT point) const {
  for (int day = 0; day < m_days; ++day) {
    if (PtInRect(&m_dayRects[size_t(day)], point)) return day;
  }
  return -1;
}

void CYearCalendarView::HitTest(POINT point) {
  m_mode = kOutside;
  m_hitPeriod = 0;
  int day = DayAt(point);
  if (day < 0) return;
  m_pressedDay = day;
  m_hitPeriod = m_dayPeriods[size_t(day)];
  if (m_hitPeriod == 0) {
    m_mode = kFreeDay;
    return;
  }
  PeriodSpan(m_hitPeriod, &m_periodFirst, &m_periodLast);
  const RECT& cell = m_dayRects[size_t(day)];
  m_mode = kPeriod;
  if (day == m_periodFirst && point.x == cell.left) m_mode = kStartEdge;
  if (day == m_periodLast && point.x + 1 == cell.right) m_mode = kEndEdge;
}

int CYearCalendarView::CurrentDayIndex() const {
  CTime current = SchedApp().GetCurrentDate();
  return DayNumberOf(current.GetYear(), current.GetMonth(), current.GetDay()) - DayNumberOf(m_year, 1, 1);
}

void CYearCalendarView::SetCurrentDay(int day) {
  CalendarDate date = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + day);
  SchedApp().SetCurrentDate(DayStart(date.year, date.month, date.day));
}

void CYearCalendarView::Select(int anchor, int first, int last) {
  m_anchor = anchor;
  m_first = std::min(first, last);
  m_last = std::max(first, last);
  Invalidate();
}

void CYearCalendarView::NewPeriod(int first, int last) {
  CalendarDate from = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + std::min(first, last));
  CalendarDate to = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + std::max(first, last));
  OpenEntryDialog({kPeriodItem, 0, DayStart(from.year, from.month, from.day), DayStart(to.year, to.month, to.day)});
}

void CYearCalendarView::SelectLineOf(HGLOBAL record) {
  SetSel(-1, FALSE);
  RecKey key = KeyOfBlock(record);
  for (int line = 0; line < GetCount(); ++line) {
    if (SameKey(KeyOfBlock(HGLOBAL(GetItemData(line))), key)) SetSel(line, TRUE);
  }
  Invalidate();
}

void CYearCalendarView::OnMouseMove(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  if (GetCapture() != this) {
    HitTest(point);
    bool edge = m_mode == kStartEdge || m_mode == kEndEdge;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(edge ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  int day = DayAt(point);
  if (day < 0) return;
  SetCurrentDay(day);
  switch (m_mode) {
    case kFreeDay: Select(m_anchor, m_anchor, day); break;
    case kPeriod: Select(m_anchor, m_periodFirst + day - m_pressedDay, m_periodLast + day - m_pressedDay); break;
    case kStartEdge: Select(m_anchor, std::min(day, m_periodLast), m_periodLast); break;
    case kEndEdge: Select(m_anchor, m_periodFirst, std::max(day, m_periodFirst)); break;
    default: return;
  }
  if (m_mode == kPeriod) ::SendMessageA(ModuleFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
}

void CYearCalendarView::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  HitTest(point);
  if (m_mode == kOutside) return;
  SetCapture();
  SetFocus();
  SetCurrentDay(m_pressedDay);
  if (m_mode == kFreeDay) {
    Select(m_pressedDay, m_pressedDay, m_pressedDay);
    return;
  }
  Select(m_pressedDay, m_periodFirst, m_periodLast);
  if (m_mode != kPeriod) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
}

void CYearCalendarView::OnLButtonUp(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || GetCapture() != this) return;
  ReleaseCapture();
  int day = DayAt(point);
  if (m_mode == kFreeDay) {
    if (m_first != m_last) NewPeriod(m_first, m_last);
    SetFocus();
    return;
  }
  if (m_mode == kOutside || m_hitPeriod == 0) return;
  CMainWnd* frame = SchedApp().Frame();
  if (frame == nullptr) return;
  const RecKey key = KeyOfBlock(m_hitPeriod);
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    frame->ThrowRecordAway(kPeriodScheduleType, key);
    return;
  }
  if (day < 0) return;
  if (day == m_pressedDay) {
    if (GetKeyState(VK_MENU) < 0) frame->ToggleRecordMark(kPeriodScheduleType, key);
    // A mark flipped on the way has read the lines anew: found again by key.
    for (int line = 0; line < GetCount(); ++line) {
      if (SameKey(KeyOfBlock(HGLOBAL(GetItemData(line))), key)) SelectLineOf(HGLOBAL(GetItemData(line)));
    }
    return;
  }
  CalendarDate first = DateOfDayNumber(DayNumberOf(m_year, 1, 1) + m_first);
  RecordDate last = RecordDateOfDayNumber(DayNumberOf(m_year, 1, 1) + m_last);
  BOOL copy = GetKeyState(VK_CONTROL) < 0 ? TRUE : FALSE;
  frame->MoveRecordToDate(kPeriodScheduleType, key, DayStart(first.year, first.month, first.day), copy, nullptr, nullptr,
                          &last);
}

void CYearCalendarView::OnLButtonDblClk(UINT, CPoint point) {
  HitTest(point);
  if (m_mode == kPeriod) {
    OpenEntryDialog({kPeriodItem, m_hitPeriod, CTime(), CTime()});
  } else if (m_mode == kFreeDay) {
    SetCurrentDay(m_pressedDay);
    ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, kDayView, 0);
  }
}

void CYearCalendarView::OnRButtonDown(UINT, CPoint point) {
  HitTest(point);
  if (m_mode == kPeriod) {
    BuildItemDetailMenu(kPeriodItem, m_hitPeriod, this);
    return;
  }
  BuildViewMenu(kScheduleItem, this);
}

void CYearCalendarView::OnKeyDown(UINT key, UINT, UINT) {
  if (GetCapture() == this) return;
  int step = 0;
  switch (key) {
    case VK_LEFT: step = -1; break;
    case VK_RIGHT: step = 1; break;
    case VK_UP: step = -7; break;
    case VK_DOWN: step = 7; break;
    case VK_INSERT: ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_ENTRY_NEW, 0); return;
    case VK_DELETE: ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, 0); return;
    default: return;
  }
  int target = CurrentDayIndex() + step;
  if (target < 0 || target >= m_days) return;
  SetCurrentDay(target);
  if (GetKeyState(VK_SHIFT) < 0 && m_anchor >= 0) {
    Select(m_anchor, m_anchor, target);
  } else {
    Select(target, target, target);
  }
}

void CYearCalendarView::OnKeyUp(UINT key, UINT, UINT) {
  if (key != VK_SHIFT || GetCapture() == this) return;
  int current = CurrentDayIndex();
  if (m_anchor >= 0 && current != m_anchor) NewPeriod(m_anchor, current);
}

void CYearCalendarView::OnSetFocus(CWnd*) {
  Default();
  int day = CurrentDayIndex();
  if (day >= 0 && day < m_days) Select(day, day, day);
}

void CYearCalendarView::OnKillFocus(CWnd*) {
  Default();
  if (GetCapture() == this) ReleaseCapture();
  Invalidate();
}
