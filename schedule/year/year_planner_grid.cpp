/*
 * Lays out and paints a run of months in two formats: detail, with one band per month whose day
 * strip is drawn here and whose bars are child lists, and summary, with a week header above a
 * single chart. A view or format command runs ApplyFormat, BuildMonths and ReloadChildren in that
 * order, because the month count decides the first month and the months decide which records are
 * read. The application's current date is shared state: mouse and keys move it, and its distance
 * from m_anchor on release decides whether a new period is opened. The marking methods set flags
 * and invalidate; painting turns those flags into inverted cells.
 */
#include "schedule/year/year_planner_grid.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "platform/base/calendar_days.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/system_metrics.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "platform/base/global_memory.h"
#include "util/paint/buffered_paint.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/day_marks.h"
#include "schedule/week/module_frame.h"
#include "schedule/year/fitted_font.h"

namespace {

constexpr UINT kDisplayOptionsCommand = 32837;
constexpr UINT kHolidaysCommand = 32839;
// LBS_DISABLENOSCROLL keeps the scroll bar in place, greyed, when the lines fit, so the width that
// LayOut reserves for it stays right. WS_VISIBLE is left out because LayOut decides which children
// are shown.
constexpr DWORD kChildStyle = WS_CHILD | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT |
                              LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_SORT;
// Starts at Monday to match the columns of DayCell; the header indexes it with column % 7.
const char* const kWeekdayNames[7] = {"月", "火", "水", "木", "金", "土", "日"};
// The values are indexes into calendarColours of the preferences, so they may not be renumbered on
// their own.
enum HeadingStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };

// Null without preferences; DrawInStyle then falls back to the plain font in black.
const ColourSetting* CalendarStyle(int which) {
  const DataPrefs* prefs = view_prefs::Prefs();
  return prefs != nullptr ? &prefs->calendarColours[which] : nullptr;
}

// Draws a text in a style's font (fitted beforehand to `font`'s size) and colour.
void DrawInStyle(HDC dc, const char* text, RECT box, HFONT plain, const ColourSetting* style, UINT format) {
  // The style changes only weight, italic, underline and strikeout of a copy of the plain font, so
  // the fitted size is kept.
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
  DrawTextA(dc, text, -1, &box, format | DT_NOPREFIX);
  SelectObject(dc, previous);
  // The plain font belongs to the caller, who goes on drawing with it; only a font made here is
  // deleted, and only after the previous one is back in the device context.
  if (font != plain) DeleteObject(font);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

int32_t DayNumberOfTime(CTime date) { return DayNumberOf(date.GetYear(), date.GetMonth(), date.GetDay()); }

}  // namespace

// Commands with one id still use ON_COMMAND_RANGE where the handler takes the id as its argument,
// which ON_COMMAND would not pass. WM_NULL serves as the notice that records have changed.
BEGIN_MESSAGE_MAP(CYearPlannerGrid, CListBox)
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
  ON_COMMAND(kYearPlannerView, OnViewCommand)
  ON_COMMAND_RANGE(kYearDetailCommand, kYearSummaryCommand, OnFormatCommand)
  ON_COMMAND_RANGE(kPreviousMonth, kPreviousYear, OnNavigate)
  ON_COMMAND_RANGE(kNextMonth, kNextYear, OnNavigate)
  ON_COMMAND_RANGE(kMonthsBackCommand, kMonthsBackCommand, OnNavigate)
  ON_COMMAND_RANGE(kMonthsForwardCommand, kMonthsForwardCommand, OnNavigate)
  ON_COMMAND(kTodayCommand, OnToday)
  ON_COMMAND_RANGE(kDisplayOptionsCommand, kDisplayOptionsCommand, OnHolidaysChanged)
  ON_COMMAND_RANGE(kHolidaysCommand, kHolidaysCommand, OnHolidaysChanged)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnSettingsChanged)
  ON_COMMAND_RANGE(kGroupDataCommand, kGroupDataCommand, OnSettingsChanged)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnSettingsChanged)
END_MESSAGE_MAP()

// --- months -------------------------------------------------------------------------------

void CYearPlannerGrid::CreateChildren() {
  // The view command comes here each time, so a second call must not create the windows again.
  if (m_childrenCreated) return;
  for (int band = 0; band < kPlanBands; ++band) {
    m_bars[size_t(band)].Create(kChildStyle, CRect(0, 0, 0, 0), this, kFirstMonthBarsId + UINT(band));
    m_bars[size_t(band)].Attach(this, band);
  }
  m_chart.Create(kChildStyle, CRect(0, 0, 0, 0), this, kSummaryChartId);
  m_chart.Attach(this);
  // The carrier is never shown or placed: it only receives the period schedules in ReloadChildren,
  // sorted by LBS_SORT, before they are shared out to the bands.
  m_carrier.Create(WS_CHILD | LBS_HASSTRINGS | LBS_SORT | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 0, 0), this, 0xFFFF);
  // Has to be set before the next call, since SetRowHeights returns at once while it is false.
  m_childrenCreated = true;
  SetRowHeights();
}

