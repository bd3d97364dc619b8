// Playing the records of checked metafiles through a MetafilePlayer.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <cstddef>

#include "platform/ui/metafile_player.h"
#include "platform/ui/ui_types.h"

// Plays a Windows metafile whose framing CheckWindowsMetafile passed (`length` bytes, header
// first). False when a record does not hold what it needs or names an object that is not
// there; playback stops there.
bool PlayWindowsMetafileRecords(MetafilePlayer& player, const BYTE* data, size_t length);
// The same for an enhanced metafile that CheckEnhancedMetafile passed.
bool PlayEnhancedMetafileRecords(MetafilePlayer& player, const BYTE* data, size_t length);

// The window a Windows metafile sets for itself before it draws: its origin and extent, when
// its records give them.
struct MetafileWindow {
  bool hasOrigin = false;
  bool hasExtent = false;
  QPointF origin;
  QSizeF extent;
};
MetafileWindow FindMetafileWindow(const BYTE* data, size_t length);

// A device-independent bitmap inside a record: its header, colours and pixels in `available`
// bytes. A null image when they are damaged or short. `bottomUp` tells how its rows lie.
QImage DecodeRecordBitmap(const BYTE* data, size_t available, UINT usage, bool* bottomUp);
// The same with header and pixels apart, as enhanced metafiles keep them.
QImage DecodeRecordBitmap(const BYTE* info, size_t infoBytes, const BYTE* bits, size_t bitsBytes, UINT usage,
                          bool* bottomUp);
// The pixels of `image` that a DIB source rectangle names (y counts from the bottom row for a
// bottom-up DIB), normalised.
QRect DibSourceRect(int x, int y, int width, int height, int imageHeight, bool bottomUp);
