// The records of Windows metafiles. Parameters come in reverse order of the call's arguments,
// as 16-bit words; coordinates are signed.
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/ui/metafile_selection.h"
#include "platform/ui/metafile_play.h"
#include "platform/ui/metafile_records.h"

namespace {

// The object table: a new object takes the lowest free slot.
class ObjectTable {
 public:
  explicit ObjectTable(size_t count) : slots_(count) {}
  bool Add(MetafileObject object) {
    for (std::optional<MetafileObject>& slot : slots_) {
      if (!slot) {
        slot = std::move(object);
        return true;
      }
    }
    return false;
  }
  const MetafileObject* Find(size_t index) const {
    return index < slots_.size() && slots_[index] ? &*slots_[index] : nullptr;
  }
  bool Delete(size_t index) {
    if (index >= slots_.size()) return false;
    slots_[index].reset();
    return true;
  }

 private:
  std::vector<std::optional<MetafileObject>> slots_;
};

QPointF Point(RecordReader& r) {
  double x = r.Get<int16_t>();
  double y = r.Get<int16_t>();
  return QPointF(x, y);
}

// "y, x" as most records store a point.
QPointF ReversedPoint(RecordReader& r) {
  double y = r.Get<int16_t>();
  double x = r.Get<int16_t>();
  return QPointF(x, y);
}

struct Box {
  double left, top, right, bottom;
};

Box ReversedBox(RecordReader& r) {
  Box b;
  b.bottom = r.Get<int16_t>();
  b.right = r.Get<int16_t>();
  b.top = r.Get<int16_t>();
  b.left = r.Get<int16_t>();
  return b;
}

bool ReadPoints(RecordReader& r, size_t count, std::vector<QPointF>* points) {
  if (!r.Holds(count, 4)) return false;
  points->clear();
  for (size_t i = 0; i < count; ++i) points->push_back(Point(r));
  return r.ok();
}

LOGFONTA ReadFont(RecordReader& r) {
  LOGFONTA font{};
  font.lfHeight = r.Get<int16_t>();
  font.lfWidth = r.Get<int16_t>();
  font.lfEscapement = r.Get<int16_t>();
  font.lfOrientation = r.Get<int16_t>();
  font.lfWeight = r.Get<int16_t>();
  font.lfItalic = r.Get<BYTE>();
  font.lfUnderline = r.Get<BYTE>();
  font.lfStrikeOut = r.Get<BYTE>();
  font.lfCharSet = r.Get<BYTE>();
  font.lfOutPrecision = r.Get<BYTE>();
  font.lfClipPrecision = r.Get<BYTE>();
  font.lfQuality = r.Get<BYTE>();
  font.lfPitchAndFamily = r.Get<BYTE>();
  // The face name fills what is left of the record, up to its size.
  size_t length = std::min<size_t>(r.remaining(), LF_FACESIZE - 1);
  const BYTE* face = r.Take(length);
  if (face != nullptr) {
    std::memcpy(font.lfFaceName, face, length);
    font.lfFaceName[strnlen(font.lfFaceName, length)] = '\0';
  }
  return font;
}

// A region object: its scans, each a band of rows with the pairs of columns it covers.
bool ReadRegion(RecordReader& r, QRegion* region) {
  r.Get<int16_t>();   // next in chain
  r.Get<int16_t>();   // object type
  r.Get<int32_t>();   // object count
  r.Get<int16_t>();   // region size
  int scans = r.Get<int16_t>();
  r.Get<int16_t>();   // largest scan
  ReversedBox(r);     // bounds, which the scans give again
  if (!r.ok() || scans < 0) return false;
  QRegion result;
  for (int i = 0; i < scans; ++i) {
    int count = r.Get<uint16_t>();
    int top = r.Get<int16_t>();
    int bottom = r.Get<int16_t>();
    if (!r.ok() || count % 2 != 0 || !r.Holds(size_t(count), 2)) return false;
    for (int j = 0; j < count / 2; ++j) {
      int left = r.Get<int16_t>();
      int right = r.Get<int16_t>();
      if (right > left && bottom > top) result |= QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    if (r.Get<uint16_t>() != count || !r.ok()) return false;
  }
  *region = result;
  return true;
}

// The bytes of a text parameter: `count` bytes padded to a whole word.
bool ReadText(RecordReader& r, size_t count, std::string* text) {
  const BYTE* bytes = r.Take(count);
  if (bytes == nullptr) return false;
  text->assign(reinterpret_cast<const char*>(bytes), count);
  if (count % 2 != 0) r.Take(1);
  return true;
}

class WmfPlayback {
 public:
  WmfPlayback(MetafilePlayer& player, size_t objectSlots) : player_(player), objects_(objectSlots) {}

  // False for a damaged record.
  bool Play(WORD function, RecordReader& r, DWORD words);

 private:
  bool Select(size_t index);
  bool Bitmap(RecordReader& r, double x, double y, double width, double height, int sx, int sy, int sw, int sh,
              UINT usage, DWORD rop);

  MetafilePlayer& player_;
  ObjectTable objects_;
  HDC dc() const { return player_.target(); }
};

bool WmfPlayback::Select(size_t index) {
  const MetafileObject* object = objects_.Find(index);
  if (object == nullptr) return false;
  SelectMetafileObject(player_, *object);
  return true;
}

bool WmfPlayback::Bitmap(RecordReader& r, double x, double y, double width, double height, int sx, int sy, int sw,
                         int sh, UINT usage, DWORD rop) {
  bool bottomUp = true;
  QImage image = DecodeRecordBitmap(r.data() + r.position(), r.remaining(), usage, &bottomUp);
  if (image.isNull()) return false;
  QRect source = DibSourceRect(sx, sy, sw, sh, image.height(), bottomUp);
  // A negative source size mirrors, as a negative target size does.
  if (sw < 0) width = -width;
  if (sh < 0) height = -height;
  player_.Image(x, y, width, height, image, source, rop);
  return true;
}

bool WmfPlayback::Play(WORD function, RecordReader& r, DWORD words) {
  auto i16 = [&r] { return double(r.Get<int16_t>()); };
  switch (function) {
    case META_SAVEDC: player_.SaveState(); return true;
    case META_RESTOREDC: player_.RestoreState(r.Get<int16_t>()); return r.ok();
    case META_SETBKMODE: SetBkMode(dc(), r.Get<uint16_t>()); return r.ok();
    case META_SETMAPMODE: player_.SetMapMode(r.Get<uint16_t>()); return r.ok();
    case META_SETROP2: SetROP2(dc(), r.Get<uint16_t>()); return r.ok();
    case META_SETPOLYFILLMODE: player_.SetPolyFillMode(r.Get<uint16_t>()); return r.ok();
    case META_SETSTRETCHBLTMODE: SetStretchBltMode(dc(), r.Get<uint16_t>()); return r.ok();
    case META_SETTEXTCHAREXTRA: player_.SetTextCharacterExtra(r.Get<int16_t>()); return r.ok();
    case META_SETTEXTALIGN: player_.SetTextAlign(r.Get<uint16_t>()); return r.ok();
    case META_SETBKCOLOR: SetBkColor(dc(), r.Get<DWORD>() & 0xFFFFFF); return r.ok();
    case META_SETTEXTCOLOR: SetTextColor(dc(), r.Get<DWORD>() & 0xFFFFFF); return r.ok();
    case META_SETWINDOWORG: { QPointF p = ReversedPoint(r); player_.SetWindowOrg(p.x(), p.y()); return r.ok(); }
    case META_SETWINDOWEXT: { QPointF p = ReversedPoint(r); player_.SetWindowExt(p.x(), p.y()); return r.ok(); }
    case META_SETVIEWPORTORG: { QPointF p = ReversedPoint(r); player_.SetViewportOrg(p.x(), p.y()); return r.ok(); }
    case META_SETVIEWPORTEXT: { QPointF p = ReversedPoint(r); player_.SetViewportExt(p.x(), p.y()); return r.ok(); }
    case META_OFFSETWINDOWORG: { QPointF p = ReversedPoint(r); player_.OffsetWindowOrg(p.x(), p.y()); return r.ok(); }
    case META_OFFSETVIEWPORTORG: { QPointF p = ReversedPoint(r); player_.OffsetViewportOrg(p.x(), p.y()); return r.ok(); }
    case META_SCALEWINDOWEXT:
    case META_SCALEVIEWPORTEXT: {
      int yDenom = r.Get<int16_t>(), yNum = r.Get<int16_t>(), xDenom = r.Get<int16_t>(), xNum = r.Get<int16_t>();
      if (!r.ok()) return false;
      if (function == META_SCALEWINDOWEXT) player_.ScaleWindowExt(xNum, xDenom, yNum, yDenom);
      else player_.ScaleViewportExt(xNum, xDenom, yNum, yDenom);
      return true;
    }
    case META_MOVETO: { QPointF p = ReversedPoint(r); if (r.ok()) player_.MoveTo(p); return r.ok(); }
    case META_LINETO: { QPointF p = ReversedPoint(r); if (r.ok()) player_.LineTo(p); return r.ok(); }
    case META_POLYLINE:
    case META_POLYGON: {
      int count = r.Get<int16_t>();
      std::vector<QPointF> points;
      if (!r.ok() || count < 0 || !ReadPoints(r, size_t(count), &points)) return false;
      if (function == META_POLYGON) player_.Polygon(points);
      else player_.Polyline(points);
      return true;
    }
    case META_POLYPOLYGON: {
      int polygons = r.Get<uint16_t>();
      if (!r.ok() || !r.Holds(size_t(polygons), 2)) return false;
      std::vector<int> counts;
      for (int i = 0; i < polygons; ++i) counts.push_back(r.Get<uint16_t>());
      std::vector<std::vector<QPointF>> all;
      for (int count : counts) {
        all.emplace_back();
        if (!ReadPoints(r, size_t(count), &all.back())) return false;
      }
      player_.PolyPolygon(all);
      return true;
    }
    case META_RECTANGLE:
    case META_ELLIPSE:
    case META_INTERSECTCLIPRECT:
    case META_EXCLUDECLIPRECT: {
      Box b = ReversedBox(r);
      if (!r.ok()) return false;
      if (function == META_RECTANGLE) player_.Rectangle(b.left, b.top, b.right, b.bottom);
      else if (function == META_ELLIPSE) player_.Ellipse(b.left, b.top, b.right, b.bottom);
      else if (function == META_INTERSECTCLIPRECT) player_.IntersectClip(b.left, b.top, b.right, b.bottom);
      else player_.ExcludeClip(b.left, b.top, b.right, b.bottom);
      return true;
    }
    case META_ROUNDRECT: {
      double height = i16(), width = i16();
      Box b = ReversedBox(r);
      if (r.ok()) player_.RoundRect(b.left, b.top, b.right, b.bottom, width, height);
      return r.ok();
    }
    case META_ARC:
    case META_PIE:
    case META_CHORD: {
      QPointF end = ReversedPoint(r), start = ReversedPoint(r);
      Box b = ReversedBox(r);
      if (!r.ok()) return false;
      auto kind = function == META_ARC ? MetafilePlayer::ArcKind::Arc
                  : function == META_PIE ? MetafilePlayer::ArcKind::Pie
                                         : MetafilePlayer::ArcKind::Chord;
      player_.Arc(kind, b.left, b.top, b.right, b.bottom, start, end);
      return true;
    }
    case META_SETPIXEL: {
      COLORREF color = r.Get<DWORD>() & 0xFFFFFF;
      QPointF p = ReversedPoint(r);
      if (r.ok()) player_.SetPixel(p, color);
      return r.ok();
    }
    case META_TEXTOUT: {
      int count = r.Get<int16_t>();
      std::string text;
      if (!r.ok() || count < 0 || !ReadText(r, size_t(count), &text)) return false;
      QPointF p = ReversedPoint(r);
      if (r.ok()) player_.Text(p, 0, nullptr, text, nullptr);
      return r.ok();
    }
    case META_EXTTEXTOUT: {
      QPointF p = ReversedPoint(r);
      int count = r.Get<int16_t>();
      UINT options = r.Get<uint16_t>();
      QRectF rect;
      bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
      if (hasRect) {
        double left = i16(), top = i16(), right = i16(), bottom = i16();
        rect = QRectF(QPointF(left, top), QPointF(right, bottom));
      }
      std::string text;
      if (!r.ok() || count < 0 || !ReadText(r, size_t(count), &text)) return false;
      // The advances are optional: present when the record still holds one word per byte.
      std::vector<double> dx;
      bool hasDx = r.Holds(size_t(count), 2) && count > 0;
      if (hasDx) {
        for (int i = 0; i < count; ++i) dx.push_back(r.Get<int16_t>());
      }
      player_.Text(p, options, hasRect ? &rect : nullptr, text, hasDx ? &dx : nullptr);
      return r.ok();
    }
    case META_PATBLT: {
      DWORD rop = r.Get<DWORD>();
      double height = i16(), width = i16();
      QPointF p = ReversedPoint(r);
      if (r.ok()) player_.PatBlt(p.x(), p.y(), width, height, rop);
      return r.ok();
    }
    case META_DIBBITBLT:
    case META_DIBSTRETCHBLT:
    case META_STRETCHDIB:
    case META_SETDIBTODEV: {
      // Without a bitmap the record has one word more and draws with the brush alone.
      bool withoutBitmap = words == DWORD(function >> 8) + 3 &&
                           (function == META_DIBBITBLT || function == META_DIBSTRETCHBLT);
      DWORD rop = SRCCOPY;
      UINT usage = DIB_RGB_COLORS;
      double srcHeight = 0, srcWidth = 0, height = 0, width = 0;
      if (function == META_SETDIBTODEV) {
        usage = r.Get<uint16_t>();
        r.Get<uint16_t>();  // scan count
        r.Get<uint16_t>();  // start scan
        QPointF src = ReversedPoint(r);
        height = i16(), width = i16();
        QPointF dest = ReversedPoint(r);
        if (!r.ok()) return false;
        return Bitmap(r, dest.x(), dest.y(), width, height, int(src.x()), int(src.y()), int(width), int(height),
                      usage, SRCCOPY);
      }
      rop = r.Get<DWORD>();
      if (function == META_STRETCHDIB) usage = r.Get<uint16_t>();
      if (function != META_DIBBITBLT) srcHeight = i16(), srcWidth = i16();
      QPointF src = ReversedPoint(r);
      if (withoutBitmap) r.Get<int16_t>();
      height = i16(), width = i16();
      QPointF dest = ReversedPoint(r);
      if (!r.ok()) return false;
      if (function == META_DIBBITBLT) srcWidth = width, srcHeight = height;
      if (withoutBitmap) {
        player_.PatBlt(dest.x(), dest.y(), width, height, rop);
        return true;
      }
      return Bitmap(r, dest.x(), dest.y(), width, height, int(src.x()), int(src.y()), int(srcWidth),
                    int(srcHeight), usage, rop);
    }
    case META_SELECTOBJECT: { size_t index = r.Get<uint16_t>(); return r.ok() && Select(index); }
    case META_SELECTCLIPREGION: { size_t index = r.Get<uint16_t>(); return r.ok() && Select(index); }
    case META_DELETEOBJECT: { size_t index = r.Get<uint16_t>(); return r.ok() && objects_.Delete(index); }
    case META_CREATEPENINDIRECT: {
      MetafileObject o;
      o.kind = MetafileObject::Kind::Pen;
      o.pen.lopnStyle = r.Get<uint16_t>();
      o.pen.lopnWidth.x = r.Get<int16_t>();
      o.pen.lopnWidth.y = r.Get<int16_t>();
      o.pen.lopnColor = r.Get<DWORD>() & 0xFFFFFF;
      return r.ok() && objects_.Add(o);
    }
    case META_CREATEBRUSHINDIRECT: {
      MetafileObject o;
      o.kind = MetafileObject::Kind::Brush;
      o.brush.brush.lbStyle = r.Get<uint16_t>();
      o.brush.brush.lbColor = r.Get<DWORD>() & 0xFFFFFF;
      o.brush.brush.lbHatch = r.Get<uint16_t>();
      if (o.brush.brush.lbStyle == BS_PATTERN) o.brush.brush.lbStyle = BS_SOLID;  // no pattern here
      return r.ok() && objects_.Add(o);
    }
    case META_DIBCREATEPATTERNBRUSH: {
      MetafileObject o;
      o.kind = MetafileObject::Kind::Brush;
      r.Get<uint16_t>();  // style
      UINT usage = r.Get<uint16_t>();
      bool bottomUp;
      o.brush.pattern = DecodeRecordBitmap(r.data() + r.position(), r.remaining(), usage, &bottomUp);
      if (!r.ok() || o.brush.pattern.isNull()) return false;
      o.brush.brush.lbStyle = BS_PATTERN;
      return objects_.Add(o);
    }
    case META_CREATEFONTINDIRECT: {
      MetafileObject o;
      o.kind = MetafileObject::Kind::Font;
      o.font = ReadFont(r);
      return r.ok() && objects_.Add(o);
    }
    case META_CREATEREGION: {
      MetafileObject o;
      o.kind = MetafileObject::Kind::Region;
      return ReadRegion(r, &o.region) && objects_.Add(o);
    }
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH: {
      // Palettes do not change how the layer draws; a pattern of the old bitmap format is not
      // drawn. Either still takes its slot, so that later indexes stay right.
      MetafileObject o;
      o.kind = function == META_CREATEPALETTE ? MetafileObject::Kind::Palette : MetafileObject::Kind::Brush;
      o.brush.brush.lbStyle = BS_NULL;
      return objects_.Add(o);
    }
    case META_FILLREGION:
    case META_FRAMEREGION: {
      size_t region = r.Get<uint16_t>(), brush = r.Get<uint16_t>();
      double height = 0, width = 0;
      if (function == META_FRAMEREGION) height = i16(), width = i16();
      const MetafileObject* g = objects_.Find(region);
      const MetafileObject* b = objects_.Find(brush);
      if (!r.ok() || g == nullptr || b == nullptr || g->kind != MetafileObject::Kind::Region ||
          b->kind != MetafileObject::Kind::Brush) {
        return false;
      }
      if (function == META_FILLREGION) player_.FillRegion(g->region, b->brush);
      else player_.FrameRegion(g->region, b->brush, width, height);
      return true;
    }
    case META_PAINTREGION:
    case META_INVERTREGION: {
      const MetafileObject* g = objects_.Find(r.Get<uint16_t>());
      if (!r.ok() || g == nullptr || g->kind != MetafileObject::Kind::Region) return false;
      if (function == META_PAINTREGION) player_.PaintRegion(g->region);
      else player_.InvertRegion(g->region);
      return true;
    }
    default:
      // Palette changes, escapes, flood fills, layout and mapper flags: nothing to draw here.
      return true;
  }
}

// Hands each record of a checked metafile to `record` (its function, parameters and size in
// words) up to the end record; false when `record` stopped the walk.
template <class Record>
bool ForEachRecord(const BYTE* data, size_t length, Record record) {
  size_t at = sizeof(METAHEADER);
  while (length - at >= 6) {
    DWORD words;
    WORD function;
    std::memcpy(&words, data + at, sizeof words);
    std::memcpy(&function, data + at + 4, sizeof function);
    size_t bytes = size_t(words) * 2;  // checked to lie within the metafile
    if (function == META_EOF) return true;
    RecordReader reader(data + at + 6, bytes - 6);
    if (!record(function, reader, words)) return false;
    at += bytes;
  }
  return true;
}

}  // namespace

bool PlayWindowsMetafileRecords(MetafilePlayer& player, const BYTE* data, size_t length) {
  METAHEADER header;
  std::memcpy(&header, data, sizeof header);
  WmfPlayback playback(player, header.mtNoObjects);
  return ForEachRecord(data, length, [&](WORD function, RecordReader& r, DWORD words) {
    return playback.Play(function, r, words);
  });
}

MetafileWindow FindMetafileWindow(const BYTE* data, size_t length) {
  MetafileWindow window;
  ForEachRecord(data, length, [&](WORD function, RecordReader& r, DWORD) {
    if (function == META_SETWINDOWORG && !window.hasOrigin) {
      QPointF p = ReversedPoint(r);
      if (r.ok()) window.origin = p, window.hasOrigin = true;
    } else if (function == META_SETWINDOWEXT && !window.hasExtent) {
      QPointF p = ReversedPoint(r);
      if (r.ok() && p.x() != 0 && p.y() != 0) window.extent = QSizeF(p.x(), p.y()), window.hasExtent = true;
    }
    return true;
  });
  return window;
}