void CYearPlannerGrid::SetRowHeights() {
  if (!m_childrenCreated) return;
  HDC dc = ::GetDC(m_hWnd);
  HFONT font = CreateViewFont(ViewFont::kList);
  // Two pixels of air around the list font, and never less than 14: a font 11 high gives 14, one
  // 16 high gives 18.
  int height = std::max(ViewFontHeight(dc, font) + 2, 14);
  DeleteObject(font);
  ::ReleaseDC(m_hWnd, dc);
  for (CYearPlanMonthBars& bars : m_bars) bars.SetRowHeight(height);
  m_chart.SetRowHeight(height);
}

void CYearPlannerGrid::ApplyFormat() {
  const DataPrefs* prefs = view_prefs::Prefs();
  // Without preferences the planner falls back to the detail format and to month choice 1. LayOut
  // must follow, as it divides the height by m_shown.
  m_summary = prefs != nullptr && prefs->scheduleWord110 == 2;
  m_shown = MonthsOfChoice(prefs != nullptr ? prefs->word112 : 1);
  LayOut();
}

// Works out the cell sizes that painting and hit testing share, then places the children. The
// sizes are computed even before the children exist, and the lower limits of 1 keep a tiny window
// from giving empty cells or a division by zero.
void CYearPlannerGrid::LayOut() {
  RECT client;
  GetClientRect(&client);
  int w = client.right;
  int h = client.bottom;
  m_scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m_scrollHeight = GetSystemMetrics(SM_CYVSCROLL);
  // A fortieth of the width per day leaves at least three cells' worth for the label beside the 37
  // day columns. With w = 1017 and a scroll bar of 17, a cell is 25 wide and the label gets 1017 -
  // 925 - 17 = 75, which includes the rounding remainder.
  m_cellWidth = std::max((w - m_scrollWidth) / 40, 1);
  m_rowHeight = std::max((h - kPlanHeaderHeight) / std::max(m_shown, 1), 1);
  m_stripHeight = std::min(m_rowHeight / 2, 16);
  m_labelWidth = std::max(w - 37 * m_cellWidth - m_scrollWidth, 0);
  if (!m_childrenCreated) return;
  if (m_summary) {
    for (CYearPlanMonthBars& bars : m_bars) bars.ShowWindow(SW_HIDE);
    // Leaves room for the two header rows of PaintSummary, each m_scrollHeight high, and the line
    // below them.
    int top = 2 * m_scrollHeight + 1;
    m_chart.MoveWindow(1, top, std::max(w - 1, 0), std::max(h - top, 0));
    m_chart.ShowWindow(SW_SHOW);
    return;
  }
  // The due week mark belongs to the summary format alone, so switching to detail drops it.
  m_weekDue = false;
  m_chart.ShowWindow(SW_HIDE);
  for (int band = 0; band < kPlanBands; ++band) {
    CYearPlanMonthBars& bars = m_bars[size_t(band)];
    if (band >= m_shown) {
      bars.ShowWindow(SW_HIDE);
      continue;
    }
    int top = kPlanHeaderHeight + band * m_rowHeight + m_stripHeight + 1;
    // The last band runs down to the window's edge and takes the pixels lost in rounding: 500
    // pixels for 3 bands give rows of 166, and the last one gets 2 more.
    int bottom = band == m_shown - 1 ? h : kPlanHeaderHeight + (band + 1) * m_rowHeight;
    bars.MoveWindow(m_labelWidth + 1, top, std::max(w - 1 - (m_labelWidth + 1), 0), std::max(bottom - top, 0));
    bars.ShowWindow(SW_SHOW);
  }
}

// Fills the month table and passes each month to its band, hidden bands included. The day is cut
// to the length of the first month, so 31 with a first month of April becomes 30. Holidays are
// read last because they go by the new table.
void CYearPlannerGrid::SetFirstMonth(int year, int month, int day) {
  m_months = PlanMonthsFrom(year, month);
  m_firstMonth = DayStart(year, month, std::clamp(day, 1, m_months[0].days));
  for (int band = 0; band < kPlanBands; ++band) m_bars[size_t(band)].SetMonth(m_months[size_t(band)]);
  ReadHolidays();
}

// Starts the planner afresh from the application's current date. It needs m_shown and m_summary
// from ApplyFormat, and it moves the current date to the day FirstPlanDay returns, so that band 0
// holds the selection.
void CYearPlannerGrid::BuildMonths() {
  CTime current = SchedApp().GetCurrentDate();
  PlanDay first = FirstPlanDay({current.GetYear(), current.GetMonth(), current.GetDay()}, m_shown);
  SchedApp().SetCurrentDate(DayStart(first.year, first.month, first.day));
  SetFirstMonth(first.year, first.month, first.day);
  m_selectedBand = 0;
  m_selectedDay = first.day;
  m_anchor = CurrentDay();
  m_rangeShown = false;
  m_weeksShown = false;
  if (m_summary) {
    // Painting marks the week of the current date as long as this is set; ShowWeek, ShowWeeks and
    // HideWeeks clear it.
    m_weekDue = true;
    m_chart.SetInitialised();
  } else {
    // Settled by the next PaintDetail, which marks the day only if the grid has the focus by then
    // or the selection is already shown.
    m_selectionDue = true;
  }
  if (IsWindowVisible() && ::GetFocus() != m_hWnd) SetFocus();
  Invalidate();
}

