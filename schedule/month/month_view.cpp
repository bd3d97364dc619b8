#include "schedule/month/month_view.h"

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

constexpr COLORREF kOutsideGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr UINT kDisplayOptionCommand = 32837;
const char* const kWeekdayLetters[7] = {"日", "月", "火", "水", "木", "金", "土"};
enum HeadingStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };

// The heading style of a day: Sunday or Saturday, then holiday, then today win.
const ColourSetting* HeadingStyleOf(CTime date, bool holiday) {
  const DataPrefs* prefs = view_prefs::Prefs();
  if (prefs == nullptr) return nullptr;
  const ColourSetting* style = nullptr;
  if (date.GetDayOfWeek() == 1) style = &prefs->calendarColours[kSundayStyle];
  if (date.GetDayOfWeek() == 7) style = &prefs->calendarColours[kSaturdayStyle];
  if (holiday) style = &prefs->calendarColours[kHolidayStyle];
  if (date.GetTime() == Today().GetTime()) style = &prefs->calendarColours[kTodayStyle];
  return style;
}

void DrawStyled(HDC dc, const char* text, RECT box, const ColourSetting* chosen, UINT format) {
  ColourSetting style{};
  if (chosen != nullptr) std::memcpy(&style, chosen, sizeof style);
  HFONT font = CreateViewFont(ViewFont::kHeading, chosen != nullptr ? &style : nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, chosen != nullptr ? style.colour : RGB(0, 0, 0));
  DrawTextA(dc, text, -1, &box, format | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMonthView, CCalendarView)
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_COMMAND_RANGE(kWeekView, kHalfMonthForwardCommand, OnScreenCommand)
END_MESSAGE_MAP()

CMonthView::CMonthView() : m_grey(CreateSolidBrush(kOutsideGrey)) {}

CMonthView::~CMonthView() {
  if (m_grey != 0) DeleteObject(m_grey);
}

HBRUSH CMonthView::OnCtlColor(CDC* dc, CWnd* window, UINT) {
  // The lists of the days outside the display month are drawn on grey.
  for (int cell = 0; cell < kCells; ++cell) {
    if (window != nullptr && window->m_hWnd == m_panes[cell].m_hWnd && IsOutside(cell)) {
      dc->SetBkColor(kOutsideGrey);
      return m_grey;
    }
  }
  return 0;
}

void CMonthView::OnScreenCommand(UINT id) {
  static constexpr UINT kReloadOnly[] = {kCompanyDataCommand, kPersonalDataCommand, kSecretCommand, kGroupDataCommand,
                                         kShowSchedulesCommand, kShowPeriodsCommand, kShowToDosCommand, 32838, 32839,
                                         kPreviousWeek, kNextWeek};
  bool reload = std::find(std::begin(kReloadOnly), std::end(kReloadOnly), id) != std::end(kReloadOnly) ||
                (id >= kFirstListOrderCommand && id <= kLastListOrderCommand);
  bool navigate = id == kMonthView || id == kTodayCommand || id == kDisplayOptionCommand || id == kPreviousMonth ||
                  id == kNextMonth || id == kPreviousYear || id == kNextYear || id == kHalfMonthBackCommand ||
                  id == kHalfMonthForwardCommand;
  if (navigate) {
    if (id == kMonthView) CreatePanes();
    Navigate(id);
  } else if (reload) {
    Reload();
  }
}

void CMonthView::Navigate(UINT command) {
  CTime current = SchedApp().GetCurrentDate();
  const int s = MonthStartDay();
  CTime base;
  switch (command) {
    case kHalfMonthForwardCommand: {
      int half = m_half + 1;
      CTime scroll = half == 1 ? m_grid.periodStart : AddMonths(m_grid.periodStart, 1);
      // No half step into the last month of the calendar.
      if (half != 0 && scroll.GetYear() == 2031 && scroll.GetMonth() == 12) return;
      m_half = half;
      m_scroll = scroll;
      base = m_scroll;
      break;
    }
    case kHalfMonthBackCommand: {
      int half = m_half - 1;
      CTime scroll = half == -1 ? AddMonths(m_grid.periodStart, -1) : m_grid.periodStart;
      if (half != 0 && scroll.GetYear() == 1987 && scroll.GetMonth() == 12) return;
      m_half = half;
      m_scroll = scroll;
      base = m_scroll;
      break;
    }
    case kPreviousMonth:
    case kNextMonth:
      m_scroll = AddMonths(m_grid.anchor, command == kNextMonth ? 1 : -1);
      m_half = 0;
      base = m_scroll;
      break;
    case kPreviousYear:
    case kNextYear: {
      // The frame has moved the current date by a year already.
      CTime shown = m_half != 0 ? m_grid.anchor : m_grid.periodStart;
      m_scroll = current.GetMonth() == shown.GetMonth() ? current : AddMonths(shown, command == kNextYear ? 12 : -12);
      m_half = 0;
      base = m_scroll;
      break;
    }
    default:  // the screen itself, today, display options
      m_half = 0;
      m_scroll = current;
      base = current.GetDay() < s ? AddMonths(DayStart(current.GetYear(), current.GetMonth(), 1), -1) : current;
      break;
  }
  SetDates(base);
  Reload();
  if (m_half == 2 || m_half == -2) m_half = 0;
}

void CMonthView::SetDates(CTime base) {
  const DataPrefs* prefs = view_prefs::Prefs();
  int weekStart = prefs != nullptr ? prefs->bytes178[0] % 7 : 0;
  int half = m_half == 1 || m_half == -1 ? m_half : 0;
  m_grid = ComputeMonthGrid(base, half, m_grid.anchor, MonthStartDay(), weekStart);
  for (int cell = 0; cell < kCells; ++cell) {
    m_dates[cell] = AddDays(m_grid.firstCell, cell);
    m_panes[cell].m_date = m_dates[cell];
  }
}

void CMonthView::Reload() {
  if (m_dates[0].GetTime() == 0) SetDates(SchedApp().GetCurrentDate());
  const DataPrefs* prefs = view_prefs::Prefs();
  m_marks = ReadDayMarks(m_dates[0], m_grid.visibleCells);
  m_marks.resize(kCells);
  MeasureRows();

  SetRedraw(FALSE);
  ResetContent();
  CLiveLinks links;  // asked once for the bars and every cell
  m_bars.Reset(m_grid.visibleCells);
  // A cell with holiday names has its first bar row taken by them.
  for (int cell = 0; cell < m_grid.visibleCells; ++cell) {
    if (!m_marks[size_t(cell)].names.IsEmpty()) m_bars.Reserve(cell, 0);
  }
  if (prefs != nullptr && prefs->longs118[4] != 0) {
    LoadPeriodSchedules(m_dates[0], m_dates[m_grid.visibleCells - 1], &links);
  }
  PlaceBars(&m_bars, m_grid.visibleCells);
  SetRedraw(TRUE);
  // The cells' schedules in one find, not one a cell.
  DaySchedules schedules(m_dates[0], m_grid.visibleCells);
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_panes[cell].m_hWnd != 0 && cell < m_grid.visibleCells) m_panes[cell].Reload(&schedules, &links);
    else if (m_panes[cell].m_hWnd != 0) m_panes[cell].ResetContent();
  }
  m_ready = true;
  Layout();
  Invalidate();
}

