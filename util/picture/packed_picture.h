// Pictures between Qt images and packed DIBs (header, colour table, rows) in movable blocks.
// Packed DIBs come from memos and other programs: every size is checked before it is read.
#pragma once

#include <QImage>
#include <cstddef>

#include "platform/base/types.h"

// The picture of a packed DIB of `size` bytes, RGB32; a null image when the header, the colour
// table or the rows do not fit the bytes. 16-bit rows follow the header's masks (5-5-5 without
// bit fields).
QImage ImageFromPackedDib(const void* dib, size_t size);
// The picture of a locked movable block holding a packed DIB.
QImage ImageFromDibBlock(HGLOBAL block);
// The picture of a bitmap file ("BM", file header, packed DIB) of `size` bytes.
QImage ImageFromBitmapFile(const void* file, size_t size);

// A new movable block with the picture as a bottom-up packed DIB of `bits` (1, 4, 8: a colour
// table of the picture's own colours; 16: 5-5-5; 24; 32). 0 for a null picture or no memory.
HGLOBAL PackedDibFromImage(const QImage& image, int bits);
// The picture reduced to `bits` per pixel (1, 4 or 8: a colour table, dithered when asked).
QImage ReduceColors(const QImage& image, int bits, bool dither);