void CYearPlannerGrid::ReadHolidays() {
  // Bit day - 1 of a band's mask stands for that day. The old bits have to go first, because the
  // loop below only sets bits.
  m_holidayMasks.fill(0);
  CTime first = DayStart(m_months[0].year, m_months[0].month, 1);
  int days = 0;
  for (const PlanMonth& month : m_months) days += month.days;
  std::vector<DayMarks> marks = ReadDayMarks(first, days);
  size_t index = 0;
  for (int band = 0; band < kPlanBands; ++band) {
    // The marks are one unbroken run of days over all bands, so index goes on from band to band:
    // if band 0 has 31 days, marks[31] is day 1 of band 1 and sets bit 0 there. The size test
    // covers a list shorter than asked for.
    for (int day = 1; day <= m_months[size_t(band)].days; ++day, ++index) {
      if (index < marks.size() && marks[index].holiday) m_holidayMasks[size_t(band)] |= 1u << (day - 1);
    }
  }
}

void CYearPlannerGrid::ReloadChildren() {
  if (!m_childrenCreated) return;
  if (m_summary) {
    m_chart.Load();
    return;
  }
  // One reading for all bands: the data library finds period schedules by going through them all.
  const PlanMonth& last = m_months[size_t(m_shown - 1)];
  // The range runs from day 1 of the first month to the last day of the last shown month; months
  // beyond m_shown are not read.
  CRecordListLoader().LoadPeriodSchedules(&m_carrier, DayStart(m_months[0].year, m_months[0].month, 1),
                                          DayStart(last.year, last.month, last.days));
  std::vector<HGLOBAL> records;
  for (int line = 0; line < m_carrier.GetCount(); ++line) records.push_back(HGLOBAL(m_carrier.GetItemData(line)));
  for (int band = 0; band < m_shown; ++band) m_bars[size_t(band)].LoadFrom(records);
  // Emptied only after each shown band has loaded from the handles taken out of its lines, and so
  // that the next reading starts with an empty list.
  m_carrier.ResetContent();
}

void CYearPlannerGrid::OnViewCommand() {
  CreateChildren();
  ApplyFormat();
  BuildMonths();
  ReloadChildren();
}

void CYearPlannerGrid::OnFormatCommand(UINT) {
  if (!m_childrenCreated) return;
  // Row heights come first so that the bars and the chart already have them when ReloadChildren
  // fills them.
  SetRowHeights();
  ApplyFormat();
  BuildMonths();
  ReloadChildren();
}

// Rebuilds from the application's current date and does not read the clock itself, so that date
// has to be set before the command arrives. A summary of one month ignores the command.
void CYearPlannerGrid::OnToday() {
  if (!m_childrenCreated || view_prefs::ScheduleView() != view_prefs::kYearPlanner) return;
  if (m_summary && m_shown == 1) return;
  BuildMonths();
  ReloadChildren();
}

// Shifts the first month by the command's step. The two commands that move by the shown count go a
// full page: with 3 months shown, forward adds 3. The default case matters because the message map
// passes id ranges, which may hold other commands.
void CYearPlannerGrid::OnNavigate(UINT command) {
  if (!m_childrenCreated || view_prefs::ScheduleView() != view_prefs::kYearPlanner) return;
  int months = 0;
  switch (command) {
    case kPreviousMonth: months = -1; break;
    case kNextMonth: months = 1; break;
    case kPreviousYear: months = -12; break;
    case kNextYear: months = 12; break;
    case kMonthsBackCommand: months = -m_shown; break;
    case kMonthsForwardCommand: months = m_shown; break;
    default: return;
  }
  bool byMonths = command == kMonthsBackCommand || command == kMonthsForwardCommand;
  if (byMonths && m_summary && m_shown == 1) return;
  int year = m_months[0].year;
  int month = m_months[0].month;
  MovePlanMonth(&year, &month, months, m_shown);
  SetFirstMonth(year, month, m_selectedDay);
  if (!m_summary) {
    const PlanMonth& band = m_months[size_t(m_selectedBand)];
    // The selection stays in its band and the day is cut to the new month's length. m_selectedDay
    // itself is not shortened here, so 31 January becomes 28 February in a common year and, one
    // step later, 31 March again.
    SchedApp().SetCurrentDate(DayStart(band.year, band.month, std::min(m_selectedDay, band.days)));
  }
  m_rangeShown = false;
  ReloadChildren();
  Invalidate();
}

// Row heights are measured again too, since display options come in here as well as holidays. The
// last call reloads the bars of the detail format.
void CYearPlannerGrid::OnHolidaysChanged(UINT command) {
  if (!m_childrenCreated) return;
  SetRowHeights();
  ReadHolidays();
  Invalidate();
  OnSettingsChanged(command);
}

void CYearPlannerGrid::OnSettingsChanged(UINT) {
  // The summary chart reads its own lines on these commands.
  if (m_childrenCreated && !m_summary && view_prefs::ScheduleView() == view_prefs::kYearPlanner) ReloadChildren();
}

LRESULT CYearPlannerGrid::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  // A hidden planner skips the notice; the view command reads the records again when it builds the
  // view.
  if (!m_childrenCreated || panel == nullptr || !panel->IsWindowVisible() || !IsWindowVisible()) return 0;
  // Drawing is held back on the whole panel while the lists are emptied and filled, so the steps
  // in between do not flicker. Turning it on again does not bring back what was missed, hence the
  // explicit RedrawWindow with all children.
  panel->SetRedraw(FALSE);
  ReadHolidays();
  if (!m_summary) ReloadChildren();
  panel->SetRedraw(TRUE);
  ::RedrawWindow(panel->m_hWnd, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}

