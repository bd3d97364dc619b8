/*
 * Painting runs from the constructor to the destructor; Begin redirects the drawing to a bitmap in
 * between.
 */
#include "util/paint/buffered_paint.h"

BufferedPaint::BufferedPaint(HWND window) : window_(window), screen_(::BeginPaint(window, &paint_)) {
  ::GetClientRect(window, &client_);
}

HDC BufferedPaint::Begin() {
  dc_ = CreateCompatibleDC(screen_);
  bitmap_ = CreateCompatibleBitmap(screen_, client_.right, client_.bottom);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  FillRect(dc_, &client_, GetSysColorBrush(COLOR_WINDOW));
  return dc_;
}

BufferedPaint::~BufferedPaint() {
  if (dc_ != 0) {
    BitBlt(screen_, 0, 0, client_.right, client_.bottom, dc_, 0, 0, SRCCOPY);
    // The bitmap has to leave the context first, since GDI does not delete a selected bitmap.
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  ::EndPaint(window_, &paint_);
}
