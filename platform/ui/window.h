// The layer's record of one window and the table that maps window handles to it. Only the
// layer's own sources use these; callers see HWND values.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/ui_types.h"
#include "platform/ui/window_class.h"

struct ThreadQueue;
class QPainter;

struct Window {
  HWND hwnd = 0;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;  // a child's control id, a top-level window's menu
  LONG_PTR userData = 0;
  HINSTANCE instance = 0;
  HWND parent = 0;  // child windows only
  HWND owner = 0;   // top-level windows only
  HWND lastFocus = 0;  // top-level windows: the window inside that last had the focus
  std::vector<HWND> children;  // z-order, top first (creation order)
  std::string text;  // code page 932
  std::vector<BYTE> extraBytes;
  std::map<std::string, HANDLE> properties;
  HFONT font = 0;

  QPointer<QWidget> widget;  // the client area
  // The non-client border of a child window with WS_BORDER or an edge style: a widget around
  // the client area's widget, `border` pixels wide. Null when the window has none. A top-level
  // window with a non-client area (frame, caption, menu bar) has a TopLevelFrame here instead.
  QPointer<QWidget> frame;
  int border = 0;
  // A top-level frame's non-client area: what WM_NCPAINT drew there (through GetWindowDC), the
  // whole window's size; whether it wants a WM_NCPAINT, whether it is drawn active, and the
  // caption button held down.
  QImage frameImage;
  bool frameInvalid = true;
  bool frameActive = true;
  LRESULT pressedCaptionButton = 0;
  int openMenuTitle = -1;  // the menu bar title whose menu is open
  int selectedMenuTitle = -1;  // the menu bar title the keyboard selects, no menu open
  // SB_HORZ and SB_VERT: what SetScrollInfo set, and the Qt bar inside the frame; SB_CTL: the
  // same for a scroll-bar control, whose Qt bar is its widget.
  struct ScrollBar {
    int minimum = 0;
    int maximum = 0;
    UINT page = 0;
    int position = 0;
    int track = 0;
    bool hidden = false;  // ShowScrollBar(FALSE)
    UINT disabledArrows = 0;  // EnableScrollBar's ESB_ flags
    QPointer<QWidget> bar;
  } scroll[3];
  // A control that scrolls inside a Qt scroll area of its own (the multi-line edit): the bars of
  // that area answer GetScrollInfo and ShowScrollBar for SB_HORZ and SB_VERT.
  QPointer<QWidget> ownScrollArea;
  std::thread::id thread;
  DWORD threadId = 0;  // GetCurrentThreadId of the thread that made the window
  std::shared_ptr<ThreadQueue> queue;

  bool created = false;     // WM_CREATE has been answered
  bool destroying = false;  // DestroyWindow has begun
  bool enabled = true;
  bool redrawOff = false;  // WM_SETREDRAW FALSE: no painting until it is switched on again
  // SetWindowRgn's region, in window coordinates: only this part is shown and takes input.
  bool hasRegion = false;
  QRegion region;

  // What the window shows: WM_PAINT and GetDC draw here, the widget shows it.
  QImage image;
  // Parts of the image that want a WM_PAINT.
  QRegion invalid;
  bool eraseNeeded = false;
  // A top-level window that the layer maximised or minimised itself, there being no window
  // manager (own_placement.h): that state, the whole window's normal rectangle in screen
  // coordinates, and whether a minimised window was maximised before.
  enum class OwnState { kNormal, kMaximized, kMinimized };
  OwnState ownState = OwnState::kNormal;
  QRect ownNormalRect;
  bool ownRestoresMaximized = false;
  // The size and position last reported by WM_SIZE and WM_MOVE.
  int reportedWidth = -1, reportedHeight = -1;
  int reportedX = INT32_MIN, reportedY = INT32_MIN;
  // The open WM_PAINT, between BeginPaint and EndPaint.
  QRegion paintRegion;
  int paintDepth = 0;

  // The widget that is the whole window: its frame, or the client widget when it has none.
  QWidget* Outer() const { return frame ? frame.data() : widget.data(); }
};

// Enters a new window into the table under a new handle; returns the handle (0 when none is
// left).
HWND AddWindowObject(std::shared_ptr<Window> window);
// The window of a handle of this process, or null (also once it is destroyed).
std::shared_ptr<Window> FindWindowObject(HWND hwnd);
void RemoveWindowObject(HWND hwnd);
// Every window of this process in creation order.
std::vector<std::shared_ptr<Window>> AllWindowObjects();
// The window whose widget is `widget`, or null.
std::shared_ptr<Window> WindowOfWidget(const QWidget* widget);

// A new window handle, unique across the processes of the user's session.
HWND NewWindowHandle();

// The Qt widget of a window of this process, or null.
QWidget* WidgetOfWindow(HWND hwnd);
