// Ternary raster operations: each result bit is a boolean function of the pattern (brush),
// source and destination bits, given by the operation's truth table (bits 16..23 of the Win32
// code; bit number = pattern * 4 + source * 2 + destination).
#pragma once

#include <QImage>
#include <QRegion>

#include "platform/ui/ui_types.h"

// Combines `target` pixels inside `area` with `source` (read from `sourceOrigin` on, may be
// null) and `pattern` (the size of `area`, may be null). Pixels outside `drawable` stay.
void ApplyRasterOperation(QImage& target, const QRect& area, const QImage* source,
                          QPoint sourceOrigin, const QImage* pattern, DWORD rop,
                          const QRegion& drawable);
// True when the operation reads the source, or the pattern.
bool RasterOperationUsesSource(DWORD rop);
bool RasterOperationUsesPattern(DWORD rop);
