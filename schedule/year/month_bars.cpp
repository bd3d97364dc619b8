#include "schedule/year/month_bars.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"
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

constexpr char kRowLine[] = "2";
constexpr char kFillerLine[] = "9";

bool PeriodDays(HGLOBAL record, int32_t* start, int32_t* end) {
  LockedBlock block(record);
  const auto* period = block.As<PeriodScheduleRecord>();
  if (period == nullptr) return false;
  *start = DayNumberOf(period->startDate);
  *end = DayNumberOf(period->endDate);
  return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CYearPlanMonthBars, CListBox)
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
END_MESSAGE_MAP()

CYearPlanMonthBars::~CYearPlanMonthBars() { FreeRecords(); }

void CYearPlanMonthBars::FreeRecords() {
  for (HGLOBAL record : m_records) GlobalFree(record);
  m_records.clear();
}

void CYearPlanMonthBars::SetRowHeight(int height) {
  m_rowHeight = std::max(height, 14);
  if (::IsWindow(m_hWnd)) SetItemHeight(0, UINT(m_rowHeight));
}

void CYearPlanMonthBars::Load() {
  if (m_grid == nullptr || !::IsWindow(m_hWnd) || m_month.days == 0) return;
  // The rows hold handles into the records: the lines go before the records they name.
  ResetContent();
  FreeRecords();
  CRecordListLoader().LoadPeriodSchedules(this, DayStart(m_month.year, m_month.month, 1),
                                          DayStart(m_month.year, m_month.month, m_month.days));
  std::vector<HGLOBAL> loaded;
  for (int line = 0; line < GetCount(); ++line) {
    loaded.push_back(HGLOBAL(GetItemData(line)));
    SetItemData(line, 0);
  }
  Pack(loaded);
}

void CYearPlanMonthBars::LoadFrom(const std::vector<HGLOBAL>& records) {
  if (m_grid == nullptr || !::IsWindow(m_hWnd) || m_month.days == 0) return;
  ResetContent();
  FreeRecords();
  const int32_t first = DayNumberOf(m_month.year, m_month.month, 1);
  const int32_t last = first + m_month.days - 1;
  std::vector<HGLOBAL> copies;
  for (HGLOBAL record : records) {
    int32_t start = 0;
    int32_t end = 0;
    if (!PeriodDays(record, &start, &end) || end < first || start > last) continue;
    SIZE_T size = GlobalSize(record);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == 0) continue;
    std::memcpy(GlobalLock(copy), GlobalLock(record), size);
    GlobalUnlock(record);
    GlobalUnlock(copy);
    copies.push_back(copy);
  }
  Pack(copies);
}

void CYearPlanMonthBars::Pack(const std::vector<HGLOBAL>& records) {
  ResetContent();
  m_rows.Reset(m_month.days);
  m_rowsUsed = 0;
  m_hidden = 0;
  const int32_t first = DayNumberOf(m_month.year, m_month.month, 1);
  for (HGLOBAL record : records) {
    int32_t start = 0;
    int32_t end = 0;
    int row = -1;
    if (PeriodDays(record, &start, &end)) {
      row = m_rows.Place(std::max(0, start - first), std::min(m_month.days - 1, end - first), uintptr_t(record));
    }
    if (row < 0) {
      // No row free on all its days: the record stays in the file, the band only leaves it out.
      ++m_hidden;
      GlobalFree(record);
      continue;
    }
    m_records.push_back(record);
    m_rowsUsed = std::max(m_rowsUsed, row + 1);
  }
  m_loaded = true;
  FillRows();
  Invalidate();
}

int CYearPlanMonthBars::VisibleRows() const {
  RECT client;
  GetClientRect(&client);
  // Whole rows only: a filler reaching past the bottom would make the list scroll.
  return std::clamp(int(client.bottom) / std::max(m_rowHeight, 1), 1, kMonthBarRows);
}

void CYearPlanMonthBars::FillRows() {
  // The scroll bar coming or going resizes the list while it is filled.
  if (m_filling) return;
  m_filling = true;
  ResetContent();
  int visible = VisibleRows();
  m_filledRows = visible;
  const RecKey& selected = m_grid != nullptr ? m_grid->SelectedRecord() : RecKey{};
  for (int row = 0; row < std::max(m_rowsUsed, visible); ++row) {
    int line = AddString(row < m_rowsUsed ? kRowLine : kFillerLine);
    if (row >= m_rowsUsed) continue;
    // A row showing the selected record carries it, so that the record commands find it.
    for (int day = 0; day < m_month.days; ++day) {
      HGLOBAL record = BarAt(day, row);
      if (record != 0 && SameKey(KeyOfBlock(record), selected)) {
        SetItemData(line, DWORD_PTR(record));
        SetSel(line, TRUE);
        break;
      }
    }
  }
  SetItemHeight(0, UINT(m_rowHeight));
  m_filling = false;
}

