/*
 * Copies and scales pixels between device contexts and moves them to and from device-independent
 * bitmaps. The calls that draw on a context share one path: DeviceArea turns a logical rectangle
 * into a device one, VisiblePart limits it to what can change, Cut builds a 32-bit image of that
 * part, and Combine applies the raster operation and reports the touched area. Cut needs a visible
 * part that is not empty, so its callers test for that first. CreateDIBitmap and GetDIBits work on
 * bitmap objects directly and use no context mapping.
 */
#include "platform/ui/gdi_bitmaps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/dib_decoder.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/raster_operation.h"

namespace {

// Only a memory context can be monochrome, and only while a monochrome bitmap is selected. All
// other contexts count as colour.
bool IsMonochrome(const DeviceContext& dc) {
  return dc.kind == DeviceContext::Kind::Memory && dc.bitmap && dc.bitmap->monochrome;
}

// The brush of the target, as a pattern image covering `area`.
QImage PatternFor(DeviceContext& dc, const QRect& area) {
  // A painter cannot open on an image without pixels, hence the minimum of 1 by 1. The black fill
  // stays when the brush is null, so the operation then reads a pattern of zeros.
  QImage pattern(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  pattern.fill(Qt::black);
  const GdiBrush* brush = dc.state.brush.get();
  if (brush != nullptr && brush->brush.lbStyle != BS_NULL) {
    QPainter painter(&pattern);
    if (brush->brush.lbStyle == BS_PATTERN && !brush->pattern.isNull()) {
      QBrush b(brush->pattern);
      // Pixel (0, 0) of the pattern image stands for the corner of `area`, so the brush origin is
      // moved back by that corner. With the origin at 0 and `area` starting at 10, the shift is
      // -10, and an 8-pixel pattern begins with its column 2, just as it would on the full
      // surface.
      b.setTransform(QTransform::fromTranslate(dc.state.brushOrg.x - area.left(),
                                               dc.state.brushOrg.y - area.top()));
      painter.fillRect(pattern.rect(), b);
    } else {
      painter.fillRect(pattern.rect(), ColorOf(brush->brush.lbColor));
    }
  }
  return pattern;
}

// Converts source pixels between colour and monochrome as GDI does.
void ConvertForTarget(QImage& source, const DeviceContext* sourceDc, const DeviceContext& target) {
  // A null source context means the pixels come from a DIB. They count as colour and stay
  // unconverted here, since there is no source background colour to compare with.
  bool sourceMono = sourceDc != nullptr && IsMonochrome(*sourceDc);
  bool targetMono = IsMonochrome(target);
  if (sourceMono && !targetMono) {
    QRgb fore = ColorOf(target.state.textColor).rgb(), back = ColorOf(target.state.bkColor).rgb();
    for (int y = 0; y < source.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
      for (int x = 0; x < source.width(); ++x) line[x] = (line[x] & 0xFFFFFF) ? back : fore;
    }
  } else if (!sourceMono && targetMono && sourceDc != nullptr) {
    // The match is exact, with the alpha byte masked off on both sides. A colour one step away
    // from the background becomes black.
    QRgb back = ColorOf(sourceDc->state.bkColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < source.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
      for (int x = 0; x < source.width(); ++x) {
        line[x] = (line[x] & 0xFFFFFF) == back ? 0xFFFFFFFFu : 0xFF000000u;
      }
    }
  }
}

// Keeps a monochrome target black and white.
void Threshold(QImage& image, const QRect& area) {
  // The rectangle is cut to the image because scanLine is used without any other bounds check. An
  // empty result has its bottom above its top, so the loops do not run.
  QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      // The grey weights decide here: pure green has a grey of 127 and turns black, yellow has 215
      // and turns white.
      line[x] = qGray(line[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
    }
  }
}

// A copy of the source onto a printer's recorded page is recorded as a picture; true when done.
bool RecordCopy(DeviceContext& target, const QRect& area, const QImage& source) {
  QPainter painter;
  bool open = target.BeginCopy(painter);
  if (!open) return false;
  painter.drawImage(area.topLeft(), source);
  return true;
}

// Draws `source` (already the size of the target rectangle) into the target.
BOOL Combine(DeviceContext& target, const QRect& area, QImage source, const DeviceContext* sourceDc,
             DWORD rop, bool usesSource) {
  // `source` is passed by value, so the conversion below changes only this call's copy. It has to
  // come before RecordCopy, because a recorded picture must already hold the converted colours.
  if (target.Surface().isEmpty()) return FALSE;
  if (usesSource) ConvertForTarget(source, sourceDc, target);
  if (target.Records() && usesSource && rop == SRCCOPY && RecordCopy(target, area, source)) return TRUE;
  // This is also reached when RecordCopy could not open a painter: the copy then goes through the
  // pixel image, if the target has one.
  QImage* image = target.Target();
  if (image == nullptr) return FALSE;
  // A copy reads no brush: the pattern image is made only for an operation that does.
  const bool usesPattern = RasterOperationUsesPattern(rop);
  QImage pattern = usesPattern ? PatternFor(target, area) : QImage();
  ApplyRasterOperation(*image, area, usesSource ? &source : nullptr, QPoint(0, 0), usesPattern ? &pattern : nullptr,
                       rop, target.DrawableRegion());
  // An operation with a colour brush or a DIB can leave colours behind, so the result is forced
  // back to two values after it, not before.
  if (IsMonochrome(target)) Threshold(*image, area);
  target.Touched(area);
  return TRUE;
}

// The image cut from `source` by a device rectangle `from`, scaled and mirrored onto the device
// rectangle `area`, of which only the part `visible` is made: a damaged or careless call that
// stretches far past the surface costs no more than the surface. Pixels from outside the source
// are black.
QImage Cut(const QImage& source, QRect from, const QRect& area, const QRect& visible, bool mirrorX,
           bool mirrorY) {
  if (visible == area && source.rect().contains(from) && from.size() == area.size() && !mirrorX && !mirrorY &&
      source.format() == QImage::Format_RGB32) {
    // A plain copy, as most blits of the screens are: the pixels themselves, with nothing to
    // fill, scale or convert.
    return source.copy(from);
  }
  // The whole area is wanted and the source covers it, so Qt may scale it. FastTransformation
  // picks existing pixels and does not blend, which keeps a monochrome or keyed image free of new
  // colours. The painter sits in its own block so that it has ended before `part` is scaled.
  if (visible == area && source.rect().contains(from)) {
    QImage part(from.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    part.fill(Qt::black);
    {
      QPainter painter(&part);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(QPoint(0, 0), source, from);
    }
    if (part.size() != area.size()) part = part.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (mirrorX || mirrorY) part = part.mirrored(mirrorX, mirrorY);
    return part.convertToFormat(QImage::Format_RGB32);
  }
  QImage part(visible.size(), QImage::Format_RGB32);
  part.fill(Qt::black);
  // Only the overlap with the source is copied and converted. `from` itself stays uncut, because
  // the scale is counted from its full size.
  QRect inside = from & source.rect();
  if (inside.isEmpty()) return part;
  QImage pixels = source.copy(inside).convertToFormat(QImage::Format_RGB32);
  // Each pixel takes the source pixel under its centre, counted in doubles: a stretch of
  // millions is past what Qt's fixed-point scaling can place.
  auto sourceOf = [](int device, int areaStart, int areaSize, int fromStart, int fromSize, bool mirror) {
    // With an area of 4 pixels at 0 and a source of 2 pixels at 10, device pixel 0 gives t = 0.125
    // and column 10, and pixel 3 gives t = 0.875 and column 11. Mirrored, pixel 0 gets t = 0.875
    // and so column 11.
    double t = (double(device) - areaStart + 0.5) / areaSize;
    if (mirror) t = 1 - t;
    return int64_t(fromStart) + int64_t(std::floor(t * fromSize));
  };
  // The column for each x is the same in every row, so it is worked out once. -1 marks a column
  // outside the source, whose pixels keep the black fill.
  std::vector<int> columns(size_t(visible.width()));
  for (int x = 0; x < visible.width(); ++x) {
    int64_t column = sourceOf(visible.left() + x, area.left(), area.width(), from.left(), from.width(), mirrorX);
    columns[size_t(x)] = column >= inside.left() && column <= inside.right() ? int(column - inside.left()) : -1;
  }
  for (int y = 0; y < visible.height(); ++y) {
    int64_t row = sourceOf(visible.top() + y, area.top(), area.height(), from.top(), from.height(), mirrorY);
    if (row < inside.top() || row > inside.bottom()) continue;
    const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(row - inside.top())));
    auto* out = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < visible.width(); ++x) {
      if (columns[size_t(x)] >= 0) out[x] = in[columns[size_t(x)]];
    }
  }
  return part;
}

