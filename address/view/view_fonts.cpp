#include "address/view/view_fonts.h"

#include <cstring>

#include "platform/ui/ui.h"

HFONT CreateViewFont(HDC dc, int kind) {
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  // 8.5 points: the resolution times 0.118055..., truncated.
  int height85 = -int(dpi * 0.11805555555555555);
  const char* face = nullptr;
  int height = 0;
  BOOL italic = FALSE;
  switch (kind) {
    case kGothic10: face = "ＭＳ ゴシック"; height = -10 * dpi / 72; break;
    case kMinchoItalic9: face = "ＭＳ 明朝"; height = -9 * dpi / 72; italic = TRUE; break;
    case kGothic85: face = "ＭＳ ゴシック"; height = height85; break;
    case kProportionalGothic9: face = "ＭＳＰ ゴシック"; height = -9 * dpi / 72; break;
    case kMincho85: face = "ＭＳ 明朝"; height = height85; break;
    default: return 0;
  }
  return CreateFontA(height, 0, 0, 0, 0, italic, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0, face);
}

SIZE MeasureViewText(HDC dc, const char* text, int kind) {
  HFONT font = CreateViewFont(dc, kind);
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  SIZE size{};
  GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
  if (font != 0) {
    SelectObject(dc, old);
    DeleteObject(font);
  }
  return size;
}

HFONT SharedViewFont(int kind) {
  static HFONT fonts[5] = {};
  if (kind < 0 || kind >= 5) return 0;
  if (fonts[kind] == 0) {
    HDC screen = GetDC(0);
    fonts[kind] = CreateViewFont(screen, kind);
    ReleaseDC(0, screen);
  }
  return fonts[kind];
}
