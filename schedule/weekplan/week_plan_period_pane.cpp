#include "schedule/weekplan/week_plan_period_pane.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/live_links.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/view_fonts.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/day_marks.h"
#include "schedule/week/period_bar.h"
#include "util/paint/buffered_paint.h"
#include "util/records/entry_records.h"

namespace {

constexpr UINT kSet3dLook = 0x0408;

int DaysFrom(CTime weekStart, const RecordDate& date) {
  return DayNumberOf(date) - DayNumberOf(weekStart.GetYear(), weekStart.GetMonth(), weekStart.GetDay());
}

RecKey KeyOfRecord(HGLOBAL record) {
  LockedBlock block(record);
  RecKey key{};
  if (block.size() >= sizeof key) std::memcpy(&key, block.data(), sizeof key);
  return key;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWeekPlanPeriodPane, CRecordBlockList)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_MESSAGE(WM_CELL_GETDATE, OnGetDate)
  ON_COMMAND(kWeekPlannerView, OnLoadCommand)
  ON_COMMAND(kTodayCommand, OnLoadCommand)
  ON_COMMAND(kShowPeriodsCommand, OnLoadCommand)
  ON_COMMAND(kGroupDataCommand, OnLoadCommand)
  ON_COMMAND_RANGE(kPreviousWeek, kPreviousYear, OnLoadRange)
  ON_COMMAND_RANGE(kNextWeek, kNextYear, OnLoadRange)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnLoadRange)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnLoadRange)
END_MESSAGE_MAP()

void CWeekPlanPeriodPane::Attach() {
  // The items are the records that got a row; they are never drawn as lines.
  SendMessage(LB_SETCOLUMNWIDTH, 1);
  SetItemHeight(0, 1);
  m_ruler = WeekPlanRulerWidth();
}

WeekPlanColumns CWeekPlanPeriodPane::Columns() const {
  RECT client;
  GetClientRect(&client);
  return WeekPlanColumns(client.right, m_ruler, false);
}

int CWeekPlanPeriodPane::RowsShown() const {
  RECT client;
  GetClientRect(&client);
  return std::clamp(int(client.bottom) / std::max(m_rowHeight, 1), 0, BarRows::kRows);
}

void CWeekPlanPeriodPane::Load() {
  if (!::IsWindow(m_panes[0].m_hWnd)) {
    for (int day = 0; day < kWeekDays; ++day) m_panes[day].Create(kDayListPaneStyle, CRect(0, 0, 0, 0), this, UINT(day + 1));
    if (CWnd* panel = GetParent(); panel != nullptr && SchedApp().Frame() != nullptr) {
      ::SendMessageA(SchedApp().Frame()->m_hWnd, kSet3dLook, WPARAM(panel->m_hWnd), 0);
    }
  }
  m_loaded = true;
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime start = WeekStartOf(SchedApp().GetCurrentDate(), prefs != nullptr ? prefs->bytes178[0] : 0);
  CLiveLinks links;  // asked once for the day panes and the bars
  {
    DaySchedules schedules(start, kWeekDays);
    for (int day = 0; day < kWeekDays; ++day) {
      m_dates[day] = AddDays(start, day);
      m_panes[day].m_date = m_dates[day];
      m_panes[day].Reload(&schedules, &links);
    }
  }
  m_bars.Reset(kWeekDays);
  ResetContent();
  bool shown = prefs != nullptr && prefs->longs118[1] != 0;
  if (shown) {
    CRecordListLoader loader;
    loader.LoadPeriodSchedules(this, m_dates[0], m_dates[6]);
    // In sort-key order each record takes the lowest row free on every day of its span.
    for (int i = 0; i < GetCount();) {
      HGLOBAL record = HGLOBAL(GetItemData(i));
      int first = 0;
      int last = -1;
      {
        LockedBlock block(record);
        if (const auto* period = block.As<PeriodScheduleRecord>()) {
          first = std::max(0, DaysFrom(start, period->startDate));
          last = std::min(kWeekDays - 1, DaysFrom(start, period->endDate));
        }
      }
      if (last < first || m_bars.Place(first, last, uintptr_t(record)) < 0) {
        DeleteString(UINT(i));  // frees the copy: the record has no row this week
        continue;
      }
      ++i;
    }
    loader.MarkLinkedLines(this, &links);
  }
  LayOut();
  Invalidate();
}