// The part of `area` that drawing on the target can change; empty when nothing can.
QRect VisiblePart(DeviceContext& target, const QRect& area) {
  // The bounding rectangle only limits how much is prepared. The exact shape of the region is
  // applied later, when Combine passes the region to the raster operation.
  return area & target.DrawableRegion().boundingRect();
}

// A logical rectangle possibly with negative extents: the device rectangle and the mirroring.
QRect DeviceArea(const DeviceContext& dc, int x, int y, int width, int height, bool* mirrorX,
                 bool* mirrorY) {
  // The sum is made in 64 bits and clamped, since an origin and an extent near the int limits
  // would overflow together.
  auto add = [](int v, int extent) {
    return int(std::clamp<int64_t>(int64_t(v) + extent, INT32_MIN, INT32_MAX));
  };
  QPoint a = dc.ToDevice(x, y), b = dc.ToDevice(add(x, width), add(y, height));
  *mirrorX = b.x() < a.x();
  *mirrorY = b.y() < a.y();
  // QRect's corners are inclusive, hence the -1. Under a one-to-one mapping, x = 10 with width -4
  // gives the ends 10 and 6, so pixels 6 to 9, mirrored. A zero extent gives a width of 0, which
  // the callers test for.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

}  // namespace

BOOL StretchBlt(HDC targetHandle, int x, int y, int width, int height, HDC sourceHandle,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
  std::shared_ptr<DeviceContext> target = FindDeviceContext(targetHandle);
  if (!target) return FailWith(ERROR_INVALID_HANDLE);
  bool mirrorX = false, mirrorY = false;
  QRect area = DeviceArea(*target, x, y, width, height, &mirrorX, &mirrorY);
  // An empty rectangle, or below one that is fully clipped, is a success with nothing to draw.
  if (area.width() <= 0 || area.height() <= 0) return TRUE;
  if (target->Surface().isEmpty()) return FALSE;
  QRect visible = VisiblePart(*target, area);
  if (visible.isEmpty()) return TRUE;
  bool usesSource = RasterOperationUsesSource(rop);
  // An operation that reads no source leaves before the source handle is looked up, so that handle
  // may be null or stale.
  if (!usesSource) return Combine(*target, visible, QImage(), nullptr, rop, false);
  std::shared_ptr<DeviceContext> source = FindDeviceContext(sourceHandle);
  if (!source || source->Target() == nullptr) return FailWith(ERROR_INVALID_HANDLE);
  bool sourceMirrorX = false, sourceMirrorY = false;
  QRect from = DeviceArea(*source, sourceX, sourceY, sourceWidth, sourceHeight, &sourceMirrorX,
                          &sourceMirrorY);
  // Mirroring on both sides cancels out, so only a difference between the two flips the image. Cut
  // copies the pixels before the target is written, so source and target may be the same context
  // with overlapping rectangles, as in scrolling.
  QImage cut = Cut(*source->Target(), from, area, visible, mirrorX != sourceMirrorX,
                   mirrorY != sourceMirrorY);
  return Combine(*target, visible, cut, source.get(), rop, true);
}

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop) {
  // The source gets the same extents as the target, so a negative width mirrors both sides alike
  // and cancels out. Scaling still happens when the two contexts have different mappings.
  return StretchBlt(target, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

int StretchDIBits(HDC handle, int x, int y, int width, int height, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, const void* bits, const BITMAPINFO* info,
                  UINT usage, DWORD rop) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  DibLayout layout;
  // The caller passes no buffer sizes, so SIZE_MAX stands for them and the lengths come from the
  // header alone.
  if (!dc || !ReadDibLayout(info, SIZE_MAX, &layout)) return 0;
  QImage dib = DecodeDib(info, SIZE_MAX, bits, layout.imageBytes, usage);
  if (dib.isNull()) return 0;
  bool mirrorX = false, mirrorY = false;
  QRect area = DeviceArea(*dc, x, y, width, height, &mirrorX, &mirrorY);
  if (area.width() <= 0 || area.height() <= 0) return sourceHeight;
  // INT32_MIN has no positive counterpart in an int, so std::abs below would overflow on it.
  if (sourceWidth == INT32_MIN || sourceHeight == INT32_MIN) return 0;
  int64_t left = std::min<int64_t>(sourceX, int64_t(sourceX) + sourceWidth);
  int64_t w = std::abs(sourceWidth), h = std::abs(sourceHeight);
  int64_t bottom = std::min<int64_t>(sourceY, int64_t(sourceY) + sourceHeight);
  // Rows of the decoded image count from the top, those of a bottom-up DIB from the bottom. For a
  // height of 100, a source y of 10 and 20 lines, the top row is 100 - 10 - 20 = 70.
  int64_t top = layout.bottomUp ? layout.height - bottom - h : bottom;
  // A source rectangle that cannot lie in any bitmap is a damaged call.
  if (std::max(std::abs(left), std::abs(top)) > INT32_MAX / 4 || std::max(w, h) > INT32_MAX / 4) return 0;
  QRect visible = VisiblePart(*dc, area);
  if (visible.isEmpty()) return int(h);
  QImage cut = Cut(dib, QRect(int(left), int(top), int(w), int(h)), area, visible, mirrorX != (sourceWidth < 0),
                   mirrorY != (sourceHeight < 0));
  Combine(*dc, visible, cut, nullptr, rop, RasterOperationUsesSource(rop));
  return int(h);
}

int SetDIBitsToDevice(HDC handle, int x, int y, DWORD width, DWORD height, int sourceX,
                      int sourceY, UINT startScan, UINT lines, const void* bits,
                      const BITMAPINFO* info, UINT usage) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(handle);
  DibLayout layout;
  if (!dc || !ReadDibLayout(info, SIZE_MAX, &layout) || lines == 0) return 0;
  if (startScan >= UINT(layout.height)) return 0;
  // The count is cut to the scans that exist: 20 lines from scan 90 of 100 become 10.
  lines = std::min<UINT>(lines, UINT(layout.height) - startScan);
  // Decode the band of scan lines alone, through a copy of the header with its height.
  std::vector<BYTE> header(layout.headerBytes + layout.colorCount * layout.paletteBytes);
  std::memcpy(header.data(), info, header.size());
  if (layout.core) {
    WORD h = WORD(lines);
    std::memcpy(header.data() + offsetof(BITMAPCOREHEADER, bcHeight), &h, sizeof h);
  } else {
    // The sign of the height carries the row order, so it has to be kept while the number changes.
    // The core header above has an unsigned 16-bit height and no such sign.
    LONG h = layout.bottomUp ? LONG(lines) : -LONG(lines);
    std::memcpy(header.data() + offsetof(BITMAPINFOHEADER, biHeight), &h, sizeof h);
  }
  // `bits` holds just the band, so its length is counted from `lines` and not from the height of
  // the bitmap.
  size_t bandBytes = DibRowBytes(layout.width, layout.bitCount) * lines;
  QImage band = DecodeDib(header.data(), header.size(), bits, bandBytes, usage);
  if (band.isNull()) return 0;
  QImage full(layout.width, layout.height, QImage::Format_RGB32);
  full.fill(Qt::black);
  {
    QPainter painter(&full);
    // The band is put at its place in a full-size image, so the source coordinates apply
    // unchanged. In a bottom-up DIB of 100 lines, the 10 scans from 90 are the topmost rows: 100 -
    // 90 - 10 = 0.
    int topRow = layout.bottomUp ? layout.height - int(startScan) - int(lines) : int(startScan);
    painter.drawImage(0, topRow, band);
  }
  int w = int(std::min<DWORD>(width, INT32_MAX / 4)), h = int(std::min<DWORD>(height, INT32_MAX / 4));
  int top = int(std::clamp<int64_t>(layout.bottomUp ? int64_t(layout.height) - sourceY - h : sourceY,
                                    INT32_MIN / 4, INT32_MAX / 4));
  // Never mirrored, whatever the mapping.
  bool mirrorX = false, mirrorY = false;
  QRect area = DeviceArea(*dc, x, y, w, h, &mirrorX, &mirrorY);
  if (area.width() <= 0 || area.height() <= 0) return int(lines);
  QRect visible = VisiblePart(*dc, area);
  if (visible.isEmpty()) return int(lines);
  QImage cut = Cut(full, QRect(sourceX, top, w, h), area, visible, false, false);
  Combine(*dc, visible, cut, nullptr, SRCCOPY, true);
  return int(lines);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  DibLayout layout;
  // `header` alone sets the size of the bitmap; `info` describes the layout of `bits`. The pixels
  // are drawn unscaled from the top-left corner, and what goes past the edge is cut off.
  if (header == nullptr || !ReadDibLayout(header, SIZE_MAX, &layout)) return 0;
  HBITMAP bitmap = CreateBitmap(layout.width, layout.height, 1, 32, nullptr);
  if (bitmap == 0 || !(init & CBM_INIT)) return bitmap;
  DibLayout sourceLayout;
  // Pixels that cannot be decoded do not fail the call: the caller still gets a bitmap of the
  // right size.
  if (!ReadDibLayout(info, SIZE_MAX, &sourceLayout)) return bitmap;
  QImage image = DecodeDib(info, SIZE_MAX, bits, sourceLayout.imageBytes, usage);
  if (!image.isNull()) {
    QPainter painter(&FindGdiObject<GdiBitmap>(bitmap)->image);
    painter.drawImage(0, 0, image);
  }
  return bitmap;
}

