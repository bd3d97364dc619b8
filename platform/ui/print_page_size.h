// Paper codes of the layer and Qt's page sizes, both ways.
#pragma once

#include <QPageSize>

// The Qt page size of a paper (DMPAPER_USER: `width` by `length` in 0.1 mm, portrait).
QPageSize PageSizeOf(short code, int width, int length);
// The paper code of a Qt page size, or 0 when the layer has none for it.
short PaperCodeOf(const QPageSize& size);
