/*
 * Shows the period schedules of the months on view as one line each, with a bar on the grid's week
 * scale and, if the preferences ask for it, the subject at the left. Load puts the records first
 * and fills the rest of the window with filler lines; m_recordCount is the border between the two.
 * A mouse press records line, week and part hit, moves shift only a frame, and the release hands
 * the change to the main frame by record key. Positions are computed afresh from the grid's scale,
 * months and the list's top line.
 */
#include "schedule/year/summary_chart.h"

#include <algorithm>
#include <string>

#include "data/core/record_type_numbers.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/calendar_days.h"
#include "platform/base/cp932.h"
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
#include "schedule/view/view_fonts.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/module_frame.h"
#include "schedule/week/period_bar.h"
#include "schedule/year/year_planner_grid.h"
#include "util/paint/buffered_paint.h"
#include "util/records/entry_records.h"

namespace {

constexpr UINT kDisplayOptionsCommand = 32837;
constexpr UINT kHolidaysCommand = 32839;
constexpr char kFillerLine[] = "9";
constexpr COLORREF kPlainBar = RGB(0xC0, 0xC0, 0xC0);

// On false the outputs are left untouched, so callers must test the result before using the days.
bool PeriodDays(HGLOBAL record, int32_t* start, int32_t* end) {
  LockedBlock block(record);
  const auto* period = block.As<PeriodScheduleRecord>();
  if (period == nullptr) return false;
  *start = DayNumberOf(period->startDate);
  *end = DayNumberOf(period->endDate);
  return true;
}

// The subject of the text column: at most 20 bytes (19 when a double-byte character would be
// split), then cut character by character until it is narrower than the column.
CString ColumnText(HDC dc, HGLOBAL record, int width) {
  std::string text = static_cast<const char*>(PeriodBarText(record));
  if (text.size() > 21) {
    size_t keep = 20;
    // Walks whole characters from the front. If i ends at 21, byte 20 is the first half of a
    // double-byte character, and only 19 bytes are kept.
    size_t i = 0;
    while (i < keep) i += IsDBCSLeadByte(BYTE(text[i])) ? 2 : 1;
    if (i > keep) keep -= 1;
    text.resize(keep);
  }
  auto widthOf = [&](const std::string& s) {
    SIZE size{};
    GetTextExtentPoint32A(dc, s.c_str(), int(s.size()), &size);
    return int(size.cx);
  };
  while (!text.empty() && widthOf(text) >= width) {
    // The last character's start is found from the front, since in a double-byte text a trail byte
    // can look like a lead byte when read from the back.
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += IsDBCSLeadByte(BYTE(text[i])) ? 2 : 1) last = i;
    text.resize(last);
  }
  return CString(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CYearPlanSummaryChart, CRecordBlockList)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnLoadRange)
  ON_COMMAND_RANGE(kDisplayOptionsCommand, kHolidaysCommand, OnLoadRange)
  ON_COMMAND_RANGE(kGroupDataCommand, kGroupDataCommand, OnLoadRange)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnLoadRange)
END_MESSAGE_MAP()

void CYearPlanSummaryChart::SetRowHeight(int height) {
  // The height is kept even before the window exists; FitFillers passes it to the list later.
  m_rowHeight = std::max(height, 14);
  if (::IsWindow(m_hWnd)) SetItemHeight(0, UINT(m_rowHeight));
}

SummaryScale CYearPlanSummaryChart::LocalScale() const {
  SummaryScale scale = m_grid->Scale();
  // The chart stands one pixel right of the grid's left edge.
  return SummaryScale(scale.Left() - 1, scale.Unit(), m_grid->Months(), m_grid->Shown());
}

// Rebuilds the list for the months shown and forgets any line or week hit before, since line
// numbers may now mean other records.
void CYearPlanSummaryChart::Load() {
  if (!m_initialised || m_grid == nullptr || !m_grid->IsSummary() || !::IsWindow(m_hWnd)) return;
  m_hitLine = m_grabWeek = m_clickedWeek = -1;
  m_hitState = kNothing;
  const PlanMonths& months = m_grid->Months();
  const PlanMonth& last = months[size_t(m_grid->Shown() - 1)];
  CRecordListLoader().LoadPeriodSchedules(this, DayStart(months[0].year, months[0].month, 1),
                                          DayStart(last.year, last.month, last.days));
  // Must be taken after loading and before the fillers are added: RecordOfLine treats each line
  // from this number on as holding no record.
  m_recordCount = GetCount();
  FitFillers();
  m_grid->Invalidate();
  Invalidate();
}

