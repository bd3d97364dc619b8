// The layer's records of GDI objects, kept in the handle table.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <memory>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_palette.h"

struct GdiObject : KernelObject {
  explicit GdiObject(DWORD kind) : kind(kind) {}
  DWORD kind;
  bool stock = false;
};

struct GdiPen : GdiObject {
  GdiPen() : GdiObject(OBJ_PEN) {}
  LOGPEN pen{};
};

struct GdiBrush : GdiObject {
  GdiBrush() : GdiObject(OBJ_BRUSH) {}
  LOGBRUSH brush{};
  QImage pattern;  // BS_PATTERN
};

struct GdiFont : GdiObject {
  GdiFont() : GdiObject(OBJ_FONT) {}
  LOGFONTA font{};
  QString family;  // the installed face the description maps to
  bool vertical = false;  // an "@" face: text runs top to bottom
};

struct GdiBitmap : GdiObject {
  GdiBitmap() : GdiObject(OBJ_BITMAP) {}
  QImage image;  // Format_RGB32
  bool monochrome = false;
  HDC selectedInto = 0;
};

struct GdiRegion : GdiObject {
  GdiRegion() : GdiObject(OBJ_REGION) {}
  QRegion region;
};

struct GdiPalette : GdiObject {
  GdiPalette() : GdiObject(OBJ_PAL) {}
  std::vector<PALETTEENTRY> entries;
};

template <class T>
std::shared_ptr<T> FindGdiObject(HGDIOBJ handle) {
  return FindHandleAs<T>(handle);
}
// The brush of a handle, including the system-colour brushes passed as COLOR_xxx + 1.
std::shared_ptr<GdiBrush> FindBrush(HBRUSH brush);
// The stock palette (DEFAULT_PALETTE): black and white.
HPALETTE StockPalette();
// A QColor from a COLORREF.
QColor ColorOf(COLORREF color);
// The kind of a region (NULLREGION, SIMPLEREGION, COMPLEXREGION).
int RegionKind(const QRegion& region);
