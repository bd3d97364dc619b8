/*
 * Creates and destroys windows and gives the default answer to their messages. CreateWindowExA
 * registers a Window object, builds its Qt widgets, sends WM_NCCREATE and WM_CREATE and only then
 * sets `created`, which lets size and move messages out. DestroyWindow marks the window
 * `destroying`, deals with owned windows, capture, activation and focus, and has DestroyTree send
 * the last messages before Forget removes the object. Window procedures run in the middle of both,
 * so handles are looked up again and widgets are held by QPointer. DefWindowProcA answers some
 * messages by sending another, which gives the window's procedure a chance to step in.
 */
#include "platform/ui/window_lifetime.h"

#include <QApplication>
#include <cstring>

#include "platform/base/last_error.h"
#include "platform/base/threads.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi.h"
#include "platform/ui/input_context.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/move_size_loop.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/non_client_paint.h"
#include "platform/ui/min_max_info.h"
#include "platform/ui/non_client.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/timers.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_activation.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/session_end.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_manager_frames.h"
#include "platform/ui/window_widget.h"

namespace {

// A reserved handle for the desktop; given as a parent to CreateWindowExA it counts as no parent.
constexpr HWND kDesktopWindow = 0x0010;
constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
// Held per thread and used once, by the next window this thread creates.
thread_local std::function<void(HWND)> nextWindowHook;

constexpr int kDefaultX = 40, kDefaultY = 40, kDefaultWidth = 640, kDefaultHeight = 480;

// Climbs parents, not owners. A window without a parent is its own answer; 0 means that the handle
// or a link above it was not found.
HWND TopLevelOf(HWND hwnd) {
  std::shared_ptr<Window> w = FindWindowObject(hwnd);
  while (w && w->parent != 0) w = FindWindowObject(w->parent);
  return w ? w->hwnd : 0;
}

// Removes every trace of a window whose WM_NCDESTROY has been answered.
void Forget(const std::shared_ptr<Window>& window) {
  // The object is removed last, since timers, queued messages and the parent's list are cleared by
  // its handle first.
  KillWindowTimers(window->hwnd);
  RemovePostedMessages(*window->queue, [&](const MSG& m) { return m.hwnd == window->hwnd; });
  if (std::shared_ptr<Window> parent = FindWindowObject(window->parent)) {
    std::erase(parent->children, window->hwnd);
  }
  // Once the count is back at 0, UnregisterClassA accepts the class again.
  --window->windowClass->windowCount;
  if (window->parent == 0) WithdrawTopLevel(window->hwnd);
  RemoveWindowObject(window->hwnd);
}

// A parent gets WM_DESTROY before its children and WM_NCDESTROY after them. For P with children A
// and B the order is P's WM_DESTROY, both messages to A, both to B, then P's WM_NCDESTROY.
void DestroyTree(const std::shared_ptr<Window>& window) {
  window->destroying = true;
  InvokeWindowProc(window, WM_DESTROY, 0, 0);
  // A copy, because Forget erases each child from the parent's own list during the loop.
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    // A handler may have destroyed a child already, or be in the middle of doing so.
    if (std::shared_ptr<Window> c = FindWindowObject(child); c && !c->destroying) DestroyTree(c);
  }
  InvokeWindowProc(window, WM_NCDESTROY, 0, 0);
  Forget(window);
}

// The root itself counts as part of its tree; windows it merely owns do not.
bool IsInTree(HWND hwnd, HWND root) {
  for (std::shared_ptr<Window> w = FindWindowObject(hwnd); w; w = FindWindowObject(w->parent)) {
    if (w->hwnd == root) return true;
  }
  return false;
}

}  // namespace

HWND GetDesktopWindow() { return kDesktopWindow; }

void SetNextWindowHook(std::function<void(HWND)> hook) { nextWindowHook = std::move(hook); }

