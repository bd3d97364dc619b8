// The bitmaps of the resource library, drawn when it is loaded: the frame's background, the
// toolbar faces and symbol strips, the status strip, the side bar and the initial screen's
// picture. Packed DIBs (24 bits, bottom-up) as RT_BITMAP resources hold them.
#pragma once

#include <vector>

#include "platform/base/resources.h"

std::vector<ResourceEntry> DrawnPictures();
