// A memory device context on a 32-bit bitmap filled with one colour, for the tests that draw
// pictures and read their pixels back.
#pragma once

#include "platform/ui/gdi.h"

class Canvas {
 public:
  Canvas(int width, int height, COLORREF background);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};
