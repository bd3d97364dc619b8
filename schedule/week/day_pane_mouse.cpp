// The day pane under the mouse: a press selects and starts dragging its records (with Alt it
// flips a record's mark); the release drops them on the deletion target, on another day of the
// view (moved, or copied with Ctrl, each through the frame's one move of a record) or back
// where they were (a plain click).
#include <vector>

#include "data/core/record_type_numbers.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "util/records/entry_records.h"
#include "schedule/view/view_messages.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/week/module_frame.h"

namespace {

constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;
constexpr char kWarningCaption[] = "警告";
constexpr char kNoUndo[] = "元には戻せません。";

bool InCalendar(CTime date) { return date.GetYear() >= kFirstYear && date.GetYear() <= kLastYear; }

bool EndsWith(const CString& text, char c) { return text.GetLength() > 0 && text[text.GetLength() - 1] == c; }

// A dropped line's record: which type, which key.
struct Dropped {
  int16_t type;
  RecKey key;
};

}  // namespace

void CDayListPane::OnLButtonDown(UINT flags, CPoint point) {
  if (!InCalendar(m_date)) return;
  SetCapture();
  if (::GetFocus() != m_hWnd) {
    CWnd* view = GetParent();
    if ((GetExStyle() & WS_EX_CLIENTEDGE) == 0 || !IsWindowEnabled() || GetCount() == 0) {
      ::SetFocus(ModuleFrameWindow());
      SchedApp().SetCurrentDate(m_date);
    }
    if (view != nullptr) view->SetFocus();
    SetFocus();
    SetCapture();
  }
  int line = LineAt(point);
  if (line < 0) {
    ReleaseCapture();
    return;
  }
  GetItemRect(line, &m_dragRect);
  CString text;
  GetText(line, text);
  HGLOBAL block = HGLOBAL(GetItemData(line));
  CMainWnd* module = SchedApp().Frame();
  if (block != 0 && module != nullptr && GetKeyState(VK_MENU) < 0 && !EndsWith(text, 'R') &&
      GlobalSize(block) >= sizeof(RecKey)) {
    RecKey key = *static_cast<const RecKey*>(GlobalLock(block));
    GlobalUnlock(block);
    // The lists reload with the mark; the line keeps its place, its sort key being the same.
    module->ToggleRecordMark(text[0] == '1' ? kScheduleType : kTodoType, key);
    SetCapture();
    if (line >= GetCount()) {
      ReleaseCapture();
      return;
    }
  }
  if (BeginItemPress(line, flags, point.x, point.y) == 0) ReleaseCapture();
}

void CDayListPane::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  ReleaseCapture();
  {
    CClientDC dc(this);
    dc.DrawFocusRect(&m_dragRect);
  }
  HWND frame = ModuleFrameWindow();
  auto plainClick = [&] {
    if (::GetFocus() != m_hWnd) SetSel(-1, FALSE);
  };
  if (::SendMessageA(frame, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    ::SendMessageA(frame, WM_COMMAND, ID_EDIT_DELETE_RECORD, LPARAM(m_hWnd));
    plainClick();
    return;
  }
  EndItemPress(flags, point.x, point.y);
  // The date of the day under the pointer, asked of the view or one of its windows.
  POINT screen = point;
  ClientToScreen(&screen);
  HWND target = ::WindowFromPoint(screen);
  HWND view = ::GetParent(m_hWnd);
  time_t moment = 0;
  bool inView = target != 0 && (target == view || ::IsChild(view, target));
  if (!inView || ::SendMessageA(target, WM_CELL_GETDATE, WPARAM(m_hWnd), LPARAM(&moment)) == 0) {
    plainClick();
    return;
  }
  CTime date(moment);
  if (!InCalendar(date) || date.GetTime() == m_date.GetTime()) {
    plainClick();
    return;
  }
  std::vector<Dropped> dropped;
  for (int line = 0; line < GetCount(); ++line) {
    if (GetSel(line) <= 0) continue;
    CString text;
    GetText(line, text);
    HGLOBAL block = HGLOBAL(GetItemData(line));
    bool schedule = text.GetLength() > 0 && text[0] == '1';
    bool todo = text.GetLength() > 0 && text[0] == '3' && !EndsWith(text, 'R');
    if (block == 0 || !(schedule || todo) || GlobalSize(block) < sizeof(RecKey)) continue;
    Dropped record{static_cast<int16_t>(schedule ? kScheduleType : kTodoType), {}};
    record.key = *static_cast<const RecKey*>(GlobalLock(block));
    GlobalUnlock(block);
    dropped.push_back(record);
  }
  if (dropped.empty()) return;
  if (dropped.size() > 1 && MessageBoxA(m_hWnd, kNoUndo, kWarningCaption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
  CMainWnd* module = SchedApp().Frame();
  if (module == nullptr) return;
  BOOL copy = (flags & MK_CONTROL) != 0 ? TRUE : FALSE;
  // Each record moves by itself, so that the lists reload between them; only a single record
  // keeps its undo step.
  for (const Dropped& record : dropped) module->MoveRecordToDate(record.type, record.key, date, copy);
  if (dropped.size() > 1) SchedApp().FreeBuffers();
}
