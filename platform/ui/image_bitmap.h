// Bitmaps of images the layer makes itself (decoded pictures, preview pages).
#pragma once

#include <QImage>

#include "platform/ui/ui_types.h"

// A colour bitmap holding a copy of the image; 0 for a null image.
HBITMAP CreateBitmapFromImage(const QImage& image);
