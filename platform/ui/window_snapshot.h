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
// Renders the window and, when the environment names a folder in VRN_SNAPSHOT_DIR, saves it
// there as `<name>.png`.
WindowImage SnapshotWindow(HWND window, const std::string& name);
