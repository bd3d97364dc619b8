#include "schedule/week/calendar_view.h"

#include <algorithm>

#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "util/records/entry_records.h"
#include "schedule/view/live_links.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/view_fonts.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/view_messages.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/week/module_frame.h"
#include "schedule/week/day_marks.h"

namespace {

constexpr UINT kNewScheduleCommand = 32823;
constexpr int kPeriodKind = 2;
constexpr int kScheduleKind = 1;
constexpr int kViewMenuKind = 1;

bool InCalendar(CTime date) { return date.GetYear() >= 1988 && date.GetYear() <= 2031; }

int DayNumber(CTime date) { return int((date.GetTime() + 12 * 3600) / 86400); }

int DayNumberOfRecord(const RecordDate& date) { return DayNumber(DayStart(date.year, date.month, date.day)); }

}  // namespace

BEGIN_MESSAGE_MAP(CCalendarView, CRecordBlockList)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_CELL_GETDATE, OnCellGetDate)
END_MESSAGE_MAP()

void CCalendarView::CreatePanes() {
  for (int cell = 0; cell < PaneCount(); ++cell) {
    CDayListPane* pane = PaneIn(cell);
    if (pane->m_hWnd == 0) pane->Create(kDayListPaneStyle, CRect(0, 0, 0, 0), this, UINT(cell + 1));
  }
}

void CCalendarView::DestroyPanes() {
  for (int cell = 0; cell < PaneCount(); ++cell) {
    if (PaneIn(cell)->m_hWnd != 0) PaneIn(cell)->DestroyWindow();
  }
}

LRESULT CCalendarView::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (IsWindowVisible() && (panel == nullptr || panel->IsWindowVisible())) Reload();
  return 0;
}

void CCalendarView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  CRect client;
  GetClientRect(&client);
  if (m_ready && client.Width() > 0 && client.Height() > 0) {
    Paint(dc, client.Width(), client.Height());
    PaintCursor(dc);
  }
  EndPaint(m_hWnd, &paint);
}

void CCalendarView::MeasureRows() {
  HDC dc = ::GetDC(m_hWnd);
  HFONT heading = CreateViewFont(ViewFont::kHeading);
  HFONT list = CreateViewFont(ViewFont::kList);
  m_headingHeight = ViewFontHeight(dc, heading);
  m_rowHeight = ViewFontHeight(dc, list);
  DeleteObject(heading);
  DeleteObject(list);
  ::ReleaseDC(m_hWnd, dc);
}

void CCalendarView::LoadPeriodSchedules(CTime first, CTime last, CLiveLinks* links) {
  CRecordListLoader loader;
  loader.LoadPeriodSchedules(this, first, last);
  loader.MarkLinkedLines(this, links);
}

void CCalendarView::PlaceBars(BarRows* bars, int cells) {
  int first = DayNumber(DateOfCell(0));
  for (int line = 0; line < GetCount();) {
    HGLOBAL block = HGLOBAL(GetItemData(line));
    const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
    int row = -1;
    if (period != nullptr && GlobalSize(block) >= sizeof(PeriodScheduleRecord)) {
      int from = DayNumberOfRecord(period->startDate) - first;
      int to = DayNumberOfRecord(period->endDate) - first;
      row = bars->Place(std::max(from, 0), std::min(to, cells - 1), uintptr_t(block));
    }
    GlobalUnlock(block);
    if (row < 0) DeleteString(UINT(line));
    else ++line;
  }
}

bool CCalendarView::SpanOf(HGLOBAL block, DaySpan* span) const {
  if (block == 0 || GlobalSize(block) < sizeof(PeriodScheduleRecord)) return false;
  const auto* period = static_cast<const PeriodScheduleRecord*>(GlobalLock(block));
  int first = DayNumber(DateOfCell(0));
  span->first = DayNumberOfRecord(period->startDate) - first;
  span->last = DayNumberOfRecord(period->endDate) - first;
  GlobalUnlock(block);
  return true;
}

int CCalendarView::ItemOfBar(HGLOBAL block) const {
  for (int item = 0; item < GetCount(); ++item) {
    if (HGLOBAL(GetItemData(item)) == block) return item;
  }
  return -1;
}

CalendarHit CCalendarView::HitAt(CPoint point) const {
  return HitTestCalendar(CellLayout(), point, [this](int cell, int row, DaySpan* span) {
    return SpanOf(BarIn(cell, row), span);
  });
}