int CYearPlanSummaryChart::VisibleLines() const {
  RECT client;
  GetClientRect(&client);
  // Whole lines only: a filler reaching past the bottom would make the list scroll.
  return int(client.bottom) / std::max(m_rowHeight, 1);
}

// Old fillers go first, then as many are added as whole lines remain: a client height of 300 with
// 14-pixel rows gives 21 lines, so five records get 16 fillers. With more records than lines none
// are added.
void CYearPlanSummaryChart::FitFillers() {
  // The scroll bar coming or going resizes the list while it is filled.
  if (m_filling) return;
  m_filling = true;
  while (GetCount() > m_recordCount) DeleteString(UINT(GetCount() - 1));
  // Remembered so that OnSize refits only when the number of whole lines has changed.
  m_filledLines = VisibleLines();
  for (int line = m_recordCount; line < m_filledLines; ++line) AddString(kFillerLine);
  SetItemHeight(0, UINT(m_rowHeight));
  m_filling = false;
}

void CYearPlanSummaryChart::OnSize(UINT, int, int) {
  Default();
  if (m_initialised && VisibleLines() != m_filledLines) FitFillers();
}

LRESULT CYearPlanSummaryChart::OnRecordsChanged(WPARAM, LPARAM) {
  // A hidden chart does not reload here.
  if (m_grid == nullptr || !IsWindowVisible()) return 0;
  Load();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  m_grid->ShowSelection(true);
  return 0;
}

// Gives 0 for line -1 and for fillers, so callers can pass a hit line unchecked and test only the
// record.
HGLOBAL CYearPlanSummaryChart::RecordOfLine(int line) const {
  if (line < 0 || line >= m_recordCount) return 0;
  return HGLOBAL(GetItemData(line));
}

// The bar in client coordinates, empty when the line has no record or its period misses the months
// shown.
RECT CYearPlanSummaryChart::BarOfLine(int line) const {
  HGLOBAL record = RecordOfLine(line);
  int32_t start = 0;
  int32_t end = 0;
  if (record == 0 || m_grid == nullptr || !PeriodDays(record, &start, &end)) return RECT{};
  const PlanMonths& months = m_grid->Months();
  const int shown = m_grid->Shown();
  const int32_t first = DayNumberOf(months[0].year, months[0].month, 1);
  const PlanMonth& lastMonth = months[size_t(shown - 1)];
  const int32_t last = DayNumberOf(lastMonth.year, lastMonth.month, lastMonth.days);
  // Cut to the months shown first, because BarOf expects month numbers within them. With November
  // as the first month, a day in the following January gets month 12 + 1 - 11 = 2.
  start = std::max(start, first);
  end = std::min(end, last);
  if (start > end) return RECT{};
  auto place = [&](int32_t day, int* month, int* dayOfMonth) {
    CalendarDate date = DateOfDayNumber(day);
    *month = (date.year - months[0].year) * 12 + date.month - months[0].month;
    *dayOfMonth = date.day;
  };
  int m0 = 0, d0 = 0, m1 = 0, d1 = 0;
  place(start, &m0, &d0);
  place(end, &m1, &d1);
  int left = 0;
  int right = 0;
  LocalScale().BarOf(m0, d0, m1, d1, &left, &right);
  int top = (line - std::max(GetTopIndex(), 0)) * m_rowHeight;
  // BarOf's right end is inclusive while a RECT's is not, hence the + 1. The bottom pixel row is
  // left for the line drawn under each record.
  return RECT{left, top, right + 1, top + m_rowHeight - 1};
}