void CYearPlanMonthBars::OnSize(UINT, int, int) {
  Default();
  if (m_loaded && VisibleRows() != m_filledRows) FillRows();
}

RECT CYearPlanMonthBars::DayColumn(int day) const {
  if (m_grid == nullptr) return RECT{};
  RECT cell = m_grid->DayCell(m_band, day + 1);
  if (IsRectEmpty(&cell)) return RECT{-1, -1, -1, -1};
  int shift = m_grid->LabelWidth() + 1;
  RECT client;
  GetClientRect(&client);
  return RECT{cell.left - shift, 0, cell.right - shift, client.bottom};
}

void CYearPlanMonthBars::OnPaint() {
  BufferedPaint paint(m_hWnd);
  const RECT& client = paint.client();
  if (m_grid == nullptr || paint.empty()) {
    return;
  }
  HDC dc = paint.Begin();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (int k = 0; k <= 37; ++k) {
    int x = k * m_grid->CellWidth() - 1;
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, client.bottom);
  }
  HFONT font = CreateViewFont(ViewFont::kList);
  const RecKey& selected = m_grid->SelectedRecord();
  const int top = std::max(GetTopIndex(), 0);
  const int32_t first = DayNumberOf(m_month.year, m_month.month, 1);
  for (int row = top; row < m_rowsUsed && (row - top) * m_rowHeight < client.bottom; ++row) {
    int y = (row - top) * m_rowHeight;
    for (int day = 0; day < m_month.days;) {
      HGLOBAL record = BarAt(day, row);
      if (record == 0) {
        ++day;
        continue;
      }
      int last = day;
      while (last + 1 < m_month.days && BarAt(last + 1, row) == record) ++last;
      int32_t start = 0;
      int32_t end = 0;
      PeriodDays(record, &start, &end);
      RECT from = DayColumn(day);
      RECT to = DayColumn(last);
      // A one-pixel gap before each record's first day keeps consecutive bars apart.
      RECT piece = {start == first + day ? from.left : from.left - 1, y, to.right - 1, y + m_rowHeight - 1};
      PaintPeriodBar(dc, piece, record, font, SameKey(KeyOfBlock(record), selected));
      MoveToEx(dc, piece.left, y + m_rowHeight - 1, nullptr);
      LineTo(dc, piece.right, y + m_rowHeight - 1);
      day = last + 1;
    }
  }
  if (m_grid->Dragging()) {
    // The frame of the bar being dragged, over the days of this band it would cover.
    int32_t from = std::max(m_grid->DragStart(), first);
    int32_t to = std::min(m_grid->DragEnd(), first + m_month.days - 1);
    int y = (m_grid->DragLine() - top) * m_rowHeight;
    if (from <= to) {
      RECT frame = {DayColumn(from - first).left, y, DayColumn(to - first).right, y + m_rowHeight};
      DrawFocusRect(dc, &frame);
    }
  }
  DeleteObject(font);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void CYearPlanMonthBars::HitTest(CPoint point) {
  m_hitState = kOutside;
  m_hitDay = -1;
  for (int day = 0; day < m_month.days && m_hitDay < 0; ++day) {
    RECT column = DayColumn(day);
    if (point.x >= column.left && point.x < column.right) m_hitDay = day;
  }
  if (m_hitDay < 0 || point.y < 0) return;
  m_hitRow = std::max(GetTopIndex(), 0) + int(point.y) / std::max(m_rowHeight, 1);
  m_hitState = kFreeDay;
  HGLOBAL record = BarAt(m_hitDay, m_hitRow);
  int32_t start = 0;
  int32_t end = 0;
  if (record == 0 || !PeriodDays(record, &start, &end)) return;
  m_hitState = kBody;
  const int32_t day = DayNumberOf(m_month.year, m_month.month, m_hitDay + 1);
  RECT column = DayColumn(m_hitDay);
  if (start == day && point.x <= column.left + 1) m_hitState = kLeftEdge;
  if (end == day && point.x >= column.right - 2) m_hitState = kRightEdge;
}

