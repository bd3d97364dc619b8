// Placing a window's widgets and reporting what changed: the layer's own side of
// window_geometry.h.
#pragma once

#include <QRect>
#include <memory>

struct Window;

// Puts the whole window (frame included) at `rect` of its parent's client area.
void PlaceWindow(Window& window, const QRect& rect);
// Sends WM_SIZE and WM_MOVE for what changed since they were last sent, and keeps the window's
// image the size of its client area.
void ReportGeometry(const std::shared_ptr<Window>& window);
