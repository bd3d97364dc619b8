// Where the mouse is, as the layer's messages tell it. Qt's cursor does not follow input that
// reaches the windows without moving the pointer (the offscreen platform's, a test's), so the
// layer keeps the place of the last mouse event it delivered and answers that until the
// pointer itself moves.
#pragma once

#include <QPoint>

// Records the screen position of a mouse event the layer turns into a message.
void NoteMousePosition(const QPoint& screen);
// The cursor's screen position: the last mouse event's (or SetCursorPos's) while Qt's cursor
// has not moved since, else Qt's.
QPoint CursorPosition();