void CYearPlanMonthBars::OnMouseMove(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || m_grid == nullptr) return;
  if (GetCapture() != this) {
    HitTest(point);
    bool edge = m_hitState == kLeftEdge || m_hitState == kRightEdge;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(edge ? IDC_SIZEWE : IDC_ARROW)));
    return;
  }
  if (m_hitState != kBody && m_hitState != kLeftEdge && m_hitState != kRightEdge) return;
  POINT screen = point;
  ClientToScreen(&screen);
  m_grid->TrackBarDrag(screen);
  if (m_hitState == kBody) ::SendMessageA(ModuleFrameWindow(), WM_MAIN_TRASHHITTEST, 1, 0);
}

void CYearPlanMonthBars::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || m_grid == nullptr) return;
  HitTest(point);
  if (m_hitState == kOutside) return;
  m_grid->SelectDay(m_band, m_hitDay + 1);
  SetCapture();
  SetFocus();
  if (m_hitState == kFreeDay) return;
  HGLOBAL record = BarAt(m_hitDay, m_hitRow);
  int32_t start = 0;
  int32_t end = 0;
  PeriodDays(record, &start, &end);
  if (m_hitState != kBody) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZEWE)));
  m_grid->SelectRecord(KeyOfBlock(record));
  m_grid->BeginBarDrag(m_band, m_hitDay + 1, m_hitRow - std::max(GetTopIndex(), 0), start, end, m_hitState);
}

void CYearPlanMonthBars::OnLButtonUp(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0 || GetCapture() != this) return;
  ReleaseCapture();
  if (m_hitState == kBody || m_hitState == kLeftEdge || m_hitState == kRightEdge) Drop(point);
  if (m_grid != nullptr) m_grid->EndBarDrag();
  if (IsWindowVisible()) SetFocus();
}

void CYearPlanMonthBars::Drop(CPoint) {
  CMainWnd* frame = SchedApp().Frame();
  if (frame == nullptr || m_grid == nullptr || !m_grid->Dragging()) return;
  HGLOBAL record = BarAt(m_hitDay, m_hitRow);
  if (record == 0) return;
  const RecKey key = KeyOfBlock(record);
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    frame->ThrowRecordAway(kPeriodScheduleType, key);
    return;
  }
  if (m_grid->DragPointer() == m_grid->GrabDate()) {
    // Released where it was grabbed: a click, which selects (and with Alt marks) the record.
    if (GetKeyState(VK_MENU) < 0) frame->ToggleRecordMark(kPeriodScheduleType, key);
    m_grid->SelectRecord(key);
    for (int band = 0; band < kPlanBands; ++band) {
      CYearPlanMonthBars& bars = m_grid->Band(band);
      if (::IsWindow(bars.m_hWnd) && bars.m_loaded) bars.FillRows();
    }
    return;
  }
  CalendarDate start = DateOfDayNumber(m_grid->DragStart());
  RecordDate last = RecordDateOfDayNumber(m_grid->DragEnd());
  BOOL copy = GetKeyState(VK_CONTROL) < 0 ? TRUE : FALSE;
  frame->MoveRecordToDate(kPeriodScheduleType, key, DayStart(start.year, start.month, start.day), copy, nullptr, nullptr,
                          &last);
}

void CYearPlanMonthBars::OnLButtonDblClk(UINT, CPoint point) {
  HitTest(point);
  if (m_hitState == kBody) {
    OpenEntryDialog({kPeriodItem, BarAt(m_hitDay, m_hitRow), CTime(), CTime()});
  } else {
    OpenEntryDialog({kPeriodItem, 0, SchedApp().GetCurrentDate(), SchedApp().GetCurrentDate()});
  }
  if (m_grid != nullptr && m_hitDay >= 0) m_grid->SelectDay(m_band, m_hitDay + 1);
}

void CYearPlanMonthBars::OnRButtonDown(UINT, CPoint point) {
  HitTest(point);
  if (m_hitState != kBody || m_grid == nullptr) {
    BuildViewMenu(kScheduleItem, this);
    return;
  }
  HGLOBAL record = BarAt(m_hitDay, m_hitRow);
  RecKey key = KeyOfBlock(record);
  MenuTargetSelected = SameKey(key, m_grid->SelectedRecord()) ? 1 : 0;
  m_grid->SelectRecord(key);
  BuildItemDetailMenu(kPeriodItem, record, this);
  MenuTargetSelected = 1;
}

void CYearPlanMonthBars::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_INSERT) ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_ENTRY_NEW, 0);
  if (key == VK_DELETE) ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, 0);
}

void CYearPlanMonthBars::OnKillFocus(CWnd* next) {
  Default();
  if (m_grid == nullptr) return;
  HWND to = next != nullptr ? next->m_hWnd : 0;
  if (to != m_grid->m_hWnd && (to == 0 || !::IsChild(m_grid->m_hWnd, to))) m_grid->ShowSelection(false);
}
