// A window painted through a bitmap of its client area: the buffer, filled with the window
// colour, is copied to the screen in one step when the scope ends, so that redrawn bars and
// grids never flicker. Without `Begin` the scope only ends the painting.
#pragma once

#include "platform/ui/ui.h"

class VRN_SHARED BufferedPaint {
 public:
  explicit BufferedPaint(HWND window);
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  const RECT& client() const { return client_; }
  // Whether the client area has no pixel to paint.
  bool empty() const { return client_.right <= 0 || client_.bottom <= 0; }
  HDC screen() const { return screen_; }
  // The buffer's device context; call once, with a client area that is not empty.
  HDC Begin();

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC screen_;
  RECT client_{};
  HDC dc_ = 0;
  HBITMAP bitmap_ = 0;
  HGDIOBJ oldBitmap_ = 0;
};
