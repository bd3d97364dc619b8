// Writing silent AVI clips of palette pictures, as the animation control plays them: one video
// stream, every frame whole, stored plain or run-length encoded (RLE8).
#pragma once

#include <cstdint>
#include <vector>

struct PaletteClip {
  int width = 0;
  int height = 0;
  int millisecondsPerFrame = 100;
  std::vector<uint32_t> colours;              // 0x00RRGGBB, at most 256
  std::vector<std::vector<uint8_t>> frames;   // width x height colour indexes, top row first
};

enum class ClipEncoding { Plain, RunLength };

// The clip as the bytes of an AVI file.
std::vector<uint8_t> WriteAviClip(const PaletteClip& clip, ClipEncoding encoding);
