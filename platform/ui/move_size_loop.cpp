#include "platform/ui/move_size_loop.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>

#include "platform/ui/focus_capture.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/min_max_info.h"
#include "platform/ui/non_client.h"
#include "platform/ui/rect.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

// One move or size at a time: the loop takes the mouse for itself.
thread_local bool tracking = false;
// Loops following the mouse on any thread: the mouse input the Qt thread reads meanwhile.
std::atomic<int> following{0};

Qt::Edges EdgesOf(WPARAM edge) {
  switch (edge) {
    case WMSZ_LEFT: return Qt::LeftEdge;
    case WMSZ_RIGHT: return Qt::RightEdge;
    case WMSZ_TOP: return Qt::TopEdge;
    case WMSZ_TOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM: return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// The rectangle the mouse has moved or sized the window to, `dx` and `dy` from the press.
RECT Followed(const RECT& from, Qt::Edges edges, int dx, int dy, const MINMAXINFO& limits) {
  RECT r = from;
  if (!edges) {
    OffsetRect(&r, dx, dy);
    return r;
  }
  int minWidth = limits.ptMinTrackSize.x, maxWidth = std::max(minWidth, int(limits.ptMaxTrackSize.x));
  int minHeight = limits.ptMinTrackSize.y, maxHeight = std::max(minHeight, int(limits.ptMaxTrackSize.y));
  // The edge held follows the mouse; the opposite one stays.
  if (edges & Qt::LeftEdge) r.left = std::clamp<LONG>(from.left + dx, from.right - maxWidth, from.right - minWidth);
  if (edges & Qt::RightEdge) r.right = std::clamp<LONG>(from.right + dx, from.left + minWidth, from.left + maxWidth);
  if (edges & Qt::TopEdge) r.top = std::clamp<LONG>(from.top + dy, from.bottom - maxHeight, from.bottom - minHeight);
  if (edges & Qt::BottomEdge) r.bottom = std::clamp<LONG>(from.bottom + dy, from.top + minHeight, from.top + maxHeight);
  return r;
}

void Follow(HWND hwnd, const RECT& from, Qt::Edges edges, POINT start, POINT now, const MINMAXINFO& limits) {
  RECT r = Followed(from, edges, now.x - start.x, now.y - start.y, limits);
  RECT current;
  GetWindowRect(hwnd, &current);
  if (EqualRect(&r, &current)) return;
  MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Follows the mouse until its button is let go (or the window goes, or the capture is taken).
void Track(const std::shared_ptr<Window>& window, Qt::Edges edges, POINT start) {
  HWND hwnd = window->hwnd;
  RECT from;
  GetWindowRect(hwnd, &from);
  MINMAXINFO limits = AskTrackingLimits(window);
  tracking = true;
  ++following;
  SetCapture(hwnd);
  MSG msg;
  bool done = false;
  while (!done && IsWindow(hwnd) && GetCapture() == hwnd) {
    if (!GetMessageA(&msg, 0, 0, 0)) {
      PostQuitMessage(int(msg.wParam));  // for the loop that waits for it
      break;
    }
    switch (msg.message) {
      case WM_MOUSEMOVE:
        // A move without the button: it was let go where the loop could not see it.
        if (!(msg.wParam & MK_LBUTTON)) done = true;
        else Follow(hwnd, from, edges, start, msg.pt, limits);
        break;
      case WM_LBUTTONUP:
      case WM_NCLBUTTONUP:
        Follow(hwnd, from, edges, start, msg.pt, limits);
        done = true;
        break;
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) {
          MoveWindow(hwnd, from.left, from.top, from.right - from.left, from.bottom - from.top, TRUE);
          done = true;
        } else if (msg.wParam == VK_RETURN) {
          done = true;
        }
        break;
      default:
        // The mouse and the keys are the loop's while it runs.
        if (IsMouseMessage(msg.message) || (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)) break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        break;
    }
  }
  tracking = false;
  --following;
  if (GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace

bool LayerFollowsMouse() { return following.load() > 0; }

void MoveOrSizeWithMouse(HWND hwnd, WPARAM command, POINT start) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || window->parent != 0 || !window->widget) return;
  bool sizing = (command & 0xFFF0) == SC_SIZE;
  Qt::Edges edges = sizing ? EdgesOf(command & 0x000F) : Qt::Edges();
  if (sizing && !edges) return;
  if (WindowManagerPresent()) {
    // A manager asked after the button was let go would take the mouse and move the window
    // with it, the button up, until the next click: a quick click or a tap moves nothing.
    if (!PrimaryButtonHeldOnServer()) return;
    // The window system may refuse; nothing waits for the move or resize to happen.
    if (QWindow* qtWindow = window->Outer()->windowHandle()) {
      if (sizing) qtWindow->startSystemResize(edges);
      else qtWindow->startSystemMove();
    }
    return;
  }
  if (tracking || window->ownState == Window::OwnState::kMaximized) return;
  if (sizing && (window->ownState != Window::OwnState::kNormal || !(window->style & WS_THICKFRAME))) return;
  // A press that has already been let go moves nothing.
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) return;
  Track(window, edges, start);
}