void CCalendarView::DrawDrag() const {
  CalendarLayout layout = CellLayout();
  HDC dc = ::GetDC(m_hWnd);
  for (int cell = std::max(m_dragged.first, 0); cell <= std::min(m_dragged.last, layout.cells - 1); ++cell) {
    RECT box = layout.rects[cell];
    if (m_press.kind != kHitDay) {
      box.top += layout.barTop + m_press.row * layout.rowHeight;
      box.bottom = box.top + layout.rowHeight;
    }
    DrawFocusRect(dc, &box);
  }
  ::ReleaseDC(m_hWnd, dc);
}

void CCalendarView::Select(int anchor, int pointer) {
  m_anchor = anchor;
  m_pointer = pointer;
  m_selection = {std::min(anchor, pointer), std::max(anchor, pointer)};
  SchedApp().SetCurrentDate(DateOfCell(pointer));
  Invalidate();
}

void CCalendarView::PaintCursor(HDC dc) const {
  if (::GetFocus() != m_hWnd || m_anchor < 0 || m_anchor >= CellLayout().cells) return;
  RECT band = CursorBand(m_pointer >= 0 ? m_pointer : m_anchor);
  InvertRect(dc, &band);
  DrawFocusRect(dc, &band);
}

void CCalendarView::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd || !m_dragging) {
    CalendarHit hit = HitAt(point);
    bool edge = hit.kind == kHitBarStart || hit.kind == kHitBarEnd;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(edge ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  int cell = CellAt(CellLayout(), point);
  if (m_press.kind == kHitBar) ::SendMessageA(ModuleFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
  if (cell < 0 || cell == m_pointer) return;
  DrawDrag();
  m_pointer = cell;
  SchedApp().SetCurrentDate(DateOfCell(cell));
  m_dragged = DraggedSpan(m_press.kind, m_press.cell, cell, m_press.bar);
  DrawDrag();
}

bool CCalendarView::PickUpStamp(int cell, CPoint point) {
  const StampEntry* stamps = StampsOf(cell);
  if (stamps == nullptr) return false;
  for (int slot = 0; slot < kStampSlots; ++slot) {
    RECT square = StampSquare(cell, slot);
    if (IsEmptySlot(stamps[slot]) || !PtInRect(&square, point)) continue;
    // The pop-up has the icon size and stands at the square's outer corner.
    const int side = GetSystemMetrics(SM_CXICON);
    RECT popup = {square.right - side, StampsAtBottom() ? square.bottom - side : square.top, square.right,
                  StampsAtBottom() ? square.bottom : square.top + side};
    ClientToScreen(&popup);
    m_stamp = stamps[slot];
    m_stampDate = DateOfCell(cell);
    m_stampPopup.SetStamp(&m_stamp, &m_stampDate, slot);
    m_stampPopup.StartDrag(this, popup);
    return true;
  }
  return false;
}

void CCalendarView::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  CalendarHit hit = HitAt(point);
  if (hit.kind == kHitOutside || !InCalendar(DateOfCell(hit.cell))) return;
  if (hit.kind == kHitDay && PickUpStamp(hit.cell, point)) return;
  SetCapture();
  SetFocus();
  m_press = hit;
  m_dragging = true;
  m_row = hit.kind == kHitDay ? -1 : hit.row;
  Select(hit.cell, hit.cell);
  m_dragged = hit.kind == kHitDay ? DaySpan{hit.cell, hit.cell} : hit.bar;
  UpdateWindow();
  DrawDrag();
  if (hit.kind == kHitBarStart || hit.kind == kHitBarEnd) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
}

void CCalendarView::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd || !m_dragging) return;
  DrawDrag();
  m_dragging = false;
  ReleaseCapture();
  ::SetFocus(ModuleFrameWindow());
  if (m_press.kind == kHitDay) {
    m_selection = m_dragged;
    if (m_pointer != m_press.cell) {
      OpenEntryDialog({kPeriodKind, 0, DateOfCell(m_selection.first), DateOfCell(m_selection.last)});
    }
  } else {
    DropBar(flags, point);
  }
  if (::IsWindow(m_hWnd)) SetFocus();
}

