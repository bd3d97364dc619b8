#include "platform/ui/cursor_position.h"

#include <QCoreApplication>
#include <QCursor>

#include "platform/ui/focus_capture.h"

namespace {

struct NotedPosition {
  bool known = false;
  QPoint at;    // where the event was
  QPoint qtAt;  // where Qt's cursor was then
};

NotedPosition noted;

QPoint QtCursor() { return QCoreApplication::instance() != nullptr ? QCursor::pos() : QPoint(); }

}  // namespace

void NoteMousePosition(const QPoint& screen) { noted = {true, screen, QtCursor()}; }

QPoint CursorPosition() {
  QPoint qt = QtCursor();
  return noted.known && noted.qtAt == qt ? noted.at : qt;
}

BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  QPoint p = CursorPosition();
  *point = POINT{p.x(), p.y()};
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  if (QCoreApplication::instance() != nullptr) QCursor::setPos(x, y);
  NoteMousePosition(QPoint(x, y));
  return TRUE;
}
