#include "schedule/day/day_record_list.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/base/locked_block.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/window_tree.h"
#include "schedule/day/day_lists.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/view/view_messages.h"

namespace {

int16_t RecordTypeOfKind(int kind) {
  switch (kind) {
    case kScheduleItem: return kScheduleType;
    case kPeriodItem: return kPeriodScheduleType;
    case kToDoItem: return kTodoType;
    default: return 0;
  }
}

}  // namespace

int DayLineKind(const char* text) {
  size_t length = std::strlen(text);
  if (length < 2) return 0;
  switch (text[0]) {
    case '1': return kScheduleItem;
    case '2': return kPeriodItem;
    case '3': return text[length - 1] == 'R' ? kRepeatToDoItem : kToDoItem;
    default: return 0;
  }
}

int KindOfDayList(int id) {
  switch (id) {
    case IDC_DAY_SCHEDULES: return kScheduleItem;
    case IDC_DAY_PERIODS: return kPeriodItem;
    case IDC_DAY_TODOS: return kToDoItem;
    default: return 0;
  }
}

BEGIN_MESSAGE_MAP(CDayRecordList, CRecordListPane)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_COMMAND(kDayView, OnReloadCommand)
  ON_COMMAND(kDayPlannerView, OnReloadCommand)
  ON_COMMAND(kTodayCommand, OnReloadCommand)
  ON_COMMAND(kGroupDataCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnReloadRange)
  ON_COMMAND_RANGE(kPreviousDay, kNextYear, OnReloadRange)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnReloadRange)
END_MESSAGE_MAP()

void CDayRecordList::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  int line = LineAt(point);
  if (line < 0) return;
  HGLOBAL record = HGLOBAL(GetItemData(line));
  CString text;
  GetText(line, text);
  int16_t type = RecordTypeOfKind(DayLineKind(text));
  if (record != 0 && type != 0 && GetKeyState(VK_MENU) < 0) {
    RecKey key{};
    {
      LockedBlock block(record);
      if (block.size() >= sizeof key) std::memcpy(&key, block.data(), sizeof key);
    }
    if (CMainWnd* frame = SchedApp().Frame()) frame->ToggleRecordMark(type, key);
  }
  GetItemRect(line, &m_dragRect);
  BeginItemPress(line, flags, point.x, point.y);
}

void CDayRecordList::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ReleaseCapture();
  {
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dragRect);
  }
  CMainWnd* frame = SchedApp().Frame();
  if (frame == nullptr) return;
  if (::SendMessageA(frame->m_hWnd, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    ::PostMessageA(frame->m_hWnd, WM_COMMAND, ID_EDIT_DELETE_RECORD, LPARAM(m_hWnd));
    return;
  }
  EndItemPress(flags, point.x, point.y);
  if (GetSelCount() != 1) return;
  int line = -1;
  GetSelItems(1, &line);
  HGLOBAL record = line >= 0 ? HGLOBAL(GetItemData(line)) : 0;
  CString text;
  if (line >= 0) GetText(line, text);
  int kind = DayLineKind(text);
  if (record == 0 || kind == 0) return;
  // Only the other lists of the same panel take a record.
  POINT screen = point;
  ClientToScreen(&screen);
  HWND target = WindowFromPoint(screen);
  if (target == 0 || target == m_hWnd || ::GetParent(target) != ::GetParent(m_hWnd)) return;
  int convertTo = KindOfDayList(::GetDlgCtrlID(target));
  if (convertTo == 0) return;
  EntryRequest request{kind, record, CTime(), CTime()};
  request.convertTo = convertTo;
  request.copy = GetKeyState(VK_CONTROL) < 0 ? TRUE : FALSE;
  OpenEntryDialog(request);
}