// An unknown class, an unknown parent or a child without a parent is refused before the window
// object is made, so there is nothing to undo. A refusal by the window procedure goes through
// DestroyWindow.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  EnsureApplication();
  WatchSessionEnd();
  RegisterStandardControls();
  std::shared_ptr<WindowClass> windowClass = FindWindowClass(className);
  if (!windowClass) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return 0;
  }
  if (parent == kDesktopWindow) parent = 0;
  std::shared_ptr<Window> parentWindow = FindWindowObject(parent);
  if (parent != 0 && !parentWindow) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The class may change the styles, so whether this is a child is decided from the result.
  if (windowClass->adjustStyle) style = windowClass->adjustStyle(style);
  bool child = (style & WS_CHILD) != 0;
  if (child && !parentWindow) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return 0;
  }

  auto window = std::make_shared<Window>();
  window->windowClass = windowClass;
  // The window has its own copy of the procedure pointer, so replacing it leaves the class as it
  // was.
  window->proc = windowClass->description.lpfnWndProc;
  // WS_MINIMIZE in the styles lays the window out as a caption bar: it stands there only while
  // the layer keeps the window minimised itself.
  window->style = style & ~(WS_VISIBLE | WS_MINIMIZE);
  window->exStyle = exStyle;
  window->instance = instance;
  window->id = child || IsMenu(menu) ? LONG_PTR(menu) : 0;  // a child's id, a top-level window's menu bar
  window->thread = std::this_thread::get_id();
  window->threadId = GetCurrentThreadId();
  window->queue = CurrentThreadQueue();
  window->extraBytes.assign(size_t(windowClass->description.cbWndExtra), 0);
  window->enabled = (style & WS_DISABLED) == 0;
  if (child) {
    window->parent = parent;
  } else if (parentWindow) {
    // An owner is a top-level window: if a control is passed as the parent, the window that holds
    // the control becomes the owner.
    window->owner = TopLevelOf(parent);
  }
  // Registered before the first message, so the procedure can use the handle during creation.
  HWND hwnd = AddWindowObject(window);
  ++windowClass->windowCount;
  if (child) parentWindow->children.push_back(hwnd);

  // An owned window is no Qt child of its owner (owned_window.h).
  QWidget* parentWidget = child ? parentWindow->widget.data() : nullptr;
  // Classes that make their own widget get neither a border nor scroll bars from here.
  int border = child && !windowClass->widgetFactory ? ChildBorderWidth(style, exStyle) : 0;
  bool scrolls = child && !windowClass->widgetFactory && (style & (WS_VSCROLL | WS_HSCROLL));
  if (border > 0 || scrolls) {
    window->frame = new WindowFrame(style, exStyle, parentWidget);
    window->border = border;
    parentWidget = window->frame;
  } else if (!child && HasNonClientArea(style, exStyle, window->id != 0)) {
    window->frame = new TopLevelFrame(hwnd);
    parentWidget = window->frame;
  }
  QWidget* widget = windowClass->widgetFactory ? windowClass->widgetFactory(hwnd, parentWidget)
                                               : new WindowWidget(hwnd, parentWidget);
  // Ties the widget to its window; DestroyWindow clears it before the widget is deleted.
  widget->setProperty("vrnHwnd", uint(hwnd));
  if (window->frame) {
    widget->show();  // shown and hidden with its frame
    if (child) CreateScrollBars(*window);
  }
  if (!child) {
    WatchWindowManagerFrames();
    // The layer draws the caption and frame itself; the window system adds none.
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    if (exStyle & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
    // An owned window is a dialog to the window system, which keeps it above its owner.
    else if (window->owner != 0) flags |= Qt::Dialog;
    // The outermost widget is the one the window system deals with, so it takes the flags and the
    // owner relation.
    QWidget* outer = window->frame ? window->frame.data() : widget;
    outer->setWindowFlags(flags);
    if (std::shared_ptr<Window> owner = FindWindowObject(window->owner)) {
      StayAboveOwner(outer, owner->Outer());
    }
  }
  // Qt passes the disabled state down to child widgets, so setting it on the outer one is enough.
  if (!window->enabled) (window->frame ? window->frame.data() : widget)->setEnabled(false);
  // Qt shows a child with its parent unless it was hidden on purpose; a child made without
  // WS_VISIBLE must stay hidden.
  if (child && !(style & WS_VISIBLE)) (window->frame ? window->frame.data() : widget)->hide();
  window->widget = widget;

  // CW_USEDEFAULT in x sets both coordinates and y is ignored: a top-level window lands at (40,
  // 40), a child at (0, 0). The width decides for the height in the same way.
  if (x == CW_USEDEFAULT) {
    x = child ? 0 : kDefaultX;
    y = child ? 0 : kDefaultY;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWidth;
    height = child ? 0 : kDefaultHeight;
  }
  // Place, size and image are settled before the procedure first runs, so a WM_CREATE handler can
  // already measure the window.
  PlaceWindow(*window, QRect(x, y, width, height));
  ResizeWindowImage(window);

  // The hook is emptied before it is called, so a window made inside it does not run it again. It
  // runs ahead of WM_NCCREATE.
  if (nextWindowHook) std::exchange(nextWindowHook, nullptr)(hwnd);
  CREATESTRUCTA create{param, instance, menu, parent, height, width, y, x, LONG(style),
                       windowName, className, exStyle};
  // If WM_NCCREATE is answered with 0, WM_CREATE is not sent. The error is set after
  // DestroyWindow, whose handlers could overwrite it.
  if (!InvokeWindowProc(window, WM_NCCREATE, 0, LPARAM(&create)) ||
      InvokeWindowProc(window, WM_CREATE, 0, LPARAM(&create)) == -1) {
    DestroyWindow(hwnd);
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!FindWindowObject(hwnd)) return 0;  // destroyed itself while being made
  // From here on ReportGeometry sends messages, and a new text of a top-level window is published.
  window->created = true;
  LayoutTopLevelFrame(*window);  // now the window answers WM_NCCALCSIZE itself
  if (!child) PublishTopLevel(*window);
  ApplyTrackingLimits(window);
  ReportGeometry(window);
  // `style` still holds WS_VISIBLE, which the stored style left out, so ShowWindow finds the
  // window hidden and sends WM_SHOWWINDOW. If both state bits are set, WS_MAXIMIZE wins.
  if (style & WS_VISIBLE) {
    int show = (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
               : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                       : SW_SHOW;
    ShowWindow(hwnd, show);
  }
  return hwnd;
}

HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                   int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu,
                         instance, param);
}