// Can arrive before the children exist: LayOut then stops after the sizes, and the IsWindow test
// skips bars without a window.
void CYearPlannerGrid::OnSize(UINT, int, int) {
  Default();
  LayOut();
  for (CYearPlanMonthBars& bars : m_bars) {
    if (::IsWindow(bars.m_hWnd)) bars.Invalidate();
  }
}

// --- days ---------------------------------------------------------------------------------

int32_t CYearPlannerGrid::CurrentDay() const { return DayNumberOfTime(SchedApp().GetCurrentDate()); }

int32_t CYearPlannerGrid::DayNumberAt(int band, int day) const {
  // The remainder keeps the index inside the month table whatever band is passed.
  const PlanMonth& month = m_months[size_t(band) % kPlanBands];
  return DayNumberOf(month.year, month.month, day);
}

// Compares year and month over the shown bands only, so a day in a month that is not on screen
// gives -1.
int CYearPlannerGrid::BandOfDay(int32_t day) const {
  CalendarDate date = DateOfDayNumber(day);
  for (int band = 0; band < m_shown; ++band) {
    if (m_months[size_t(band)].year == date.year && m_months[size_t(band)].month == date.month) return band;
  }
  return -1;
}

// The application's date moves in any case, but band and day of the selection follow only if the
// day is on screen.
void CYearPlannerGrid::SetCurrentDay(int32_t day) {
  CalendarDate date = DateOfDayNumber(day);
  SchedApp().SetCurrentDate(DayStart(date.year, date.month, date.day));
  int band = BandOfDay(day);
  if (band >= 0) {
    m_selectedBand = band;
    m_selectedDay = date.day;
  }
}

// The cell lies in the day strip at the top of a band, not in the bars below. An unknown band or
// day, and the summary format, give an empty rectangle, which no point hits.
RECT CYearPlannerGrid::DayCell(int band, int day) const {
  if (band < 0 || band >= m_shown || m_summary) return RECT{};
  const PlanMonth& month = m_months[size_t(band)];
  if (day < 1 || day > month.days) return RECT{};
  // Day of week counts from 1 for Sunday to 7 for Saturday, so +5 modulo 7 makes Monday column 0
  // and Sunday column 6. A month of 31 days that starts on a Sunday ends in column 6 + 30 = 36,
  // which is why there are 37 columns.
  int column = (DayOfWeekOf(DayNumberOf(month.year, month.month, 1)) + 5) % 7 + day - 1;
  int left = m_labelWidth + column * m_cellWidth;
  int top = kPlanHeaderHeight + band * m_rowHeight;
  return RECT{left, top, left + m_cellWidth, top + m_stripHeight};
}

bool CYearPlannerGrid::IsHoliday(int band, int day) const {
  // The range tests come before the shift, which would be undefined for a negative count.
  return band >= 0 && band < kPlanBands && day >= 1 && day <= 31 && (m_holidayMasks[size_t(band)] >> (day - 1) & 1) != 0;
}

bool CYearPlannerGrid::DayAt(POINT point, int* band, int* day) const {
  for (int b = 0; b < m_shown; ++b) {
    for (int d = 1; d <= m_months[size_t(b)].days; ++d) {
      RECT cell = DayCell(b, d);
      if (PtInRect(&cell, point)) {
        *band = b;
        *day = d;
        return true;
      }
    }
  }
  return false;
}

// Sets selection, current date and anchor together, so that a drag or a Shift range starts from
// this day. A day past the month's end is cut: 31 in a month of 30 days selects 30.
void CYearPlannerGrid::SelectDay(int band, int day) {
  if (band < 0 || band >= kPlanBands) return;
  const PlanMonth& month = m_months[size_t(band)];
  day = std::clamp(day, 1, month.days);
  m_selectedBand = band;
  m_selectedDay = day;
  SchedApp().SetCurrentDate(DayStart(month.year, month.month, day));
  m_anchor = CurrentDay();
  Invalidate();
}

void CYearPlannerGrid::SelectRecord(const RecKey& key) {
  m_selectedKey = key;
  InvalidateBands();
}

void CYearPlannerGrid::InvalidateBands() {
  for (CYearPlanMonthBars& bars : m_bars) {
    if (::IsWindow(bars.m_hWnd) && bars.IsWindowVisible()) bars.Invalidate();
  }
}

void CYearPlannerGrid::ShowSelection(bool shown) {
  // An unchanged state causes no repaint; callers that moved the day have to invalidate themselves
  // or reset the flag first, as OnKeyDown does.
  if (m_selectionShown == shown) return;
  m_selectionShown = shown;
  Invalidate();
}

// Takes the ends in either order, as a range may be drawn backwards from the anchor. While it is
// shown, PaintDetail marks the range in place of the selected day.
void CYearPlannerGrid::ShowRange(int32_t from, int32_t to) {
  m_rangeFrom = std::min(from, to);
  m_rangeTo = std::max(from, to);
  m_rangeShown = true;
  Invalidate();
}

void CYearPlannerGrid::HideRange() {
  if (!m_rangeShown) return;
  m_rangeShown = false;
  Invalidate();
}

