#include "util/tests/canvas.h"

Canvas::Canvas(int width, int height, COLORREF background) : dc_(CreateCompatibleDC(0)) {
  bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Canvas::~Canvas() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}
