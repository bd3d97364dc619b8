// The pictures of RTF (\pict groups): what they hold and the image the rich edit shows for
// them. For the layer's own sources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "platform/ui/ui_types.h"

enum class PictureKind { Unknown, Png, Jpeg, Dib, DeviceBitmap, WindowsMetafile, EnhancedMetafile };

struct RtfPicture {
  PictureKind kind = PictureKind::Unknown;
  QByteArray data;
  LONG width = 0;   // \picw: pixels of a bitmap, 0.01 mm of a metafile
  LONG height = 0;  // \pich
  LONG goalWidth = 0;   // \picwgoal, twips
  LONG goalHeight = 0;  // \pichgoal
  int scaleX = 100;  // \picscalex, percent
  int scaleY = 100;
};

// Largest picture the reader takes, in bytes of data.
inline constexpr qsizetype kMaxPictureBytes = 32 << 20;

// The RTF group of a picture: {\pict, its kind and sizes, its data in hex}.
QByteArray PictureGroupOf(const RtfPicture& picture);

// The image to show for a picture and its size in pixels at 96 dots per inch: a bitmap
// decoded, a metafile played at that size. A picture the layer cannot draw (a device bitmap, a
// damaged one) shows as a grey frame of its size.
QImage PictureImage(const RtfPicture& picture, QSizeF* displaySize);
