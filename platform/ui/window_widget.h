// The Qt widget of a window: shows the window's image and turns Qt's events into the window's
// messages. Input (mouse, keys) is posted to the thread's queue, as Win32 input arrives, so that
// message loops, dialogs and accelerators see it; painting, sizing and focus are sent.
#pragma once

#include <QWidget>

#include "platform/ui/ui_types.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class WindowWidget : public QWidget {
 public:
  WindowWidget(HWND hwnd, QWidget* parent);
  HWND hwnd() const { return hwnd_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  HWND hwnd_;
};

// Translations shared by every widget that stands for a window.
// The virtual key of a Qt key, 0 when there is none, and back.
UINT VirtualKeyOfQtKey(int key);
int QtKeyOfVirtualKey(UINT virtualKey);
// Posts the mouse message of a Qt mouse event to the window (or to the capture window).
void PostMouseMessage(HWND hwnd, QWidget* widget, const QMouseEvent* e, UINT message);
void PostWheelMessage(HWND hwnd, QWidget* widget, const QWheelEvent* e);
// Posts WM_KEYDOWN/WM_KEYUP (WM_SYSKEY... with Alt, for F10, and for Alt's release after Alt
// alone) with the key's characters for TranslateMessage; false when the key has no virtual
// key.
bool PostKeyMessage(HWND hwnd, const QKeyEvent* e, bool down);
// Posts committed input-method text as WM_CHAR messages, byte by byte in code page 932.
void PostCommittedText(HWND hwnd, const QString& text);

// Counts the Qt event handlers of window widgets on the stack. A widget destroyed while one
// runs is deleted when the outermost returns.
class WidgetEventScope {
 public:
  WidgetEventScope();
  ~WidgetEventScope();
};
// Deletes the widget now, or when the outermost widget event handler returns.
void DeleteWidgetSafely(QWidget* widget);