void CWeekPlanPeriodPane::LayOut() {
  CDC* dc = GetDC();
  if (dc != nullptr) {
    HFONT font = CreateViewFont(ViewFont::kList);
    m_rowHeight = ViewFontHeight(dc->m_hDC, font);
    DeleteObject(font);
    ReleaseDC(dc);
  }
  RECT client;
  GetClientRect(&client);
  EnableWindow(client.right > 0 && client.bottom > 0);
  WeekPlanColumns columns = Columns();
  for (int day = 0; day < kWeekDays; ++day) {
    if (!::IsWindow(m_panes[day].m_hWnd)) continue;
    RECT box = columns.Day(day, 0, client.bottom);
    int lowest = m_bars.HighestTaken(day, BarRows::kRows);
    int top = std::min<int>(box.top + (lowest + 1) * m_rowHeight, client.bottom);
    m_panes[day].MoveWindow(box.left, top, std::max<int>(box.right - box.left, 0), std::max<int>(client.bottom - top, 0));
  }
}

void CWeekPlanPeriodPane::OnSize(UINT, int, int) {
  Default();
  LayOut();
}

LRESULT CWeekPlanPeriodPane::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (panel == nullptr || !panel->IsWindowVisible() || !IsWindowVisible()) return 0;
  panel->SetRedraw(FALSE);
  Load();
  panel->SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}

