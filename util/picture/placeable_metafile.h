// Windows metafiles with or without the placeable header: the bits of stored pictures and
// pastes, and the .wmf files the user picks as illustrations. They come from anywhere: the
// header's key, its box and the metafile's own size are checked against the bytes there
// before anything is kept or made of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/ui/metafile.h"

// Larger files are refused: no illustration needs more.
inline constexpr size_t kMaxIllustrationBytes = 16u << 20;

// Whether the bytes are a placeable metafile whose header (its key, a box of some width and
// height) and metafile fit them.
VRN_SHARED bool IsSoundPlaceableMetafile(std::string_view bytes);
// An enhanced metafile of the `size` bytes at `bits` and, with a placeable header, its bounding
// box in `bounds` (else an empty rectangle); 0 when the bytes hold no whole metafile or a
// placeable header that is not sound.
VRN_SHARED HENHMETAFILE PlaceableWmfToEmf(const BYTE* bits, size_t size, RECT* bounds);
// The file's bytes when it is a sound placeable metafile, else empty (missing, unreadable,
// too large, or damaged).
VRN_SHARED std::string LoadWmfFile(const char* path);
// Whether a file name ends in ".wmf", in any case.
VRN_SHARED bool HasWmfExtension(const char* path);
