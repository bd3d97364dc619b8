// Decoding the pixels of a device-independent bitmap into an image, for the layer's own sources.
#pragma once

#include <QImage>
#include <cstddef>

#include "platform/ui/dib.h"

// Decodes a DIB's pixels (`bits` holds `bitsAvailable` bytes) into an RGB32 image, top row
// first. DIB_PAL_COLORS palettes are read as indexes into a grey ramp. A null image when the
// header or the pixel block is damaged or short.
QImage DecodeDib(const void* info, size_t infoAvailable, const void* bits, size_t bitsAvailable,
                 UINT usage);
