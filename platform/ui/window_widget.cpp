#include "platform/ui/window_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QWheelEvent>
#include <vector>

#include "platform/base/string_copy_warnings.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/cursor_position.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/input_method_opening.h"
#include "platform/ui/input_method_events.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/move_size_loop.h"
#include "platform/ui/non_client.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_styles.h"

namespace {

thread_local int widgetEventDepth = 0;
// Alt went down with no other key or mouse button since.
thread_local bool altAlone = false;
thread_local std::vector<QPointer<QWidget>>* doomedWidgets = nullptr;

WPARAM KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM state = 0;
  if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
  if (buttons & Qt::RightButton) state |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
  return state;
}

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::string text = {},
          BYTE modifiers = 0) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return;
  QueuedMessage queued;
  queued.msg.hwnd = hwnd;
  queued.msg.message = message;
  queued.msg.wParam = wParam;
  queued.msg.lParam = lParam;
  queued.msg.time = MessageTickCount();
  QPoint cursor = CursorPosition();
  queued.msg.pt = POINT{cursor.x(), cursor.y()};
  queued.text = std::move(text);
  queued.modifiers = modifiers;
  PostQueuedMessage(window->queue, std::move(queued));
}

}  // namespace

WidgetEventScope::WidgetEventScope() { ++widgetEventDepth; }

WidgetEventScope::~WidgetEventScope() {
  if (--widgetEventDepth != 0 || doomedWidgets == nullptr) return;
  std::vector<QPointer<QWidget>>* doomed = doomedWidgets;
  doomedWidgets = nullptr;
  for (auto& w : *doomed) delete w.data();
  delete doomed;
}

void DeleteWidgetSafely(QWidget* widget) {
  if (widget == nullptr) return;
  if (widgetEventDepth == 0) {
    delete widget;
    return;
  }
  widget->hide();
  if (doomedWidgets == nullptr) doomedWidgets = new std::vector<QPointer<QWidget>>;
  doomedWidgets->push_back(widget);
}

UINT VirtualKeyOfQtKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + UINT(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Kanji:
    case Qt::Key_Zenkaku_Hankaku: return VK_KANJI;
    case Qt::Key_Henkan: return VK_CONVERT;
    case Qt::Key_Muhenkan: return VK_NONCONVERT;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
  }
}

int QtKeyOfVirtualKey(UINT virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) return int(virtualKey);
  if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 23) return Qt::Key_F1 + int(virtualKey - VK_F1);
  for (int key : {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_PageUp,
                  Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                  Qt::Key_Insert, Qt::Key_Delete}) {
    if (VirtualKeyOfQtKey(key) == virtualKey) return key;
  }
  return 0;
}

void PostMouseMessage(HWND hwnd, QWidget* widget, const QMouseEvent* e, UINT message) {
  if (message != WM_MOUSEMOVE) altAlone = false;
  // The point on the screen as the layer has its windows: the widget's place plus the point in
  // it. A window manager may have moved the frame without Qt hearing of it yet (its notice
  // comes later or not at all); the X server's screen point would then miss the widget in
  // hit tests and client points taken from the layer's rectangles. While the layer moves a
  // window under the mouse it is the other way round: the widget's idea of where it is runs
  // ahead of the window system's, and the event's own screen point is the one to follow.
  QPoint global = LayerFollowsMouse() ? e->globalPosition().toPoint() : widget->mapToGlobal(e->position().toPoint());
  NoteMousePosition(global);
  POINT p{global.x(), global.y()};
  WPARAM keys = KeyStateOf(e->buttons(), e->modifiers());
  HWND capture = GetCapture();
  if (capture == 0) {
    PostMouseThroughHitTest(hwnd, message, keys, p);
    return;
  }
  ScreenToClient(capture, &p);
  Post(capture, message, keys, MAKELPARAM(p.x, p.y));
}

void PostWheelMessage(HWND hwnd, QWidget* widget, const QWheelEvent* e) {
  QPoint global = widget->mapToGlobal(e->position().toPoint());
  NoteMousePosition(global);
  int delta = e->angleDelta().y();
  WPARAM wParam = MAKEWPARAM(int(KeyStateOf(e->buttons(), e->modifiers())), delta);
  Post(hwnd, WM_MOUSEWHEEL, wParam, MAKELPARAM(global.x(), global.y()));
}

