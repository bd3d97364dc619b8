// Silent AVI clips as the animation control plays them: one video stream of uncompressed or
// RLE8 frames, each frame whole. The clip's bytes are foreign input (a file, or a resource of
// another module), so every size and count is checked before it is used.
#pragma once

#include <QImage>
#include <cstddef>
#include <vector>

struct AviClip {
  int width = 0;
  int height = 0;
  int millisecondsPerFrame = 0;
  std::vector<QImage> frames;  // RGB32
};

// The clip in `bytes`; false, with nothing read, for data that is no such clip or is damaged.
bool ReadAviClip(const void* bytes, size_t size, AviClip* clip);
