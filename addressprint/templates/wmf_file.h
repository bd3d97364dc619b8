// Placeable metafile files (.wmf) that the user picks as illustrations. They come from
// anywhere: the header's key, its box and the metafile's own size are checked
// against the bytes before anything is kept.
#pragma once

#include <string>

// Larger files are refused: no illustration needs more.
inline constexpr size_t kMaxIllustrationBytes = 16u << 20;

// The file's bytes when it is a sound placeable metafile, else empty (missing, unreadable,
// too large, or damaged).
std::string LoadWmfFile(const char* path);
// Whether the bytes are a placeable metafile whose header and metafile fit them.
bool IsSoundPlaceableMetafile(const std::string& bytes);
// Whether a file name ends in ".wmf", in any case.
bool HasWmfExtension(const char* path);
