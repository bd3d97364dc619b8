#include "testsupport/qt_input.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QScrollBar>
#include <QTest>  // the window system's entry points for input: qt_handleMouseEvent, qt_handleKeyEvent
#include <QWindow>

#include "platform/base/text_encoding.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_messages.h"

namespace {

Qt::MouseButton QtButton(MouseButton button) {
  switch (button) {
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Middle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  // The window system hands a click on a scrolling editor to its viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
    at = area->viewport()->mapFrom(widget, at);
    widget = area->viewport();
  }
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

int QtKey(UINT key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return int(key);
  if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + int(key - VK_F1);
  switch (key) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_SPACE: return Qt::Key_Space;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    default: return 0;
  }
}

}  // namespace

void ClickWindow(HWND hwnd, int x, int y, MouseButton button) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  Qt::MouseButton b = QtButton(button);
  SendMouse(widget, QEvent::MouseButtonPress, QPoint(x, y), b, b);
  if ((widget = WidgetOfWindow(hwnd)) != nullptr) {
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(x, y), b, Qt::NoButton);
  }
}

void DoubleClickWindow(HWND hwnd, int x, int y) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  QPoint at(x, y);
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  SendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MoveMouseOver(HWND hwnd, int x, int y) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  SendMouse(widget, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
}

void PressKey(HWND hwnd, UINT key, const std::string& text, bool shift, bool control) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  Qt::KeyboardModifiers modifiers;
  if (shift) modifiers |= Qt::ShiftModifier;
  if (control) modifiers |= Qt::ControlModifier;
  QString typed = QString::fromStdString(text);
  QKeyEvent press(QEvent::KeyPress, QtKey(key), modifiers, typed);
  QCoreApplication::sendEvent(widget, &press);
  if ((widget = WidgetOfWindow(hwnd)) == nullptr) return;
  QKeyEvent release(QEvent::KeyRelease, QtKey(key), modifiers, typed);
  QCoreApplication::sendEvent(widget, &release);
}

void CommitInputText(HWND hwnd, const std::string& text, const std::string& remaining) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  QString preedit = QString::fromStdString(remaining);
  QList<QInputMethodEvent::Attribute> attributes;
  if (!preedit.isEmpty()) attributes.append({QInputMethodEvent::Cursor, int(preedit.size()), 1});
  QInputMethodEvent event(preedit, attributes);
  event.setCommitString(QString::fromStdString(text));
  QCoreApplication::sendEvent(widget, &event);
}

void ComposeInputText(HWND hwnd, const std::string& composition) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return;
  QString preedit = QString::fromStdString(composition);
  QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::Cursor, int(preedit.size()), 1}};
  QInputMethodEvent event(preedit, attributes);
  QCoreApplication::sendEvent(widget, &event);
}

namespace {

QVariant AskInputMethodQuery(HWND hwnd, Qt::InputMethodQuery query) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return {};
  QInputMethodQueryEvent event(query);
  QCoreApplication::sendEvent(widget, &event);
  return event.value(query);
}

}  // namespace

bool InputMethodAcceptsInput(HWND hwnd) { return AskInputMethodQuery(hwnd, Qt::ImEnabled).toBool(); }

bool InputMethodPrefersLatin(HWND hwnd) {
  auto hints = Qt::InputMethodHints(AskInputMethodQuery(hwnd, Qt::ImHints).toInt());
  return hints.testFlag(Qt::ImhPreferLatin);
}

void CloseFromTitleBar(HWND hwnd) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget != nullptr) widget->window()->close();  // the window system asks the top-level window
}

namespace {

QScrollBar* ScrollBarOf(HWND hwnd, bool vertical) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return nullptr;
  // A scroll-bar control's own bar, else the window's bar of that direction.
  if (window->scroll[2].bar) return static_cast<QScrollBar*>(window->scroll[2].bar.data());
  return static_cast<QScrollBar*>(window->scroll[vertical ? 1 : 0].bar.data());
}

}  // namespace

void ClickScrollBar(HWND hwnd, bool vertical, bool forward) {
  if (QScrollBar* bar = ScrollBarOf(hwnd, vertical)) {
    bar->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
  }
}

