// The records of enhanced metafiles: 32-bit fields, coordinates in the metafile's logical
// units, and bitmaps and strings at offsets from the start of their record.
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/cp932_unicode.h"
#include "platform/ui/metafile_selection.h"
#include "platform/ui/metafile_play.h"
#include "platform/ui/metafile_records.h"

namespace {

constexpr DWORD kStockObject = 0x80000000u;

QPointF PointL(RecordReader& r) {
  double x = r.Get<int32_t>();
  double y = r.Get<int32_t>();
  return QPointF(x, y);
}

QPointF PointS(RecordReader& r) {
  double x = r.Get<int16_t>();
  double y = r.Get<int16_t>();
  return QPointF(x, y);
}

struct Box {
  double left, top, right, bottom;
};

Box ReadBox(RecordReader& r) {
  Box b;
  b.left = r.Get<int32_t>();
  b.top = r.Get<int32_t>();
  b.right = r.Get<int32_t>();
  b.bottom = r.Get<int32_t>();
  return b;
}

QTransform ReadXform(RecordReader& r) {
  float m11 = r.Get<float>(), m12 = r.Get<float>(), m21 = r.Get<float>(), m22 = r.Get<float>();
  float dx = r.Get<float>(), dy = r.Get<float>();
  return QTransform(m11, m12, m21, m22, dx, dy);
}

// A part of the record named by an offset from its start and a length, or null when it does
// not lie within the record. `header` bytes of the record come before the reader's data.
const BYTE* Part(const RecordReader& r, DWORD offset, DWORD bytes) {
  constexpr DWORD header = 8;
  if (offset < header) return nullptr;
  size_t at = offset - header;
  if (at > r.size() || bytes > r.size() - at) return nullptr;
  return r.data() + at;
}

// Text of UTF-16 code units in code page 932, with the bytes each unit became; a character
// code page 932 lacks becomes "?".
std::string Cp932OfUtf16(const BYTE* units, size_t count, std::vector<size_t>* bytesPerUnit) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    char16_t unit;
    std::memcpy(&unit, units + i * 2, 2);
    uint16_t code = unit < 0x80 ? unit : UnicodeToCp932(unit);
    if (unit != 0 && code == kNoCp932) code = '?';
    if (code > 0xFF) text += char(code >> 8);
    text += char(code & 0xFF);
    bytesPerUnit->push_back(code > 0xFF ? 2 : 1);
  }
  return text;
}

class EmfPlayback {
 public:
  EmfPlayback(MetafilePlayer& player, size_t handles) : player_(player), objects_(handles) {}
  bool Play(DWORD type, RecordReader& r);

 private:
  bool Add(DWORD index, MetafileObject object) {
    if (index == 0 || index >= objects_.size()) return false;
    objects_[index] = std::move(object);
    return true;
  }
  bool Select(DWORD index);
  bool Delete(DWORD index) {
    if (index & kStockObject) return true;
    if (index == 0 || index >= objects_.size()) return false;
    objects_[index].reset();
    return true;
  }
  bool Text(RecordReader& r, bool wide);
  bool Bitmap(const RecordReader& r, DWORD offBmi, DWORD cbBmi, DWORD offBits, DWORD cbBits, UINT usage,
              double x, double y, double width, double height, int sx, int sy, int sw, int sh, DWORD rop);
  bool Points(RecordReader& r, bool small, std::vector<QPointF>* points);
  bool PolyPoints(RecordReader& r, bool small, std::vector<std::vector<QPointF>>* polys);
  HDC dc() const { return player_.target(); }

  MetafilePlayer& player_;
  std::vector<std::optional<MetafileObject>> objects_;
};

bool EmfPlayback::Select(DWORD index) {
  if (index & kStockObject) {
    int stock = int(index & ~kStockObject);
    HGDIOBJ object = GetStockObject(stock);
    if (object == 0) return true;
    switch (GetObjectType(object)) {
      case OBJ_PEN: {
        LOGPEN pen{};
        GetObjectA(object, sizeof pen, &pen);
        player_.SelectPen(pen);
        break;
      }
      case OBJ_BRUSH: {
        MetafileBrush brush;
        GetObjectA(object, sizeof brush.brush, &brush.brush);
        player_.SelectBrush(brush);
        break;
      }
      case OBJ_FONT: {
        LOGFONTA font{};
        GetObjectA(object, sizeof font, &font);
        player_.SelectFont(font);
        break;
      }
      default: break;
    }
    return true;
  }
  if (index >= objects_.size() || !objects_[index]) return false;
  SelectMetafileObject(player_, *objects_[index]);
  return true;
}

