#include "platform/ui/non_client.h"

#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/base/message_box.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/move_size_loop.h"
#include "platform/ui/menus.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/rect.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_region.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"

namespace {

// The window under the mouse while WM_SETCURSOR is being answered.
thread_local HWND cursorWindow = 0;
// The mouse input being hit-tested.
thread_local const POINT* hitPoint = nullptr;

class HitPointScope {
 public:
  explicit HitPointScope(const POINT& p) : previous_(std::exchange(hitPoint, &p)) {}
  ~HitPointScope() { hitPoint = previous_; }
  HitPointScope(const HitPointScope&) = delete;
  HitPointScope& operator=(const HitPointScope&) = delete;

 private:
  const POINT* previous_;
};

// Posts a mouse message with the point it happened at.
void PostMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT screen) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return;
  QueuedMessage queued;
  queued.msg = MSG{hwnd, message, wParam, lParam, MessageTickCount(), screen};
  PostQueuedMessage(window->queue, std::move(queued));
}

// The non-client form of a mouse message: WM_NCMOUSEMOVE ... WM_NCMBUTTONDBLCLK lie as far
// below WM_NCHITTEST's neighbours as the client forms lie below WM_MOUSEFIRST.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

// The standard cursor over a sizing edge, or 0 for another code.
HCURSOR SizingCursor(LRESULT hit) {
  uintptr_t shape = 0;
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: return 0;
  }
  return LoadCursorA(0, LPCSTR(shape));
}

// Opens the menu bar title under a screen point. While a title's menu is open the bar is that
// menu's: a press that reaches the frame as it moves to another title opens nothing more.
void OpenMenuBarTitleAt(HWND hwnd, POINT screen) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || window->openMenuTitle >= 0) return;
  int title = MenuBarTitleAt(hwnd, screen);
  if (title >= 0) OpenMenuBarTitleByPointer(hwnd, title);
}

QWindow* TopLevelQtWindow(const std::shared_ptr<Window>& window) {
  if (!window || window->parent != 0 || !window->widget) return nullptr;
  return window->Outer()->windowHandle();
}

}  // namespace

bool HitTestPoint(POINT* point) {
  if (hitPoint == nullptr) return false;
  *point = *hitPoint;
  return true;
}

QWidget* CursorTargetWidget() {
  std::shared_ptr<Window> window = FindWindowObject(cursorWindow);
  return window ? window->widget.data() : nullptr;
}

void PostMouseThroughHitTest(HWND hwnd, UINT message, WPARAM keys, POINT screen) {
  // Outside its region a window does not exist for the mouse.
  if (IsOutsideWindowRegion(hwnd, screen)) return;
  HitPointScope scope(screen);
  LRESULT hit = SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  if (hit == HTTRANSPARENT) {
    // The point belongs to whatever lies beneath: the parent, for a child window.
    HWND parent = GetParent(hwnd);
    if (parent != 0 && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) PostMouseThroughHitTest(parent, message, keys, screen);
    return;
  }
  if (IsButtonDown(message)) {
    HWND top = GetAncestor(hwnd, GA_ROOT);
    LRESULT activate = SendMessageA(hwnd, WM_MOUSEACTIVATE, WPARAM(top), MAKELPARAM(int(hit), int(message)));
    if (!IsWindow(hwnd)) return;
    if ((activate == MA_ACTIVATE || activate == MA_ACTIVATEANDEAT) && top != 0 && GetActiveWindow() != top) {
      SetActiveWindow(top);
    }
    if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT) return;
  }
  HWND previous = std::exchange(cursorWindow, hwnd);
  SendMessageA(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(int(hit), int(message)));
  cursorWindow = previous;
  if (hit == HTNOWHERE || hit == HTERROR || !IsWindow(hwnd)) return;
  if (hit == HTCLIENT) {
    POINT p = screen;
    ScreenToClient(hwnd, &p);
    PostMouse(hwnd, message, keys, MAKELPARAM(p.x, p.y), screen);
  } else {
    PostMouse(hwnd, message - kNonClientOffset, WPARAM(hit), MAKELPARAM(screen.x, screen.y), screen);
  }
}

