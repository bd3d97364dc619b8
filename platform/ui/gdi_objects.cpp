/*
 * Creates pens, brushes, fonts, bitmaps and regions as reference-counted records, hands out
 * handles to them, and answers queries by looking the record up again. The creation calls fill a
 * record and pass it to the handle table, while the query and region calls fetch it through
 * FindGdiObject and fail softly when the handle is unknown or of another kind. Bitmaps are held as
 * 32-bit images whatever their source depth, with a flag marking the monochrome ones, so pixel
 * rows are converted on the way in and out. Stock objects are built together on first use and are
 * marked so that deletion leaves them in place.
 */
#include "platform/ui/gdi_objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/font_mapping.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/system_metrics.h"

namespace {

template <class T>
HGDIOBJ Add(std::shared_ptr<T> object) {
  return AddHandle(std::move(object));
}

// A negative width becomes 0, the same width the stock pens use. Style checking is left to
// CreatePen, so callers here must pass a valid style.
std::shared_ptr<GdiPen> NewPen(UINT style, int width, COLORREF color) {
  auto pen = std::make_shared<GdiPen>();
  pen->pen = LOGPEN{style, POINT{std::max(width, 0), 0}, color};
  return pen;
}

std::shared_ptr<GdiBrush> NewBrush(UINT style, COLORREF color, ULONG_PTR hatch) {
  auto brush = std::make_shared<GdiBrush>();
  brush->brush = LOGBRUSH{style, color, hatch};
  return brush;
}

// Keeps the caller's description next to the family it maps to, so GetObjectA returns the name
// that was asked for and not the installed face.
std::shared_ptr<GdiFont> NewFont(const LOGFONTA& description) {
  auto font = std::make_shared<GdiFont>();
  font->font = description;
  // The caller's array may fill all 32 bytes without a terminator, and the lookup on the next line
  // reads it as a C string.
  font->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  font->family = InstalledFamilyOf(font->font.lfFaceName, font->font.lfPitchAndFamily,
                                   &font->vertical);
  return font;
}

// The mark is set before the handle exists, and DeleteObject relies on it. An object added without
// it could be deleted by one user while others still hold its shared handle.
HGDIOBJ Stock(std::shared_ptr<GdiObject> object) {
  object->stock = true;
  return AddHandle(std::move(object));
}

// A stock font; `face` is UTF-8 and is stored in code page 932 like every face name.
LOGFONTA GuiFont(const char* face, LONG height) {
  LOGFONTA font{};
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  // Copying at most 31 bytes into a zeroed structure leaves the last byte as the terminator, which
  // strncpy does not write when the name is too long.
  std::strncpy(font.lfFaceName, Utf8ToCp932(face).c_str(), LF_FACESIZE - 1);
  return font;
}

}  // namespace

