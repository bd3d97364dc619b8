// Shapes the layer's own players draw that the shape calls do not cover (arcs, pies, chords,
// Bézier curves, several polygons at once), given as paths in device pixels.
#pragma once

#include <QPainterPath>

#include "platform/ui/ui_types.h"

// Fills the path with the selected brush when `fill` (with the path's fill rule) and outlines
// it with the selected pen, as the shape calls do. FALSE for a context that is not one.
BOOL DrawDevicePath(HDC dc, const QPainterPath& path, bool fill);