bool PostKeyMessage(HWND hwnd, const QKeyEvent* e, bool down) {
  UINT key = VirtualKeyOfQtKey(e->key());
  if (key == 0) return false;
  // The input method's key opens and closes it before the window hears of it, as Japanese
  // input methods do: while it is closed the desktop's input method is not asked, so that key
  // could not open it there.
  if (key == VK_KANJI && down && !e->isAutoRepeat()) ToggleInputMethod(hwnd);
  bool control = (e->modifiers() & Qt::ControlModifier) != 0;
  // Window systems differ on whether Alt's own press and release carry Alt: the key itself
  // tells.
  bool alt = key == VK_MENU ? down : (e->modifiers() & Qt::AltModifier) != 0;
  // Alt with Ctrl held makes ordinary key messages, as Ctrl+Alt shortcuts expect. F10 is a
  // system key of its own, and so is Alt's release after Alt alone: both select the menu bar.
  bool systemKey = !control && (alt || key == VK_F10 || (key == VK_MENU && altAlone));
  if (down && !e->isAutoRepeat()) altAlone = key == VK_MENU && !control;
  if (!down && key == VK_MENU) altAlone = false;
  UINT message = down ? (systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN) : (systemKey ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lParam = 1 | (LPARAM(e->nativeScanCode() & 0xFF) << 16);
  if (alt) lParam |= LPARAM(1) << 29;
  if (!down) lParam |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  if (e->isAutoRepeat()) lParam |= LPARAM(1) << 30;
  std::string text;
  if (down && !e->text().isEmpty() && !(e->modifiers() & Qt::ControlModifier)) {
    text = Utf8ToCp932(e->text().toStdString());
  }
  if (down && (e->modifiers() & Qt::ControlModifier) && key >= 'A' && key <= 'Z') {
    text = std::string(1, char(key - 'A' + 1));
  }
  // Ctrl+Enter types a line feed, as the keyboard does on Windows.
  VRN_STRING_COPY_WARNINGS_OFF
  if (down && (e->modifiers() & Qt::ControlModifier) && key == VK_RETURN) text = "\n";
  VRN_STRING_COPY_WARNINGS_ON
  BYTE modifiers = 0;
  if (e->modifiers() & Qt::ShiftModifier) modifiers |= kShiftDown;
  if (control) modifiers |= kControlDown;
  if (alt) modifiers |= kAltDown;
  // A modifier key is down from its own press on and up from its release.
  BYTE own = key == VK_SHIFT ? kShiftDown : key == VK_CONTROL ? kControlDown : 0;
  modifiers = down ? BYTE(modifiers | own) : BYTE(modifiers & ~own);
  Post(hwnd, message, key, lParam, std::move(text), modifiers);
  return true;
}

void PostCommittedText(HWND hwnd, const QString& text) {
  for (unsigned char c : Utf8ToCp932(text.toStdString())) Post(hwnd, WM_CHAR, c, 1);
}

WindowWidget::WindowWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

bool WindowWidget::event(QEvent* e) {
  WidgetEventScope scope;
  return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (!window) return;
  PaintInvalidParts(window);
  QPainter painter(this);
  // Part by part: what shows between children is often strips, not the box that holds them.
  for (const QRect& part : e->region()) painter.drawImage(part, window->image, part);
}

void WindowWidget::changeEvent(QEvent* e) {
  // The image is what the window painted: being enabled or disabled shows where the window
  // paints it for WM_ENABLE, and Qt's repaint of the whole widget would draw nothing new.
  if (e->type() == QEvent::EnabledChange) return;
  QWidget::changeEvent(e);
}

void WindowWidget::resizeEvent(QResizeEvent*) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (window) ReportGeometry(window);
}

void WindowWidget::moveEvent(QMoveEvent*) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (window) ReportGeometry(window);
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  // The window decides: WM_CLOSE destroys it through DefWindowProcA unless it is handled.
  e->ignore();
  if (FindWindowObject(hwnd_)) SendMessageA(hwnd_, WM_CLOSE, 0, 0);
}

void WindowWidget::mousePressEvent(QMouseEvent* e) {
  UINT message = WM_LBUTTONDOWN;
  if (e->button() == Qt::RightButton) message = WM_RBUTTONDOWN;
  if (e->button() == Qt::MiddleButton) message = WM_MBUTTONDOWN;
  PostMouseMessage(hwnd_, this, e, message);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* e) {
  UINT message = WM_LBUTTONUP;
  if (e->button() == Qt::RightButton) message = WM_RBUTTONUP;
  if (e->button() == Qt::MiddleButton) message = WM_MBUTTONUP;
  PostMouseMessage(hwnd_, this, e, message);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd_);
  if (!window) return;
  bool doubleClicks = (window->windowClass->description.style & CS_DBLCLKS) != 0;
  UINT message = doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  if (e->button() == Qt::RightButton) message = doubleClicks ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
  if (e->button() == Qt::MiddleButton) message = doubleClicks ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
  PostMouseMessage(hwnd_, this, e, message);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) { PostMouseMessage(hwnd_, this, e, WM_MOUSEMOVE); }

void WindowWidget::wheelEvent(QWheelEvent* e) { PostWheelMessage(hwnd_, this, e); }

void WindowWidget::keyPressEvent(QKeyEvent* e) {
  if (!PostKeyMessage(GetFocus() != 0 ? GetFocus() : hwnd_, e, true)) {
    if (!e->text().isEmpty()) PostCommittedText(GetFocus() != 0 ? GetFocus() : hwnd_, e->text());
  }
}

void WindowWidget::keyReleaseEvent(QKeyEvent* e) {
  PostKeyMessage(GetFocus() != 0 ? GetFocus() : hwnd_, e, false);
}

void WindowWidget::inputMethodEvent(QInputMethodEvent* e) {
  DeliverInputMethodEvent(hwnd_, *e);
  e->accept();
}

void WindowWidget::focusInEvent(QFocusEvent*) {
  if (GetFocus() != hwnd_ && FindWindowObject(hwnd_)) SetFocus(hwnd_);
}

bool WindowWidget::focusNextPrevChild(bool) {
  // Tab is a key like any other: dialogs move the focus themselves.
  return false;
}
