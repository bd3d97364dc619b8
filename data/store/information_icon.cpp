#include "data/store/information_icon.h"

#include "platform/ui/gdi.h"
#include "platform/ui/system_metrics.h"

HBITMAP MakeInformationIcon() {
  constexpr int kSize = kInformationIconSize;
  HDC screen = GetDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
  ReleaseDC(0, screen);
  if (bitmap == 0) return 0;
  HDC dc = CreateCompatibleDC(0);
  if (dc == 0) {
    DeleteObject(bitmap);
    return 0;
  }
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  RECT all{0, 0, kSize, kSize};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));

  HBRUSH blue = CreateSolidBrush(RGB(0, 84, 196));
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  HPEN rim = CreatePen(PS_SOLID, 1, RGB(0, 56, 140));
  HGDIOBJ oldPen = SelectObject(dc, rim);
  HGDIOBJ oldBrush = SelectObject(dc, blue);
  Ellipse(dc, 1, 1, kSize - 1, kSize - 1);
  // The "i": a dot above a stem.
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, white);
  Ellipse(dc, 13, 6, 19, 12);
  RECT stem{13, 14, 19, 26};
  FillRect(dc, &stem, white);

  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBitmap);
  DeleteObject(rim);
  DeleteObject(white);
  DeleteObject(blue);
  DeleteDC(dc);
  return bitmap;
}