// Opens the entry dialog for a period with both end days included. Dragging back from the 12th to
// the 9th still gives 9 to 12, and equal ends give a period of one day.
void CYearPlannerGrid::NewPeriod(int32_t from, int32_t to) {
  CalendarDate first = DateOfDayNumber(std::min(from, to));
  CalendarDate last = DateOfDayNumber(std::max(from, to));
  OpenEntryDialog({kPeriodItem, 0, DayStart(first.year, first.month, first.day), DayStart(last.year, last.month, last.day)});
}

// --- weeks of the summary format ------------------------------------------------------------

SummaryScale CYearPlannerGrid::Scale() const {
  RECT client;
  GetClientRect(&client);
  // One unit is a 28th of a month's width, so each month is equally wide whatever its length: 3
  // months on 1680 pixels get 560 each, and a unit of 20. The scale is built on each call and so
  // follows the window's size.
  float unit = float(client.right - kSummaryLabelWidth - m_scrollWidth) / float(std::max(m_shown, 1)) / 28.0f;
  return SummaryScale(kSummaryLabelWidth, std::max(unit, 0.0f), m_months, m_shown);
}

// A negative week shows nothing. The due mark is dropped, or it would take over in PaintSummary
// once the weeks are hidden.
void CYearPlannerGrid::ShowWeek(int week) {
  m_weekFrom = m_weekTo = week;
  m_weeksShown = week >= 0;
  m_weekDue = false;
  Invalidate();
}

void CYearPlannerGrid::ShowWeeks(int from, int to) {
  m_weekFrom = std::min(from, to);
  m_weekTo = std::max(from, to);
  m_weeksShown = true;
  m_weekDue = false;
  Invalidate();
}

void CYearPlannerGrid::HideWeeks() {
  m_weeksShown = false;
  m_weekDue = false;
  Invalidate();
}

// --- painting -------------------------------------------------------------------------------

void CYearPlannerGrid::OnPaint() {
  BufferedPaint paint(m_hWnd);
  const RECT& client = paint.client();
  // Year 0 means that SetFirstMonth has not run yet; there are no months to draw, so the window is
  // just cleared.
  if (paint.empty() || m_months[0].year == 0) {
    FillRect(paint.screen(), &client, GetSysColorBrush(COLOR_WINDOW));
    return;
  }
  HDC dc = paint.Begin();
  SetBkMode(dc, TRANSPARENT);
  if (m_summary) {
    PaintSummary(dc, client);
  } else {
    PaintDetail(dc, client);
  }
}

// Cuts the range to each shown month and inverts one run per band. For 30 January to 2 February,
// the January band marks 30 and 31 and the February band 1 and 2; a band outside the range has a >
// b and is skipped.
void CYearPlannerGrid::DrawDays(HDC dc, int32_t from, int32_t to) {
  for (int band = 0; band < m_shown; ++band) {
    int32_t first = DayNumberAt(band, 1);
    int32_t last = DayNumberAt(band, m_months[size_t(band)].days);
    int32_t a = std::max(from, first);
    int32_t b = std::min(to, last);
    if (a > b) continue;
    RECT left = DayCell(band, a - first + 1);
    RECT right = DayCell(band, b - first + 1);
    RECT run = {left.left, left.top, right.right, right.bottom};
    InvertRect(dc, &run);
    DrawFocusRect(dc, &run);
  }
}

