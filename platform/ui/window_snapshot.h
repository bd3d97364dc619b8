// Renders a window with its children as a person would see it, for tests and previews.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

struct WindowImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top first

  bool empty() const { return pixels.empty(); }
  // The colour at a pixel; CLR_INVALID outside the image.
  COLORREF At(int x, int y) const;
  // How many pixels of the rectangle have the colour.
  int Count(const RECT& area, COLORREF color) const;
  // How many pixels of the rectangle differ from the colour.
  int CountOther(const RECT& area, COLORREF color) const;
};

// Paints what is invalid and returns the window's client area with its visible children drawn
// over it. An empty image for no window.
WindowImage RenderWindow(HWND window);
// The same with the window's non-client area around it (frame, caption, menu bar), as the
// screen shows it: the window's rectangle rather than its client area.
WindowImage RenderWholeWindow(HWND window);
// Returns RenderWindow's image and, when the environment names a folder in VRN_SNAPSHOT_DIR,
// saves the whole window there as `<name>.png`.
WindowImage SnapshotWindow(HWND window, const std::string& name);
