/*
 * Carries one stamp through a drag, from the press to the change in the data file. SetStamp must
 * come before StartDrag, which creates the window and captures the mouse; while the capture lasts,
 * moves reposition the window, and the button's release performs the drop and destroys it. The
 * drop tries the frame's delete target first and then asks the window under the mouse for a date.
 * Whether the stamp came from a day or from the palette decides what is removed.
 */
#include "schedule/view/stamp_popup.h"

#include "data/core/record_type_numbers.h"
#include "data/store/record_delete.h"
#include "platform/base/calendar_days.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

namespace {

// The dates the schedule screens take.
constexpr int kFirstYear = 1988;
constexpr int kLastYear = 2031;

const char* PopupClass() {
  // The static initialiser runs once, so the class is registered on the first drag and later calls
  // just return the name.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnStampPopup";
    RegisterClassA(&wc);
    return "VrnStampPopup";
  }();
  return name;
}

RecordDate DateOf(const CTime& time) { return ToRecordDate(LocalDateOf(time.GetTime())); }

}  // namespace

BEGIN_MESSAGE_MAP(CStampPopup, CWnd)
  ON_WM_CREATE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CStampPopup::SetStamp(const StampEntry* entry, const CTime* sourceDate, int slot) {
  // The entry is copied, so the caller's list may change during the drag.
  m_entry = entry != nullptr ? *entry : StampEntry{};
  m_fromDay = sourceDate != nullptr;
  m_sourceDate = sourceDate != nullptr ? *sourceDate : CTime();
  m_slot = slot;
}

BOOL CStampPopup::StartDrag(CWnd* parent, const RECT& cell) {
  // The window grows by its border on each side so that its client area covers the cell exactly.
  const int bx = GetSystemMetrics(SM_CXBORDER);
  const int by = GetSystemMetrics(SM_CYBORDER);
  if (!CreateEx(WS_EX_TOOLWINDOW, PopupClass(), "", WS_POPUP | WS_BORDER, cell.left - bx, cell.top - by,
                cell.right - cell.left + 2 * bx, cell.bottom - cell.top + 2 * by, parent != nullptr ? parent->m_hWnd : 0, 0))
    return FALSE;
  ShowWindow(SW_SHOWNOACTIVATE);
  SetCapture();
  return TRUE;
}

int CStampPopup::OnCreate(LPCREATESTRUCTA create) {
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  // Keeps the mouse's offset from the window's corner, so the picture does not jump when it starts
  // to move.
  m_grab = {cursor.x - create->x, cursor.y - create->y};
  return 0;
}

void CStampPopup::OnMouseMove(UINT, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  POINT screen = point;
  ClientToScreen(&screen);
  ::SetWindowPos(m_hWnd, 0, screen.x - m_grab.x, screen.y - m_grab.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Repaints at once what the popup has just uncovered in the frame.
  if (HWND frame = ViewFrameWindow()) ::UpdateWindow(frame);
}

void CStampPopup::OnLButtonUp(UINT flags, CPoint point) {
  if (::GetCapture() != m_hWnd) return;
  POINT screen = point;
  ClientToScreen(&screen);
  ReleaseCapture();
  // The popup lies under the mouse; it must be hidden before Drop, or WindowFromPoint would find
  // it instead of the target. Destruction waits until after Drop, which still uses m_hWnd.
  ShowWindow(SW_HIDE);
  Drop(screen, flags);
  DestroyWindow();
}

void CStampPopup::Drop(POINT screen, UINT flags) {
  HWND frame = ViewFrameWindow();
  if (frame != 0 && SendMessageA(frame, WM_MAIN_TRASHHITTEST, 0, 0) != 0) {
    if (m_fromDay) {
      SendMessageA(frame, WM_MAIN_TRASHED, 0, 0);
      RemoveFromDay();
      BroadcastRecordsChanged();
    } else if (m_entry.kind == kRegisteredStamp) {
      SendMessageA(frame, WM_MAIN_TRASHED, 0, 0);
      RecKey key{{m_entry.a, m_entry.b}};
      DeleteDBRecord(kStampType, &key);
      BroadcastRecordsChanged();
      // The stamp icon window above the palette reloads it.
      if (HWND owner = ::GetWindow(m_hWnd, GW_OWNER)) SendMessageA(owner, WM_NULL, 0, 0);
      GetViewHost().FreeBuffers();
    }
    // Reached also for a built-in stamp from the palette, for which the delete target does
    // nothing.
    return;
  }
  HWND target = ::WindowFromPoint(screen);
  if (target == 0 || target == m_hWnd) return;
  // Only the module's own windows give dates.
  if (GetWindowLongPtrA(target, GWLP_HINSTANCE) != GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE)) return;
  time_t moment = 0;
  // A window that answers zero gives no date, and the drop ends without a change.
  if (SendMessageA(target, WM_CELL_GETDATE, 0, LPARAM(&moment)) == 0) return;
  const RecordDate day = DateOf(CTime(moment));
  if (day.year < kFirstYear || day.year > kLastYear) return;
  // Dropping on the source day leaves it as it is, with or without Ctrl.
  if (m_fromDay && day == DateOf(m_sourceDate)) return;
  // Source and target are different days here, so removing first cannot shift the slots of the
  // target.
  if (m_fromDay && (flags & MK_CONTROL) == 0) RemoveFromDay();
  PutStampOnDay(day, m_entry);
  GetViewHost().FreeBuffers();
  BroadcastRecordsChanged();
}

void CStampPopup::RemoveFromDay() {
  if (!m_fromDay) return;
  RemoveStampFromDay(DateOf(m_sourceDate), m_slot);
  GetViewHost().FreeBuffers();
}

void CStampPopup::OnPaint() {
  CPaintDC dc(this);
  if (IsEmptySlot(m_entry)) return;
  SIZE size{0, 0};
  HBITMAP picture = LoadStampPicture(m_entry, &size);
  if (picture == 0) return;
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, RGB(255, 255, 255));
  HDC memory = CreateCompatibleDC(dc.m_hDC);
  HGDIOBJ old = SelectObject(memory, picture);
  StretchBlt(dc.m_hDC, 0, 0, client.right, client.bottom, memory, 0, 0, size.cx, size.cy, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
}
