/*
 * Tracks a rectangle drawn by inversion over a pane: each draw toggles it, so Begin shows it, Move
 * erases and redraws it, and Drop erases it for good. The stored rectangle must stay exactly what
 * was last drawn.
 */
#include "address/view/trash_drag.h"

#include "address/frame/address_commands.h"
#include "util/module_messages.h"

namespace {

void DrawOutline(HWND pane, const RECT& rect) {
  HDC dc = ::GetDC(pane);
  ::DrawFocusRect(dc, &rect);
  ::ReleaseDC(pane, dc);
}

}  // namespace

void TrashDrag::Begin(HWND pane, const RECT& outline, CPoint at) {
  active = true;
  rect = outline;
  point = at;
  DrawOutline(pane, rect);
}

void TrashDrag::Move(HWND pane, HWND frame, CPoint to) {
  DrawOutline(pane, rect);
  ::OffsetRect(&rect, to.x - point.x, to.y - point.y);
  DrawOutline(pane, rect);
  point = to;
  ::SendMessageA(frame, WM_MAIN_TRASHHITTEST, 1, 0);
}

void TrashDrag::Drop(HWND pane, HWND frame) {
  DrawOutline(pane, rect);
  active = false;
  // The command is posted, so deletion starts after the drop has returned.
  if (::SendMessageA(frame, WM_MAIN_TRASHHITTEST, 0, 0) != 0)
    ::PostMessageA(frame, WM_COMMAND, kDeleteCommand, LPARAM(pane));
}