void DragScrollThumb(HWND hwnd, bool vertical, int position) {
  QScrollBar* bar = ScrollBarOf(hwnd, vertical);
  if (bar == nullptr) return;
  bar->setSliderDown(true);
  bar->setSliderPosition(position);
  if ((bar = ScrollBarOf(hwnd, vertical)) != nullptr) bar->setSliderDown(false);
}

void ChooseNextPopupMenuItem(UINT id, std::vector<std::string>* texts) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, id, texts] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    timer->stop();
    timer->deleteLater();
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (texts != nullptr && !action->isSeparator()) texts->push_back(Utf8ToCp932(action->text().toStdString()));
      if (!action->isSeparator() && action->data().toULongLong() == id && id != 0) chosen = action;
    }
    if (chosen == nullptr) {
      menu->close();
      return;
    }
    // As a person would: the item made current, then Enter.
    menu->setActiveAction(chosen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &press);
  });
  timer->start();
}

namespace {

// The top-level Qt window of a window and a client point of it in that window's coordinates.
// The window manager activates an enabled window that is clicked on before the click arrives,
// unless the window takes no focus (an open drop-down list).
QWindow* TopLevelAt(HWND hwnd, int x, int y, QPoint* at) {
  QWidget* widget = WidgetOfWindow(hwnd);
  if (widget == nullptr) return nullptr;
  QWidget* top = widget->window();
  *at = widget->mapTo(top, QPoint(x, y));
  if (top->isEnabled() && !top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
      QApplication::activeWindow() != top)
    QApplication::setActiveWindow(top);
  return top->windowHandle();
}

// The window that takes the keyboard: an open popup, which holds the keyboard as the window
// system gives it to a menu, else the active one. Whether a window is active follows the
// popups only once the window system's activation events have been handled: a key pressed on
// a menu that has only just replaced another would find no active window yet.
QWindow* KeyboardWindow() {
  if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->windowHandle() != nullptr)
    return popup->windowHandle();
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active->windowHandle() : QGuiApplication::focusWindow();
}

// The time stamp of the last event, in milliseconds. Events are handed to Qt as the window
// system hands them, without handling the Qt events they cause: a test that types inside a
// window procedure leaves the resulting messages for the loop that waits, as a person's input
// would arrive.
int inputTime = 0;
// The modifier keys that HoldKeyAsUser holds down, with every mouse event until released.
Qt::KeyboardModifiers heldModifiers;
constexpr int kStep = 20;
constexpr int kPause = 2000;  // longer than a double click

void Mouse(QWindow* window, QPoint at, Qt::MouseButtons held, Qt::MouseButton button, QEvent::Type type) {
  inputTime += kStep;
  qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), held, button, type,
                      heldModifiers, inputTime);
}

void Press(QWindow* window, QPoint at, Qt::MouseButton button) {
  Mouse(window, at, button, button, QEvent::MouseButtonPress);
}

void Release(QWindow* window, QPoint at, Qt::MouseButton button) {
  Mouse(window, at, Qt::NoButton, button, QEvent::MouseButtonRelease);
}

void Key(QWindow* window, bool down, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  qt_handleKeyEvent(window, down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
}

}  // namespace

void ClickAsUser(HWND hwnd, int x, int y, MouseButton button) {
  QPoint at;
  QPointer<QWindow> window = TopLevelAt(hwnd, x, y, &at);
  if (!window) return;
  Press(window, at, QtButton(button));
  if (window) Release(window, at, QtButton(button));
  inputTime += kPause;
}

void ClickMiddleAsUser(HWND hwnd, MouseButton button) {
  RECT r{};
  GetClientRect(hwnd, &r);
  ClickAsUser(hwnd, r.right / 2, r.bottom / 2, button);
}

void DoubleClickAsUser(HWND hwnd, int x, int y) {
  QPoint at;
  QPointer<QWindow> window = TopLevelAt(hwnd, x, y, &at);
  // Two clicks in quick succession: Qt makes the second press a double click.
  for (int i = 0; i < 2 && window; ++i) {
    Press(window, at, Qt::LeftButton);
    if (window) Release(window, at, Qt::LeftButton);
  }
  inputTime += kPause;
}

