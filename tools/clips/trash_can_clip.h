// The main window's trash can, which opens its lid, swallows a ball of paper and closes again
// when data is thrown away: clips 373 (the standard design) and 374 to 376 (designs 1 to 3)
// of the main program's resource library, drawn here so that the program ships them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/clips/avi_writer.h"

inline constexpr int kTrashCanClipWidth = 100;
inline constexpr int kTrashCanClipHeight = 72;

// The frames of the clip of a design (0 to 3; others give the standard one). The first frame
// shows the can at rest; its top-left pixel is the background the control leaves transparent.
PaletteClip TrashCanClip(int design);
// The clip as the bytes of its AVI resource, run-length encoded.
std::vector<uint8_t> TrashCanClipAvi(int design);