bool EmfPlayback::Points(RecordReader& r, bool small, std::vector<QPointF>* points) {
  ReadBox(r);  // bounds
  DWORD count = r.Get<DWORD>();
  if (!r.ok() || !r.Holds(count, small ? 4 : 8)) return false;
  points->clear();
  for (DWORD i = 0; i < count; ++i) points->push_back(small ? PointS(r) : PointL(r));
  return r.ok();
}

bool EmfPlayback::PolyPoints(RecordReader& r, bool small, std::vector<std::vector<QPointF>>* polys) {
  ReadBox(r);
  DWORD count = r.Get<DWORD>();
  DWORD total = r.Get<DWORD>();
  if (!r.ok() || !r.Holds(count, 4)) return false;
  std::vector<DWORD> counts;
  uint64_t sum = 0;
  for (DWORD i = 0; i < count; ++i) {
    counts.push_back(r.Get<DWORD>());
    sum += counts.back();
  }
  if (sum != total || !r.Holds(total, small ? 4 : 8)) return false;
  polys->clear();
  for (DWORD n : counts) {
    polys->emplace_back();
    for (DWORD i = 0; i < n; ++i) polys->back().push_back(small ? PointS(r) : PointL(r));
  }
  return r.ok();
}

bool EmfPlayback::Text(RecordReader& r, bool wide) {
  ReadBox(r);                 // bounds
  r.Get<DWORD>();             // graphics mode
  r.Get<float>();             // x scale
  r.Get<float>();             // y scale
  QPointF reference = PointL(r);
  DWORD count = r.Get<DWORD>();
  DWORD offString = r.Get<DWORD>();
  UINT options = r.Get<DWORD>();
  Box box = ReadBox(r);
  DWORD offDx = r.Get<DWORD>();
  if (!r.ok() || count > 0x100000) return false;
  const BYTE* string = Part(r, offString, count * (wide ? 2 : 1));
  if (string == nullptr && count > 0) return false;
  std::vector<size_t> bytesPerUnit;
  std::string text = wide ? Cp932OfUtf16(string, count, &bytesPerUnit)
                          : std::string(reinterpret_cast<const char*>(string), count);
  if (!wide) bytesPerUnit.assign(count, 1);
  std::vector<double> dx;
  if (offDx != 0 && count > 0) {
    const BYTE* advances = Part(r, offDx, count * 4);
    if (advances == nullptr) return false;
    // One advance per unit of the string: a character of two bytes has it on its first.
    for (DWORD i = 0; i < count; ++i) {
      int32_t a;
      std::memcpy(&a, advances + i * 4, 4);
      dx.push_back(a);
      if (bytesPerUnit[i] == 2) dx.push_back(0);
    }
  }
  QRectF rect(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
  bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
  player_.Text(reference, options & (ETO_OPAQUE | ETO_CLIPPED), hasRect ? &rect : nullptr, text,
               dx.size() == text.size() && !dx.empty() ? &dx : nullptr);
  return true;
}

bool EmfPlayback::Bitmap(const RecordReader& r, DWORD offBmi, DWORD cbBmi, DWORD offBits, DWORD cbBits, UINT usage,
                         double x, double y, double width, double height, int sx, int sy, int sw, int sh,
                         DWORD rop) {
  const BYTE* info = Part(r, offBmi, cbBmi);
  const BYTE* bits = Part(r, offBits, cbBits);
  bool bottomUp = true;
  QImage image = DecodeRecordBitmap(info, cbBmi, bits, cbBits, usage, &bottomUp);
  if (image.isNull()) return false;
  QRect source = DibSourceRect(sx, sy, sw, sh, image.height(), bottomUp);
  if (sw < 0) width = -width;
  if (sh < 0) height = -height;
  player_.Image(x, y, width, height, image, source, rop);
  return true;
}

bool EmfPlayback::Play(DWORD type, RecordReader& r) {
  auto u32 = [&r] { return r.Get<DWORD>(); };
  auto i32 = [&r] { return r.Get<int32_t>(); };
  switch (type) {
    case EMR_HEADER:
    case EMR_GDICOMMENT:
    case EMR_SETMAPPERFLAGS:
    case EMR_SETBRUSHORGEX:
    case EMR_SELECTPALETTE:
      return true;
    case EMR_SETMAPMODE: player_.SetMapMode(int(u32())); return r.ok();
    case EMR_SETBKMODE: SetBkMode(dc(), int(u32())); return r.ok();
    case EMR_SETPOLYFILLMODE: player_.SetPolyFillMode(int(u32())); return r.ok();
    case EMR_SETROP2: SetROP2(dc(), int(u32())); return r.ok();
    case EMR_SETSTRETCHBLTMODE: SetStretchBltMode(dc(), int(u32())); return r.ok();
    case EMR_SETTEXTALIGN: player_.SetTextAlign(u32()); return r.ok();
    case EMR_SETTEXTCOLOR: SetTextColor(dc(), u32() & 0xFFFFFF); return r.ok();
    case EMR_SETBKCOLOR: SetBkColor(dc(), u32() & 0xFFFFFF); return r.ok();
    case EMR_SETWINDOWEXTEX: { double x = i32(), y = i32(); if (r.ok()) player_.SetWindowExt(x, y); return r.ok(); }
    case EMR_SETWINDOWORGEX: { double x = i32(), y = i32(); if (r.ok()) player_.SetWindowOrg(x, y); return r.ok(); }
    case EMR_SETVIEWPORTEXTEX: { double x = i32(), y = i32(); if (r.ok()) player_.SetViewportExt(x, y); return r.ok(); }
    case EMR_SETVIEWPORTORGEX: { double x = i32(), y = i32(); if (r.ok()) player_.SetViewportOrg(x, y); return r.ok(); }
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX: {
      int xNum = i32(), xDenom = i32(), yNum = i32(), yDenom = i32();
      if (!r.ok()) return false;
      if (type == EMR_SCALEWINDOWEXTEX) player_.ScaleWindowExt(xNum, xDenom, yNum, yDenom);
      else player_.ScaleViewportExt(xNum, xDenom, yNum, yDenom);
      return true;
    }
    case EMR_SETWORLDTRANSFORM: { QTransform t = ReadXform(r); if (r.ok()) player_.SetWorldTransform(t); return r.ok(); }
    case EMR_MODIFYWORLDTRANSFORM: {
      QTransform t = ReadXform(r);
      DWORD mode = u32();
      if (r.ok()) player_.ModifyWorldTransform(t, mode);
      return r.ok();
    }
    case EMR_SAVEDC: player_.SaveState(); return true;
    case EMR_RESTOREDC: player_.RestoreState(i32()); return r.ok();
    case EMR_MOVETOEX: { QPointF p = PointL(r); if (r.ok()) player_.MoveTo(p); return r.ok(); }
    case EMR_LINETO: { QPointF p = PointL(r); if (r.ok()) player_.LineTo(p); return r.ok(); }
    case EMR_SETPIXELV: {
      QPointF p = PointL(r);
      COLORREF color = u32() & 0xFFFFFF;
      if (r.ok()) player_.SetPixel(p, color);
      return r.ok();
    }
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_INTERSECTCLIPRECT:
    case EMR_EXCLUDECLIPRECT: {
      Box b = ReadBox(r);
      if (!r.ok()) return false;
      if (type == EMR_RECTANGLE) player_.Rectangle(b.left, b.top, b.right, b.bottom);
      else if (type == EMR_ELLIPSE) player_.Ellipse(b.left, b.top, b.right, b.bottom);
      else if (type == EMR_INTERSECTCLIPRECT) player_.IntersectClip(b.left, b.top, b.right, b.bottom);
      else player_.ExcludeClip(b.left, b.top, b.right, b.bottom);
      return true;
    }
    case EMR_ROUNDRECT: {
      Box b = ReadBox(r);
      double width = i32(), height = i32();
      if (r.ok()) player_.RoundRect(b.left, b.top, b.right, b.bottom, width, height);
      return r.ok();
    }
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE: {
      Box b = ReadBox(r);
      QPointF start = PointL(r), end = PointL(r);
      if (!r.ok()) return false;
      auto kind = type == EMR_ARC ? MetafilePlayer::ArcKind::Arc
                  : type == EMR_PIE ? MetafilePlayer::ArcKind::Pie
                                    : MetafilePlayer::ArcKind::Chord;
      player_.Arc(kind, b.left, b.top, b.right, b.bottom, start, end);
      return true;
    }
    case EMR_POLYGON:
    case EMR_POLYGON16:
    case EMR_POLYLINE:
    case EMR_POLYLINE16:
    case EMR_POLYLINETO:
    case EMR_POLYLINETO16:
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIER16:
    case EMR_POLYBEZIERTO:
    case EMR_POLYBEZIERTO16: {
      bool small = type >= EMR_POLYBEZIER16;
      std::vector<QPointF> points;
      if (!Points(r, small, &points)) return false;
      switch (type) {
        case EMR_POLYGON: case EMR_POLYGON16: player_.Polygon(points); break;
        case EMR_POLYLINE: case EMR_POLYLINE16: player_.Polyline(points); break;
        case EMR_POLYLINETO: case EMR_POLYLINETO16: player_.PolylineTo(points); break;
        case EMR_POLYBEZIER: case EMR_POLYBEZIER16: player_.PolyBezier(points, false); break;
        default: player_.PolyBezier(points, true); break;
      }
      return true;
    }
    case EMR_POLYPOLYGON:
    case EMR_POLYPOLYGON16:
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYLINE16: {
      std::vector<std::vector<QPointF>> polys;
      if (!PolyPoints(r, type == EMR_POLYPOLYGON16 || type == EMR_POLYPOLYLINE16, &polys)) return false;
      if (type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16) player_.PolyPolygon(polys);
      else player_.PolyPolyline(polys);
      return true;
    }
    case EMR_EXTTEXTOUTA: return Text(r, false);
    case EMR_EXTTEXTOUTW: return Text(r, true);
    case EMR_SELECTOBJECT: { DWORD index = u32(); return r.ok() && Select(index); }
    case EMR_DELETEOBJECT: { DWORD index = u32(); return r.ok() && Delete(index); }
    case EMR_CREATEPEN: {
      DWORD index = u32();
      MetafileObject o;
      o.kind = MetafileObject::Kind::Pen;
      o.pen.lopnStyle = u32() & 0xF;
      o.pen.lopnWidth.x = i32();
      o.pen.lopnWidth.y = i32();
      o.pen.lopnColor = u32() & 0xFFFFFF;
      return r.ok() && Add(index, o);
    }
    case EMR_EXTCREATEPEN: {
      DWORD index = u32();
      r.Take(16);  // the pattern bitmap of a geometric pen, not drawn
      MetafileObject o;
      o.kind = MetafileObject::Kind::Pen;
      DWORD style = u32();
      o.pen.lopnStyle = style & 0xF;
      o.pen.lopnWidth.x = i32();
      DWORD brushStyle = u32();
      o.pen.lopnColor = u32() & 0xFFFFFF;
      if (brushStyle == BS_NULL) o.pen.lopnStyle = PS_NULL;
      // A cosmetic pen is one pixel whatever the mapping.
      if ((style & 0x00010000u) == 0) o.pen.lopnWidth.x = 0;
      return r.ok() && Add(index, o);
    }
    case EMR_CREATEBRUSHINDIRECT: {
      DWORD index = u32();
      MetafileObject o;
      o.kind = MetafileObject::Kind::Brush;
      o.brush.brush.lbStyle = u32();
      o.brush.brush.lbColor = u32() & 0xFFFFFF;
      o.brush.brush.lbHatch = u32();
      if (o.brush.brush.lbStyle == BS_PATTERN) o.brush.brush.lbStyle = BS_SOLID;
      return r.ok() && Add(index, o);
    }
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH: {
      DWORD index = u32();
      UINT usage = u32();
      DWORD offBmi = u32(), cbBmi = u32(), offBits = u32(), cbBits = u32();
      if (!r.ok()) return false;
      MetafileObject o;
      o.kind = MetafileObject::Kind::Brush;
      bool bottomUp;
      o.brush.pattern = DecodeRecordBitmap(Part(r, offBmi, cbBmi), cbBmi, Part(r, offBits, cbBits), cbBits,
                                           type == EMR_CREATEMONOBRUSH ? DIB_RGB_COLORS : usage, &bottomUp);
      if (o.brush.pattern.isNull()) return false;
      o.brush.brush.lbStyle = BS_PATTERN;
      return Add(index, o);
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      DWORD index = u32();
      MetafileObject o;
      o.kind = MetafileObject::Kind::Font;
      LOGFONTA& f = o.font;
      f.lfHeight = i32();
      f.lfWidth = i32();
      f.lfEscapement = i32();
      f.lfOrientation = i32();
      f.lfWeight = i32();
      f.lfItalic = r.Get<BYTE>();
      f.lfUnderline = r.Get<BYTE>();
      f.lfStrikeOut = r.Get<BYTE>();
      f.lfCharSet = r.Get<BYTE>();
      f.lfOutPrecision = r.Get<BYTE>();
      f.lfClipPrecision = r.Get<BYTE>();
      f.lfQuality = r.Get<BYTE>();
      f.lfPitchAndFamily = r.Get<BYTE>();
      const BYTE* face = r.Take(LF_FACESIZE * 2);
      if (!r.ok()) return false;
      size_t units = 0;
      while (units < LF_FACESIZE && (face[units * 2] != 0 || face[units * 2 + 1] != 0)) ++units;
      std::vector<size_t> unused;
      std::string name = Cp932OfUtf16(face, units, &unused);
      std::memcpy(f.lfFaceName, name.data(), std::min<size_t>(name.size(), LF_FACESIZE - 1));
      return Add(index, o);
    }
    case EMR_CREATEPALETTE: {
      DWORD index = u32();
      MetafileObject o;
      o.kind = MetafileObject::Kind::Palette;
      return r.ok() && Add(index, o);
    }
    case EMR_EXTSELECTCLIPRGN: {
      DWORD bytes = u32();
      int mode = int(u32());
      if (!r.ok()) return false;
      if (bytes == 0) {
        if (mode != RGN_COPY) return false;
        player_.CombineClipRegion(nullptr, RGN_COPY);
        return true;
      }
      // The region's rectangles, in the metafile's device space.
      RecordReader data(r.Take(bytes), bytes);
      if (!r.ok()) return false;
      data.Get<DWORD>();  // header size
      data.Get<DWORD>();  // type
      DWORD count = data.Get<DWORD>();
      data.Get<DWORD>();  // bytes of the rectangles
      ReadBox(data);      // bounds
      if (!data.ok() || !data.Holds(count, 16)) return false;
      QRegion region;
      for (DWORD i = 0; i < count; ++i) {
        Box b = ReadBox(data);
        if (b.right > b.left && b.bottom > b.top) {
          region |= QRect(QPoint(int(b.left), int(b.top)), QPoint(int(b.right) - 1, int(b.bottom) - 1));
        }
      }
      QRegion device = player_.MetafileDeviceToDevice(region);
      player_.CombineClipRegion(&device, mode);
      return true;
    }
    case EMR_BITBLT:
    case EMR_STRETCHBLT: {
      ReadBox(r);  // bounds
      double x = i32(), y = i32(), width = i32(), height = i32();
      DWORD rop = u32();
      int sx = i32(), sy = i32();
      r.Take(24);  // the source's transform
      r.Get<DWORD>();  // its background colour
      UINT usage = u32();
      DWORD offBmi = u32(), cbBmi = u32(), offBits = u32(), cbBits = u32();
      int sw = int(width), sh = int(height);
      if (type == EMR_STRETCHBLT) sw = i32(), sh = i32();
      if (!r.ok()) return false;
      if (cbBmi == 0) {
        player_.PatBlt(x, y, width, height, rop);
        return true;
      }
      return Bitmap(r, offBmi, cbBmi, offBits, cbBits, usage, x, y, width, height, sx, sy, sw, sh, rop);
    }
    case EMR_STRETCHDIBITS: {
      ReadBox(r);
      double x = i32(), y = i32();
      int sx = i32(), sy = i32(), sw = i32(), sh = i32();
      DWORD offBmi = u32(), cbBmi = u32(), offBits = u32(), cbBits = u32();
      UINT usage = u32();
      DWORD rop = u32();
      double width = i32(), height = i32();
      if (!r.ok()) return false;
      return Bitmap(r, offBmi, cbBmi, offBits, cbBits, usage, x, y, width, height, sx, sy, sw, sh, rop);
    }
    case EMR_SETDIBITSTODEVICE: {
      ReadBox(r);
      double x = i32(), y = i32();
      int sx = i32(), sy = i32(), sw = i32(), sh = i32();
      DWORD offBmi = u32(), cbBmi = u32(), offBits = u32(), cbBits = u32();
      UINT usage = u32();
      if (!r.ok()) return false;
      return Bitmap(r, offBmi, cbBmi, offBits, cbBits, usage, x, y, sw, sh, sx, sy, sw, sh, SRCCOPY);
    }
    default:
      // Paths, palettes and the rest draw nothing here.
      return true;
  }
}

}  // namespace

bool PlayEnhancedMetafileRecords(MetafilePlayer& player, const BYTE* data, size_t length) {
  ENHMETAHEADER header{};
  std::memcpy(&header, data, kSmallestEnhancedHeader);
  EmfPlayback playback(player, header.nHandles);
  size_t at = 0;
  while (length - at >= 8) {
    DWORD type, bytes;
    std::memcpy(&type, data + at, sizeof type);
    std::memcpy(&bytes, data + at + 4, sizeof bytes);  // checked to lie within the metafile
    if (type == EMR_EOF) return true;
    RecordReader reader(data + at + 8, bytes - 8);
    if (!playback.Play(type, reader)) return false;
    at += bytes;
  }
  return true;
}
