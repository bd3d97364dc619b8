#include "platform/ui/focus_capture.h"

#include <QApplication>
#include <QGuiApplication>

#include "platform/base/last_error.h"
#include "platform/ui/cursor_position.h"
#include "platform/ui/icon_object.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/non_client.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

HWND focusWindow = 0;
HWND captureWindow = 0;
HCURSOR currentCursor = 0;

std::shared_ptr<Window> TopLevelOf(std::shared_ptr<Window> window) {
  while (window && window->parent != 0) window = FindWindowObject(window->parent);
  return window;
}

}  // namespace

HWND SetFocus(HWND hwnd) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (hwnd != 0 && (!window || window->destroying)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  HWND previous = FindWindowObject(focusWindow) ? focusWindow : 0;
  if (previous == hwnd) return previous;
  focusWindow = hwnd;
  // A top-level window gives the focus back to the window that last had it inside when it is
  // activated again; one whose focus was taken away gets none back.
  if (std::shared_ptr<Window> top = TopLevelOf(hwnd != 0 ? window : FindWindowObject(previous))) top->lastFocus = hwnd;
  if (previous != 0) SendMessageA(previous, WM_KILLFOCUS, WPARAM(hwnd), 0);
  if (hwnd != 0 && focusWindow == hwnd && FindWindowObject(hwnd)) {
    if (window->widget) window->widget->setFocus(Qt::OtherFocusReason);
    SendMessageA(hwnd, WM_SETFOCUS, WPARAM(previous), 0);
  }
  return previous;
}

HWND GetFocus() { return FindWindowObject(focusWindow) ? focusWindow : 0; }

HWND SetCapture(HWND hwnd) {
  HWND previous = GetCapture();
  if (!FindWindowObject(hwnd)) return previous;
  captureWindow = hwnd;
  if (previous != 0 && previous != hwnd) {
    SendMessageA(previous, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
  }
  return previous;
}

BOOL ReleaseCapture() {
  HWND previous = GetCapture();
  captureWindow = 0;
  if (previous != 0) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

SHORT GetKeyState(int key) {
  constexpr SHORT kDown = SHORT(0x8000);
  // Until the thread has taken a key message, the keys held at the program's start count:
  // the data library looks for Shift and Ctrl before the first window exists.
  if (!KeyMessageRetrieved() && QCoreApplication::instance() != nullptr &&
      (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU))
    return GetAsyncKeyState(key);
  BYTE modifiers = CurrentKeyModifiers();
  // Libraries ask before any window exists: with no application nothing is down.
  Qt::MouseButtons buttons =
      QCoreApplication::instance() != nullptr ? QGuiApplication::mouseButtons() : Qt::NoButton;
  switch (UINT(key)) {
    case VK_SHIFT: return (modifiers & kShiftDown) ? kDown : 0;
    case VK_CONTROL: return (modifiers & kControlDown) ? kDown : 0;
    case VK_MENU: return (modifiers & kAltDown) ? kDown : 0;
    case VK_LBUTTON: return (buttons & Qt::LeftButton) ? kDown : 0;
    case VK_RBUTTON: return (buttons & Qt::RightButton) ? kDown : 0;
    case VK_MBUTTON: return (buttons & Qt::MiddleButton) ? kDown : 0;
    default: return 0;
  }
}

SHORT GetAsyncKeyState(int key) {
  constexpr SHORT kDown = SHORT(0x8000);
  Qt::KeyboardModifiers modifiers = QCoreApplication::instance() != nullptr
                                        ? QGuiApplication::queryKeyboardModifiers()
                                        : Qt::NoModifier;
  switch (UINT(key)) {
    case VK_SHIFT: return (modifiers & Qt::ShiftModifier) ? kDown : 0;
    case VK_CONTROL: return (modifiers & Qt::ControlModifier) ? kDown : 0;
    case VK_MENU: return (modifiers & Qt::AltModifier) ? kDown : 0;
    default: return GetKeyState(key);
  }
}

HWND GetCapture() { return FindWindowObject(captureWindow) ? captureWindow : 0; }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = currentCursor;
  currentCursor = cursor;
  QWidget* widget = CursorTargetWidget();
  if (widget == nullptr) widget = QApplication::widgetAt(CursorPosition());
  if (widget != nullptr) {
    if (cursor == 0) widget->setCursor(Qt::BlankCursor);
    else widget->setCursor(CursorOf(cursor));
  }
  return previous;
}

HCURSOR GetCursor() { return currentCursor; }
