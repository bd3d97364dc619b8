// The free-text item: the item's own text at the nominal size of its font.
#pragma once

#include "addressprint/items/item_kind_drawers.h"

class ItemTextDrawer {
 public:
  explicit ItemTextDrawer(const ItemDrawing& drawing);
  virtual ~ItemTextDrawer() = default;

  // The rectangle is in layout units (0.1 mm).
  void DrawHorizontal(HDC dc, const char* text, int left, int top, int right, int bottom);
  void DrawVertical(HDC dc, const char* text, int left, int top, int right, int bottom);

 private:
  void Draw(HDC dc, const char* text, const RECT& rect, bool vertical);

  const ItemDrawing& drawing_;
};