void CMonthView::OnSize(UINT, int, int) { Layout(); }

CalendarLayout CMonthView::CellLayout() const {
  // As many bar rows as the first cell has room for under its day-number band, on every cell.
  int firstHeight = m_cellRects[0].bottom - m_cellRects[0].top;
  int rows = std::clamp((firstHeight - m_headingHeight) / std::max(m_rowHeight, 1), 0, BarRows::kRows);
  return {m_grid.visibleCells, m_cellRects, 0, m_rowHeight, rows};
}

int CMonthView::KeyStep(int cell, UINT key) const {
  switch (key) {
    case VK_LEFT: return cell - 1;
    case VK_RIGHT: return cell + 1;
    case VK_UP: return cell - 7;
    case VK_DOWN: return cell + 7;
    default: return -1;
  }
}

RECT CMonthView::CursorBand(int cell) const {
  RECT band = m_cellRects[cell];
  band.top = std::max(band.bottom - m_headingHeight, band.top);
  return band;
}

void CMonthView::Layout() {
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int d = m_headingHeight;
  const int rows = std::max(m_grid.visibleCells / 7, 1);
  for (int cell = 0; cell < kCells; ++cell) {
    int c = cell % 7;
    int row = cell / 7;
    m_cellRects[cell] = {(c > 0 ? 1 : 0) + c * (w / 7), (h - d) / rows * row + d + 1,
                         c == 6 ? w : (w / 7) * (c + 1), row == rows - 1 ? h : (h - d) / rows * (row + 1) + d};
  }
  int firstHeight = m_cellRects[0].bottom - m_cellRects[0].top;
  int rowLimit = std::clamp(firstHeight / std::max(d, 1) - 2, -1, BarRows::kRows - 1) + 1;
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_panes[cell].m_hWnd == 0) continue;
    if (cell >= m_grid.visibleCells) {
      m_panes[cell].MoveWindow(0, 0, 0, 0);
      continue;
    }
    const RECT& box = m_cellRects[cell];
    int n = m_bars.HighestTaken(cell, rowLimit);
    int top = std::min(box.top + m_rowHeight * (n + 1), box.bottom - d);
    m_panes[cell].MoveWindow(box.left, top, std::max(0, int(box.right - box.left)), std::max(0, int(box.bottom) - d - top));
  }
}

