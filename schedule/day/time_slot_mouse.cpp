// The mouse on a time-slot column: the press takes hold of empty time, a block or one of its
// edges; the drag shows the new range as a focus frame; the release enters, throws away,
// selects, marks, moves or copies.
#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/window_tree.h"
#include "schedule/day/day_planner.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/link_menu.h"
#include "schedule/view/record_list_pane.h"
#include "schedule/view/view_messages.h"
#include "util/records/entry_records.h"

namespace {

constexpr int kMarkSize = 16;

bool Held(int key) { return GetKeyState(key) < 0; }

RecKey KeyOfRecord(HGLOBAL record) {
  LockedBlock block(record);
  RecKey key{};
  if (block.size() >= sizeof key) std::memcpy(&key, block.data(), sizeof key);
  return key;
}

CTime AtMinute(CTime day, RecordTime time) {
  return CTime(day.GetYear(), day.GetMonth(), day.GetDay(), time.hour, time.minute, 0);
}

}  // namespace

bool CTimeSlotColumn::InScheduleYears() const { return IsScheduleYear(m_date.GetYear()); }

void CTimeSlotColumn::SetParentCaret(int slot) {
  if (CWnd* parent = GetParent()) parent->SendMessage(LB_SETCARETINDEX, WPARAM(slot));
}

int CTimeSlotColumn::ParentCaret() const {
  CWnd* parent = GetParent();
  return parent != nullptr ? int(parent->SendMessage(LB_GETCARETINDEX)) : 0;
}

void CTimeSlotColumn::HitTest(CPoint point) {
  RECT client;
  GetClientRect(&client);
  int width = LaneWidth(client.right, m_laneCount);
  int lane = width > 0 ? std::clamp(int(point.x) / width, 0, std::min(m_laneCount, kPlannerLanes) - 1) : 0;
  m_hitSlot = std::clamp(int(point.y) / kSlotHeight, 0, kSlotsPerDay - 1);
  m_hitItem = kSlotsPerDay * lane + m_hitSlot;
  int left = lane * width;
  HGLOBAL record = GetCount() > m_hitItem ? HGLOBAL(GetItemData(m_hitItem)) : 0;
  if (record == HGLOBAL(LB_ERR)) record = 0;
  m_hitRecord = record;
  m_hitKind = kHitEmptyTime;
  m_pressed = {m_hitSlot, m_hitSlot};
  if (record != 0) {
    LockedBlock block(record);
    const auto* schedule = block.As<ScheduleRecord>();
    int first = m_hitSlot;
    int last = m_hitSlot;
    if (schedule != nullptr) ScheduleSlots(schedule->startTime, schedule->endTime, &first, &last);
    m_pressed = {first, last};
    m_hitKind = kHitBlockBody;
  }
  m_dragRect = {left, kSlotHeight * m_pressed.start, left + width, kSlotHeight * (m_pressed.end + 1)};
  if (record != 0 && point.y == m_dragRect.top) m_hitKind = kHitTopEdge;
  if (record != 0 && point.y + 1 == m_dragRect.bottom) m_hitKind = kHitBottomEdge;
}

void CTimeSlotColumn::DrawDragFrame() {
  HDC dc = ::GetDC(m_hWnd);
  if (dc == 0) return;
  ::DrawFocusRect(dc, &m_dragRect);
  ::ReleaseDC(m_hWnd, dc);
  m_frameShown = !m_frameShown;
}

void CTimeSlotColumn::OnMouseMove(UINT, CPoint point) {
  bool edge = false;
  if (GetCapture() != this) {
    HitTest(point);
    edge = m_hitKind == kHitTopEdge || m_hitKind == kHitBottomEdge;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(edge ? IDC_SIZENS : IDC_ARROW)));
    return;
  }
  if (m_frameShown) DrawDragFrame();
  int slot = std::clamp(int(point.y) / kSlotHeight, 0, kSlotsPerDay - 1);
  m_range = DraggedSlots(m_hitKind, m_pressed, m_anchor, slot);
  if (m_hitKind == kHitBlockBody) {
    int dx = int(point.x - m_lastPoint.x);
    m_dragRect.left += dx;
    m_dragRect.right += dx;
    if (CMainWnd* frame = SchedApp().Frame()) ::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 1, 0);
  }
  m_dragRect.top = kSlotHeight * m_range.start;
  m_dragRect.bottom = kSlotHeight * (m_range.end + 1);
  SetParentCaret(slot);
  m_lastPoint = point;
  DrawDragFrame();
}