void CYearPlannerGrid::PaintDetail(HDC dc, const RECT& client) {
  const int w = client.right;
  const int c = m_cellWidth;
  const int l = m_labelWidth;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // Weekday header, always from Monday.
  HFONT weekdayFont = CreateFittedFont(dc, ViewFont::kHeading, 10, false, nullptr, [&](HDC, const TEXTMETRICA& m) {
    return m.tmMaxCharWidth <= c && m.tmHeight <= m_stripHeight;
  });
  for (int k = 0; k < 37; ++k) {
    RECT cell = {l + k * c, 0, l + (k + 1) * c, kPlanHeaderHeight};
    const ColourSetting* style = k % 7 == 5 ? CalendarStyle(kSaturdayStyle) : k % 7 == 6 ? CalendarStyle(kSundayStyle) : nullptr;
    DrawInStyle(dc, kWeekdayNames[k % 7], cell, weekdayFont, style, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Line(dc, cell.left, 0, cell.left, kPlanHeaderHeight);
  }
  Line(dc, l + 37 * c, 0, l + 37 * c, kPlanHeaderHeight);
  DeleteObject(weekdayFont);

  HFONT labelFont = CreateFittedFont(dc, ViewFont::kHeading, 16, true, nullptr, [&](HDC fitted, const TEXTMETRICA&) {
    SIZE sample{};
    GetTextExtentPoint32A(fitted, "平成99年", int(std::strlen("平成99年")), &sample);
    // The height has to stay under half a row because a label can take two lines, year above
    // month.
    return sample.cy < m_rowHeight / 2 && sample.cx < l;
  });
  HFONT dayFont = CreateFittedFont(dc, ViewFont::kTitle, 9, false, nullptr, [&](HDC fitted, const TEXTMETRICA& m) {
    return m.tmMaxCharWidth <= c && m.tmHeight <= m_stripHeight && TwoDigitDaysFit(fitted, c);
  });
  // The year is written only if the shown months span two years, and then only on the first band
  // and on January. From April on with 12 months, that is the April band and the January band.
  const bool twoYears = m_months[0].year != m_months[size_t(m_shown - 1)].year;
  const int32_t today = DayNumberOfTime(Today());
  for (int band = 0; band < m_shown; ++band) {
    const PlanMonth& month = m_months[size_t(band)];
    int top = kPlanHeaderHeight + band * m_rowHeight;
    int bottom = kPlanHeaderHeight + (band + 1) * m_rowHeight;
    bool withYear = twoYears && (band == 0 || month.month == 1);
    CString label = CDatedText(month.year, month.month, 1, 0, 0, 0, -1, 0).FormatEraDate(withYear ? "%y年\n%#m月" : "%#m月");
    RECT labelBox = {0, top + 2, l, bottom};
    // DT_SINGLELINE is left out here, since it would ignore the line break between year and month.
    DrawInStyle(dc, label, labelBox, labelFont, nullptr, DT_CENTER);
    Line(dc, 0, top, w, top);
    Line(dc, l, top, l, bottom);
    Line(dc, l, top + m_stripHeight, w, top + m_stripHeight);
    for (int k = 0; k <= 37; ++k) Line(dc, l + k * c, top, l + k * c, top + m_stripHeight);
    for (int day = 1; day <= month.days; ++day) {
      RECT cell = DayCell(band, day);
      int32_t number = DayNumberOf(month.year, month.month, day);
      int weekday = DayOfWeekOf(number);
      // The order of the tests is the order of rank: each later one overrides the one before. A
      // holiday on a Sunday gets the holiday style, and today gets its own style even on a
      // holiday.
      const ColourSetting* style = nullptr;
      if (weekday == 1) style = CalendarStyle(kSundayStyle);
      if (weekday == 7) style = CalendarStyle(kSaturdayStyle);
      if (IsHoliday(band, day)) style = CalendarStyle(kHolidayStyle);
      if (number == today) style = CalendarStyle(kTodayStyle);
      DrawInStyle(dc, std::to_string(day).c_str(), cell, dayFont, style, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  DeleteObject(labelFont);
  DeleteObject(dayFont);
  // The pen has to leave the device context before it can be deleted. The fonts need no such step,
  // as DrawInStyle puts the previous font back after each text.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  if (m_rangeShown) {
    DrawDays(dc, m_rangeFrom, m_rangeTo);
  } else if (m_selectionDue || m_selectionShown) {
    if (::GetFocus() == m_hWnd || m_selectionShown) {
      RECT cell = DayCell(m_selectedBand, m_selectedDay);
      InvertRect(dc, &cell);
      DrawFocusRect(dc, &cell);
      // The cell has just been drawn, so the flag is set directly; ShowSelection would ask for
      // another repaint.
      m_selectionShown = true;
    }
    m_selectionDue = false;
  }
}

void CYearPlannerGrid::PaintSummary(HDC dc, const RECT& client) {
  const int w = client.right;
  const int cy = m_scrollHeight;
  SummaryScale scale = Scale();
  const float monthWidth = 28 * scale.Unit();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HFONT font = CreateFittedFont(dc, ViewFont::kTitle, 17, false, nullptr, [&](HDC fitted, const TEXTMETRICA&) {
    SIZE sample{};
    GetTextExtentPoint32A(fitted, " 9999/99 ", 9, &sample);
    return float(sample.cx) <= monthWidth && sample.cy <= cy;
  });
  // Runs to scale.Weeks() inclusive, because that last line closes the right edge. Every fourth
  // line is a month edge: it is thicker and reaches up through the caption row.
  for (int week = scale.Weeks(); week >= 0; --week) {
    int x = scale.WeekX(week);
    bool monthEdge = week % 4 == 0;
    SelectObject(dc, monthEdge ? wide : pen);
    Line(dc, x, cy, x, 2 * cy);
    if (!monthEdge) continue;
    Line(dc, x, 0, x, cy);
    // The closing edge starts no month; week / 4 would point one past the shown months.
    if (week == scale.Weeks()) continue;
    const PlanMonth& month = m_months[size_t(week / 4)];
    CString caption = CDatedText(month.year, month.month, 1, 0, 0, 0, -1, 1).FormatEraDate(" %y/%#m ");
    RECT box = {x, 0, scale.WeekX(week + 4), cy};
    DrawInStyle(dc, caption, box, font, nullptr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc, pen);
  Line(dc, scale.Left(), cy, w, cy);
  Line(dc, 0, 2 * cy, w, 2 * cy);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(wide);
  DeleteObject(font);
  auto invertWeeks = [&](int from, int to) {
    // The right side is the start of the week after, so weeks 2 to 3 cover WeekX(2) to WeekX(4).
    RECT cells = {scale.WeekX(from), cy, scale.WeekX(to + 1), 2 * cy};
    InvertRect(dc, &cells);
    DrawFocusRect(dc, &cells);
  };
  if (m_weeksShown && m_weekFrom >= 0) {
    invertWeeks(m_weekFrom, m_weekTo);
  } else if (m_weekDue) {
    CTime current = SchedApp().GetCurrentDate();
    for (int band = 0; band < m_shown; ++band) {
      if (m_months[size_t(band)].year != current.GetYear() || m_months[size_t(band)].month != current.GetMonth()) continue;
      // Each month counts as four weeks, the fourth taking all days from the 22nd. Day 31 in band
      // 2 gives 30 / 7 = 4, held to 3, so week 2 * 4 + 3 = 11.
      int week = band * 4 + std::min(3, (current.GetDay() - 1) / 7);
      invertWeeks(week, week);
    }
  }
}

// --- mouse and keys ------------------------------------------------------------------------

void CYearPlannerGrid::OnMouseMove(UINT, CPoint point) {
  SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_ARROW)));
  if (GetCapture() != this) return;
  if (m_summary) {
    int week = Scale().WeekAt(point.x);
    if (m_clickedWeek >= 0 && week >= 0) ShowWeeks(m_clickedWeek, week);
    return;
  }
  int band = 0;
  int day = 0;
  if (!DayAt(point, &band, &day)) return;
  SetCurrentDay(DayNumberAt(band, day));
  ShowRange(m_anchor, CurrentDay());
}

void CYearPlannerGrid::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || !m_childrenCreated) return;
  m_buttonDown = true;
  if (m_summary) {
    HideWeeks();
    // The week where the button went down is the fixed end of the drag; -1 means that it went down
    // beside the weeks, and the release then opens nothing.
    m_clickedWeek = Scale().WeekAt(point.x);
    if (m_clickedWeek >= 0) ShowWeek(m_clickedWeek);
    SetFocus();
    SetCapture();
    return;
  }
  int band = 0;
  int day = 0;
  if (!DayAt(point, &band, &day)) return;
  SetCapture();
  SetFocus();
  SelectDay(band, day);
  ShowSelection(true);
}