void CMonthView::Paint(HDC dc, int w, int h) {
  RECT all = {0, 0, w, h};
  HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &all, window);
  DeleteObject(window);
  SetBkMode(dc, TRANSPARENT);
  const int d = m_headingHeight;
  const int rows = std::max(m_grid.visibleCells / 7, 1);
  int firstHeight = m_cellRects[0].bottom - m_cellRects[0].top;
  int rowsPainted = std::clamp((firstHeight - d) / std::max(m_rowHeight, 1), 0, BarRows::kRows);
  for (int cell = 0; cell < m_grid.visibleCells; ++cell) PaintCell(dc, cell);

  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (int i = 1; i <= 6; ++i) {
    MoveToEx(dc, (w / 7) * i, d, nullptr);
    LineTo(dc, (w / 7) * i, h);
  }
  for (int i = 0; i < rows; ++i) {
    MoveToEx(dc, 0, (h - d) / rows * i + d, nullptr);
    LineTo(dc, w, (h - d) / rows * i + d);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  for (int c = 0; c < 7; ++c) {
    CTime date = m_dates[c];
    RECT box = {c * (w / 7), 0, c == 6 ? w : (w / 7) * (c + 1), d};
    DrawStyled(dc, kWeekdayLetters[date.GetDayOfWeek() - 1], box, HeadingStyleOf(date, false), DT_CENTER);
  }

  HFONT list = CreateViewFont(ViewFont::kList);
  int selected = GetCurSel();
  HGLOBAL selectedBlock = selected >= 0 ? HGLOBAL(GetItemData(selected)) : 0;
  // Per week row, over the consecutive cells of that row that hold the same bar.
  for (int week = 0; week < rows; ++week) {
    for (int row = 0; row < rowsPainted; ++row) {
      for (int cell = week * 7; cell < week * 7 + 7;) {
        HGLOBAL block = BarAt(cell, row);
        if (block == 0) {
          ++cell;
          continue;
        }
        int last = cell;
        while (last + 1 < week * 7 + 7 && BarAt(last + 1, row) == block) ++last;
        int top = m_cellRects[cell].top + m_rowHeight * row;
        RECT bar = {m_cellRects[cell].left, top, m_cellRects[last].right, top + m_rowHeight};
        PaintPeriodBar(dc, bar, block, list, block == selectedBlock);
        cell = last + 1;
      }
    }
  }
  DeleteObject(list);
}

RECT CMonthView::StampSquare(int cell, int slot) const {
  constexpr int kSide = 16;
  const RECT& box = m_cellRects[cell];
  return {box.right - kSide * (slot + 1), box.bottom - kSide, box.right - kSide * slot, box.bottom};
}

void CMonthView::PaintCell(HDC dc, int cell) {
  const RECT& box = m_cellRects[cell];
  const DayMarks& marks = m_marks[size_t(cell)];
  if (IsOutside(cell)) {
    RECT grey = box;
    FillRect(dc, &grey, m_grey);
  }
  CTime date = m_dates[cell];
  const DataPrefs* prefs = view_prefs::Prefs();
  char number[8];
  std::snprintf(number, sizeof number, "%d", date.GetDay());
  CString text = number;
  CString cycle;
  if ((prefs == nullptr || prefs->homeWords[3] == 0) && GetRokuyo(date, &cycle) == 0) text += cycle;
  RECT band = {box.left + 2, box.bottom - m_headingHeight, box.right, box.bottom};
  DrawStyled(dc, text, band, HeadingStyleOf(date, marks.holiday), DT_LEFT | DT_BOTTOM);
  // The stamps stand in the bottom band from the right edge, squares of its height.
  for (int slot = 0; slot < kStampSlots; ++slot) {
    const int right = box.right - m_headingHeight * slot;
    DrawStampPicture(dc, marks.stamps[slot], {right - m_headingHeight, box.bottom - m_headingHeight, right, box.bottom});
  }
  if (!marks.names.IsEmpty()) {
    HFONT list = CreateViewFont(ViewFont::kList);
    HGDIOBJ previous = SelectObject(dc, list);
    COLORREF holiday = prefs != nullptr ? COLORREF(prefs->calendarColours[kHolidayStyle].colour) : RGB(255, 0, 0);
    SetTextColor(dc, marks.holiday ? holiday : RGB(0, 0, 0));
    RECT top = {box.left + 2, box.top, box.right, box.top + m_rowHeight};
    DrawTextA(dc, marks.names, -1, &top, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, previous);
    DeleteObject(list);
  }
}