int GetDIBits(HDC, HBITMAP handle, UINT startScan, UINT lines, LPVOID bits, BITMAPINFO* info,
              UINT) {
  std::shared_ptr<GdiBitmap> bitmap = FindGdiObject<GdiBitmap>(handle);
  // The fields used below are those of BITMAPINFOHEADER, so the shorter core header is turned
  // away.
  if (!bitmap || info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  const QImage& image = bitmap->image;
  if (bits == nullptr) {
    h.biWidth = image.width();
    h.biHeight = image.height();
    h.biPlanes = 1;
    // A depth set by the caller is kept and the size is worked out for it; only 0 is replaced.
    if (h.biBitCount == 0) h.biBitCount = 32;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(DibRowBytes(h.biWidth, h.biBitCount) * size_t(image.height()));
    return image.height();
  }
  // Rows are copied pixel for pixel with no scaling, so the width must match exactly. Of the
  // height only the sign is used, to choose the row order.
  if ((h.biBitCount != 24 && h.biBitCount != 32) || h.biCompression != BI_RGB ||
      h.biWidth != image.width()) {
    return 0;
  }
  bool bottomUp = h.biHeight > 0;
  int height = image.height();
  if (startScan >= UINT(height)) return 0;
  lines = std::min<UINT>(lines, UINT(height) - startScan);
  size_t rowBytes = DibRowBytes(h.biWidth, h.biBitCount);
  auto* out = static_cast<BYTE*>(bits);
  for (UINT i = 0; i < lines; ++i) {
    UINT scan = startScan + i;
    // Scan 0 of a bottom-up DIB is the last image row: row 99 for a height of 100.
    int row = bottomUp ? height - 1 - int(scan) : int(scan);
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    // Lines are placed by `i`, not by `scan`, so the first line asked for lands at the start of
    // the buffer.
    BYTE* line = out + size_t(i) * rowBytes;
    // Clearing the row first gives the padding bytes, and the fourth byte of a 32-bit pixel, a
    // fixed value of zero.
    std::memset(line, 0, rowBytes);
    for (int x = 0; x < image.width(); ++x) {
      BYTE* p = line + size_t(x) * (h.biBitCount / 8);
      p[0] = BYTE(qBlue(in[x]));
      p[1] = BYTE(qGreen(in[x]));
      p[2] = BYTE(qRed(in[x]));
    }
  }
  return int(lines);
}