void CYearPlannerGrid::OnLButtonUp(UINT, CPoint point) {
  if (GetCapture() != this) return;
  m_buttonDown = false;
  ReleaseCapture();
  if (m_summary) {
    int week = Scale().WeekAt(point.x);
    HideWeeks();
    if (m_clickedWeek < 0 || week < 0) return;
    // Turns a week of the scale into a day number by way of its month: week 5 is in band 5 / 4 =
    // 1, as the second week of that month.
    auto firstDayOf = [&](int w) {
      const PlanMonth& month = m_months[size_t(w / 4)];
      return DayNumberOf(month.year, month.month, Scale().WeekFirstDay(w));
    };
    auto lastDayOf = [&](int w) {
      const PlanMonth& month = m_months[size_t(w / 4)];
      return DayNumberOf(month.year, month.month, Scale().WeekLastDay(w));
    };
    if (week == m_clickedWeek) {
      SetCurrentDay(firstDayOf(week));
      ShowWeek(week);
      return;
    }
    // The period runs from the first day of the earlier week to the last day of the later one. The
    // current date is set to the end where the button was released: the first day after a drag to
    // the left, the last after one to the right.
    int earlier = std::min(week, m_clickedWeek);
    int later = std::max(week, m_clickedWeek);
    NewPeriod(firstDayOf(earlier), lastDayOf(later));
    SetCurrentDay(week < m_clickedWeek ? firstDayOf(earlier) : lastDayOf(later));
    return;
  }
  HideRange();
  int32_t current = CurrentDay();
  // Only a drag that ended on another day opens a period; a plain click leaves current date and
  // anchor equal. The focus is taken back afterwards because the dialog may have had it.
  if (current != m_anchor) NewPeriod(m_anchor, current);
  if (IsWindowVisible()) SetFocus();
  ShowSelection(true);
}

void CYearPlannerGrid::OnLButtonDblClk(UINT, CPoint point) {
  if (m_summary) {
    int week = Scale().WeekAt(point.x);
    if (week < 0) return;
    const PlanMonth& month = m_months[size_t(week / 4)];
    SummaryScale scale = Scale();
    int32_t first = DayNumberOf(month.year, month.month, scale.WeekFirstDay(week));
    NewPeriod(first, DayNumberOf(month.year, month.month, scale.WeekLastDay(week)));
    SetCurrentDay(first);
    return;
  }
  // Takes the current day rather than the point, as the first click of the pair has already
  // selected the day it hit.
  NewPeriod(CurrentDay(), CurrentDay());
  ShowSelection(true);
}

void CYearPlannerGrid::OnRButtonDown(UINT, CPoint) {
  if (m_buttonDown) return;
  BuildViewMenu(kScheduleItem, this);
}

void CYearPlannerGrid::OnKeyDown(UINT key, UINT, UINT) {
  // During a mouse drag the keys would move the current date under it, so they are ignored, as
  // they are in the summary format.
  if (GetCapture() == this || m_summary) return;
  HWND frame = ModuleFrameWindow();
  switch (key) {
    case VK_INSERT: ::SendMessageA(frame, WM_COMMAND, ID_ENTRY_NEW, 0); return;
    case VK_DELETE: ::SendMessageA(frame, WM_COMMAND, ID_EDIT_DELETE_RECORD, 0); return;
    case VK_SHIFT:
      // Pressing Shift fixes the start of a range; the arrow keys then move only the other end,
      // and OnKeyUp opens the period.
      m_anchor = CurrentDay();
      return;
    default: break;
  }
  int band = BandOfDay(CurrentDay());
  if (band < 0) return;
  int day = DateOfDayNumber(CurrentDay()).day;
  int32_t target = 0;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      // Day numbers run on across months, so 31 January + 1 is 1 February in the next band. The
      // move stops at the first and last shown day.
      target = CurrentDay() + (key == VK_LEFT ? -1 : 1);
      if (BandOfDay(target) < 0) return;
      break;
    }
    case VK_UP:
    case VK_DOWN: {
      int next = band + (key == VK_UP ? -1 : 1);
      if (next < 0 || next >= m_shown) return;
      RECT cell = DayCell(band, day);
      const PlanMonth& month = m_months[size_t(next)];
      int found = 0;
      for (int d = 1; d <= month.days && found == 0; ++d) {
        RECT other = DayCell(next, d);
        // Looks for the day in the same column of the neighbouring band, which is the same
        // weekday.
        if (key == VK_UP ? other.left == cell.left : other.right == cell.right) found = d;
      }
      // With no day in that column, the nearest end of the month is taken. In 2025, going down
      // from 1 January (column 2) finds February starting in column 5 and gives the 1st; going up
      // from 31 March (column 35) finds February ending in column 32 and gives the 28th.
      if (found == 0) found = DayCell(next, 1).left > cell.left ? 1 : month.days;
      target = DayNumberAt(next, found);
      break;
    }
    default: return;
  }
  SetCurrentDay(target);
  if (GetKeyState(VK_SHIFT) < 0) {
    ShowRange(m_anchor, target);
  } else {
    m_anchor = target;
    m_rangeShown = false;
    // Cleared so that ShowSelection sees a change and repaints; otherwise a selection already
    // shown would stay drawn on the old day.
    m_selectionShown = false;
    ShowSelection(true);
  }
}

