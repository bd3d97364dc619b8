// The area a pen covers, as a shape to fill. A PDF viewer draws a stroke thinner than its pixels
// a whole pixel wide and black, where the same line on the printer's dots is a fraction of a
// pixel and grey: a printed page gives its lines as the areas they cover, which a viewer fills
// as much as they cover, so that they look as they print at every zoom.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <functional>

// The area `pen` covers where `draw` strokes with it: lines, rectangles, ellipses, polygons and
// paths drawn on the painter it is given (which starts with `pen` and no brush).
QPainterPath StrokeOutline(const QPen& pen, const std::function<void(QPainter&)>& draw);