void CYearPlanSummaryChart::OnPaint() {
  BufferedPaint paint(m_hWnd);
  const RECT& client = paint.client();
  if (m_grid == nullptr || paint.empty()) {
    return;
  }
  HDC dc = paint.Begin();
  SummaryScale scale = LocalScale();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The week lines come first so that the bars cover them; each fourth one is a month boundary and
  // gets the wide pen.
  for (int week = scale.Weeks(); week >= 0; --week) {
    SelectObject(dc, week % 4 == 0 ? wide : pen);
    MoveToEx(dc, scale.WeekX(week), 0, nullptr);
    LineTo(dc, scale.WeekX(week), client.bottom);
  }
  SelectObject(dc, pen);
  HFONT font = CreateViewFont(ViewFont::kList);
  HGDIOBJ oldFont = SelectObject(dc, font);
  const bool subjects = view_prefs::Prefs() != nullptr && view_prefs::Prefs()->longs512[2] != 0;
  const int top = std::max(GetTopIndex(), 0);
  CRecordUtil util;
  for (int line = top; line < m_recordCount && (line - top) * m_rowHeight < client.bottom; ++line) {
    HGLOBAL record = RecordOfLine(line);
    RECT bar = BarOfLine(line);
    int y = (line - top) * m_rowHeight;
    if (!IsRectEmpty(&bar)) {
      COLORREF colour = kPlainBar;
      {
        LockedBlock block(record);
        if (const auto* period = block.As<PeriodScheduleRecord>()) {
          // The category colour replaces the plain grey, and a division of 3 or more then lets the
          // group colour replace that. If the block cannot be read, the bar stays grey.
          util.GetCategoryColor(2, period->group, &colour);
          if (period->division >= 3) util.GetGroupColor(period->division, &colour);
        }
      }
      HBRUSH brush = CreateSolidBrush(colour);
      FillRect(dc, &bar, brush);
      DeleteObject(brush);
      if (GetSel(line) > 0) InvertRect(dc, &bar);
    }
    MoveToEx(dc, 0, y + m_rowHeight - 1, nullptr);
    LineTo(dc, client.right, y + m_rowHeight - 1);
    if (subjects) {
      RECT column = {2, y, scale.Left(), y + m_rowHeight - 1};
      CString text = ColumnText(dc, record, scale.Left() + 1);
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      SetBkMode(dc, OPAQUE);
      SetTextColor(dc, RGB(0, 0, 0));
      CRecordUtil::EnsureTextContrast(dc);
      DrawTextA(dc, text, -1, &column, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  // Drawn after the bars and subjects, so that none of them hides the drag frame.
  if (m_frameShown) DrawFocusRect(dc, &m_frame);
  // Font and pen are selected out of the device context before they are deleted, as GDI objects
  // must not be deleted while selected.
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(wide);
}

int CYearPlanSummaryChart::LineAt(int y) const {
  if (y < 0) return -1;
  return std::max(GetTopIndex(), 0) + y / std::max(m_rowHeight, 1);
}

// Sets week, line and state independently. The line is kept even when the pointer misses the bar,
// which lets a double click or right click on the subject column find its record.
void CYearPlanSummaryChart::HitTest(CPoint point) {
  m_hitState = kNothing;
  m_hitLine = -1;
  m_hitWeek = LocalScale().WeekAt(point.x);
  int line = LineAt(point.y);
  if (RecordOfLine(line) == 0) return;
  m_hitLine = line;
  RECT bar = BarOfLine(line);
  if (!PtInRect(&bar, point)) return;
  m_hitState = kBody;
  if (point.x == bar.left) m_hitState = kLeftEdge;
  // Each edge is a single pixel; bar.right itself is already outside the bar.
  if (point.x == bar.right - 1) m_hitState = kRightEdge;
}

void CYearPlanSummaryChart::OnMouseMove(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || m_grid == nullptr) return;
  SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_ARROW)));
  if (GetCapture() != this) {
    HitTest(point);
    return;
  }
  // During a drag only the week follows the pointer. Line and state stay as they were at the
  // press, so passing over other lines does not change the record being dragged.
  m_hitWeek = LocalScale().WeekAt(point.x);
  if (m_hitState == kNothing || m_hitWeek < 0) return;
  RECT bar = BarOfLine(m_hitLine);
  SummaryScale scale = LocalScale();
  // The half pixel rounds away from zero before int truncates: at 17.5 pixels a week, one week on
  // gives 18 and one week back gives -18.
  int shift = int((m_hitWeek - m_clickedWeek) * scale.WeekWidth() + (m_hitWeek >= m_clickedWeek ? 0.5f : -0.5f));
  int width = bar.right - bar.left;
  // Keeps the whole frame on the scale. The max guards against an upper bound below the lower one
  // if the bar is as wide as the scale or wider.
  int left = std::clamp(int(bar.left) + shift, scale.WeekX(0), std::max(scale.WeekX(scale.Weeks()) - width, scale.WeekX(0)));
  m_frame = RECT{left, bar.top, left + width, bar.bottom};
  m_frameShown = true;
  Invalidate();
  if (m_hitState == kBody) ::SendMessageA(ModuleFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
}

