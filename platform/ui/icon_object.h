// The layer's record of an icon or cursor, for the sources that show them through Qt.
#pragma once

#include <QCursor>
#include <QImage>

#include "platform/ui/ui_types.h"

// The cursor Qt shows for a handle; the arrow for 0 or a handle that is no cursor.
QCursor CursorOf(HCURSOR cursor);
// The picture of an icon (or cursor); a null image for a handle that is neither.
QImage IconImageOf(HICON icon);
