/*
 * Turns an RTF picture into an image to show, and back into RTF text. PictureImage tries three
 * ways in turn: decoding the data as a bitmap, playing it as a metafile, and drawing a grey frame.
 * The display size is settled after the first, because a decoded bitmap can supply it while the
 * other two need it to make their image.
 */
#include "platform/ui/rtf_pictures.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/device_context.h"
#include "platform/ui/dib.h"
#include "platform/ui/dib_decoder.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/image_bitmap.h"
#include "platform/ui/metafile.h"

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kMaxSide = 10000.0;  // pixels

QImage DecodePicture(const RtfPicture& p) {
  switch (p.kind) {
    case PictureKind::Png: return QImage::fromData(p.data, "PNG");
    case PictureKind::Jpeg: return QImage::fromData(p.data, "JPEG");
    case PictureKind::Dib: {
      DibLayout layout;
      size_t size = size_t(p.data.size());
      if (!ReadDibLayout(p.data.constData(), size, &layout)) return {};
      // The data starts at the bitmap header, so the pixels follow header and colour table: a 40
      // byte header and 256 entries of 4 bytes put them at 1064.
      size_t bitsAt = layout.headerBytes + layout.colorCount * layout.paletteBytes;
      if (bitsAt > size) return {};
      return DecodeDib(p.data.constData(), size, p.data.constData() + bitsAt, size - bitsAt, DIB_RGB_COLORS);
    }
    // Metafiles land here too; the null image sends PictureImage on to PlayedMetafile.
    default: return {};
  }
}

// A metafile played through the layer's GDI into an image of the size it is shown at.
QImage PlayedMetafile(const RtfPicture& p, QSize size) {
  const auto* data = reinterpret_cast<const BYTE*>(p.data.constData());
  UINT bytes = UINT(p.data.size());
  HENHMETAFILE metafile = 0;
  if (p.kind == PictureKind::WindowsMetafile) {
    // The picture's extent, in 0.01 mm, is handed over for the conversion to an enhanced metafile.
    METAFILEPICT picture{MM_ANISOTROPIC, p.width, p.height, 0};
    metafile = SetWinMetaFileBits(bytes, data, 0, &picture);
  } else if (p.kind == PictureKind::EnhancedMetafile) {
    metafile = SetEnhMetaFileBits(bytes, data);
  }
  if (metafile == 0) return {};
  QImage white(size, QImage::Format_RGB32);
  // A metafile paints only its own marks, so the background must be there beforehand.
  white.fill(Qt::white);
  HBITMAP bitmap = CreateBitmapFromImage(white);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT area{0, 0, size.width(), size.height()};
  PlayEnhMetaFile(dc, metafile, &area);
  // The bitmap leaves the device context before that is deleted, and its pixels are copied before
  // DeleteObject ends it.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteEnhMetaFile(metafile);
  QImage image;
  if (std::shared_ptr<GdiBitmap> played = FindGdiObject<GdiBitmap>(bitmap)) image = played->image.copy();
  DeleteObject(bitmap);
  return image;
}

QImage Placeholder(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&image);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  // A one pixel outline reaches one pixel beyond the given width and height, hence the - 1.
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return image;
}

}  // namespace

QImage PictureImage(const RtfPicture& p, QSizeF* displaySize) {
  QImage image = DecodePicture(p);
  double sx = std::clamp(p.scaleX, 1, 1000) / 100.0, sy = std::clamp(p.scaleY, 1, 1000) / 100.0;
  QSizeF natural(32, 32);
  // The goal size comes first, then the decoded pixels, then \picw and \pich, then 32 by 32. A
  // goal width of 2880 twips is 192 pixels, and a scale of 50 percent makes that 96.
  if (p.goalWidth > 0 && p.goalHeight > 0) {
    natural = QSizeF(p.goalWidth * kScreenDpi / 1440.0, p.goalHeight * kScreenDpi / 1440.0);
  } else if (!image.isNull()) {
    natural = QSizeF(image.size());
  } else if (p.width > 0 && p.height > 0) {
    bool metafile = p.kind == PictureKind::WindowsMetafile || p.kind == PictureKind::EnhancedMetafile;
    double unit = metafile ? kScreenDpi / 2540.0 : 1.0;  // 0.01 mm or pixels
    natural = QSizeF(p.width * unit, p.height * unit);
  }
  QSizeF shown(std::clamp(natural.width() * sx, 1.0, kMaxSide), std::clamp(natural.height() * sy, 1.0, kMaxSide));
  if (displaySize != nullptr) *displaySize = shown;
  // A decoded bitmap keeps its own resolution and is scaled through displaySize; only a played
  // metafile or the frame is made at this size.
  QSize pixels = shown.toSize().expandedTo(QSize(1, 1));
  if (image.isNull()) image = PlayedMetafile(p, pixels);
  if (image.isNull()) image = Placeholder(pixels);
  return image;
}

QByteArray PictureGroupOf(const RtfPicture& p) {
  QByteArray group = "{\\pict";
  switch (p.kind) {
    case PictureKind::Png: group += "\\pngblip"; break;
    case PictureKind::Jpeg: group += "\\jpegblip"; break;
    case PictureKind::Dib: group += "\\dibitmap0"; break;
    case PictureKind::DeviceBitmap: group += "\\wbitmap0"; break;
    case PictureKind::WindowsMetafile: group += "\\wmetafile8"; break;
    case PictureKind::EnhancedMetafile: group += "\\emfblip"; break;
    case PictureKind::Unknown: break;
  }
  auto number = [&](const char* word, long value) { group += QByteArray("\\") + word + QByteArray::number(value); };
  // Values equal to RtfPicture's defaults are left out, here and for the scales.
  if (p.width > 0) number("picw", p.width);
  if (p.height > 0) number("pich", p.height);
  if (p.goalWidth > 0) number("picwgoal", p.goalWidth);
  if (p.goalHeight > 0) number("pichgoal", p.goalHeight);
  if (p.scaleX != 100) number("picscalex", p.scaleX);
  if (p.scaleY != 100) number("picscaley", p.scaleY);
  QByteArray hex = p.data.toHex();
  // The line break before the first digits also ends the last control word: without it \pich10
  // followed by 89 would read as \pich1089. A line of 128 digits holds 64 bytes.
  for (qsizetype i = 0; i < hex.size(); i += 128) group += "\r\n" + hex.mid(i, 128);
  group += "}";
  return group;
}