LRESULT DefNonClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  switch (message) {
    case WM_NCHITTEST: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT outer;
      GetWindowRect(hwnd, &outer);
      if (p.x < outer.left || p.y < outer.top || IsOutsideWindowRegion(hwnd, p)) return HTNOWHERE;
      if (TopLevelFrameOf(*window) != nullptr) {
        // The caption, its buttons, the menu bar and the frame's edges.
        SIZE size{outer.right - outer.left, outer.bottom - outer.top};
        NonClientLayout layout = DefaultNonClientLayout(window->style, window->exStyle, HasMenuBar(*window), size.cx, size.cy);
        LRESULT hit = HitTestNonClient(layout, window->style, window->exStyle, POINT{p.x - outer.left, p.y - outer.top}, size);
        // A window the layer maximised itself fills the screen: its frame sizes nothing.
        if (window->ownState == Window::OwnState::kMaximized && hit >= HTLEFT && hit <= HTBOTTOMRIGHT) return HTBORDER;
        return hit;
      }
      if (p.x >= outer.right || p.y >= outer.bottom) return HTNOWHERE;
      POINT client = p;
      ScreenToClient(hwnd, &client);
      RECT inner;
      GetClientRect(hwnd, &inner);
      bool inside = client.x >= 0 && client.y >= 0 && client.x < inner.right && client.y < inner.bottom;
      return inside ? HTCLIENT : HTBORDER;
    }
    case WM_SETCURSOR: {
      // A child's parent decides first, so that a frame can show one cursor over everything in it.
      if (window->parent != 0 && SendMessageA(window->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      auto hit = LRESULT(SHORT(LOWORD(lParam)));
      if (hit == HTERROR) {
        if (IsButtonDown(HIWORD(lParam))) MessageBeep(0);
        return FALSE;
      }
      if (hit == HTCLIENT) {
        // Only the window under the mouse shows its class cursor; a class without one leaves it.
        HCURSOR cursor = HWND(wParam) == hwnd ? window->windowClass->description.hCursor : 0;
        if (cursor == 0) return FALSE;
        SetCursor(cursor);
        return TRUE;
      }
      if (HWND(wParam) != hwnd) return FALSE;
      HCURSOR sizing = SizingCursor(hit);
      SetCursor(sizing != 0 ? sizing : LoadCursorA(0, LPCSTR(IDC_ARROW)));
      return TRUE;
    }
    case WM_NCLBUTTONDOWN: {
      if (wParam == WPARAM(HTMENU)) {
        OpenMenuBarTitleAt(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      }
      if (wParam == WPARAM(HTCLOSE) || wParam == WPARAM(HTMAXBUTTON) || wParam == WPARAM(HTMINBUTTON)) {
        // The button acts when it is let go over it.
        window->pressedCaptionButton = LRESULT(wParam);
        InvalidateNonClient(*window);
        return 0;
      }
      if (TopLevelQtWindow(window) == nullptr) return 0;
      if (wParam == WPARAM(HTCAPTION)) {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | WPARAM(HTCAPTION), lParam);
      } else if (LRESULT(wParam) >= HTLEFT && LRESULT(wParam) <= HTBOTTOMRIGHT) {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_SIZE | (wParam - WPARAM(HTLEFT) + WMSZ_LEFT), lParam);
      }
      return 0;
    }
    case WM_NCLBUTTONDBLCLK:
      // A double click on the caption restores a minimised window and maximises or restores
      // another one that has a maximise button.
      if (wParam != WPARAM(HTCAPTION) || window->parent != 0) return 0;
      if (IsIconic(hwnd)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
      else if (window->style & WS_MAXIMIZEBOX) SendMessageA(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      return 0;
    case WM_NCLBUTTONUP: {
      LRESULT pressed = std::exchange(window->pressedCaptionButton, 0);
      if (pressed == 0) return 0;
      InvalidateNonClient(*window);
      if (pressed != LRESULT(wParam)) return 0;
      // A minimised window's minimise button restores it, as a maximised one's maximise button does.
      WPARAM command = pressed == HTCLOSE       ? SC_CLOSE
                       : pressed == HTMINBUTTON ? (IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE)
                       : IsZoomed(hwnd)         ? SC_RESTORE
                                                : SC_MAXIMIZE;
      SendMessageA(hwnd, WM_SYSCOMMAND, command, lParam);
      return 0;
    }
    case WM_NCACTIVATE:
      // The caption shows whether the window is the active one.
      window->frameActive = wParam != 0;
      InvalidateNonClient(*window);
      return TRUE;
    case WM_MOUSEACTIVATE:
      // A child's parents decide first (a frame makes a clicked view its active one).
      if (window->parent != 0) {
        if (LRESULT answer = SendMessageA(window->parent, WM_MOUSEACTIVATE, wParam, lParam)) return answer;
      }
      return MA_ACTIVATE;
    default:
      return 0;
  }
}