void MoveMouseAsUser(HWND hwnd, int x, int y) {
  QPoint at;
  if (QWindow* window = TopLevelAt(hwnd, x, y, &at)) {
    Mouse(window, at, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
  }
}

void PressAndMoveAsUser(HWND hwnd, POINT from, POINT to) {
  QPoint start, end;
  QPointer<QWindow> window = TopLevelAt(hwnd, from.x, from.y, &start);
  if (!window || TopLevelAt(hwnd, to.x, to.y, &end) != window) return;
  Press(window, start, Qt::LeftButton);
  if (window) Mouse(window, end, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
}

void MoveHeldMouseAsUser(HWND hwnd, POINT to) {
  QPoint at;
  if (QWindow* window = TopLevelAt(hwnd, to.x, to.y, &at)) Mouse(window, at, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
}

void ReleaseAsUser(HWND hwnd, POINT at) {
  QPoint point;
  if (QPointer<QWindow> window = TopLevelAt(hwnd, at.x, at.y, &point)) Release(window, point, Qt::LeftButton);
  inputTime += kPause;
}

void DragAsUser(HWND hwnd, POINT from, POINT to) {
  QPoint start, end;
  QPointer<QWindow> window = TopLevelAt(hwnd, from.x, from.y, &start);
  if (!window || TopLevelAt(hwnd, to.x, to.y, &end) != window) return;
  Press(window, start, Qt::LeftButton);
  if (window) Mouse(window, end, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
  if (window) Release(window, end, Qt::LeftButton);
  inputTime += kPause;
}

void PressKeyAsUser(UINT key, const std::string& text, bool shift, bool control, bool alt) {
  QPointer<QWindow> window = KeyboardWindow();
  if (!window) return;
  Qt::KeyboardModifiers modifiers;
  if (shift) modifiers |= Qt::ShiftModifier;
  if (control) modifiers |= Qt::ControlModifier;
  if (alt) modifiers |= Qt::AltModifier;
  // The modifier keys go down first and come up last; Shift with Tab is Backtab.
  if (shift) Key(window, true, Qt::Key_Shift, Qt::NoModifier, {});
  if (control && window) Key(window, true, Qt::Key_Control, modifiers & Qt::ShiftModifier, {});
  if (alt && window) Key(window, true, Qt::Key_Alt, modifiers & (Qt::ShiftModifier | Qt::ControlModifier), {});
  int code = key == VK_TAB && shift ? int(Qt::Key_Backtab) : QtKey(key);
  QString typed = QString::fromStdString(text);
  if (window) Key(window, true, code, modifiers, typed);
  if (window) Key(window, false, code, modifiers, typed);
  if (alt && window) Key(window, false, Qt::Key_Alt, modifiers, {});
  if (control && window) Key(window, false, Qt::Key_Control, modifiers & ~Qt::AltModifier, {});
  if (shift && window) Key(window, false, Qt::Key_Shift, Qt::ShiftModifier, {});
}

void HoldKeyAsUser(UINT key, bool down) {
  QPointer<QWindow> window = KeyboardWindow();
  int code = key == VK_CONTROL ? Qt::Key_Control : key == VK_MENU ? Qt::Key_Alt : Qt::Key_Shift;
  Qt::KeyboardModifier held = key == VK_CONTROL ? Qt::ControlModifier
                              : key == VK_MENU  ? Qt::AltModifier
                                                : Qt::ShiftModifier;
  heldModifiers = down ? (heldModifiers | held) : (heldModifiers & ~Qt::KeyboardModifiers(held));
  if (window) Key(window, down, code, heldModifiers, {});
}

void CommitInputTextAsUser(const std::string& text) {
  QWidget* active = QApplication::activeWindow();
  QObject* focus = active != nullptr && active->focusWidget() != nullptr ? active->focusWidget()
                                                                         : QGuiApplication::focusObject();
  if (focus == nullptr) return;
  QInputMethodEvent event;
  event.setCommitString(QString::fromStdString(text));
  QCoreApplication::sendEvent(focus, &event);
}

void OnceIdle(std::function<void()> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    // What the window system has sent meanwhile (the activation of a window just shown);
    // posted messages still wait for the loop, which is the one handling this timer.
    QCoreApplication::processEvents();
    act();
  });
}

void ProcessQtEvents() { QCoreApplication::processEvents(); }