// Releasing Shift ends the range begun in OnKeyDown and opens a period if the day has moved. The
// anchor is read again afterwards, so the next range starts from the current day.
void CYearPlannerGrid::OnKeyUp(UINT key, UINT, UINT) {
  if (key != VK_SHIFT || GetCapture() == this || m_summary) return;
  HideRange();
  if (m_anchor != CurrentDay()) NewPeriod(m_anchor, CurrentDay());
  m_anchor = CurrentDay();
  if (IsWindowVisible()) SetFocus();
  ShowSelection(true);
}

void CYearPlannerGrid::OnSetFocus(CWnd*) {
  Default();
  if (m_summary) return;
  // The current date may have been changed elsewhere while the focus was away, so anchor and
  // selection are taken from it again.
  m_anchor = CurrentDay();
  int band = BandOfDay(m_anchor);
  if (band >= 0) {
    m_selectedBand = band;
    m_selectedDay = DateOfDayNumber(m_anchor).day;
  }
  ShowSelection(true);
}

void CYearPlannerGrid::OnKillFocus(CWnd* next) {
  Default();
  if (GetCapture() == this) ReleaseCapture();
  HWND to = next != nullptr ? next->m_hWnd : 0;
  // The bars and the chart are children of this window; while the focus is among them, the marking
  // stays.
  if (to == m_hWnd || (to != 0 && ::IsChild(m_hWnd, to))) return;
  if (m_summary) {
    if (to != m_chart.m_hWnd) HideWeeks();
    return;
  }
  ShowSelection(false);
}

// --- a bar dragged across the bands --------------------------------------------------------

void CYearPlannerGrid::BeginBarDrag(int band, int day, int line, int32_t start, int32_t end, int state) {
  m_drag = BarDrag{};
  m_drag.band = band;
  m_drag.day = day;
  m_drag.line = line;
  m_drag.state = state;
  m_drag.grab = DayNumberAt(band, day);
  m_drag.pointer = m_drag.grab;
  m_drag.start = m_drag.newStart = start;
  m_drag.end = m_drag.newEnd = end;
  InvalidateBands();
}

// Follows the pointer, given in screen coordinates, and returns FALSE with the drag unchanged if
// no bar is being dragged, if the point is off the bars' windows or day columns, or if the ends
// would cross.
BOOL CYearPlannerGrid::TrackBarDrag(POINT screen) {
  if (m_drag.band < 0) return FALSE;
  int band = -1;
  for (int b = 0; b < m_shown && band < 0; ++b) {
    RECT box;
    m_bars[size_t(b)].GetWindowRect(&box);
    if (PtInRect(&box, screen)) band = b;
  }
  if (band < 0) return FALSE;
  POINT local = screen;
  ScreenToClient(&local);
  int day = 0;
  for (int d = 1; d <= m_months[size_t(band)].days && day == 0; ++d) {
    RECT cell = DayCell(band, d);
    // Only x is compared, because the pointer is over the bars, below the strip that DayCell
    // describes.
    if (local.x >= cell.left && local.x < cell.right) day = d;
  }
  if (day == 0) return FALSE;
  int32_t target = DayNumberAt(band, day);
  switch (m_drag.state) {
    case 1:
      // State 1 moves the whole bar and keeps its length: a bar from the 10th to the 12th, grabbed
      // on the 11th and taken to the 15th, moves by 4 to 14 to 16. States 10 and 11 move only the
      // start or the end, down to a single day.
      m_drag.newStart = m_drag.start + (target - m_drag.grab);
      m_drag.newEnd = m_drag.end + (target - m_drag.grab);
      break;
    case 10:
      if (target > m_drag.end) return FALSE;
      m_drag.newStart = target;
      break;
    case 11:
      if (target < m_drag.start) return FALSE;
      m_drag.newEnd = target;
      break;
    default: return FALSE;
  }
  m_drag.pointer = target;
  SetCurrentDay(target);
  InvalidateBands();
  return TRUE;
}

// Throws the new dates away without storing them, so newStart and newEnd have to be read before
// this call.
void CYearPlannerGrid::EndBarDrag() {
  m_drag = BarDrag{};
  InvalidateBands();
}