// Only the thread that created a window may destroy it. A call for a window already being
// destroyed, say from its own WM_DESTROY handler, returns TRUE and does nothing.
BOOL DestroyWindow(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (window->thread != std::this_thread::get_id()) return FailWith(ERROR_ACCESS_DENIED);
  if (window->destroying) return TRUE;
  window->destroying = true;
  // The handlers run below may delete the widgets; a QPointer then turns null.
  QPointer<QWidget> widget = window->widget;
  QPointer<QWidget> outer = window->Outer();
  if (outer) outer->hide();

  for (auto& other : AllWindowObjects()) {
    // Owned windows are not in the `children` list that DestroyTree follows, so each gets a full
    // DestroyWindow of its own first.
    if (other->owner == hwnd && !other->destroying) DestroyWindow(other->hwnd);
  }
  // Capture, activation and focus are moved while the tree is still registered; IsInTree would
  // find nothing once Forget has run.
  if (GetCapture() != 0 && IsInTree(GetCapture(), hwnd)) ReleaseCapture();
  if (window->parent == 0 && GetActiveWindow() == hwnd) ActivateAfterLeaving(hwnd);
  if (GetFocus() != 0 && IsInTree(GetFocus(), hwnd)) {
    HWND parent = window->parent;
    // The focus goes to the parent, unless that is being destroyed too.
    SetFocus(parent != 0 && FindWindowObject(parent) && !FindWindowObject(parent)->destroying
                 ? parent
                 : 0);
  }
  DestroyTree(window);
  if (widget) widget->setProperty("vrnHwnd", QVariant());
  if (outer) DeleteWidgetSafely(outer);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  if (FindWindowObject(hwnd)) return TRUE;
  return IsRemoteWindow(hwnd) ? TRUE : FALSE;
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return 0;
  // Input method and menu key messages are claimed first, so a key press taken here does not reach
  // WM_KEYDOWN below.
  if (IsInputMethodMessage(message)) return DefInputMethodProc(hwnd, message, wParam, lParam);
  if (IsMenuKeyMessage(message, wParam)) return DefMenuKeyProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // The first text is stored without a WM_SETTEXT, as Win32 does.
      if (create != nullptr && create->lpszName != nullptr) {
        DefWindowProcA(hwnd, WM_SETTEXT, 0, LPARAM(create->lpszName));
      }
      return TRUE;
    }
    case WM_SETTEXT:
      // A null pointer stores an empty text.
      window->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      if (window->parent == 0 && window->widget) {
        window->Outer()->setWindowTitle(QString::fromStdString(Cp932ToUtf8(window->text)));
        InvalidateNonClient(*window);  // the caption shows it
      }
      // Left out during creation, because CreateWindowExA publishes the finished window.
      if (window->parent == 0 && window->created) PublishTopLevel(*window);
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      // wParam counts the terminator: with a text of 10 bytes and a wParam of 5, 4 bytes are
      // copied and 4 is returned.
      size_t n = std::min(window->text.size(), size_t(wParam) - 1);
      std::memcpy(buffer, window->text.data(), n);
      buffer[n] = '\0';
      return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(window->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    // A focus that is already inside the window's tree stays where it is.
    case WM_ACTIVATE:
      // An activated window takes the keyboard back where it had it.
      if (LOWORD(wParam) != WA_INACTIVE && window->parent == 0 && !window->destroying && !IsIconic(hwnd) &&
          (GetFocus() == 0 || !IsInTree(GetFocus(), hwnd))) {
        SetFocus(FocusOnActivation(hwnd));
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = window->windowClass->description.hbrBackground;
      // Without a class brush nothing is filled, and 0 tells the sender that the background was
      // not erased.
      if (brush == 0) return 0;
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(HDC(wParam), &client, brush);
      return 1;
    }
    case WM_SETFONT:
      window->font = HFONT(wParam);
      if (lParam != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return LRESULT(window->font);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      // Edit fields and lists stand on the window colour, the others on the button face. The
      // returned brush matches the text background, so the text blends into the filled area.
      bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
      int background = field ? COLOR_WINDOW : COLOR_BTNFACE;
      SetTextColor(HDC(wParam), GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(HDC(wParam), GetSysColor(background));
      return LRESULT(GetSysColorBrush(background));
    }
    // The point arrives in client coordinates, while WM_CONTEXTMENU carries screen coordinates.
    case WM_RBUTTONUP: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &p);
      SendMessageA(hwnd, WM_CONTEXTMENU, WPARAM(hwnd), MAKELPARAM(p.x, p.y));
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_HELP:
    case WM_MOUSEWHEEL:
      // Climbs parent by parent until a procedure handles it. wParam is unchanged, so for
      // WM_CONTEXTMENU it still names the window that was clicked.
      if (window->parent != 0) return SendMessageA(window->parent, message, wParam, lParam);
      return 0;
    case WM_MOUSEACTIVATE:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCACTIVATE:
      return DefNonClientProc(hwnd, message, wParam, lParam);
    case WM_NCCALCSIZE: {
      // The client area is the window less the default non-client parts.
      auto* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
      // Children keep their rectangle. The layout is relative to the window: with a left of 100, a
      // client.left of 4 and a client.right of 196, the client area runs from 104 to 296.
      if (r == nullptr || window->parent != 0) return 0;
      NonClientLayout layout = DefaultNonClientLayout(window->style, window->exStyle, HasMenuBar(*window),
                                                      r->right - r->left, r->bottom - r->top);
      *r = RECT{r->left + layout.client.left, r->top + layout.client.top, r->left + layout.client.right,
                r->top + layout.client.bottom};
      return 0;
    }
    case WM_NCPAINT:
      PaintDefaultNonClient(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits are not part of the command: 0xF012 becomes 0xF010, which is SC_MOVE.
      // MoveOrSizeWithMouse still gets them in the full wParam.
      switch (wParam & 0xFFF0) {
        // Sent as a message rather than destroying at once, so the window's procedure can refuse
        // to close.
        case SC_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_MOVE:
        case SC_SIZE: MoveOrSizeWithMouse(hwnd, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); break;
        default: break;
      }
      return 0;
    case WM_SETREDRAW:
      SetRedraw(window, wParam != 0);
      return 0;
    case WM_QUERYENDSESSION:
      // By default a window does not object to the end of the session.
      return TRUE;
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        // F1 asks for help on the window that has the keyboard.
        POINT cursor;
        GetCursorPos(&cursor);
        HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(hwnd), hwnd, 0, cursor};
        // The window itself is asked first; if its procedure leaves WM_HELP to the default, the
        // message climbs to the parents.
        SendMessageA(hwnd, WM_HELP, 0, LPARAM(&help));
      }
      return 0;
    default:
      return 0;
  }
}