QColor ColorOf(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// An empty region is tested first because it has no rectangles and would otherwise be reported as
// COMPLEXREGION.
int RegionKind(const QRegion& region) {
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::shared_ptr<GdiBrush> FindBrush(HBRUSH brush) {
  // Values 1 to 31 are taken as a system colour index plus one and never looked up as handles
  // themselves; 6, for example, asks for the brush of system colour 5. Zero falls through to the
  // ordinary lookup.
  if (brush >= 1 && brush <= 31) brush = GetSysColorBrush(int(brush) - 1);
  return FindGdiObject<GdiBrush>(brush);
}

HGDIOBJ GetStockObject(int which) {
  // Built once, on the first call with any argument, and kept for the life of the process, so
  // repeated calls return the same handles. Slots not assigned below stay 0.
  static std::array<HGDIOBJ, 20> objects = [] {
    std::array<HGDIOBJ, 20> o{};
    o[WHITE_BRUSH] = Stock(NewBrush(BS_SOLID, RGB(255, 255, 255), 0));
    o[LTGRAY_BRUSH] = Stock(NewBrush(BS_SOLID, RGB(192, 192, 192), 0));
    o[GRAY_BRUSH] = Stock(NewBrush(BS_SOLID, RGB(128, 128, 128), 0));
    o[DKGRAY_BRUSH] = Stock(NewBrush(BS_SOLID, RGB(64, 64, 64), 0));
    o[BLACK_BRUSH] = Stock(NewBrush(BS_SOLID, RGB(0, 0, 0), 0));
    o[NULL_BRUSH] = Stock(NewBrush(BS_NULL, 0, 0));
    o[WHITE_PEN] = Stock(NewPen(PS_SOLID, 0, RGB(255, 255, 255)));
    o[BLACK_PEN] = Stock(NewPen(PS_SOLID, 0, RGB(0, 0, 0)));
    o[NULL_PEN] = Stock(NewPen(PS_NULL, 0, 0));
    o[OEM_FIXED_FONT] = Stock(NewFont(GuiFont("ＭＳ ゴシック", -12)));
    o[ANSI_FIXED_FONT] = Stock(NewFont(GuiFont("ＭＳ ゴシック", -12)));
    o[ANSI_VAR_FONT] = Stock(NewFont(GuiFont("ＭＳ Ｐゴシック", -12)));
    o[SYSTEM_FONT] = Stock(NewFont(GuiFont("ＭＳ Ｐゴシック", -16)));
    o[DEVICE_DEFAULT_FONT] = Stock(NewFont(GuiFont("ＭＳ Ｐゴシック", -16)));
    o[SYSTEM_FIXED_FONT] = Stock(NewFont(GuiFont("ＭＳ ゴシック", -16)));
    o[DEFAULT_GUI_FONT] = Stock(NewFont(GuiFont("ＭＳ Ｐゴシック", -12)));
    return o;
  }();
  // The palette is kept elsewhere and its slot 15 in the array is empty, so this test must come
  // before the array lookup.
  if (which == DEFAULT_PALETTE) return StockPalette();
  if (which < 0 || which >= int(objects.size())) return 0;
  return objects[size_t(which)];
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // An unknown style falls back to a solid pen instead of failing; style 9, for example, gives
  // PS_SOLID.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
  return Add(NewPen(UINT(style), width, color));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) return 0;
  // Going through CreatePen applies the same style fallback and width clamp. A style too large for
  // int turns negative and so also ends up solid.
  return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) { return Add(NewBrush(BS_SOLID, color, 0)); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  return Add(NewBrush(BS_HATCHED, color, ULONG_PTR(hatch)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return 0;
  // For a pattern brush lbHatch carries a bitmap handle, not a hatch number, so the call fails
  // with 0 if that bitmap does not exist.
  if (brush->lbStyle == BS_PATTERN) return CreatePatternBrush(HBITMAP(brush->lbHatch));
  return Add(NewBrush(brush->lbStyle, brush->lbColor, brush->lbHatch));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  std::shared_ptr<GdiBitmap> source = FindGdiObject<GdiBitmap>(bitmap);
  if (!source) return 0;
  auto brush = NewBrush(BS_PATTERN, 0, 0);
  // A deep copy, so that drawing into the bitmap or deleting it later leaves the brush's tile
  // unchanged.
  brush->pattern = source->image.copy();
  return Add(brush);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (font == nullptr) return 0;
  return Add(NewFont(*font));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                  DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                  LPCSTR face) {
  LOGFONTA font{height, width, escapement, orientation, weight,
                BYTE(italic), BYTE(underline), BYTE(strikeOut), BYTE(charSet),
                BYTE(outPrecision), BYTE(clipPrecision), BYTE(quality), BYTE(pitchAndFamily),
                {}};
  // The face array starts zeroed, so a null face leaves an empty name and a long one is cut to 31
  // bytes plus the terminator.
  if (face != nullptr) std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || width > 32767 || height > 32767) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto bitmap = std::make_shared<GdiBitmap>();
  bitmap->monochrome = planes * bitsPerPixel == 1;
  // A zero width or height still yields an image one pixel wide or high, and GetObjectA then
  // reports that 1. The copy loops below use the requested size, so no source pixels are read for
  // it.
  bitmap->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  bitmap->image.fill(Qt::black);
  if (bits != nullptr) {
    const auto* bytes = static_cast<const BYTE*>(bits);
    int bpp = int(planes * bitsPerPixel);
    // Rows are padded to whole 16-bit words. A monochrome row of 10 pixels takes (10 + 15) / 16 *
    // 2 = 2 bytes; a 24-bit row of 3 pixels takes (72 + 15) / 16 * 2 = 10 bytes for 9 bytes of
    // data.
    int stride = ((width * bpp + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
      const BYTE* row = bytes + size_t(y) * size_t(stride);
      for (int x = 0; x < width; ++x) {
        if (bpp == 1) {
          // The highest bit is the leftmost pixel: x = 10 reads byte 1 with mask 0x20. A set bit
          // becomes white and a clear bit black.
          line[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
        } else if (bpp == 32) {
          // Source bytes run blue, green, red; the fourth is ignored and the alpha is forced to
          // opaque.
          line[x] = 0xFF000000u | (uint32_t(row[x * 4 + 2]) << 16) | (uint32_t(row[x * 4 + 1]) << 8) | row[x * 4];
        } else if (bpp == 24) {
          line[x] = 0xFF000000u | (uint32_t(row[x * 3 + 2]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3];
        }
      }
    }
  }
  return Add(bitmap);
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
  if (bitmap == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

LONG GetBitmapBits(HBITMAP handle, LONG bytes, LPVOID bits) {
  std::shared_ptr<GdiBitmap> bitmap = FindGdiObject<GdiBitmap>(handle);
  if (!bitmap || bits == nullptr || bytes <= 0) return 0;
  const QImage& image = bitmap->image;
  const int bpp = bitmap->monochrome ? 1 : 32;
  const int stride = ((image.width() * bpp + 15) / 16) * 2;
  // The zero fill matters: monochrome bits are only OR-ed in, and the row padding and the fourth
  // byte of each colour pixel are never written.
  std::vector<BYTE> rows(size_t(stride) * size_t(image.height()), 0);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    BYTE* row = rows.data() + size_t(y) * size_t(stride);
    for (int x = 0; x < image.width(); ++x) {
      if (bpp == 1) {
        // The mask drops the alpha byte, which is set even in black pixels. Any colour other than
        // pure black counts as a 1 bit.
        if ((line[x] & 0xFFFFFF) != 0) row[x / 8] |= BYTE(0x80 >> (x % 8));
      } else {
        row[x * 4] = BYTE(qBlue(line[x]));
        row[x * 4 + 1] = BYTE(qGreen(line[x]));
        row[x * 4 + 2] = BYTE(qRed(line[x]));
      }
    }
  }
  // A short buffer gets the leading bytes, and the cut may fall in the middle of a row.
  LONG copied = std::min(bytes, LONG(rows.size()));
  std::memcpy(bits, rows.data(), size_t(copied));
  return copied;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  // Only a memory context that currently holds a monochrome bitmap gives a monochrome result. Any
  // other context, or a handle that finds none, gives a 32-bit one.
  if (context && context->kind == DeviceContext::Kind::Memory && context->bitmap &&
      context->bitmap->monochrome) {
    return CreateBitmap(width, height, 1, 1, nullptr);
  }
  return CreateBitmap(width, height, 1, 32, nullptr);
}

DWORD GetObjectType(HGDIOBJ object) {
  if (std::shared_ptr<GdiObject> o = FindGdiObject<GdiObject>(object)) return o->kind;
  if (std::shared_ptr<DeviceContext> dc = FindDeviceContext(object)) {
    return dc->kind == DeviceContext::Kind::Memory ? OBJ_MEMDC : OBJ_DC;
  }
  return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  std::shared_ptr<GdiObject> o = FindGdiObject<GdiObject>(object);
  if (!o) return FALSE;
  // Reports success without touching the handle, so code that deletes whatever it was given can
  // pass stock objects too.
  if (o->stock) return TRUE;
  RemoveHandle(object);
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  std::shared_ptr<GdiObject> o = FindGdiObject<GdiObject>(object);
  if (!o) return 0;
  // With a null buffer returns the full length, ignoring `size`; otherwise copies as much as fits,
  // and a zero or negative size copies nothing.
  auto copy = [&](const void* data, int length) {
    if (buffer == nullptr) return length;
    int n = std::min(size, length);
    if (n <= 0) return 0;
    std::memcpy(buffer, data, size_t(n));
    return n;
  };
  // The casts below are unchecked and depend on `kind` matching the record's real type, which each
  // record's constructor sets. Regions have no description and end in the default case.
  switch (o->kind) {
    case OBJ_PEN: return copy(&static_cast<GdiPen&>(*o).pen, int(sizeof(LOGPEN)));
    case OBJ_BRUSH: return copy(&static_cast<GdiBrush&>(*o).brush, int(sizeof(LOGBRUSH)));
    case OBJ_FONT: return copy(&static_cast<GdiFont&>(*o).font, int(sizeof(LOGFONTA)));
    case OBJ_BITMAP: {
      auto& b = static_cast<GdiBitmap&>(*o);
      WORD bpp = b.monochrome ? 1 : 32;
      LONG width = b.image.width(), height = b.image.height();
      // The row length uses the same formula as GetBitmapBits, so a caller can size its buffer as
      // bmWidthBytes times bmHeight. The pixel pointer is always null here.
      BITMAP description{0, width, height, LONG(((width * bpp + 15) / 16) * 2), 1, bpp, nullptr};
      return copy(&description, int(sizeof(BITMAP)));
    }
    case OBJ_PAL: {
      WORD count = WORD(static_cast<GdiPalette&>(*o).entries.size());
      return copy(&count, int(sizeof count));
    }
    default: return 0;
  }
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto region = std::make_shared<GdiRegion>();
  // Swapped edges are put in order first. QRect built from two points includes both, hence the -
  // 1: (10, 0, 0, 5) covers x 0..9 and y 0..4. Equal edges give a width or height of 0 and so an
  // empty region.
  region->region = QRegion(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)));
  return Add(region);
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) return 0;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  auto region = std::make_shared<GdiRegion>();
  // This QRect is built from a position and a size, so the right and bottom edges are excluded
  // without subtracting 1.
  region->region = QRegion(QRect(left, top, right - left, bottom - top), QRegion::Ellipse);
  return Add(region);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
  QRect box(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
  // A corner ellipse larger than the box is cut down to it, so with large values the shape becomes
  // a plain ellipse.
  int w = std::clamp(width, 0, box.width());
  int h = std::clamp(height, 0, box.height());
  auto region = std::make_shared<GdiRegion>();
  // Below 2 the corner's half size is 0 and there is nothing to round.
  if (w < 2 || h < 2) {
    region->region = QRegion(box);
    return Add(region);
  }
  // The middle cross, then an ellipse of the corner's size in each corner.
  QRegion shape(box.adjusted(w / 2, 0, -(w / 2), 0));
  // For a 100 x 60 box at the origin with 20 x 10 corners, the strips cover x 10..89 at full
  // height and y 5..54 at full width, and the ellipses start at x 0 or 80 and y 0 or 50.
  shape += QRegion(box.adjusted(0, h / 2, 0, -(h / 2)));
  for (QPoint corner : {box.topLeft(), QPoint(box.right() + 1 - w, box.top()), QPoint(box.left(), box.bottom() + 1 - h),
                        QPoint(box.right() + 1 - w, box.bottom() + 1 - h)}) {
    shape += QRegion(QRect(corner, QSize(w, h)), QRegion::Ellipse);
  }
  region->region = shape;
  return Add(region);
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(handle);
  if (!region) return FALSE;
  // Replaces the shape inside the existing record, so the handle stays the same for everyone who
  // holds it.
  region->region = QRegion(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)));
  return TRUE;
}

int CombineRgn(HRGN target, HRGN a, HRGN b, int mode) {
  std::shared_ptr<GdiRegion> t = FindGdiObject<GdiRegion>(target);
  std::shared_ptr<GdiRegion> ra = FindGdiObject<GdiRegion>(a);
  std::shared_ptr<GdiRegion> rb = FindGdiObject<GdiRegion>(b);
  // The target must already exist as a region. `b` may be 0 only for RGN_COPY, which does not read
  // it.
  if (!t || !ra || (mode != RGN_COPY && !rb)) return ERROR;
  // Each operation yields a new region before the assignment, so the target may also be one of the
  // sources. An unknown mode leaves the target as it was.
  switch (mode) {
    case RGN_AND: t->region = ra->region.intersected(rb->region); break;
    case RGN_OR: t->region = ra->region.united(rb->region); break;
    case RGN_XOR: t->region = ra->region.xored(rb->region); break;
    case RGN_DIFF: t->region = ra->region.subtracted(rb->region); break;
    case RGN_COPY: t->region = ra->region; break;
    default: return ERROR;
  }
  // An empty result is NULLREGION (1), which differs from ERROR (0), so callers can tell it from a
  // failure.
  return RegionKind(t->region);
}

BOOL PtInRegion(HRGN handle, int x, int y) {
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(handle);
  return region && region->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

int GetRgnBox(HRGN handle, LPRECT rect) {
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(handle);
  if (!region || rect == nullptr) return ERROR;
  // QRect's right and bottom are the last covered pixels, so 1 is added to return to exclusive
  // edges: a region over x 0..9 reports right = 10.
  QRect box = region->region.boundingRect();
  *rect = region->region.isEmpty()
              ? RECT{0, 0, 0, 0}
              : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  return RegionKind(region->region);
}

int OffsetRgn(HRGN handle, int dx, int dy) {
  std::shared_ptr<GdiRegion> region = FindGdiObject<GdiRegion>(handle);
  if (!region) return ERROR;
  region->region.translate(dx, dy);
  return RegionKind(region->region);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  std::shared_ptr<GdiRegion> ra = FindGdiObject<GdiRegion>(a);
  std::shared_ptr<GdiRegion> rb = FindGdiObject<GdiRegion>(b);
  // Compares the shapes, not the handles. An invalid handle on either side gives FALSE, even when
  // both are the same value.
  return ra && rb && ra->region == rb->region ? TRUE : FALSE;
}