void CTimeSlotColumn::OnLButtonDown(UINT, CPoint point) {
  if (!InScheduleYears()) return;
  HitTest(point);
  SetCapture();
  if (CMainWnd* frame = SchedApp().Frame()) ::SetFocus(frame->m_hWnd);
  SchedApp().SetCurrentDate(m_date);
  if (CWnd* parent = GetParent()) parent->SetFocus();
  if (m_hitKind == kHitTopEdge || m_hitKind == kHitBottomEdge) SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_SIZENS)));
  m_frameShown = false;
  DrawDragFrame();
  m_anchor = m_hitSlot;
  m_range = m_pressed;
  SetParentCaret(m_hitSlot);
  m_lastPoint = point;
}

void CTimeSlotColumn::OnLButtonUp(UINT, CPoint point) {
  if (GetCapture() != this) return;
  ReleaseCapture();
  if (m_frameShown) DrawDragFrame();
  if (m_hitKind != kHitEmptyTime) {
    DropBlock(point);
    return;
  }
  // Over empty time only a dragged span enters a schedule; a click does nothing.
  if (ParentCaret() == m_anchor) return;
  OpenEntryDialog({kScheduleItem, 0, AtMinute(m_date, SlotStartTime(m_range.start)),
                   AtMinute(m_date, SlotEndTime(m_range.end))});
}

void CTimeSlotColumn::DropBlock(CPoint point) {
  CMainWnd* frame = SchedApp().Frame();
  if (frame == nullptr || m_hitRecord == 0) return;
  RecKey key = KeyOfRecord(m_hitRecord);
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    frame->ThrowRecordAway(kScheduleType, key);
    return;
  }
  // Only a column of the same planner takes the block, on a day of the schedule years.
  POINT screen = point;
  ClientToScreen(&screen);
  HWND target = WindowFromPoint(screen);
  CWnd* parent = GetParent();
  if (target == 0 || parent == nullptr || ::GetParent(target) != parent->m_hWnd) return;
  time_t when = 0;
  if (::SendMessageA(target, WM_CELL_GETDATE, 0, LPARAM(&when)) != 1) return;
  CTime day(when);
  if (!IsScheduleYear(day.GetYear())) return;
  bool sameDay = day.GetYear() == m_date.GetYear() && day.GetMonth() == m_date.GetMonth() && day.GetDay() == m_date.GetDay();
  if (sameDay && ParentCaret() == m_anchor) {
    if (Held(VK_MENU)) frame->ToggleRecordMark(kScheduleType, key);
    SelectHitBlock();
    return;
  }
  if (!FitsInDay(m_range)) {
    MessageBeep(0);
    return;
  }
  RecordTime start = SlotStartTime(m_range.start);
  RecordTime end = SlotEndTime(m_range.end);
  frame->MoveRecordToDate(kScheduleType, key, day, Held(VK_CONTROL) ? TRUE : FALSE, &start, &end);
}

void CTimeSlotColumn::SelectHitBlock() {
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->SendMessageToDescendants(LB_SETSEL, FALSE, -1);
  // The items are found by place: a mark toggled on the way has reloaded the column.
  DWORD_PTR record = GetItemData(m_hitItem);
  if (record == 0 || record == DWORD_PTR(LB_ERR)) return;
  int lane = m_hitItem / kSlotsPerDay;
  for (int q = 0; q < kSlotsPerDay; ++q) {
    if (GetItemData(kSlotsPerDay * lane + q) == record) SetSel(kSlotsPerDay * lane + q, TRUE);
  }
}

void CTimeSlotColumn::OnLButtonDblClk(UINT, CPoint point) {
  HitTest(point);
  if (m_hitKind == kHitBlockBody) {
    OpenEntryDialog({kScheduleItem, m_hitRecord, CTime(), CTime()});
  } else if (m_hitKind == kHitEmptyTime && InScheduleYears()) {
    CTime midnight = AtMinute(m_date, {0, 0});
    OpenEntryDialog({kScheduleItem, 0, midnight, midnight});
  }
}

void CTimeSlotColumn::OnRButtonDown(UINT, CPoint point) {
  HitTest(point);
  if (m_hitRecord == 0) {
    BuildViewMenu(kScheduleItem, this);
    return;
  }
  CString text;
  GetText(m_hitItem, text);
  bool inLinkMark = text == "1L" && m_pressed.end > m_pressed.start && m_hitSlot >= m_pressed.end - 1 &&
                    point.x > m_dragRect.right - kMarkSize;
  if (inLinkMark) {
    BuildLinkMenu(kScheduleItem, m_hitRecord, this);
    return;
  }
  MenuTargetSelected = GetSel(m_hitItem) > 0 ? 1 : 0;
  BuildItemDetailMenu(kScheduleItem, m_hitRecord, this);
  MenuTargetSelected = 1;
}
