// Windows metafile bits, with or without the placeable header, as an enhanced metafile. The
// bits come from stored pictures, pastes and other users' files: every size in them is checked
// against the bytes there before the metafile is made.
#pragma once

#include <cstddef>

#include "platform/ui/metafile.h"

// An enhanced metafile of the `size` bytes at `bits` and, with a placeable header, its bounding
// box in `bounds` (else an empty rectangle); 0 when the bytes hold no whole metafile.
HENHMETAFILE PlaceableWmfToEmf(const BYTE* bits, size_t size, RECT* bounds);
