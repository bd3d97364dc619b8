// The "ScrollBar" class: a window whose widget is a Qt bar. Its range, page and position live
// where a window's own bars keep theirs (scroll_bars.cpp), under SB_CTL; its messages are the
// SBM_ forms of the scroll functions.
#include <algorithm>

#include "platform/ui/scroll_bars.h"
#include "platform/ui/ui.h"

namespace {

// With an align style the bar takes the standard thickness at one edge of its rectangle.
void Align(HWND hwnd, const CREATESTRUCTA& create) {
  DWORD style = create.style;
  int x = create.x, y = create.y, width = create.cx, height = create.cy;
  if (style & SBS_VERT) {
    int thickness = GetSystemMetrics(SM_CXVSCROLL);
    if (style & SBS_RIGHTALIGN) x += std::max(0, width - thickness);
    if (style & (SBS_LEFTALIGN | SBS_RIGHTALIGN)) width = thickness;
  } else {
    int thickness = GetSystemMetrics(SM_CYHSCROLL);
    if (style & SBS_BOTTOMALIGN) y += std::max(0, height - thickness);
    if (style & (SBS_TOPALIGN | SBS_BOTTOMALIGN)) height = thickness;
  }
  if (width != create.cx || height != create.cy) MoveWindow(hwnd, x, y, width, height, FALSE);
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (lParam != 0) Align(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
      return 0;
    case SBM_SETPOS: return SetScrollPos(hwnd, SB_CTL, int(wParam), BOOL(lParam));
    case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      int previous = GetScrollPos(hwnd, SB_CTL);
      SetScrollRange(hwnd, SB_CTL, int(wParam), int(lParam), message == SBM_SETRANGEREDRAW);
      return previous;
    }
    case SBM_GETRANGE:
      return GetScrollRange(hwnd, SB_CTL, reinterpret_cast<LPINT>(wParam), reinterpret_cast<LPINT>(lParam));
    case SBM_SETSCROLLINFO:
      return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<const SCROLLINFO*>(lParam), BOOL(wParam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterScrollBarClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ScrollBarProc;
  wc.lpszClassName = WC_SCROLLBARA;
  RegisterBuiltInClass(wc, MakeScrollBarControl);
}