LRESULT CWeekPlanPeriodPane::OnGetDate(WPARAM, LPARAM lParam) {
  if (lParam == 0 || !m_loaded) return 0;
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  int day = Columns().DayAt(cursor.x);
  if (day < 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = m_dates[day].GetTime();
  return 1;
}

void CWeekPlanPeriodPane::OnPaint() {
  BufferedPaint paint(m_hWnd);
  const RECT& client = paint.client();
  if (!m_loaded || paint.empty()) {
    return;
  }
  HDC dc = paint.Begin();
  WeekPlanColumns columns = Columns();
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (int day = 0; day < kWeekDays; ++day) {
    RECT box = columns.Day(day, 0, client.bottom);
    MoveToEx(dc, box.right, 0, nullptr);
    LineTo(dc, box.right, client.bottom);
  }
  MoveToEx(dc, m_ruler - 1, 0, nullptr);
  LineTo(dc, m_ruler - 1, client.bottom);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  HGLOBAL selected = 0;
  int first = -1;
  if (GetSelItems(1, &first) == 1 && first >= 0) selected = HGLOBAL(GetItemData(first));
  HFONT font = CreateViewFont(ViewFont::kList);
  int rows = RowsShown();
  for (int row = 0; row < rows; ++row) {
    for (int day = 0; day < kWeekDays;) {
      HGLOBAL record = BarAt(day, row);
      if (record == 0) {
        ++day;
        continue;
      }
      int last = day;
      while (last + 1 < kWeekDays && BarAt(last + 1, row) == record) ++last;
      RECT bar = {columns.Day(day, 0, 0).left, row * m_rowHeight, columns.Day(last, 0, 0).right, (row + 1) * m_rowHeight};
      PaintPeriodBar(dc, bar, record, font, record == selected);
      day = last + 1;
    }
  }
  DeleteObject(font);
}

void CWeekPlanPeriodPane::HitTest(CPoint point) {
  m_hitState = kNothing;
  WeekPlanColumns columns = Columns();
  int day = columns.DayAt(point.x);
  if (day < 0 || !m_loaded) return;
  m_hitDay = day;
  m_hitRow = m_rowHeight > 0 ? int(point.y) / m_rowHeight : -1;
  if (point.y < 0 || m_hitRow >= RowsShown()) return;
  HGLOBAL record = BarAt(day, m_hitRow);
  if (record == 0) return;
  {
    LockedBlock block(record);
    const auto* period = block.As<PeriodScheduleRecord>();
    if (period == nullptr) return;
    m_barStart = DaysFrom(m_dates[0], period->startDate);
    m_barEnd = DaysFrom(m_dates[0], period->endDate);
  }
  m_hitState = kBody;
  RECT box = columns.Day(day, 0, 0);
  if (m_barStart == day && point.x == box.left) m_hitState = kLeftEdge;
  if (m_barEnd == day && point.x == box.right - 1) m_hitState = kRightEdge;
}

RECT CWeekPlanPeriodPane::DragFrame() const {
  WeekPlanColumns columns = Columns();
  return RECT{columns.Day(std::max(0, m_dragStart), 0, 0).left, m_dragRow * m_rowHeight,
              columns.Day(std::min(kWeekDays - 1, m_dragEnd), 0, 0).right, (m_dragRow + 1) * m_rowHeight};
}

void CWeekPlanPeriodPane::DrawDragFrame() {
  RECT frame = DragFrame();
  HDC dc = ::GetDC(m_hWnd);
  if (dc == 0) return;
  ::DrawFocusRect(dc, &frame);
  ::ReleaseDC(m_hWnd, dc);
  m_frameShown = !m_frameShown;
}

void CWeekPlanPeriodPane::OnMouseMove(UINT, CPoint point) {
  if (GetCapture() != this) {
    HitTest(point);
    bool edge = m_hitState == kLeftEdge || m_hitState == kRightEdge;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(edge ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  int day = Columns().DayAt(point.x);
  if (day < 0) return;
  if (m_frameShown) DrawDragFrame();
  SchedApp().SetCurrentDate(m_dates[day]);
  switch (m_hitState) {
    case kBody:
      m_dragStart = m_barStart + day - m_grabDay;
      m_dragEnd = m_barEnd + day - m_grabDay;
      break;
    case kLeftEdge: m_dragStart = std::min(day, m_dragEnd); break;
    case kRightEdge: m_dragEnd = std::max(day, m_dragStart); break;
    default: break;
  }
  DrawDragFrame();
  if (m_hitState == kBody && SchedApp().Frame() != nullptr) {
    ::SendMessageA(SchedApp().Frame()->m_hWnd, WM_MAIN_TRASHHITTEST, 1, 0);
  }
}

void CWeekPlanPeriodPane::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  HitTest(point);
  SetCapture();
  if (m_hitState == kNothing) {
    ReleaseCapture();
    return;
  }
  SchedApp().SetCurrentDate(m_dates[m_hitDay]);
  m_grabDay = m_hitDay;
  m_dragRow = m_hitRow;
  m_dragStart = m_barStart;
  m_dragEnd = m_barEnd;
  if (m_hitState != kBody) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
  m_frameShown = false;
  DrawDragFrame();
  SetFocus();
}

void CWeekPlanPeriodPane::OnLButtonUp(UINT flags, CPoint point) {
  if (GetCapture() != this || (flags & MK_SHIFT) != 0) return;
  ReleaseCapture();
  if (m_frameShown) DrawDragFrame();
  if (m_hitState == kNothing) return;
  Drop(point);
}

void CWeekPlanPeriodPane::Drop(CPoint point) {
  CMainWnd* frame = SchedApp().Frame();
  HGLOBAL record = BarAt(m_grabDay, m_dragRow);
  if (frame == nullptr || record == 0) return;
  RecKey key = KeyOfRecord(record);
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    frame->ThrowRecordAway(kPeriodScheduleType, key);
    return;
  }
  RECT client;
  GetClientRect(&client);
  if (!PtInRect(&client, point)) return;
  CTime from = AddDays(m_dates[0], m_dragStart);
  CTime to = AddDays(m_dates[0], m_dragEnd);
  if (!IsScheduleYear(from.GetYear()) || !IsScheduleYear(to.GetYear())) return;
  int day = Columns().DayAt(point.x);
  if (day == m_grabDay || day < 0) {
    if (GetKeyState(VK_MENU) < 0) frame->ToggleRecordMark(kPeriodScheduleType, key);
    // Found anew: a mark flipped on the way has loaded the pane again.
    HGLOBAL shown = BarAt(m_grabDay, m_dragRow);
    SetSel(-1, FALSE);
    for (int i = 0; i < GetCount(); ++i) {
      if (HGLOBAL(GetItemData(i)) == shown) SetSel(i, TRUE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return;
  }
  RecordDate last = {uint16_t(to.GetYear()), uint16_t(to.GetMonth()), uint16_t(to.GetDay())};
  frame->MoveRecordToDate(kPeriodScheduleType, key, from, GetKeyState(VK_CONTROL) < 0 ? TRUE : FALSE, nullptr, nullptr,
                          &last);
}

void CWeekPlanPeriodPane::OnLButtonDblClk(UINT, CPoint point) {
  HitTest(point);
  if (m_hitState == kNothing) return;
  OpenEntryDialog({kPeriodItem, BarAt(m_hitDay, m_hitRow), CTime(), CTime()});
}

void CWeekPlanPeriodPane::OnRButtonDown(UINT, CPoint point) {
  HitTest(point);
  if (m_hitState == kNothing) {
    BuildViewMenu(kScheduleItem, this);
    return;
  }
  HGLOBAL record = BarAt(m_hitDay, m_hitRow);
  MenuTargetSelected = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (HGLOBAL(GetItemData(i)) == record) MenuTargetSelected = GetSel(i) > 0 ? 1 : 0;
  }
  BuildItemDetailMenu(kPeriodItem, record, this);
  MenuTargetSelected = 1;
}