void CYearPlanSummaryChart::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || m_grid == nullptr) return;
  HitTest(point);
  // A press off the scale takes no capture, so neither a drag nor a drop can follow from it.
  if (m_hitWeek < 0) return;
  const PlanMonth& month = m_grid->Months()[size_t(m_hitWeek / 4)];
  SchedApp().SetCurrentDate(DayStart(month.year, month.month, LocalScale().WeekFirstDay(m_hitWeek)));
  m_grid->ShowWeek(m_hitWeek);
  SetFocus();
  SetCapture();
  m_clickedWeek = m_hitWeek;
  RECT bar = BarOfLine(m_hitLine);
  // The week in which the visible bar begins, read two pixels inside its left edge. Drop adds the
  // weeks dragged to it, so a long bar may be gripped anywhere. For a bar begun before the first
  // month shown it is week 0.
  m_grabWeek = m_hitState != kNothing ? LocalScale().WeekAt(bar.left + 2) : -1;
  if (m_hitState != kNothing) {
    m_frame = bar;
    m_frameShown = true;
    Invalidate();
  }
}

void CYearPlanSummaryChart::OnLButtonUp(UINT flags, CPoint point) {
  // Without the capture there was no press here, or the drag was ended by the loss of focus, and
  // nothing is dropped.
  if ((flags & MK_SHIFT) != 0 || GetCapture() != this) return;
  ReleaseCapture();
  m_frameShown = false;
  Invalidate();
  if (m_grid == nullptr) return;
  if (m_hitState == kNothing) {
    if (m_clickedWeek >= 0) {
      const PlanMonth& month = m_grid->Months()[size_t(m_clickedWeek / 4)];
      SchedApp().SetCurrentDate(DayStart(month.year, month.month, LocalScale().WeekFirstDay(m_clickedWeek)));
    }
    return;
  }
  Drop(point);
  if (IsWindowVisible()) SetFocus();
}