void CCalendarView::DropBar(UINT flags, CPoint point) {
  CMainWnd* module = SchedApp().Frame();
  HGLOBAL block = BarIn(m_press.cell, m_press.row);
  if (module == nullptr || block == 0 || GlobalSize(block) < sizeof(PeriodScheduleRecord)) return;
  RecKey key = static_cast<const PeriodScheduleRecord*>(GlobalLock(block))->key;
  GlobalUnlock(block);
  if (::SendMessageA(ModuleFrameWindow(), WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    module->ThrowRecordAway(kPeriodScheduleType, key);
    return;
  }
  RECT client;
  GetClientRect(&client);
  if (!PtInRect(&client, point)) return;
  CTime start = AddDays(DateOfCell(0), m_dragged.first);
  CTime end = AddDays(DateOfCell(0), m_dragged.last);
  if (!InCalendar(start) || !InCalendar(end)) return;
  if (m_pointer == m_press.cell) {
    if (GetKeyState(VK_MENU) < 0) {
      module->ToggleRecordMark(kPeriodScheduleType, key);
      return;
    }
    SetCurSel(ItemOfBar(block));
    Invalidate();
    return;
  }
  BOOL copy = (flags & MK_CONTROL) != 0 ? TRUE : FALSE;
  if (m_press.kind == kHitBar) {
    module->MoveRecordToDate(kPeriodScheduleType, key, start, copy);
  } else {
    RecordDate last{uint16_t(end.GetYear()), uint16_t(end.GetMonth()), uint16_t(end.GetDay())};
    module->MoveRecordToDate(kPeriodScheduleType, key, start, copy, nullptr, nullptr, &last);
  }
}

void CCalendarView::OnLButtonDblClk(UINT, CPoint point) {
  CalendarHit hit = HitAt(point);
  if (hit.kind == kHitOutside) return;
  if (hit.kind != kHitDay) {
    OpenEntryDialog({kPeriodKind, BarIn(hit.cell, hit.row), {}, {}});
    return;
  }
  DaySpan days = m_selection.first >= 0 ? m_selection : DaySpan{hit.cell, hit.cell};
  OpenEntryDialog({kScheduleKind, 0, DateOfCell(days.first), DateOfCell(days.last)});
}

void CCalendarView::OnRButtonDown(UINT flags, CPoint point) {
  CalendarHit hit = HitAt(point);
  if (hit.kind != kHitOutside && InCalendar(DateOfCell(hit.cell))) {
    SetFocus();
    m_row = hit.kind == kHitDay ? -1 : hit.row;
    Select(hit.cell, hit.cell);
  }
  (void)flags;
  if (hit.kind == kHitOutside) {
    BuildViewMenu(kViewMenuKind, this);
  } else if (hit.kind == kHitDay) {
    CDayListPane* pane = PaneIn(hit.cell);
    if (pane != nullptr && pane->m_hWnd != 0) BuildItemTimeMenu(pane, nullptr);
    else BuildViewMenu(kViewMenuKind, this);
  } else {
    HGLOBAL block = BarIn(hit.cell, hit.row);
    int item = ItemOfBar(block);
    MenuTargetSelected = item >= 0 && GetCurSel() == item ? 1 : 0;
    BuildItemDetailMenu(kPeriodKind, block, this);
    MenuTargetSelected = 1;
  }
}

void CCalendarView::OnKeyDown(UINT key, UINT, UINT) {
  if (::GetCapture() == m_hWnd) return;
  if (key == VK_INSERT || key == VK_DELETE) {
    ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, key == VK_INSERT ? kNewScheduleCommand : ID_EDIT_DELETE_RECORD, 0);
    return;
  }
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return;
  int from = m_pointer >= 0 ? m_pointer : m_anchor;
  if (from < 0) return;
  int to = KeyStep(from, key);
  if (to < 0 || to >= CellLayout().cells || !InCalendar(DateOfCell(to))) return;
  m_row = -1;
  if (GetKeyState(VK_SHIFT) < 0) Select(m_anchor, to);
  else Select(to, to);
}

void CCalendarView::OnKeyUp(UINT key, UINT, UINT) {
  // Shift let go after a range was chosen with the keys enters a period schedule over it.
  if (key != VK_SHIFT || m_anchor < 0 || m_pointer < 0 || m_anchor == m_pointer) return;
  DaySpan days = m_selection;
  Select(m_pointer, m_pointer);
  OpenEntryDialog({kPeriodKind, 0, DateOfCell(days.first), DateOfCell(days.last)});
}

void CCalendarView::OnSetFocus(CWnd*) {
  Default();
  CTime current = SchedApp().GetCurrentDate();
  for (int cell = 0; cell < CellLayout().cells; ++cell) {
    if (DateOfCell(cell).GetTime() == current.GetTime()) {
      m_anchor = m_pointer = cell;
      m_selection = {cell, cell};
    }
  }
  m_row = -1;
  Invalidate();
}

void CCalendarView::OnKillFocus(CWnd*) {
  Default();
  if (::GetCapture() == m_hWnd && !m_dragging) ReleaseCapture();
  Invalidate();
}

LRESULT CCalendarView::OnCellGetDate(WPARAM, LPARAM lParam) {
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(&point);
  int cell = CellAt(CellLayout(), point);
  if (cell < 0 || lParam == 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = DateOfCell(cell).GetTime();
  return 1;
}
