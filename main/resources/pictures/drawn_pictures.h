// The bitmaps of the resource library, drawn when it is loaded: the frame's background, the
// toolbar faces and symbol strips, the status strip, the side bar, the initial screen's
// picture, and the group picker's check marks and pin. Packed DIBs (24 bits, bottom-up) as
// RT_BITMAP resources hold them.
#pragma once

#include <vector>

#include "platform/base/resources.h"

std::vector<ResourceEntry> DrawnPictures();