// Ends a press on a bar as a throw, a click or a move. The state is not consulted, so a bar
// gripped by its edge moves as a whole and keeps its length.
void CYearPlanSummaryChart::Drop(CPoint point) {
  CMainWnd* frame = SchedApp().Frame();
  HGLOBAL record = RecordOfLine(m_hitLine);
  if (frame == nullptr || record == 0) return;
  // The key is copied out at the start; from here on the record is named to the frame by key and
  // not by its handle.
  const RecKey key = KeyOfBlock(record);
  // Asked before the client test, so that a release outside the chart can still reach the trash.
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    frame->ThrowRecordAway(kPeriodScheduleType, key);
    return;
  }
  RECT client;
  GetClientRect(&client);
  if (!PtInRect(&client, point)) return;
  int week = LocalScale().WeekAt(point.x);
  // Measured from the week pressed, so that a press and release on any week of a long bar is
  // a click and not a move to that week.
  if (week < 0 || week == m_clickedWeek) {
    CWaitCursor wait;
    if (GetKeyState(VK_MENU) < 0) frame->ToggleRecordMark(kPeriodScheduleType, key);
    SetSel(-1, FALSE);
    // Lines are compared by key, so each line showing this record is selected, wherever it stands
    // after the mark was toggled.
    for (int line = 0; line < m_recordCount; ++line) {
      if (SameKey(KeyOfBlock(RecordOfLine(line)), key)) SetSel(line, TRUE);
    }
    Invalidate();
    return;
  }
  int32_t start = 0;
  int32_t end = 0;
  if (!PeriodDays(record, &start, &end)) return;
  CalendarDate startDate = DateOfDayNumber(start);
  // A bar beginning in week 5, pressed in week 7 and released in week 9 goes to week 7. Without a
  // known starting week it goes to the week under the pointer.
  int target = m_grabWeek + (week - m_clickedWeek);
  if (m_grabWeek < 0) target = week;
  const PlanMonths& months = m_grid->Months();
  // Rounds down for targets before the first month too: -1 gives one month back and week 3 there,
  // while plain division would give month 0 and week -1.
  int monthsOn = target >= 0 ? target / 4 : -((3 - target) / 4);
  int monthIndex = months[0].year * 12 + months[0].month - 1 + monthsOn;
  int weekInMonth = target - 4 * monthsOn;
  // Keeps the place within the week: a start on the 17th has offset 2, so dropped on a month's
  // second week it becomes 8 + 2, the 10th. The end follows at the same distance in days.
  int32_t newStart = DayNumberOf(monthIndex / 12, monthIndex % 12 + 1, 7 * weekInMonth + 1) + DayOffsetInWeek(startDate.day);
  int32_t newEnd = newStart + (end - start);
  CalendarDate first = DateOfDayNumber(newStart);
  RecordDate last = RecordDateOfDayNumber(newEnd);
  BOOL copy = GetKeyState(VK_CONTROL) < 0 ? TRUE : FALSE;
  // When the frame reports failure, the current date stays where it was.
  if (!frame->MoveRecordToDate(kPeriodScheduleType, key, DayStart(first.year, first.month, first.day), copy, nullptr,
                               nullptr, &last)) {
    return;
  }
  // The current date goes to the end that leads the movement: the new first day when moved back,
  // otherwise the new last day.
  CalendarDate current = DateOfDayNumber(newStart < start ? newStart : newEnd);
  SchedApp().SetCurrentDate(DayStart(current.year, current.month, current.day));
}

void CYearPlanSummaryChart::OnLButtonDblClk(UINT, CPoint point) {
  HitTest(point);
  if (m_grid == nullptr) return;
  HGLOBAL record = RecordOfLine(m_hitLine);
  // The subject column counts as part of the record here, though it lies left of the scale and
  // gives no week.
  if (record != 0 && (m_hitState != kNothing || point.x < LocalScale().Left())) {
    OpenEntryDialog({kPeriodItem, record, CTime(), CTime()});
    return;
  }
  if (m_hitWeek < 0) return;
  const PlanMonth& month = m_grid->Months()[size_t(m_hitWeek / 4)];
  SummaryScale scale = LocalScale();
  // On a free place the new entry is offered the whole week clicked, which for a fourth week runs
  // from the 22nd to the month's end.
  OpenEntryDialog({kPeriodItem, 0, DayStart(month.year, month.month, scale.WeekFirstDay(m_hitWeek)),
                   DayStart(month.year, month.month, scale.WeekLastDay(m_hitWeek))});
}

void CYearPlanSummaryChart::OnRButtonDown(UINT, CPoint point) {
  HitTest(point);
  HGLOBAL record = RecordOfLine(m_hitLine);
  if (record != 0 && (m_hitState != kNothing || point.x < LocalScale().Left())) {
    // Tells whether the clicked line is selected just for the building of this menu, then goes
    // back to 1.
    MenuTargetSelected = GetSel(m_hitLine) > 0 ? 1 : 0;
    BuildItemDetailMenu(kPeriodItem, record, this);
    MenuTargetSelected = 1;
    return;
  }
  BuildViewMenu(kPeriodItem, this);
}

// Default is not called, so the list box's own keys, such as the arrows, do not move the
// selection.
void CYearPlanSummaryChart::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_INSERT) ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_ENTRY_NEW, 0);
  if (key == VK_DELETE) ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, 0);
}

void CYearPlanSummaryChart::OnKillFocus(CWnd* next) {
  Default();
  // Read before the release, since afterwards GetCapture could no longer tell that a drag was
  // under way. The marked week is cleared only if there was no drag and the focus goes to a window
  // other than the grid.
  bool captured = GetCapture() == this;
  if (captured) ReleaseCapture();
  if (m_grid != nullptr && !captured && (next == nullptr || next->m_hWnd != m_grid->m_hWnd)) m_grid->ShowWeek(-1);
}
