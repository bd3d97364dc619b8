// CBitmapPainter: draws a bitmap resource of a module with the bitmap's own palette.
#pragma once

#include "platform/afx/afx.h"

class CBitmapPainter {
 public:
  // Draws the bitmap resource `id` of `module` at the top-left corner of the context and
  // builds its palette into `palette` (when given) for the caller to realise; 1 when drawn.
  static BOOL DrawResourceBitmap(CDC* dc, UINT id, CPalette* palette, HMODULE module);
  // The size of a bitmap resource; false when the module has none.
  static bool ResourceBitmapSize(UINT id, HMODULE module, SIZE* size);
};
